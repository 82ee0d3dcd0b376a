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
