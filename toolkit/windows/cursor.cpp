// Mouse pointers of windows: the id map to system pointers, the cache of
// the program's pointer resources, the wait cursor and the hidden pointer.
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

namespace {

struct POINTER_ENTRY {
  int16_t id;
  HPOINTER ptr;
};
POINTER_ENTRY *cache;  // grown by one entry per new id
int16_t cache_count;

HPOINTER sys_pointer(SHORT sptr) { return WinQuerySysPointer(HWND_DESKTOP, sptr, FALSE); }

HPOINTER cached_pointer(int16_t id) {
  for (int16_t i = 0; i < cache_count; i++)
    if (cache[i].id == id) return cache[i].ptr;
  HPOINTER p = WinLoadPointer(HWND_DESKTOP, 0, (USHORT)id);
  if (!p) return 0;
  void *grown = qmem_realloc(cache, sizeof(POINTER_ENTRY) * (size_t)(cache_count + 1));
  if (!grown) {
    WinDestroyPointer(p);
    return 0;
  }
  cache = (POINTER_ENTRY *)grown;
  cache[cache_count++] = POINTER_ENTRY{id, p};
  return p;
}

HPOINTER pointer_of(int16_t id) {
  switch (id) {
  case 0: return sys_pointer(SPTR_ARROW);
  case 1: return sys_pointer(SPTR_TEXT);
  case 4: return sys_pointer(SPTR_WAIT);
  default: return cached_pointer(id);
  }
}

HPOINTER window_pointer(WINDOW w) { return w && w->pointer ? w->pointer : sys_pointer(SPTR_ARROW); }

}  // namespace

void set_cursor(WINDOW win, int16_t id) {
  win_require_live(win, ERR_WINDOW_CURSOR_NOT_LIVE);
  HPOINTER p = pointer_of(id);
  if (!p) qar_interr(ERR_WINDOW_CURSOR_POINTER);
  win->pointer = p;
  win->cursor_id = id;
  // While the mouse is trapped to the window the new shape shows at once.
  if (qar_ev.trap_hwnd && qar_ev.trap_hwnd == win->hwnd && !qar_ev.wait_cursor)
    WinSetPointer(HWND_DESKTOP, p);
}

int16_t get_cursor(WINDOW win) {
  win_require_live(win, ERR_WINDOW_CURSOR_NOT_LIVE);
  return win->cursor_id;
}

void wait_cursor(void) {
  WinSetPointer(HWND_DESKTOP, sys_pointer(SPTR_WAIT));
  qar_ev.wait_cursor = true;
}

void obscure_cursor(void) {
  if (qar_ev.pointer_hidden) return;
  WinShowPointer(HWND_DESKTOP, FALSE);
  qar_ev.pointer_hidden = true;
}

// The hourglass stays up over every window until the event is handled.
void qar_pointer_for(WINDOW w) {
  if (qar_ev.wait_cursor) return;
  WinSetPointer(HWND_DESKTOP, window_pointer(w));
}

void qar_pointer_unhide(void) {
  if (qar_ev.pointer_hidden) WinShowPointer(HWND_DESKTOP, TRUE);
  qar_ev.pointer_hidden = false;
}

void qar_pointer_reset(void) { WinSetPointer(HWND_DESKTOP, window_pointer(qar_task_win)); }
