// The printer inside the toolkit: choosing it from the system profile,
// opening its device context, the context of the document being printed,
// and the metrics and capabilities asked of it.
#ifndef QAR_PRINT_INTERNAL_H
#define QAR_PRINT_INTERNAL_H

#include "platform/pmgpi.h"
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

#endif
