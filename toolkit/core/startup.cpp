// dllmain, the start-up order, the main loop and terminate.
#include <string.h>

#include "platform/pmgpi.h"
#include "platform/pmres.h"
#include "toolkit/core/errors.h"
#include "toolkit/stddlg/internal.h"
#include "toolkit/windows/errors.h"
#include "toolkit/windows/internal.h"

static int16_t sysval(SHORT index) { return (int16_t)WinQuerySysValue(HWND_DESKTOP, index); }

// Dots per inch from pels per metre (32-bit integer division).
static int16_t dpi(LONG pels_per_metre) { return (int16_t)((pels_per_metre * 100) / 3937); }

// The screen's resolution in pels per metre, from the task window's device.
static void screen_resolution(LONG *h, LONG *v) {
  HDC hdc = qar_task_win && qar_task_win->ps ? GpiQueryDevice(qar_task_win->ps) : NULLHANDLE;
  LONG caps[2] = {0, 0};
  if (hdc) DevQueryCaps(hdc, CAPS_HORIZONTAL_RESOLUTION, 2, caps);
  *h = caps[0];
  *v = caps[1];
}

// Screen size, resolution and the default document rectangle, from the
// task window's client size just after its creation.
static void fill_metrics(void) {
  SYS_METRICS &m = _SYS_METRICS;
  m.screen_width = sysval(SV_CXSCREEN);
  m.screen_height = sysval(SV_CYSCREEN);
  LONG h = 0, v = 0;
  screen_resolution(&h, &v);
  if (h <= 0) qar_interr(ERR_CORE_RESOLUTION_H);
  if (v <= 0) qar_interr(ERR_CORE_RESOLUTION_V);
  m.dpi_h = dpi(h);
  m.dpi_v = dpi(v);
  RECTL client{0, 0, 0, 0};
  WinQueryWindowRect(task_client(), &client);
  int16_t cw = (int16_t)(client.xRight - client.xLeft),
          ch = (int16_t)(client.yTop - client.yBottom);
  int16_t title = sysval(SV_CYTITLEBAR);
  int16_t sbx = sysval(SV_CXSIZEBORDER), sby = sysval(SV_CYSIZEBORDER);
  m.doc_rect.top = (int16_t)(title + sby);
  m.doc_rect.left = sbx;
  m.doc_rect.bottom = (int16_t)(ch - sysval(SV_CYHSCROLL) - sby + sysval(SV_CYBORDER));
  m.doc_rect.right = (int16_t)(cw - sysval(SV_CXVSCROLL) - sbx + sysval(SV_CXBORDER));
  m.doc_width = (int16_t)(m.doc_rect.right - m.doc_rect.left);
  m.doc_height = (int16_t)(m.doc_rect.bottom - m.doc_rect.top);
  m.cascade_v = (int16_t)(title + sby);
  m.cascade_h = sbx;
}

// Start-up steps 1..8; false when the class could not be registered.
static bool start_up(const char *cmdline) {
  APPL_RECORD *a = qar_appl();
  qar_dbg_test_markers();
  if (qar_cb.appl_setup_init) qar_cb.appl_setup_init();
  if (WinLoadString(qar_ev.hab, 0, QAR_CLASS_STRING, sizeof qar_ev.class_name, qar_ev.class_name) <=
      0)
    qar_interr(ERR_CORE_CLASS_NAME);
  if (!a->appl_name) a->appl_name = qar_ev.class_name;
  if (!WinRegisterClass(qar_ev.hab, qar_ev.class_name, (PFNWP)QAR_WNDPROC,
                        CS_MOVENOTIFY | CS_SIZEREDRAW, 0)) {
    qar_pmerror();
    return false;
  }
  _NPW_CMDLINE = cmdline;
  cmdline_file(cmdline);

  update_rect_reset();
  if (a->std_win_type == WT_TASK) {
    a->std_win_vscroll = a->std_win_hscroll = 0;
    a->std_win_size = a->std_win_close = 1;
  }
  WINDOW task = win_create_task(a->std_win_type, a->std_win_size, a->std_win_vscroll,
                                a->std_win_hscroll, a->std_win_close);
  if (!task) qar_interr(ERR_WINDOW_TASK_CREATE);
  if (a->std_win_type == WT_TASK) {
    // Only a container: never listed, never a document.
    if (get_cur_window_raw() == task) set_cur_window(nullptr);
    win_list_unlink(task);
    task->tag = TAG_RETIRED;
  } else {
    _STD_WIN = task;
  }
  qar_task_frame_free = false;
  fill_metrics();

  startup_dir();
  if (!a->menu_bar_rid) a->menu_bar_rid = QAR_FRAME_RID;
  if (!a->about_box_rid) a->about_box_rid = QAR_ABOUT_RID;
  qar_menu_setup(a->menu_bar_rid);
  if (qar_cb.appl_init && !qar_cb.appl_init()) terminate();
  // The task frame was made with an empty title, which desktops show as the
  // executable's name; once the program has named itself it shows that.
  char title[2] = "";
  if (a->appl_name && WinQueryWindowText(task->frame, (SHORT)sizeof title, title) <= 0)
    WinSetWindowText(task->frame, a->appl_name);
  qar_cmdline_report();  // over the program's first window, as a start-up message box
  WinInvalidateRect(task->hwnd, nullptr, FALSE);
  qar_ev.init_done = true;
  qar_ev.pending = true;
  qar_deliver_pending();

  WinShowWindow(task->frame, TRUE);
  WinUpdateWindow(task->hwnd);
  return true;
}

int16_t qar_boot(const CALLBACK_TABLE *table, const char *cmdline, const VERSION_RECORD *version) {
  if (!table) return 0;
  qar_cb = *table;
  qar_ev.hab = WinInitialize(0);
  _NPW_HINSTANCE = qar_ev.hab;
  qar_ev.hmq = WinCreateMsgQueue(qar_ev.hab, 0);
  int16_t result = 0;
  if (!qar_versions_fit(version, &qar_own_version)) {
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, "Incompatible QAR DLL", "Installation Error", 0,
                  MB_OK);
  } else if (start_up(cmdline)) {
    return 1;
  } else {
    result = -1;
  }
  WinDestroyMsgQueue(qar_ev.hmq);
  WinTerminate(qar_ev.hab);
  return result;
}

void qar_main_loop(void) {
  for (;;) {
    process_events();
    WinWaitMsg(qar_ev.hab, 0, 0);
  }
}

int16_t dllmain(const CALLBACK_TABLE *table, const char *cmdline, const VERSION_RECORD *version) {
  if (qar_boot(table, cmdline, version) == 1) qar_main_loop();
  return 0;
}

void terminate(void) { terminate_status(0); }

void terminate_status(int16_t status) {
  qar_pointer_unhide();
  if (qar_ev.init_done && qar_cb.appl_cleanup) qar_cb.appl_cleanup();
  qar_print_end();
  qar_clipboard_close();
  qar_font_cache_release();
  qar_exit((USHORT)status);
}
