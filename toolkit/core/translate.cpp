// Message translation: the rules by which a window-system message reaching
// a toolkit window becomes at most one portable event.
#include "toolkit/core/control_notify.h"
#include "toolkit/core/errors.h"
#include "toolkit/windows/internal.h"

// Sorts each message by number and either handles it or leaves it to the default procedure.
// qar_translate shows the message to the event hook, finds its WINDOW and picks a handler, which
// fills the shared qar_event and hands it to qar_dispatch. A true result means the message is used
// up; on false QAR_WNDPROC calls WinDefWindowProc. For a window still being built, size, paint and
// focus gain are only noted as pending flags. Since qar_event is shared, it must be filled after
// any call that may itself dispatch an event.
int16_t qar_scroll_code(USHORT notify) {
  // Window-system scroll notification -> scroll code (0: end of scrolling).
  static const int16_t table[8] = {-1,           SC_LINE_UP,    SC_LINE_DOWN, SC_PAGE_UP,
                                   SC_PAGE_DOWN, SC_THUMBTRACK, SC_THUMB,     0};
  // The argument is unsigned, so one bound is enough: 1 gives SC_LINE_UP, 8 gives -1.
  return notify < 8 ? table[notify] : -1;
}

// Mouse messages in message-number order: event type and button.
static const struct {
  // Indexed by msg - WM_MOUSEFIRST, so the row order is fixed: offset 4 is a press of button 2,
  // reported as button 1.
  int16_t type, button;
} mouse_kinds[10] = {
    {E_MOUSE_MOVE, 0},                                        // WM_MOUSEMOVE
    {E_MOUSE_DOWN, 0}, {E_MOUSE_UP, 0}, {E_MOUSE_DOUBLE, 0},  // button 1
    {E_MOUSE_DOWN, 1}, {E_MOUSE_UP, 1}, {E_MOUSE_DOUBLE, 1},  // button 2
    {E_MOUSE_DOWN, 2}, {E_MOUSE_UP, 2}, {E_MOUSE_DOUBLE, 2},  // button 3
};

static bool deliver(WINDOW w) {
  qar_dispatch(w, &qar_event);
  return true;
}

// True when other is a frame part (system menu, title bar, min/max, menu
// bar, frame scroll bars) of w's frame or of the task window's frame.
static bool is_frame_part(HWND other, WINDOW w) {
  if (!other) return false;
  USHORT id = WinQueryWindowUShort(other, QWS_ID);
  // The id alone proves nothing, as other windows may use the same number; the parent test below
  // settles it.
  if (id < FID_SYSMENU || id > FID_HORZSCROLL) return false;
  HWND parent = WinQueryWindow(other, QW_PARENT, FALSE);
  return (w->frame && parent == w->frame) || (qar_task_win && parent == qar_task_win->frame);
}

// The bit tells what this window still needs, the global flag that some window needs something.
static void set_pending(WINDOW w, uint16_t bit) {
  w->flags |= bit;
  qar_ev.pending = true;
}

static bool on_focus(WINDOW w, HWND other, bool gaining) {
  // Focus moving between a window and its own frame parts is no change of activation.
  if (is_frame_part(other, w) || !win_is_live(w)) return false;
  if (w->tag == TAG_BUILDING) {
    if (gaining) set_pending(w, WF_ACTIVATE_PENDING);
    return false;
  }
  if (gaining)
    caret_activate(w);
  else
    caret_deactivate(w);
  // Caret and current window are switched before the event goes out, so the program's handler
  // already finds the new state.
  set_cur_window(gaining ? w : nullptr);
  qar_event.type = E_ACTIVATE;
  qar_event.u.activate.active = gaining ? 1 : 0;
  return deliver(w);
}

static bool on_paint(WINDOW w) {
  if (w->tag == TAG_BUILDING) {
    paint_background(w->hwnd);  // validated now, repainted once live
    set_pending(w, WF_PAINT_PENDING);
    return true;
  }
  if (!win_is_live(w)) {
    paint_background(w->hwnd);
    return true;
  }
  win_paint(w);
  return true;
}

// The control a notification names; NULL when it is not a toolkit window.
static WINDOW notifying_control(HWND parent, USHORT id, uint16_t missing) {
  HWND ctl = WinWindowFromID(parent, id);
  if (!ctl) qar_interr(missing);
  // A control that exists but has no live record is passed over quietly; only a missing one is
  // reported.
  WINDOW c = win_find(ctl);
  return c && win_is_live(c) ? c : nullptr;
}

static void control_event(USHORT id, WINDOW c, int16_t type, int16_t v1, int16_t v2) {
  qar_event.type = E_CONTROL;
  qar_event.u.control.id = (int16_t)id;
  qar_event.u.control.ctl_type = type;
  qar_event.u.control.ctl_win = c;
  qar_event.u.control.value1 = v1;
  qar_event.u.control.value2 = v2;
}

