// The toolkit core's internal interface: the copied callback table, the
// event state, memory wrappers, translation and dispatch, and the start-up
// steps that tests run without the endless main loop.
#ifndef QAR_CORE_INTERNAL_H
#define QAR_CORE_INTERNAL_H

#include <atomic>

#include "platform/pmwin.h"
#include "toolkit/api.h"

// ---- The program's callbacks, copied by dllmain --------------------------
extern CALLBACK_TABLE qar_cb;
APPL_RECORD *qar_appl(void);  // the program's record (never NULL after start)

// ---- Event state ------------------------------------------------------------
struct QarEventState {
  HAB hab;
  HMQ hmq;
  bool init_done;  // events reach main_event only once set
  // No translation, no pumping while set; the print thread may raise a
  // fatal error while the main thread reads it.
  std::atomic<int16_t> in_fatal;
  int16_t control_busy;  // raised while a control's own procedure runs
  POINT last_where;      // last mouse event, for the trap timer's moves
  int16_t last_shift;
  int16_t last_control;
  HWND trap_hwnd;   // window the mouse is trapped to, or 0
  bool trap_timer;  // timer 1 runs on trap_hwnd
  bool pointer_hidden;
  bool wait_cursor;
  bool pending;         // some window has pending bits
  bool pending_busy;    // pending notifications are being delivered
  bool quit_confirmed;  // quit_ok was called during E_QUIT
  char class_name[10];  // string 9011
  // set_headless: nothing is shown, alerts go to the sink instead.
  bool headless;
  ALERT_SINK headless_sink;
};
// In a headless run: hands the toolkit's message text to the sink and
// answers true; else false (the caller shows it).
bool qar_headless_alert(const char *text, bool ending);
extern QarEventState qar_ev;

// The program's resources the toolkit loads by id: the task frame's menu
// bar, icon and accelerator table, the window class name, the about box.
enum { QAR_FRAME_RID = 9001, QAR_CLASS_STRING = 9011, QAR_ABOUT_RID = 9050 };

// Timer 1 repeats mouse moves while the mouse is trapped.
enum { QAR_TRAP_TIMER = 1, QAR_TRAP_MS = 50 };
// The private activation message posted to a new front window.
enum { QAR_WM_ACTIVATE = WM_USER };

// ---- Memory: every block comes from the program's allocator ------------------
// NULL when the size does not fit the allocator's 16-bit sizes or it fails.
void *qmem_alloc(size_t size);
void *qmem_realloc(void *p, size_t size);
void qmem_free(void *p);
size_t qmem_size(void *p);
// The program's pmerror callback, if it has one.
void qar_pmerror(void);

// ---- Start-up ----------------------------------------------------------------
// The version rule: the newer side decides whether it accepts the older.
bool qar_versions_fit(const VERSION_RECORD *program, const VERSION_RECORD *toolkit);
extern const VERSION_RECORD qar_own_version;
// dllmain without the main loop: returns 1 after start-up (task window
// shown), 0 when the versions do not fit (queue already destroyed), -1 when
// class registration failed (queue destroyed).
int16_t qar_boot(const CALLBACK_TABLE *table, const char *cmdline, const VERSION_RECORD *version);
// The main loop: process_events, then wait; forever.
void qar_main_loop(void) __attribute__((noreturn));
// Ends the process through the platform, so the automation sees the status.
void qar_exit(USHORT status) __attribute__((noreturn));

// ---- Translation and dispatch ------------------------------------------------
// Runs the translation rules; true when the message was handled.
bool qar_translate(QAR_MSG *m);
// The event under construction (one static record).
extern EVENT qar_event;
// Delivers the event for win (NULL for E_CHAR, E_COMMAND, E_FONT, E_QUIT).
void qar_dispatch(WINDOW win, const EVENT *ev);
// Delivers the notifications windows collected while under construction.
void qar_deliver_pending(void);
// Keyboard state at the time of translation.
int16_t qar_shift_down(void);
int16_t qar_control_down(void);
// Scroll notification code to scroll code (-1 when unknown).
int16_t qar_scroll_code(USHORT notify);
// The menu-command rule for a command value.
void qar_menu_command(ULONG value);

// ---- Debug log and fatal -------------------------------------------------------
extern int16_t qar_dbg_terminal;  // file QARDEBA existed at start
void qar_dbg_test_markers(void);
// Formats into the shared message buffer (also the alerts' buffer).
extern char qar_msg_text[512];

// ---- Hooks into other subsystems ------------------------------------------------
bool qar_print_running(void);               // a print job is running (print)
void qar_print_check_thread(void);          // internal error 40511 off thread 1 during a job
void qar_print_end(void);                   // ends any print job (terminate)
WINDOW qar_print_window(void);              // the print thread's print window, or NULL
bool qar_print_band_meets(const RECTL *r);  // r (bottom-up) meets the band being printed
void qar_clipboard_close(void);             // closes the clipboard (terminate; clipboard)
void qar_font_cache_release(void);          // releases the font-attribute cache (draw)
void qar_menu_setup(uint16_t rid);          // menu set-up with the menu bar id (menus)
void qar_about_command(void);               // menu command 271 (stddlg)
void qar_font_command(uint16_t tag);        // menu commands 5120..5375 (menus)

#endif
