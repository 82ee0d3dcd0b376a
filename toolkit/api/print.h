/* Part of toolkit/api.h: print -- the print record and the printer. */
#ifndef QAR_API_PRINT_H
#define QAR_API_PRINT_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A document's print record.  With this toolkit it is one zero byte, shared
 * by every document; drawing files store its print_rcd_size bytes. */
typedef struct PRINT_RCD {
  uint8_t bytes[1];
} PRINT_RCD;

/* The print record; *size becomes its size in bytes (1). */
PRINT_RCD *get_print_rcd(int16_t *size);
/* 1 when the record had to be adjusted for the printer; never here. */
int16_t validate_print_rcd(PRINT_RCD *rcd);
/* Releases a record from get_print_rcd (the shared record stays). */
void free_print_rcd(PRINT_RCD *rcd);

/* Page setup: shows the note "Page setup dialog not implemented." and
 * answers 0 (nothing changed). */
int16_t page_setup_dlg(PRINT_RCD *rcd);
/* The default printer's page: m[0] and m[1] its printable width and height
 * in pixels (each at most 32766), m[2] and m[3] its horizontal and vertical
 * pixels per inch.  The printing context is asked while a document prints,
 * else an information context opened for the call.  Without a printer, or
 * with one that cannot be reached or reports a resolution outside 1 to
 * 10000 per inch or an empty page: 2400, 3000, 300, 300 (an 8 x 10 inch
 * page at 300 per inch).  Answers m (NULL for a NULL m). */
int16_t *get_printer_metrics(PRINT_RCD *rcd, int16_t *m);

/* Prepares printing for the session: 1 when the system profile names a
 * default printer with an entry of its own, 0 when no printer is set up.
 * A printer without a port counts: its jobs go to a file. */
int16_t print_begin(void);
/* Ends what print_begin began. */
void print_end(void);

/* ---- The print job ------------------------------------------------------
 * start_print_thread runs fn on a print thread of its own, through the
 * program's print_fcn_gateway (fn gets value's low word, then its high
 * word), while the main thread shows the modal "Printing" dialog 9055 with
 * its status line and Cancel; it returns when the job is over: 1, or 0
 * when the thread could not be made ("Could not create print thread").  A
 * second job while one runs is internal error 40510.  While a job runs,
 * toolkit windows deliver no events (size and paint are remembered and
 * delivered afterwards) and their procedures must run on the main thread
 * (40511).  The print function must not use state the main thread changes
 * meanwhile; the toolkit's own drawing state is the print thread's or
 * guarded.  No dialog is made on the print thread: the print-to-file
 * prompt and "Cannot print." are shown by the abort dialog for it.
 *
 * On the print thread the function prints with new_print_window, then for
 * each page start_page and, when it answers 1, next_band until NULL (each
 * band drawn with the ordinary drawing calls into the print window), then
 * finish_page; finally close_print_window (also after a failure part way).
 * Every step answers 0 or NULL once the job is cancelled: by Cancel, by an
 * error ("Cannot print.", "Printing Error") or by the end of the document.
 * Calling them outside a job is internal error 40516 (next_band), 40517
 * (start_page), 40518 (finish_page); new_print_window on the main thread is
 * 40515. */
int16_t start_print_thread(PRINT_FCN fn, int32_t value);
/* The abort dialog's procedure. */
uintptr_t QAR_ABORTDLGPROC(uint32_t hwnd, uint16_t msg, uintptr_t mp1, uintptr_t mp2);
/* Opens the printer (a printer without a port asks for a file, "OUTPUT.PRN"
 * offered) and starts the document named name: the print window, whose
 * client rectangle is the printer's page, or NULL (after "Cannot print.",
 * or quietly when the prompt was cancelled). */
WINDOW new_print_window(PRINT_RCD *rcd, const char *name);
/* 1 to print the next page, 0 to stop. */
int16_t start_page(PRINT_RCD *rcd);
/* The next band of the page, (0, 0)-(25000, 25000) for the whole page,
 * then NULL when the page is done; it becomes the print window's clip and
 * the area needs_update tests against. */
RECT *next_band(void);
/* Ejects the page: 1 when it was. */
int16_t finish_page(PRINT_RCD *rcd);
/* Ends the document (unless the job was cancelled) and closes the
 * printer; the print window goes.  Answers 1. */
int16_t close_print_window(WINDOW win, PRINT_RCD *rcd);

/* The default printer as the system profile describes it. */
typedef struct PRINTER_INFO {
  char name[32];        /* the printer's profile name */
  char port[256];       /* log address; empty: the printer has no port */
  char driver[256];     /* driver name */
  char device[33];      /* device name of the driver (at most 32), or empty */
  char queue[256];      /* the printer's queue */
  char queue_proc[256]; /* the queue's processor */
} PRINTER_INFO;
/* Fills *info from the profile; 0 when it names no usable printer. */
int16_t get_default_printer(PRINTER_INFO *info);

#ifdef __cplusplus
}
#endif

#endif
