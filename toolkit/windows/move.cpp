// Placement: the frame rectangle around a client rectangle, by window type
// and frame parts, and move_window.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

// Works out where a window's frame must go for its client area to land on a given rectangle, and
// puts it there. move_window lets frame_rect_for widen the top-down client rectangle by the
// system's border, title bar and scroll bar sizes, then flips the result into the parent's
// bottom-up coordinates. Controls skip the widening.
static int16_t sysval(SHORT index) { return (int16_t)WinQuerySysValue(HWND_DESKTOP, index); }

RECT frame_rect_for(WINDOW w, const RECT *client) {
  RECT r = *client;
  bool dialog = w->tag == TAG_DIALOG;
  // A dialog is measured as a dialog frame whatever its own type, and its scroll flags are
  // ignored.
  int16_t type = dialog ? (int16_t)WT_DIALOG_FRAME : w->type;
  bool vs = !dialog && w->vscroll_flag, hs = !dialog && w->hscroll_flag;
  int16_t bx = sysval(SV_CXBORDER), by = sysval(SV_CYBORDER);
  switch (type) {
  case WT_DOCUMENT: {
    r.top -= sysval(SV_CYTITLEBAR);
    if (w == _STD_WIN) r.top -= by + sysval(SV_CYMENU);
    // The bar is counted one border width short: a 16-pixel bar with a 1-pixel border adds 15.
    if (vs) r.right += sysval(SV_CXVSCROLL) - bx;
    if (hs) r.bottom += sysval(SV_CYHSCROLL) - by;
    int16_t fx = w->size_flag ? sysval(SV_CXSIZEBORDER) : bx;
    int16_t fy = w->size_flag ? sysval(SV_CYSIZEBORDER) : by;
    r.top -= fy;
    r.left -= fx;
    r.bottom += fy;
    r.right += fx;
    break;
  }
  case WT_BORDERED:
    r.top -= by;
    r.left -= bx;
    r.bottom += by;
    r.right += bx;
    if (vs) r.right += sysval(SV_CXVSCROLL) - bx;
    if (hs) r.bottom += sysval(SV_CYHSCROLL) - by;
    break;
  case WT_DIALOG_FRAME: {
    int16_t dx = sysval(SV_CXDLGFRAME), dy = sysval(SV_CYDLGFRAME);
    r.top -= dy;
    r.left -= dx;
    r.bottom += dy;
    r.right += dx;
    break;
  }
  default: break;
  }
  return r;
}

void move_window(WINDOW win, const RECT *rect) {
  win_require_valid(win, ERR_WINDOW_NO_HWND);
  if (!win->frame) return;  // print windows have no window
  RECT r;
  if (rect) {
    r = win_is_control(win) ? *rect : frame_rect_for(win, rect);
  } else {
    // The task window's client area itself becomes the frame rectangle.
    HWND tc = task_client();
    r = RECT{0, 0, tc ? hwnd_height(tc) : (int16_t)0, 0};
    RECTL rl;
    if (tc && WinQueryWindowRect(tc, &rl)) r.right = (int16_t)(rl.xRight - rl.xLeft);
  }
  HWND parent = WinQueryWindow(win->frame, QW_PARENT, FALSE);
  int16_t ph = hwnd_height(parent ? parent : HWND_DESKTOP);
  // y is the lower edge: with a parent 480 high, top 100 and bottom 300 give y 180 and cy 200.
  SHORT x = r.left, y = (SHORT)(ph - r.bottom);
  SHORT cx = (SHORT)(r.right - r.left), cy = (SHORT)(r.bottom - r.top);
  if (win_is_control(win)) {
    WinSetWindowPos(win->frame, HWND_TOP, x, y, cx, cy, SWP_MOVE | SWP_SIZE | SWP_ZORDER);
    WinInvalidateRect(win->frame, nullptr, TRUE);
    return;
  }
  // Without SWP_ZORDER the stacking order stays as it is, whereas a control is raised to the top.
  WinSetWindowPos(win->frame, NULLHANDLE, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
}
