// What the print system says about the paper of one of its destinations,
// and the query tests replace.  Internal to platform/gpi and its tests.
#ifndef PM_GPI_PRINTER_H
#define PM_GPI_PRINTER_H

#include <string>

struct PmPrinterMedia {
  // The default media and its unprintable margins, in hundredths of a
  // millimetre (the print system's own unit).
  long width = 0, length = 0;
  long left = 0, right = 0, top = 0, bottom = 0;
  bool known = false;      // false: the destination names no media
  int dpiX = 0, dpiY = 0;  // the default resolution; 0: none named
  bool color = false;
};

// Fills media for the destination; false when it does not exist.
using PmPrinterMediaQuery = bool (*)(const std::string &destination, PmPrinterMedia &media);
// Replaces the print-system query (tests); nullptr restores the real one.
void PmSetPrinterMediaQuery(PmPrinterMediaQuery query);
// Asks the query in force.  QAR_CUPS=0 leaves the print system out: no
// destination exists then (a replaced query is still asked).
bool PmQueryPrinterMedia(const std::string &destination, PmPrinterMedia &media);

// The page a printer's device context has, from the log address of its
// device-open structure: a print-system destination (PRF_CUPS_PORT_PREFIX
// + name) with its default media, or the PDF file printer for any other
// address.  Information and output contexts of one printer share it, so a
// program sizes its page by what it prints on.
struct GpiPrinterPage {
  int pageW = 0, pageH = 0;  // the printable area in pixels
  int dpiX = 0, dpiY = 0;
  long colors = 0;
  bool destination = false;  // a print-system destination (else the file printer)
  std::string name;          // the destination ("name" or "name/instance")
  PmPrinterMedia media;      // its paper, when media.known
};
// Fills page for the log address; false when it names a destination that
// does not exist.
bool gpiPrinterPage(const char *address, GpiPrinterPage *page);
// Makes dc a printer's device context of that page.
struct GpiDC;
void gpiPrinterDC(GpiDC *dc, const GpiPrinterPage &page);

#endif
