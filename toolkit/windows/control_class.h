// The window-system class and style of each control type new_control
// makes.
#ifndef QAR_WINDOWS_CONTROL_CLASS_H
#define QAR_WINDOWS_CONTROL_CLASS_H

#include "platform/pmdlg.h"
#include "toolkit/windows/internal.h"

struct ControlClass {
  const char *cls;
  ULONG style;
};

// Types 8..13.
static const ControlClass control_classes[6] = {
    {WC_BUTTON, BS_PUSHBUTTON},                  // CT_PUSH_BUTTON
    {WC_BUTTON, BS_AUTORADIOBUTTON},             // CT_RADIO_BUTTON
    {WC_BUTTON, BS_AUTOCHECKBOX},                // CT_CHECK_BOX
    {WC_SCROLLBAR, SBS_HORZ},                    // CT_HSCROLL
    {WC_SCROLLBAR, SBS_VERT},                    // CT_VSCROLL
    {WC_ENTRYFIELD, ES_AUTOSCROLL | ES_MARGIN},  // CT_EDIT
};

static inline const ControlClass *control_class(int16_t type) {
  return &control_classes[type - CT_PUSH_BUTTON];
}

// Entry fields take at most 256 characters.
static inline void control_after_create(int16_t type, HWND h) {
  if (type == CT_EDIT) WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(256), 0);
}

#endif
