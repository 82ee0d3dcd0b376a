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

#endif
