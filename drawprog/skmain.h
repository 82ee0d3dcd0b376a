// The drawing program's start-up and its callbacks: the records handed to
// the toolkit, appl_init, the event dispatch and the keyboard translation.
#ifndef SKMAIN_H
#define SKMAIN_H

#include "toolkit/api.h"

// The three start records handed to dllmain.
extern APPL_RECORD appl_record;
extern const VERSION_RECORD version_record;
extern const CALLBACK_TABLE callback_table;

// The arguments after the program name joined by single blanks, in a
// segment of their own (DosAllocSeg); an empty line when there is none.
char *join_args(int argc, char **argv);

// Start-up: the printer, then the drawings named on the command line or a
// new untitled one.  0 when no printer is installed.
int16_t appl_init(void);
int16_t appl_setup_init(void);
int16_t appl_cleanup(void);
int16_t event_hook(int16_t dialog_rid, int16_t modal, QAR_MSG *msg);
int16_t local_callback(DLG_HANDLER fn, int16_t item_id, DLG_EVENT *dlg_ev);
int16_t te_do_scroll_callback(void *te, int16_t a, int16_t b, int16_t c);
int16_t print_fcn_gateway(PRINT_FCN fn, int16_t a, int16_t b);
int16_t pmerror(void);

// Routes every event to the part of the program that handles it.
void main_event(WINDOW win, EVENT *ev);
// The E_CHAR handler.
void do_char(EVENT *ev);
// The hint counter of do_char, and where its hint goes (the note alert).
extern int16_t hint_count;
extern void (*show_hint)(const char *text);

// ---- Keyboard translation -------------------------------------------------
// Key codes above 256 that special keys become (the text editor and do_char
// understand them).
enum {
  KEY_UP = 301,
  KEY_DOWN = 302,
  KEY_RIGHT = 303,
  KEY_LEFT = 304,
  KEY_PAGE_UP = 305,
  KEY_PAGE_DOWN = 306,
  KEY_HOME = 307,
  KEY_END = 308,
  KEY_CTRL_HOME = 309,
  KEY_CTRL_END = 310,
  KEY_INSERT = 312,
  KEY_CTRL_LEFT = 313,
  KEY_CTRL_RIGHT = 314,
  KEY_BACK_TAB = 315,
  KEY_DELETE = 317,
  KEY_F1 = 331  // F1 .. F15: 331 .. 345
};

// Turns a key message into one key code in the low word of *mp1; 1 when it
// did, 0 when the key is left to default processing.
int16_t key_hook(int16_t a, int16_t b, QAR_MPARAM *mp1, QAR_MPARAM *mp2);
// How key_hook reads the keyboard state (the window system's key state; a
// negative answer means the key is down).
extern int16_t (*key_state)(int16_t vkey);

// ---- Memory callbacks: the standard library's heap ------------------------
void *qar_fmalloc(uint16_t size);
void qar_ffree(void *p);
void *qar_frealloc(void *p, uint16_t size);
void *qar_malloc(uint16_t size);
void qar_free(void *p);
void *qar_realloc(void *p, uint16_t size);
uint16_t qar_msize(void *p);

// The help viewer.
int16_t help(void);

#endif
