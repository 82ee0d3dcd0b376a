/* The system profile of the window-system layer: named strings grouped by
 * application, read from an INI-style file (docs/files.md).  The toolkit
 * finds the default printer and its queue here.
 *
 * Strings cross this interface in code page 850; the file is UTF-8. */
#ifndef PMSHL_H
#define PMSHL_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Where the default printer is described.
 *   PRF_APP_SPOOLER / PRF_KEY_PRINTER: the default printer's name and ";".
 *   PRF_APP_PRINTERS / <printer>: "port;driver[.device][,driver2...];queue;"
 *     An empty port is a printer without a port: the job goes to a file the
 *     user names.  A port PRF_CUPS_PORT_PREFIX + destination sends the job
 *     to that destination of the print system.
 *   PRF_APP_QUEUES / <queue>: "queue processor;". */
#define PRF_APP_SPOOLER "PM_SPOOLER"
#define PRF_KEY_PRINTER "PRINTER"
#define PRF_APP_PRINTERS "PM_SPOOLER_PRINTER"
#define PRF_APP_QUEUES "PM_SPOOLER_QUEUE"
/* The values the layer itself offers when the profile names no printer. */
#define PRF_CUPS_PORT_PREFIX "CUPS:"
#define PRF_DRIVER_CUPS "CUPS" /* the print system's destination */
#define PRF_DRIVER_FILE "PDF"  /* a PDF file */
#define PRF_PRINTER_FILE "PDF" /* the printer without a port */
#define PRF_QUEUE_PROCESSOR "QARPRINT"

/* Copies the string of app/key into buf (at most size bytes, always ended
 * with a NUL, cut to fit) and answers the bytes written with the NUL.
 * Without such an entry the default is copied; without a default the answer
 * is 0 and buf holds "".
 * key NULL: the names of app's keys; app NULL: the names of the
 * applications; each name ends with a NUL and the list with another (only
 * whole names are copied). */
ULONG PrfQueryProfileString(const char *app, const char *key, const char *deflt, char *buf,
                            ULONG size);
/* Sets app/key to value in the profile file (creating it and its directory
 * when needed); value NULL removes the key, key NULL the whole application.
 * FALSE when the file cannot be written or a name or value holds a line
 * break (or a name holds "=", "[" or "]"). */
BOOL PrfWriteProfileString(const char *app, const char *key, const char *value);

#ifdef __cplusplus
}
#endif

#endif