static bool on_control(WINDOW w, USHORT id, USHORT notify, bool from_command) {
  WINDOW c = notifying_control(w->hwnd, id, ERR_CORE_NOTIFY_NO_CONTROL);
  if (!c) return true;
  int16_t v1 = 0, v2 = 0;
  // A push button's command carries no notification code, so its values stay 0 and the table of
  // notifications is not asked.
  if (!from_command && !control_notify_fields(c->type, notify, &v1, &v2)) return false;
  control_event(id, c, c->type, v1, v2);
  return deliver(w);
}

static bool on_scroll(WINDOW w, USHORT msg, MPARAM mp1, MPARAM mp2) {
  USHORT id = SHORT1FROMMP(mp1);
  int16_t what = qar_scroll_code(SHORT2FROMMP(mp2));
  int16_t pos = (int16_t)SHORT1FROMMP(mp2);
  bool vertical = msg == WM_VSCROLL;
  if (id == (vertical ? FID_VERTSCROLL : FID_HORZSCROLL)) {
    // The end of scrolling yields no event for a frame scroll bar, whereas a scroll bar control
    // below reports it with value1 0.
    if (what == 0) return true;
    qar_event.type = vertical ? E_VSCROLL : E_HSCROLL;
    qar_event.u.scroll.what = what;
    qar_event.u.scroll.pos = pos;
    return deliver(w);
  }
  WINDOW c = notifying_control(w->hwnd, id, ERR_CORE_SCROLL_NO_CONTROL);
  if (!c) return true;
  bool thumb = what == SC_THUMB || what == SC_THUMBTRACK;
  if (thumb) {
    // The range may have changed since the notification was posted: a
    // stale position is taken as the nearest one the bar has now.
    MRESULT range = WinSendMsg(c->hwnd, SBM_QUERYRANGE, 0, 0);
    int16_t first = (int16_t)SHORT1FROMMP(range), last = (int16_t)SHORT2FROMMP(range);
    // With a range that is now 0 to 10, a position of 15 becomes 10.
    if (pos > last) pos = last;
    if (pos < first) pos = first;
  }
  control_event(id, c, vertical ? CT_VSCROLL : CT_HSCROLL, what, thumb ? pos : 0);
  return deliver(w);
}

static bool on_mouse(WINDOW w, HWND hwnd, USHORT msg, MPARAM mp1) {
  // CONTROLWNDPROC keeps this count above zero while a control's class procedure runs; mouse
  // messages arriving meanwhile are dropped.
  if (qar_ev.control_busy) return true;
  unsigned kind = (unsigned)(msg - WM_MOUSEFIRST);
  // The subtraction is unsigned, so a number below WM_MOUSEFIRST wraps to a large value and is
  // caught too.
  if (kind >= 10) qar_interr(ERR_CORE_MOUSE_KIND);
  int16_t type = mouse_kinds[kind].type;
  if (type == E_MOUSE_DOWN && WinQueryFocus(HWND_DESKTOP, FALSE) != hwnd) {
    WinSetFocus(HWND_DESKTOP, hwnd);  // may deliver E_ACTIVATE first
    // The activation handler may have closed the window, so it is checked again before use.
    if (!win_is_live(w) && w != qar_task_win) return true;
  }
  if (type == E_MOUSE_MOVE) {
    qar_pointer_for(w);
    if (qar_ev.pointer_hidden) qar_pointer_unhide();
  }
  // Window-system y grows upwards from the bottom edge, while the event counts down from the top:
  // height 200 and y 30 give 170. The vertical value comes first.
  POINT where{(int16_t)(win_height(w) - (int16_t)SHORT2FROMMP(mp1)), (int16_t)SHORT1FROMMP(mp1)};
  qar_ev.last_where = where;
  qar_ev.last_shift = qar_shift_down();
  qar_ev.last_control = qar_control_down();
  qar_event.type = type;
  qar_event.u.mouse.where = where;
  qar_event.u.mouse.shift = qar_ev.last_shift;
  qar_event.u.mouse.control = qar_ev.last_control;
  qar_event.u.mouse.button = mouse_kinds[kind].button;
  return deliver(w);
}

static bool on_char(WINDOW w, QAR_MSG *m) {
  // Read before the hook runs, because the hook gets mp1 by address and can overwrite the repeat
  // count.
  unsigned repeat = CHAR3FROMMP(m->mp1);
  if (!qar_cb.key_hook || !qar_cb.key_hook(0, 0, &m->mp1, &m->mp2)) return false;
  qar_event.type = E_CHAR;
  qar_event.u.key.ch = (int16_t)SHORT1FROMMP(m->mp1);
  qar_event.u.key.shift = qar_shift_down();
  qar_event.u.key.control = qar_control_down();
  // The copy matters because handling one repeat may refill qar_event.
  EVENT e = qar_event;  // each repeat delivers the same event
  if (repeat == 0) repeat = 1;
  for (unsigned i = 0; i < repeat && !qar_ev.in_fatal; i++) qar_dispatch(w, &e);
  return true;
}

