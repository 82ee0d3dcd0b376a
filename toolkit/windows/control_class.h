// The window-system class and style of each control type new_control
// makes.  The class styles are the window manager's own; where it does not
// define one yet the control gets the class's default style.
#ifndef QAR_WINDOWS_CONTROL_CLASS_H
#define QAR_WINDOWS_CONTROL_CLASS_H

#include "toolkit/windows/internal.h"

struct ControlClass {
  const char *cls;
  ULONG style;
};

#ifndef BS_PUSHBUTTON
#define QAR_BS_PUSH 0u
#define QAR_BS_RADIO 0u
#define QAR_BS_CHECK 0u
#else
#define QAR_BS_PUSH BS_PUSHBUTTON
#define QAR_BS_RADIO BS_AUTORADIOBUTTON
#define QAR_BS_CHECK BS_AUTOCHECKBOX
#endif
#ifndef ES_AUTOSCROLL
#define QAR_ES_STYLE 0u
#else
#define QAR_ES_STYLE (ES_AUTOSCROLL | ES_MARGIN)
#endif

// Types 8..13.
static const ControlClass control_classes[6] = {
    {WC_BUTTON, QAR_BS_PUSH},      // CT_PUSH_BUTTON
    {WC_BUTTON, QAR_BS_RADIO},     // CT_RADIO_BUTTON
    {WC_BUTTON, QAR_BS_CHECK},     // CT_CHECK_BOX
    {WC_SCROLLBAR, SBS_HORZ},      // CT_HSCROLL
    {WC_SCROLLBAR, SBS_VERT},      // CT_VSCROLL
    {WC_ENTRYFIELD, QAR_ES_STYLE}, // CT_EDIT
};

static inline const ControlClass *control_class(int16_t type) {
  return &control_classes[type - CT_PUSH_BUTTON];
}

// Entry fields take at most 256 characters.
static inline void control_after_create(int16_t type, HWND h) {
#ifdef EM_SETTEXTLIMIT
  if (type == CT_EDIT) WinSendMsg(h, EM_SETTEXTLIMIT, MPFROMSHORT(256), 0);
#endif
}

#endif
