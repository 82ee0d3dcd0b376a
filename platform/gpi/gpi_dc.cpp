// Device contexts over drawing surfaces, opening device contexts, device
// capabilities, and the window manager's entries (a window's device
// context, a window going).  Memory device contexts are made in
// gpi_memdc.cpp, printers' in gpi_printer_info.cpp (information) and
// gpi_job.cpp (output).
#include <cstdlib>

#include "platform/gpi/gpi_internal.h"

unsigned int PmGpiOpenSurfaceDC(PmSurface *surface) {
  if (!surface) return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  GpiDC *dc = new GpiDC;
  dc->surface = surface;
  HDC h = gpiAlloc(GPIK_DC, dc);
  if (!h) {
    delete dc;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}

namespace {
struct GoneCtx {
  PmSurface *surface;
};
void forgetIfOnSurface(uint32_t handle, void *rec, void *ctx) {
  GpiDC *dc = (GpiDC *)rec;
  if (dc->surface != ((GoneCtx *)ctx)->surface) return;
  if (dc->ps) gpiReleasePS(dc->ps->handle);
  gpiFree(GPIK_DC, handle);
  delete dc;
}
}  // namespace

void PmGpiSurfaceGone(PmSurface *surface) {
  if (!surface) return;
  GoneCtx ctx{surface};
  gpiForEach(GPIK_DC, forgetIfOnSurface, &ctx);
}

extern "C" HDC DevOpenDC(HAB hab, LONG type, const char *token, LONG count, const void *data,
                         HDC hdcComp) {
  (void)hab;
  (void)token;
  switch (type) {
  case OD_MEMORY: return gpiOpenMemoryDC(hdcComp);
  case OD_INFO:
    if (!data || count < 1 || count > 9) return gpiFail(GPIERR_INVALID_PARAMETER, 0);
    return gpiOpenPrinterInfoDC(count, (const DEVOPENSTRUC *)data);
  case OD_QUEUED:
  case OD_DIRECT:
    if (!data || count < 1 || count > 9) return gpiFail(GPIERR_INVALID_PARAMETER, 0);
    return gpiOpenPrinterJobDC(count, (const DEVOPENSTRUC *)data);
  default: return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  }
}

extern "C" BOOL DevCloseDC(HDC hdc) {
  GpiDC *dc = gpiDC(hdc);
  if (!dc) return FALSE;
  if (dc->ps) return gpiFail(GPIERR_ALREADY_ASSOCIATED);
  // A memory device context lets go of its bitmap.
  if (GpiBitmap *bm = dc->bitmap ? (GpiBitmap *)gpiLookup(GPIK_BMP, dc->bitmap) : nullptr)
    if (bm->selectedIn == dc) bm->selectedIn = nullptr;
  gpiCloseJob(dc);  // a printer's document still open is abandoned
  gpiFree(GPIK_DC, hdc);
  delete dc;
  return TRUE;
}

// A resolution chosen by the process (a headless export), 0 when none.
static int chosenDpi = 0;

void PmGpiSetScreenDpi(int dpi) {
  if (dpi >= 24 && dpi <= 1200) chosenDpi = dpi;
}

int gpiScreenDpi() {
  if (chosenDpi) return chosenDpi;
  static const int dpi = [] {
    const char *s = getenv("QAR_SCREEN_DPI");
    if (s && *s) {
      char *end = nullptr;
      long v = strtol(s, &end, 10);
      if (end && *end == 0 && v >= 24 && v <= 1200) return (int)v;
    }
    return 96;
  }();
  return dpi;
}

int gpiDpiX(const GpiDC *dc) { return dc && dc->dpiX > 0 ? dc->dpiX : gpiScreenDpi(); }
int gpiDpiY(const GpiDC *dc) { return dc && dc->dpiY > 0 ? dc->dpiY : gpiScreenDpi(); }

extern "C" BOOL DevQueryCaps(HDC hdc, LONG start, LONG count, LONG *values) {
  GpiDC *dc = gpiDC(hdc);
  if (!dc) return FALSE;
  if (!values || start < 0 || count < 0 || start > CAPS_COUNT || count > CAPS_COUNT - start)
    return gpiFail(GPIERR_INVALID_PARAMETER);
  if (!dc->surface && !dc->memory && !dc->printer) return gpiFail(GPIERR_DC_GONE);
  const int dpiX = gpiDpiX(dc), dpiY = gpiDpiY(dc);
  // Pixels per metre, rounded: 96 per inch is 3780 per metre.
  auto perMetre = [](int dpi) { return (LONG)((dpi * 10000L + 127) / 254); };
  LONG caps[CAPS_COUNT];
  // A memory device context without a bitmap has no pixels.
  caps[CAPS_WIDTH] = dc->printer ? dc->pageW : dc->surface ? dc->surface->image.width() : 0;
  caps[CAPS_HEIGHT] = dc->printer ? dc->pageH : dc->surface ? dc->surface->image.height() : 0;
  caps[CAPS_HORIZONTAL_RESOLUTION] = perMetre(dpiX);
  caps[CAPS_VERTICAL_RESOLUTION] = perMetre(dpiY);
  caps[CAPS_HORIZONTAL_FONT_RES] = dpiX;
  caps[CAPS_VERTICAL_FONT_RES] = dpiY;
  caps[CAPS_COLORS] = dc->printer ? dc->colors : 1L << 24;
  caps[CAPS_RASTER_CAPS] = dc->rasterCaps >= 0
                               ? dc->rasterCaps
                               : (LONG)(CAPS_RASTER_FONTS | CAPS_RASTER_BITBLT |
                                        CAPS_RASTER_BITBLT_SCALING | CAPS_RASTER_SET_PEL);
  for (LONG i = 0; i < count; i++) values[i] = caps[start + i];
  return TRUE;
}
