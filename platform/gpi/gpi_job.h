// The output context of a printer: a print job whose pages are drawn as
// vectors (and text as text) into a PDF document by Qt's PDF writer, which
// goes into a file (the printer without a port) or to a destination of the
// print system.  A file's output context (PmDevOpenFileDC) is the same job
// with a page of its own, writing a PDF document or, through Qt's SVG
// generator, an SVG picture.  Internal to platform/gpi.
#ifndef PM_GPI_JOB_H
#define PM_GPI_JOB_H

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "platform/gpi/gpi_internal.h"
#include "platform/gpi/gpi_printer.h"

struct GpiPrintJob {
  GpiPrinterPage page;
  std::string hostPath;  // the file printer: the file the document goes into
  // Where the PDF is written while a document is open: the file (replaced
  // only when the document ends) or memory, sent to the destination at
  // its end.
  std::unique_ptr<QSaveFile> file;
  std::unique_ptr<QBuffer> buffer;
  std::unique_ptr<QPdfWriter> writer;
  std::unique_ptr<QSvgGenerator> svg;  // an SVG picture's writer instead of the PDF's
  bool svgFile = false;                // the job writes an SVG picture
  std::unique_ptr<QPainter> painter;
  bool document = false;  // between start and end of a document
  QString title;          // the document's name
  // Pages: the ejected ones (new frame), the one the writer is on, and
  // whether anything was drawn since the last ejection; a page is begun
  // in the writer only when something is drawn on it or the document ends
  // after an ejection without drawing, so a document never ends with a
  // page too many.
  int frames = 0;
  int writerPage = 0;
  bool drawn = false;
  int bandCalls = 0;  // next-band calls on the page
  // The clip set in the painter: the region and its version.
  bool clipSet = false;
  bool clipEmpty = false;
  HRGN clipRgn = 0;
  uint32_t clipVersion = 0;
  int jobId = 0;  // the print system's number of the last document sent
  // Pattern tiles made so far, so each pattern of each colour is one
  // image in the document however many areas it fills.
  struct Tile {
    uint8_t cell[8];
    QRgb fg, bg;
    QImage image;
  };
  std::vector<Tile> tiles;
};

// Whether a document is open, so drawing has a page to go to.
bool gpiJobDrawable(const GpiDC *dc);
// Sends the finished PDF to the job's destination with the document's
// name as the job's title; false (with the error recorded) when the print
// system refuses it (gpi_job_submit.cpp).
bool gpiJobSubmit(GpiPrintJob *job, const QByteArray &pdf);

#endif
