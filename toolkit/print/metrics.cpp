// The printer's metrics the program sizes its page by, and the capability
// test the font code asks while a document prints.
#include "toolkit/core/internal.h"
#include "toolkit/print/errors.h"
#include "toolkit/print/internal.h"

HDC qar_print_dc;
HPS qar_print_ps;

enum {
  FIXED_WIDTH = 2400,  // an 8 x 10 inch page at 300 pixels per inch
  FIXED_HEIGHT = 3000,
  FIXED_DPI = 300,
  MAX_PAGE_PIXELS = 32766,
  MAX_DPI = 10000
};

void qar_fixed_metrics(int16_t m[4]) {
  m[0] = FIXED_WIDTH;
  m[1] = FIXED_HEIGHT;
  m[2] = m[3] = FIXED_DPI;
}

static int16_t limited(LONG pixels) {
  return (int16_t)(pixels > MAX_PAGE_PIXELS ? MAX_PAGE_PIXELS : pixels);
}

void qar_metrics_from_caps(const LONG caps[4], int16_t m[4]) {
  // The device reports pixels per metre; 3937 / 100 inches make a metre.
  const int32_t hres = (int32_t)((int64_t)caps[CAPS_HORIZONTAL_RESOLUTION] * 100 / 3937);
  const int32_t vres = (int32_t)((int64_t)caps[CAPS_VERTICAL_RESOLUTION] * 100 / 3937);
  // A resolution or page the program cannot divide by or measure has the
  // fixed page instead.
  if (hres < 1 || hres > MAX_DPI || vres < 1 || vres > MAX_DPI || caps[CAPS_WIDTH] <= 0 ||
      caps[CAPS_HEIGHT] <= 0) {
    qar_fixed_metrics(m);
    return;
  }
  m[0] = limited(caps[CAPS_WIDTH]);
  m[1] = limited(caps[CAPS_HEIGHT]);
  m[2] = (int16_t)hres;
  m[3] = (int16_t)vres;
}

int16_t *get_printer_metrics(PRINT_RCD *rcd, int16_t *m) {
  (void)rcd;  // one shared record: it names no printer of its own
  if (m == NULL) return NULL;
  HDC dc = qar_print_dc;
  int16_t opened = 0;
  if (dc == 0) opened = qar_printer_open(OD_INFO, &dc) == 1;
  LONG caps[4];
  if (dc != 0 && DevQueryCaps(dc, CAPS_WIDTH, 4, caps))
    qar_metrics_from_caps(caps, m);
  else
    qar_fixed_metrics(m);  // no printer, or one that cannot be reached
  if (opened && !DevCloseDC(dc)) qar_pmerror();
  return m;
}

int16_t qar_printer_can(int16_t what) {
  static const LONG bits[] = {CAPS_RASTER_FONTS, CAPS_RASTER_BITBLT, CAPS_RASTER_BITBLT_SCALING,
                              CAPS_RASTER_SET_PEL};
  if (qar_print_dc == 0) qar_interr(ERR_PRINT_CAPS_NO_CONTEXT);
  if (what < PRINTER_CAN_RASTER_FONTS || what > PRINTER_CAN_SET_PIXELS)
    qar_interr(ERR_PRINT_CAPS_CODE);
  LONG caps = 0;
  if (!DevQueryCaps(qar_print_dc, CAPS_RASTER_CAPS, 1, &caps)) {
    qar_pmerror();
    return 0;
  }
  return (caps & bits[what - 1]) != 0;
}
