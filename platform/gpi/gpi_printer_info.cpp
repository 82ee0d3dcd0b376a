// Information contexts of printers: the printable page and resolution of a
// print-system destination, or the fixed page of the PDF file printer.
// They answer DevQueryCaps and draw nothing; a printer's output context is
// another kind of device context beside this one.
#include <cstring>

#include "platform/gpi/gpi_internal.h"
#include "platform/gpi/gpi_printer.h"
#include "platform/pmshl.h"

namespace {

// The PDF file printer (the printer without a port): an 8 x 10 inch
// printable area at 300 pixels per inch, which fits Letter and A4 paper.
constexpr int kFileWidth = 2400, kFileHeight = 3000, kFileDpi = 300;
// The resolution of a destination that names none.
constexpr int kDefaultDpi = 300;
// Resolutions beyond this are held at it, so no conversion overflows.
constexpr int kMaxDpi = 100000;
constexpr long kHundredthMmPerInch = 2540;

constexpr LONG kAllRaster =
    CAPS_RASTER_FONTS | CAPS_RASTER_BITBLT | CAPS_RASTER_BITBLT_SCALING | CAPS_RASTER_SET_PEL;

int UsableDpi(int dpi) {
  if (dpi <= 0) return kDefaultDpi;
  return dpi > kMaxDpi ? kMaxDpi : dpi;
}

// Whole pixels of a printable length; 0 when nothing of it is printable.
int Pixels(long hundredth_mm, int dpi) {
  if (hundredth_mm <= 0) return 0;
  long long px = (long long)hundredth_mm * dpi / kHundredthMmPerInch;
  return px > 0x7FFFFFFF ? 0x7FFFFFFF : (int)px;
}

void FilePrinter(GpiDC *dc) {
  dc->pageW = kFileWidth;
  dc->pageH = kFileHeight;
  dc->dpiX = dc->dpiY = kFileDpi;
  dc->colors = 1L << 24;
}

// The default media less its margins; a destination that names no media
// has the file printer's page.
void Destination(GpiDC *dc, const PmPrinterMedia &m) {
  if (!m.known) {
    FilePrinter(dc);
    return;
  }
  dc->dpiX = UsableDpi(m.dpiX);
  dc->dpiY = UsableDpi(m.dpiY);
  dc->pageW = Pixels(m.width - m.left - m.right, dc->dpiX);
  dc->pageH = Pixels(m.length - m.top - m.bottom, dc->dpiY);
  dc->colors = m.color ? 1L << 24 : 2;
}

}  // namespace

HDC gpiOpenPrinterInfoDC(LONG count, const DEVOPENSTRUC *dop) {
  const char *address = dop->pszLogAddress ? dop->pszLogAddress : "";
  const DRIVDATA *driv = count >= 3 ? dop->pdriv : nullptr;
  if (driv && driv->cb < (LONG)(2 * sizeof(LONG))) return gpiFail(GPIERR_INVALID_PARAMETER, 0);

  GpiDC probe;
  const size_t prefix = std::strlen(PRF_CUPS_PORT_PREFIX);
  if (std::strncmp(address, PRF_CUPS_PORT_PREFIX, prefix) == 0) {
    PmPrinterMedia media;
    if (!PmQueryPrinterMedia(address + prefix, media)) return gpiFail(GPIERR_NO_PRINTER, 0);
    Destination(&probe, media);
  } else {
    FilePrinter(&probe);  // jobs of any other port go into a PDF file
  }

  GpiDC *dc = new GpiDC(probe);
  dc->printer = true;
  dc->rasterCaps = kAllRaster;
  HDC h = gpiAlloc(GPIK_DC, dc);
  if (!h) {
    delete dc;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}
