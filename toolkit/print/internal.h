// The printer inside the toolkit: choosing it from the system profile,
// opening its device context, the context of the document being printed,
// and the metrics and capabilities asked of it.
#ifndef QAR_PRINT_INTERNAL_H
#define QAR_PRINT_INTERNAL_H

#include <atomic>
#include <mutex>

#include "platform/pmdos.h"
#include "platform/pmgpi.h"
#include "platform/pmwin.h"
#include "toolkit/api.h"

// The printer open record: the window system's device-open structure and
// the strings and driver data its pointers point into (so the record is
// never copied while it is in use).
typedef struct PRINTER_OPEN {
  DEVOPENSTRUC dop;
  DRIVDATA *driv;     // made when the printer names a device; freed by qar_printer_open
  LONG type;          // the device-context type to open
  PRINTER_INFO info;  // the printer as the profile describes it
  char file[64];      // the file named at the print-to-file prompt
} PRINTER_OPEN;

// Chooses the default printer for a device context of type (OD_QUEUED,
// OD_DIRECT or OD_INFO): 1 chosen, 0 no printer (or no memory for the
// driver data), -1 the print-to-file prompt was cancelled.  Printing
// (OD_QUEUED, OD_DIRECT) asks a printer without a port for a file, and
// opens directly with the raw data type.  After 1 the caller frees
// po->driv (qar_printer_open does).
int16_t qar_choose_printer(LONG type, PRINTER_OPEN *po);
// Chooses the printer and opens its device context into *hdc: 1 opened, 0
// no printer or the open failed (*hdc 0), -1 cancelled at the prompt.
int16_t qar_printer_open(LONG type, HDC *hdc);

// The printing context of the document being printed (0: none is open)
// and its presentation space; set by the print job.
extern HDC qar_print_dc;
extern HPS qar_print_ps;

// The printer's metrics from its capabilities (width, height in pixels,
// resolutions in pixels per metre): width, height, horizontal and vertical
// pixels per inch into m, the sizes limited to 32766.  A resolution below
// 1 or above 10000 per inch, or a page of no pixels, gives the fixed
// metrics of the printer without a port instead.
void qar_metrics_from_caps(const LONG caps[4], int16_t m[4]);
// The fixed metrics: 2400 x 3000 pixels at 300 x 300 per inch.
void qar_fixed_metrics(int16_t m[4]);

// The capability test of the printing context.  Internal error 40520
// without one, 40521 for another code.
enum {
  PRINTER_CAN_RASTER_FONTS = 1,
  PRINTER_CAN_COPY_BITMAPS = 2,
  PRINTER_CAN_SCALE_BITMAPS = 3,
  PRINTER_CAN_SET_PIXELS = 4
};
int16_t qar_printer_can(int16_t what);

// ---- The print job (job.cpp) ------------------------------------------------------
// Messages to the abort dialog.  The last is this toolkit's own: the print
// thread asks the dialog to show the print-to-file prompt or "Cannot
// print." on the main thread for it (no dialog is ever made on the print
// thread) and waits for the answer.
enum : USHORT {
  PRINT_WM_DONE = WM_USER + 2,     // the print function has ended
  PRINT_WM_ERROR = WM_USER + 3,    // a printing error: the box, then as DONE
  PRINT_WM_STATUS = WM_USER + 4,   // mp1: the status buffer
  PRINT_WM_NAME = WM_USER + 5,     // show the document's name
  PRINT_WM_REQUEST = WM_USER + 6,  // mp1: a PrintRequest to answer
};

// The toolkit's one print state.  Flags the two threads share are atomic;
// the rest is written by one thread while the other waits for it (the
// semaphore, or a request's answer orders them).
struct PrintState {
  std::atomic<bool> printing;     // from start_print_thread to the print thread's end
  std::atomic<bool> cancel;       // an error, or the end of a document
  std::atomic<bool> user_cancel;  // Cancel was pressed (lasts for the job)
  std::atomic<bool> done;         // the abort dialog has begun to close
  std::atomic<HWND> dialog;       // the running abort dialog, or 0
  bool error_shown;               // "Cannot print." was shown for this job
  HSYSSEM sem;                    // the start and end handshake
  PRINT_FCN fn;
  int32_t value;
  void *stack;  // the 10000 bytes the job asks for, taken once and kept
  TID thread;
  bool raised;  // the print thread raised the main thread's priority
  WINDOW saved_window;
  int16_t dialogs_at_start;
  // The document (print_window.cpp, pages.cpp): the print window, the
  // task window that owns it, the name, the page and band.
  std::atomic<WINDOW> win;
  WINDOW owner;
  bool doc_started;  // the start-document escape succeeded
  char doc_name[256];
  int16_t page;
  bool band_given;  // next_band answered the page's band
  RECT band;
  RECTL band_rcl;  // the band bottom-up, for needs_update
};
extern PrintState qar_print;

// Whether the job's steps answer "no more".
bool qar_print_cancelled(void);
// Whether the calling thread is the main thread (thread 1).
bool qar_on_main_thread(void);

// ---- The abort dialog and what the print thread asks of it (abort_dlg.cpp) ----------
// Posts a status text to the abort dialog (one shared buffer: a later
// status may replace an earlier one before it is shown).
void qar_print_status(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The print-to-file prompt ("OUTPUT.PRN" in file as the default): file
// holds the answer and the result is 1, or 0 when cancelled.  On the main
// thread it is asked at once, on the print thread by the abort dialog.
int16_t qar_print_ask_file(char *file, int16_t size);
// "Cannot print.", once per job, shown by the abort dialog.
void qar_print_cannot_print(void);
// The "Printing Error" box, shown by the abort dialog, which then closes;
// the job is cancelled.
void qar_print_error(void);

// ---- Test hooks ----------------------------------------------------------------------
// Called by next_band on the print thread before it answers a band.
extern void (*qar_print_band_hook)(void);
// Called on the print thread with every status text posted.
extern void (*qar_print_status_hook)(const char *text);

#endif
