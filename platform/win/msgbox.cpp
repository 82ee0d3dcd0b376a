// Message boxes and the alarm.  A box can be answered without being shown:
// by the automation's hook, by QAR_AUTO_MSGBOX (ok, cancel, yes, no, retry,
// or default for the box's first button) for unattended runs, and in a
// headless process (PmSetHeadless), which answers the first button.
#include <strings.h>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/wm.h"

namespace {
// The buttons of each MB_ button style, the first being the default.
const USHORT kButtons[][3] = {
    {MBID_OK, 0, 0},                   // MB_OK
    {MBID_OK, MBID_CANCEL, 0},         // MB_OKCANCEL
    {MBID_YES, MBID_NO, 0},            // MB_YESNO
    {MBID_YES, MBID_NO, MBID_CANCEL},  // MB_YESNOCANCEL
    {MBID_RETRY, MBID_CANCEL, 0},      // MB_RETRYCANCEL
};
const struct {
  const char *name;
  USHORT id;
} kAnswers[] = {{"ok", MBID_OK},
                {"cancel", MBID_CANCEL},
                {"yes", MBID_YES},
                {"no", MBID_NO},
                {"retry", MBID_RETRY}};

USHORT AutoAnswer(const char *answer, USHORT buttons) {
  USHORT want = 0;
  for (const auto &a : kAnswers)
    if (!strcasecmp(answer, a.name)) want = a.id;
  for (USHORT b : kButtons[buttons])
    if (b && b == want) return b;
  return kButtons[buttons][0];
}
}  // namespace

extern "C" USHORT WinMessageBox(HWND hwndParent, HWND hwndOwner, const char *text,
                                const char *caption, USHORT idWindow, USHORT flStyle) {
  if (!wm.up) {
    WM_ERROR(PMERR_NOT_INITIALIZED, "the window system is not initialised");
    return MBID_ERROR;
  }
  USHORT buttons = flStyle & 0x000F;
  if (buttons >= sizeof kButtons / sizeof kButtons[0]) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "unknown buttons %#x", buttons);
    return MBID_ERROR;
  }
  if (!text) text = "";
  if (!caption) caption = "";
  if (!QtOnGuiThread()) {
    // Boxes are windows of the first thread; the text is not lost.
    std::string line = std::string(caption) + ": " + text + "\n";
    PmDebugOutput(line.c_str());
    WmError(PMERR_WRONG_THREAD, "WinMessageBox: called on another thread");
    return MBID_ERROR;
  }
  if (wm.msgBoxHook) return wm.msgBoxHook(text, caption, flStyle);
  if (WmHeadlessBox(caption, text)) return kButtons[buttons][0];
  const char *env = getenv("QAR_AUTO_MSGBOX");
  if (env && *env) return AutoAnswer(env, buttons);
  HWND owner = WmGet(hwndOwner) ? hwndOwner : (WmGet(hwndParent) ? hwndParent : 0);
  return QtMessageBox(owner, text, caption, flStyle);
}

extern "C" BOOL WinAlarm(HWND hwndDesktop, USHORT style) {
  if (style > WA_ERROR) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "unknown style %u", style);
    return FALSE;
  }
  QtBeep();
  return TRUE;
}
