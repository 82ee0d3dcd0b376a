// The toolkit's window procedures: QAR_WNDPROC for its own class,
// DOCFRAMEWNDPROC for document frames and CONTROLWNDPROC for controls.
#include "toolkit/windows/internal.h"

uintptr_t QAR_WNDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2) {
  if (qar_print_running()) qar_print_check_thread();
  if (msg == WM_CREATE) {
    win_attach_building(hwnd);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
  if (msg == WM_CLOSE && (!qar_task_win || hwnd == task_client())) {
    // Closing the task window asks the program whether to quit.
    if (!qar_print_running()) WinPostMsg(hwnd, WM_QUIT, 0, 0);
    return 0;
  }
  if (!qar_ev.in_fatal) {
    QAR_MSG m{hwnd, msg, mp1, mp2};
    if (qar_translate(&m)) return 0;
    return WinDefWindowProc(m.hwnd, m.msg, m.mp1, m.mp2);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

static PFNWP frame_proc(void) {
  return qar_frame_proc ? qar_frame_proc : WinQueryClassProc(qar_ev.hab, WC_FRAME);
}

uintptr_t DOCFRAMEWNDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2) {
  PFNWP proc = frame_proc();
  if (msg == WM_HELP) {
    // The request is passed on to the client, whose default hands it back
    // up to the frame: one request calls help once.
    static bool in_help;
    if (in_help) return proc ? proc(hwnd, msg, mp1, mp2) : 0;
    in_help = true;
    if (qar_cb.help) qar_cb.help();
    MRESULT r = proc ? proc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
    in_help = false;
    return r;
  }
  // Keys such as the close key act on the application, not the document.
  if (msg == WM_SYSCOMMAND && SHORT1FROMMP(mp2) == CMDSRC_ACCELERATOR && qar_task_win &&
      qar_task_win->frame && qar_task_win->frame != hwnd)
    return WinSendMsg(qar_task_win->frame, msg, mp1, mp2);
  return proc ? proc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Keys that belong to the application even while a control has the focus.
static bool key_for_parent(WINDOW c, MPARAM mp1, MPARAM mp2) {
  USHORT fl = SHORT1FROMMP(mp1);
  if (fl & KC_CHAR) {
    USHORT ch = SHORT1FROMMP(mp2);
    if (ch == '\t' || ch == '\r' || ch == 27) return true;
  }
  if (fl & KC_VIRTUALKEY) {
    USHORT vk = SHORT2FROMMP(mp2);
    if (vk == VK_BACKTAB || vk == VK_NEWLINE || vk == VK_ESC || (vk >= VK_F1 && vk <= VK_F10))
      return true;
    bool arrow = vk == VK_LEFT || vk == VK_UP || vk == VK_RIGHT || vk == VK_DOWN;
    bool keeps_arrows = c->type == CT_HSCROLL || c->type == CT_VSCROLL || c->type == CT_EDIT;
    if (arrow && !keeps_arrows) return true;
  }
  return false;
}

// The class procedure of a control: the one kept for its type, else its
// class's registered procedure.
static PFNWP control_proc(HWND hwnd, WINDOW c) {
  PFNWP proc = c ? qar_control_class_proc(c->type) : nullptr;
  if (!proc) {
    char cls[32];
    if (WinQueryClassName(hwnd, (SHORT)sizeof cls, cls) > 0)
      proc = WinQueryClassProc(qar_ev.hab, cls);
  }
  return proc;
}

uintptr_t CONTROLWNDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2) {
  WINDOW c = win_find(hwnd);
  if (c && !win_is_control(c)) c = nullptr;
  PFNWP proc = control_proc(hwnd, c);
  if (msg == WM_CHAR && c && key_for_parent(c, mp1, mp2)) {
    HWND parent = WinQueryWindow(hwnd, QW_PARENT, FALSE);
    if (parent) return WinSendMsg(parent, msg, mp1, mp2);
  }
  MRESULT r;
  qar_ev.control_busy++;
  r = proc ? proc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
  qar_ev.control_busy--;
  if (msg == WM_DESTROY && c && win_is_live(c)) {
    c->flags |= WF_DESTROYED;
    win_free_record(c);
  }
  return r;
}
