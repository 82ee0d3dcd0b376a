// Window texts (code page 850): a frame's text is its title.
#include <cstring>

#include "platform/win/wm.h"

// Keeps each window's text in its record and copies it out with a terminator, cut to the caller's
// buffer; a frame's new text is also copied to its title-bar children.
extern "C" BOOL WinSetWindowText(HWND hwnd, const char *text) {
  WmWindow *w = WmCheck(hwnd, "WinSetWindowText");
  if (!w) return FALSE;
  w->text = text ? text : "";
  QtText(w);
  if (w->frame)
    for (WmWindow *c = WmGet(w->firstChild); c; c = WmGet(c->next))
      if (c->id == FID_TITLEBAR) c->text = w->text;
  return TRUE;
}

extern "C" SHORT WinQueryWindowText(HWND hwnd, SHORT cchMax, char *buf) {
  WmWindow *w = WmCheck(hwnd, "WinQueryWindowText");
  if (!w) {
    if (buf && cchMax > 0) buf[0] = 0;
    return 0;
  }
  if (!buf || cchMax <= 0) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no buffer");
    return 0;
  }
  // One byte is reserved for the terminator: with cchMax 5 and a text of 8 bytes, len is 4 and
  // buf[4] gets the zero.
  size_t len = w->text.size() < size_t(cchMax - 1) ? w->text.size() : size_t(cchMax - 1);
  memcpy(buf, w->text.data(), len);
  buf[len] = 0;
  return SHORT(len);
}

extern "C" SHORT WinQueryWindowTextLength(HWND hwnd) {
  WmWindow *w = WmCheck(hwnd, "WinQueryWindowTextLength");
  if (!w) return 0;
  return SHORT(w->text.size() > 32767 ? 32767 : w->text.size());
}
