// Window records: the window list (newest first), its one-entry lookup
// cache, the validity checks and the cached client height.
#include "platform/pmgpi.h"
#include "toolkit/windows/internal.h"

WINDOW _STD_WIN;
int16_t _NPW_POPUP;
WINDOW qar_task_win;
WINDOW qar_win_list;
WINDOW qar_win_building;
bool qar_task_frame_free;
PFNWP qar_frame_proc;

static WINDOW win_cache;  // the record found last
// The class procedure of each control type (8..13) that CONTROLWNDPROC
// replaces.
static PFNWP control_procs[6];

PFNWP qar_control_class_proc(int16_t type) {
  return type >= CT_PUSH_BUTTON && type <= CT_EDIT ? control_procs[type - CT_PUSH_BUTTON] : nullptr;
}

void qar_set_control_class_proc(int16_t type, PFNWP proc) {
  if (type >= CT_PUSH_BUTTON && type <= CT_EDIT && !control_procs[type - CT_PUSH_BUTTON])
    control_procs[type - CT_PUSH_BUTTON] = proc;
}

bool win_in_list(WINDOW w) {
  if (!w) return false;
  for (WINDOW p = qar_win_list; p; p = p->next)
    if (p == w) return true;
  // The print window is the print thread's own, never linked.
  return w == qar_print_window();
}

bool win_is_live(WINDOW w) {
  return win_in_list(w) && (w->tag == TAG_LIVE || w->tag == TAG_BUILDING);
}

bool win_is_valid(WINDOW w) {
  return win_in_list(w) && (w->tag == TAG_LIVE || w->tag == TAG_DIALOG);
}

void win_require_valid(WINDOW w, uint16_t err) {
  if (!win_is_valid(w) && !win_is_live(w)) qar_interr(err);
}

void win_require_live(WINDOW w, uint16_t err) {
  if (!win_is_live(w)) qar_interr(err);
}

WINDOW win_find(HWND hwnd) {
  if (!hwnd) return nullptr;
  // The cache never holds a record off the list: unlinking clears it.
  if (win_cache && win_cache->hwnd == hwnd) return win_cache;
  if (qar_win_building && qar_win_building->hwnd == hwnd) return qar_win_building;
  for (WINDOW p = qar_win_list; p; p = p->next) {
    if (p->hwnd == hwnd) {
      win_cache = p;
      return p;
    }
  }
  return nullptr;
}

WINDOW win_find_frame(HWND frame) {
  if (!frame) return nullptr;
  for (WINDOW p = qar_win_list; p; p = p->next)
    if (p->frame == frame) return p;
  return nullptr;
}

void win_list_push(WINDOW w) {
  w->next = qar_win_list;
  qar_win_list = w;
}

bool win_list_unlink(WINDOW w) {
  if (win_cache == w) win_cache = nullptr;
  for (WINDOW *link = &qar_win_list; *link; link = &(*link)->next) {
    if (*link == w) {
      *link = w->next;
      w->next = nullptr;
      return true;
    }
  }
  return false;
}

HWND task_client(void) { return qar_task_win ? qar_task_win->hwnd : NULLHANDLE; }

bool win_is_control(WINDOW w) { return w && w->type >= CT_PUSH_BUTTON; }

int16_t hwnd_height(HWND hwnd) {
  RECTL r;
  if (hwnd == HWND_DESKTOP && !WinQueryWindowRect(hwnd, &r))
    return (int16_t)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  if (!WinQueryWindowRect(hwnd, &r)) return 0;
  return (int16_t)(r.yTop - r.yBottom);
}

int16_t win_height(WINDOW w) {
  if (w->height == -1 && w->hwnd) w->height = hwnd_height(w->hwnd);
  return w->height < 0 ? 0 : w->height;
}

int16_t win_width(WINDOW w) {
  if (w->type == WT_PRINT) {
    // The printer's page.
    LONG cx = 0;
    if (!w->ps || !DevQueryCaps(GpiQueryDevice(w->ps), CAPS_WIDTH, 1, &cx)) return 0;
    return (int16_t)(cx > 32766 ? 32766 : cx);
  }
  RECTL r;
  if (w->hwnd) return WinQueryWindowRect(w->hwnd, &r) ? (int16_t)(r.xRight - r.xLeft) : 0;
  // A window without a screen window (an image): its device's width.
  LONG cx = 0;
  if (!w->ps || !DevQueryCaps(GpiQueryDevice(w->ps), CAPS_WIDTH, 1, &cx)) return 0;
  return (int16_t)(cx > INT16_MAX ? INT16_MAX : cx < 0 ? 0 : cx);
}

WINDOW win_parent(WINDOW w) {
  if (!w || w == qar_task_win || w->type == WT_DOCUMENT || !w->frame) return nullptr;
  HWND parent = WinQueryWindow(w->frame, QW_PARENT, FALSE);
  if (!parent || parent == HWND_DESKTOP) return nullptr;
  if (parent == task_client()) return qar_task_win;
  return win_find(parent);
}
