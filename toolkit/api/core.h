/* Part of toolkit/api.h: core -- start-up, the event loop, quitting,
 * mouse trapping, internal errors and fatal messages, the debug log,
 * memory blocks, and the data the start-up fills. */
#ifndef QAR_API_CORE_H
#define QAR_API_CORE_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Start-up and shutdown ---------------------------------------------
 * dllmain is the program's only way in: it copies the callback table,
 * connects to the window system, checks the versions and runs the program
 * until terminate.  It returns 0, and only when the versions do not fit. */
int16_t dllmain(const CALLBACK_TABLE *table, const char *cmdline, const VERSION_RECORD *version);
/* Ends the program: appl_cleanup (if initialisation completed), printing
 * and clipboard ended, font cache released, exit status 0. */
void terminate(void) __attribute__((noreturn));
/* Ends the program as terminate does, with exit status `status`. */
void terminate_status(int16_t status) __attribute__((noreturn));
/* Called while handling E_QUIT to confirm the quit. */
void quit_ok(void);
/* Handles every message already queued, then returns. */
void process_events(void);

/* Captures the mouse for win and repeats E_MOUSE_MOVE every 50 ms. */
void trap_mouse(WINDOW win);
void release_mouse(void);

/* The toolkit's window procedures (signature of the window system's
 * window procedure: window handle, message, two parameters). */
uintptr_t QAR_WNDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2);
uintptr_t DOCFRAMEWNDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2);
uintptr_t CONTROLWNDPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2);

/* ---- Working without a screen --------------------------------------------
 * set_headless, called before dllmain, makes the run headless, for work
 * from the command line: Qt's offscreen platform serves when no display is
 * named, and the screen's resolution is dpi pixels per inch (24 to 1200; 0
 * keeps the configured one).  The toolkit puts nothing on the screen before
 * appl_init returns, and a headless program never lets it return (it ends
 * with terminate_status).  Alerts, notes, questions, msg, fatal messages
 * and message boxes show nothing: each hands its text to sink (NULL drops
 * it; ending is 1 when the process ends right after, as after fatal) and
 * answers its first button. */
typedef void (*ALERT_SINK)(const char *text, int16_t ending);
void set_headless(int16_t dpi, ALERT_SINK sink);

/* ---- Errors and the debug log ------------------------------------------ */
/* "Internal QAR Error: <number>-<build id>", then as fatal. */
void qar_interr(uint16_t number) __attribute__((noreturn));
/* Shows the formatted message ("System Error") and ends with status 1. */
void fatal(const char *fmt, ...) __attribute__((noreturn, format(printf, 1, 2)));
/* Alert with OK and Cancel; OK returns 1, Cancel ends with status 1. */
int16_t msg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
/* One line into the debug log; dbg(NULL) closes the log. */
void dbg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

/* Error codes left in _QARERRNO by calls that fail in a way the program
 * may handle. */
enum {
  QERR_NONE = 0,
  QERR_MEMORY = 1,    /* out of memory */
  QERR_RESOURCE = 2,  /* a resource is missing or could not be loaded */
  QERR_ARGUMENT = 3,  /* a required argument is NULL or of the wrong kind */
  QERR_RANGE = 4,     /* an argument is out of range or was refused */
  QERR_DIRECTORY = 5, /* a directory cannot be entered */
  QERR_NOT_FOUND = 6  /* the thing asked for does not exist */
};

/* ---- Memory blocks -------------------------------------------------------
 * A handle is the block's pointer; locking does nothing.  Sizes must be
 * below 65535. */
void *galloc(uint32_t size);
void *grealloc(void *handle, uint32_t size);
int16_t gfree(void *handle);
void *glock(void *handle);
int16_t gunlock(void *handle);
uint32_t gsize(void *handle);
void *gmemset(void *p, int16_t value, uint32_t count);
void *gmemcpy(void *dst, const void *src, uint32_t count);

/* ---- Exported data -------------------------------------------------------- */
extern uint32_t _NPW_HINSTANCE;  /* the anchor block */
extern const char *_NPW_CMDLINE; /* the command line given to dllmain */
extern int16_t _DBGSET;          /* 2 undecided, 1 file QARDEBUG existed at start, else 0 */
extern int16_t _QARERRNO;        /* QERR_ code of the last handled failure */
extern SYS_METRICS _SYS_METRICS; /* screen and default document placement */

#ifdef __cplusplus
}
#endif

#endif