void qar_menu_command(ULONG value) {
  int32_t v = (int32_t)value;
  // Larger values are dropped without an event.
  if (v > 65000) return;
  if (v == 5376) {
    if (qar_cb.help) qar_cb.help();
    return;
  }
  if (v == 271) {
    qar_about_command();
    return;
  }
  if (v >= 5120 && v <= 5375) {
    qar_font_command((uint16_t)v);
    return;
  }
  qar_event.type = E_COMMAND;
  qar_event.u.command.tag = (MENU_TAG)(value & 0xFFFFu);
  qar_event.u.command.shift = qar_shift_down();
  qar_event.u.command.control = qar_control_down();
  qar_dispatch(nullptr, &qar_event);
}

bool qar_translate(QAR_MSG *m) {
  if (qar_cb.event_hook && !qar_cb.event_hook(0, 0, m)) return true;
  // Read after the hook, which may have changed the message.
  HWND hwnd = m->hwnd;
  // The task window need not be in the window list, so its client is matched directly.
  WINDOW w = hwnd && hwnd == task_client() ? qar_task_win : win_find(hwnd);
  if (!w) return false;
  // While printing, no handler below runs: size and paint are noted for later and the rest gets
  // default processing.
  if (qar_print_running()) {
    if (m->msg == WM_SIZE) {
      set_pending(w, WF_SIZE_PENDING);
    } else if (m->msg == WM_PAINT) {
      paint_background(hwnd);
      set_pending(w, WF_PAINT_PENDING);
      return true;
    }
    return false;
  }
  if (!qar_ev.init_done && m->msg == WM_PAINT) paint_background(hwnd);
  switch (m->msg) {
  case WM_DESTROY:
    // Marked before the record is released; w must not be used afterwards.
    w->flags |= WF_DESTROYED;
    win_free_on_destroy(w);
    return true;
  case WM_SIZE:
    if (w->tag == TAG_BUILDING)
      set_pending(w, WF_SIZE_PENDING);
    else
      win_resize(w, m->mp1, m->mp2);
    // The default procedure sees the size message in both cases.
    return false;
  case WM_SETFOCUS: return on_focus(w, (HWND)m->mp1, SHORT1FROMMP(m->mp2) != 0);
  case WM_PAINT: return on_paint(w);
  case WM_COMMAND:
    // Only push buttons become control events; menu and accelerator commands go to
    // qar_menu_command.
    if (SHORT1FROMMP(m->mp2) == CMDSRC_PUSHBUTTON)
      return on_control(w, SHORT1FROMMP(m->mp1), 0, true);
    qar_menu_command(LONGFROMMP(m->mp1));
    return true;
  case WM_CONTROL: return on_control(w, SHORT1FROMMP(m->mp1), SHORT2FROMMP(m->mp1), false);
  case WM_VSCROLL:
  case WM_HSCROLL: return on_scroll(w, m->msg, m->mp1, m->mp2);
  case WM_TIMER:
    if (SHORT1FROMMP(m->mp1) != QAR_TRAP_TIMER) return false;
    // Repeats the position and keys on_mouse saved last, so a trapped drag goes on while the
    // pointer rests.
    qar_event.type = E_MOUSE_MOVE;
    qar_event.u.mouse.where = qar_ev.last_where;
    qar_event.u.mouse.shift = qar_ev.last_shift;
    qar_event.u.mouse.control = qar_ev.last_control;
    qar_event.u.mouse.button = 0;
    return deliver(w);
  case WM_CLOSE:
    // QAR_WNDPROC answers the task window's close itself, so one arriving here is an internal
    // error.
    if (w == qar_task_win) qar_interr(ERR_CORE_CLOSE_TASK);
    qar_event.type = E_CLOSE;
    return deliver(w);
  case WM_CHAR: return on_char(w, m);
  case WM_HELP:
    // The help key's accelerator sits in the task window's table, so its
    // request arrives here whichever document is active; a request in a
    // document frame reaches help through DOCFRAMEWNDPROC instead.
    if (w != qar_task_win) return false;
    if (qar_cb.help) qar_cb.help();
    return true;
  case QAR_WM_ACTIVATE:
    qar_event.type = E_ACTIVATE;
    qar_event.u.activate.active = 1;
    return deliver(w);
  default:
    if (m->msg >= WM_MOUSEFIRST && m->msg <= WM_MOUSELAST) return on_mouse(w, hwnd, m->msg, m->mp1);
    return false;
  }
}
