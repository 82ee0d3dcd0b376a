// Information contexts of printers, and the page every printer context
// has: the printable page and resolution of a print-system destination, or
// the fixed page of the PDF file printer.  An information context answers
// DevQueryCaps and draws nothing; output contexts are gpi_job.cpp's.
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

void FilePrinter(GpiPrinterPage *p) {
  p->pageW = kFileWidth;
  p->pageH = kFileHeight;
  p->dpiX = p->dpiY = kFileDpi;
  p->colors = 1L << 24;
}

// The default media less its margins; a destination that names no media
// has the file printer's page.
void Destination(GpiPrinterPage *p, const PmPrinterMedia &m) {
  if (!m.known) {
    FilePrinter(p);
    return;
  }
  p->dpiX = UsableDpi(m.dpiX);
  p->dpiY = UsableDpi(m.dpiY);
  p->pageW = Pixels(m.width - m.left - m.right, p->dpiX);
  p->pageH = Pixels(m.length - m.top - m.bottom, p->dpiY);
  p->colors = m.color ? 1L << 24 : 2;
}

}  // namespace

bool gpiPrinterPage(const char *address, GpiPrinterPage *page) {
  *page = GpiPrinterPage();
  if (!address) address = "";
  const size_t prefix = std::strlen(PRF_CUPS_PORT_PREFIX);
  if (std::strncmp(address, PRF_CUPS_PORT_PREFIX, prefix) != 0) {
    FilePrinter(page);  // jobs of any other port go into a PDF file
    return true;
  }
  page->destination = true;
  page->name = address + prefix;
  if (!PmQueryPrinterMedia(page->name, page->media)) return false;
  Destination(page, page->media);
  return true;
}

void gpiPrinterDC(GpiDC *dc, const GpiPrinterPage &page) {
  dc->printer = true;
  dc->rasterCaps = kAllRaster;
  dc->pageW = page.pageW;
  dc->pageH = page.pageH;
  dc->dpiX = page.dpiX;
  dc->dpiY = page.dpiY;
  dc->colors = page.colors;
}

HDC gpiOpenPrinterInfoDC(LONG count, const DEVOPENSTRUC *dop) {
  const DRIVDATA *driv = count >= 3 ? dop->pdriv : nullptr;
  if (driv && driv->cb < (LONG)(2 * sizeof(LONG))) return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  GpiPrinterPage page;
  if (!gpiPrinterPage(dop->pszLogAddress, &page)) return gpiFail(GPIERR_NO_PRINTER, 0);
  GpiDC *dc = new GpiDC;
  gpiPrinterDC(dc, page);
  HDC h = gpiAlloc(GPIK_DC, dc);
  if (!h) {
    delete dc;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}
