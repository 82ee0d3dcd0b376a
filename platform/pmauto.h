/* The automation of the window-system layer for tests: run a scenario (the
 * text format of docs/scenarios.md) in this process, against the windows the
 * test has made, and read how it went.
 *
 * A process started with QAR_SCENARIO naming a scenario file runs it on its
 * own (WinInitialize starts the runner); these calls are for tests that
 * drive the layer in-process instead of through a subprocess. */
#ifndef PMAUTO_H
#define PMAUTO_H

#include "pmtypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PMAUTO_PASSED 0
#define PMAUTO_FAILED 99

typedef struct PMAUTORESULT {
  USHORT status;      /* PMAUTO_PASSED or PMAUTO_FAILED */
  USHORT line;        /* line of the failing step, 0 when none or file-level */
  char message[1024]; /* the failure message (UTF-8), empty when passed */
} PMAUTORESULT;

/* Runs the scenario text to its end on the calling thread, which must be the
 * one that called WinInitialize and created a message queue: the queue is
 * run (messages removed and dispatched) while the steps are executed, one
 * round whenever the queue is idle, also inside modal loops that run the
 * queue.  A WM_QUIT taken from the queue counts as the program ending with
 * status 0.  A failure stops the run (a WM_QUIT is posted to end modal loops
 * it happened in, and removed again).  TRUE when the scenario passed;
 * PmAutoResult tells the details either way.  FALSE at once while another
 * scenario runs. */
BOOL PmAutoRunText(const char *text);
/* As PmAutoRunText with the text of a file; messages name the file. */
BOOL PmAutoRunFile(const char *path);
/* The outcome of the last in-process run. */
const PMAUTORESULT *PmAutoResult(void);

#ifdef __cplusplus
}
#endif

#endif
