// Pages and bands of a print job: start_page, next_band, finish_page, and
// the band needs_update tests print windows against.
#include "toolkit/print/errors.h"
#include "toolkit/print/internal.h"
#include "toolkit/windows/internal.h"

// The band of a page: the whole page, since the printer is driven without
// banding (clipping limits it to what the page has).
enum { BAND_ALL = 25000 };

int16_t start_page(PRINT_RCD *rcd) {
  (void)rcd;
  PrintState *ps = &qar_print;
  if (!ps->printing.load()) qar_interr(ERR_PRINT_PAGE_OUTSIDE_JOB);
  if (qar_print_cancelled()) return 0;
  ps->page++;
  ps->band_given = false;
  qar_print_status("(Starting Page %d)", ps->page);
  return 1;
}

RECT *next_band(void) {
  PrintState *ps = &qar_print;
  if (!ps->printing.load()) qar_interr(ERR_PRINT_BAND_OUTSIDE_JOB);
  if (qar_print_band_hook) qar_print_band_hook();
  if (qar_print_cancelled()) return nullptr;
  // The whole page, then the end of the page, in turn.
  if (ps->band_given) {
    ps->band_given = false;
    return nullptr;
  }
  ps->band_given = true;
  ps->band = RECT{0, 0, BAND_ALL, BAND_ALL};
  if (WINDOW w = ps->win.load()) {
    const LONG h = w->height;
    ps->band_rcl = RECTL{ps->band.left, h - ps->band.bottom, ps->band.right, h - ps->band.top};
    set_clip(w, &ps->band);
  }
  return &ps->band;
}

int16_t finish_page(PRINT_RCD *rcd) {
  (void)rcd;
  PrintState *ps = &qar_print;
  if (!ps->printing.load()) qar_interr(ERR_PRINT_FINISH_OUTSIDE_JOB);
  if (qar_print_cancelled()) return 0;
  qar_print_status("(Finishing Page %d)", ps->page);
  // A failing new frame only makes the page count as not ejected.
  LONG out = 0;
  return DevEscape(qar_print_dc, DEVESC_NEWFRAME, 0, nullptr, &out, nullptr) == DEV_OK;
}

bool qar_print_band_meets(const RECTL *r) {
  const RECTL &b = qar_print.band_rcl;
  const LONG l = r->xLeft > b.xLeft ? r->xLeft : b.xLeft;
  const LONG rr = r->xRight < b.xRight ? r->xRight : b.xRight;
  const LONG bt = r->yBottom > b.yBottom ? r->yBottom : b.yBottom;
  const LONG t = r->yTop < b.yTop ? r->yTop : b.yTop;
  return l < rr && bt < t;
}
