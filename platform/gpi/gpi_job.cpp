// Output contexts of printers and their escapes: a document is a PDF
// written by Qt's PDF writer at the printer's resolution, page by page,
// into the file the log address names (replaced only when the document
// ends) or into memory for the print system.
#include <QPageSize>
#include <cstring>

#include "platform/gpi/gpi_job.h"
#include "platform/internal/cp850.h"
#include "platform/pmdos.h"
#include "platform/pmwin.h"

namespace {

constexpr double kHundredthMmPerInch = 2540.0;
constexpr int kMaxTitle = 255;

// The host path of the file the file printer writes; false when the name
// cannot be resolved.
bool HostPathOf(const char *address, std::string *out) {
  if (!address || !*address) return false;
  char host[CCHMAXPATH];
  if (PmResolvePath(address, host, sizeof host) != DOSERR_NONE) return false;
  *out = host;
  return true;
}

// A new output file beside the one named; the old one stays until commit.
// The reason of a failure is told in the error information.
bool OpenFile(GpiPrintJob *job) {
  job->file = std::make_unique<QSaveFile>(QString::fromLocal8Bit(job->hostPath.c_str()));
  if (job->file->open(QIODevice::WriteOnly)) return true;
  PmSetErrorInfo(GPIERR_PRINT_OUTPUT, job->file->errorString().toUtf8().constData());
  job->file.reset();
  return false;
}

// The paper of the page in inches and where the printable area lies on it
// (pixels): a destination's media with its margins, else the printable
// area itself.
void PaperOf(const GpiPrinterPage &p, QSizeF *inches, QPointF *offset) {
  if (p.destination && p.media.known) {
    *inches = QSizeF(p.media.width / kHundredthMmPerInch, p.media.length / kHundredthMmPerInch);
    *offset = QPointF(p.media.left * p.dpiX / kHundredthMmPerInch,
                      p.media.top * p.dpiY / kHundredthMmPerInch);
    return;
  }
  *inches = QSizeF((double)p.pageW / p.dpiX, (double)p.pageH / p.dpiY);
  *offset = QPointF(0, 0);
}

void ResetDocument(GpiPrintJob *job) {
  job->painter.reset();
  job->writer.reset();
  job->svg.reset();
  job->buffer.reset();
  job->document = false;
  job->frames = job->writerPage = job->bandCalls = 0;
  job->drawn = false;
  job->clipSet = false;
}

// Abandons the open document: nothing is written or sent.
void AbandonDocument(GpiPrintJob *job) {
  if (job->painter && job->painter->isActive()) job->painter->end();
  ResetDocument(job);
  if (job->file) job->file->cancelWriting();
  job->file.reset();
}

LONG Refuse(ULONG code) {
  gpiSetError(code);
  return DEVESC_ERROR;
}

LONG StartDocument(GpiPrintJob *job, LONG count, const BYTE *name) {
  if (job->document) return Refuse(GPIERR_PRINT_STATE);
  if (count < 0 || (count > 0 && !name)) return Refuse(GPIERR_INVALID_PARAMETER);
  // The name ends at its NUL or after count bytes.
  size_t len = count > 0 ? strnlen((const char *)name, (size_t)count) : 0;
  if (len > kMaxTitle) len = kMaxTitle;
  job->title = PmFromCp850((const char *)name, (int)len);
  QIODevice *out;
  if (job->page.destination) {
    job->buffer = std::make_unique<QBuffer>();
    job->buffer->open(QIODevice::WriteOnly);
    out = job->buffer.get();
  } else {
    if (!job->file && !OpenFile(job)) return Refuse(GPIERR_PRINT_OUTPUT);
    out = job->file.get();
  }
  const GpiPrinterPage &p = job->page;
  QSizeF inches;
  QPointF offset;
  PaperOf(p, &inches, &offset);
  QPaintDevice *device;
  if (job->svgFile) {
    job->svg = std::make_unique<QSvgGenerator>();
    job->svg->setOutputDevice(out);
    job->svg->setSize(QSize(p.pageW, p.pageH));
    job->svg->setViewBox(QRect(0, 0, p.pageW, p.pageH));
    job->svg->setResolution(p.dpiX);
    job->svg->setTitle(job->title);
    job->svg->setDescription(QStringLiteral("QARLIB"));
    device = job->svg.get();
  } else {
    job->writer = std::make_unique<QPdfWriter>(out);
    job->writer->setResolution(p.dpiX);
    job->writer->setPageSize(QPageSize(inches, QPageSize::Inch));
    job->writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    job->writer->setTitle(job->title);
    job->writer->setCreator(QStringLiteral("QARLIB"));
    device = job->writer.get();
  }
  job->painter = std::make_unique<QPainter>();
  if (!job->painter->begin(device)) {
    AbandonDocument(job);
    return Refuse(GPIERR_PRINT_OUTPUT);
  }
  // Device pixels from the printable area's corner; a pixel that is not
  // square is as tall as the vertical resolution says.
  job->painter->translate(offset);
  if (p.dpiY != p.dpiX) job->painter->scale(1.0, (double)p.dpiX / p.dpiY);
  job->painter->setRenderHint(QPainter::Antialiasing, false);
  job->document = true;
  return DEV_OK;
}

// Begins pages in the writer up to page index (0-based).
void ReachPage(GpiPrintJob *job, int index) {
  while (job->writerPage < index) {
    if (job->writer) job->writer->newPage();  // an SVG picture stays on its one page
    job->writerPage++;
    job->clipSet = false;  // a new page starts with a fresh graphics state
  }
}

LONG EndDocument(GpiPrintJob *job, LONG *outCount, BYTE *out) {
  if (!job->document) return Refuse(GPIERR_PRINT_STATE);
  // The last page: the one drawn on since the last ejection, else the last
  // one ejected (page 0 of a document that ejected none).
  int last = job->drawn ? job->frames : job->frames - 1;
  ReachPage(job, last < 0 ? 0 : last);
  job->painter->end();
  bool ok = true;
  if (job->page.destination) {
    job->buffer->close();
    ok = gpiJobSubmit(job, job->buffer->data());
  } else {
    ok = job->file->commit();
    if (!ok) {
      gpiSetError(GPIERR_PRINT_OUTPUT);
      PmSetErrorInfo(GPIERR_PRINT_OUTPUT, job->file->errorString().toUtf8().constData());
    }
    job->file.reset();
  }
  if (outCount && out && *outCount >= (LONG)sizeof(USHORT)) {
    USHORT id = ok && job->page.destination ? (USHORT)job->jobId : 0;
    std::memcpy(out, &id, sizeof id);
    *outCount = sizeof id;
  }
  ResetDocument(job);
  return ok ? DEV_OK : DEVESC_ERROR;
}

LONG NewFrame(GpiPrintJob *job) {
  if (!job->document) return Refuse(GPIERR_PRINT_STATE);
  ReachPage(job, job->frames);  // an ejected page exists even when blank
  job->frames++;
  job->drawn = false;
  job->bandCalls = 0;
  return DEV_OK;
}

LONG NextBand(GpiPrintJob *job, LONG *outCount, BYTE *out) {
  if (!job->document) return Refuse(GPIERR_PRINT_STATE);
  if (!outCount || !out || *outCount < (LONG)sizeof(RECTL)) return Refuse(GPIERR_INVALID_PARAMETER);
  RECTL band{0, 0, 0, 0};
  if (job->bandCalls++ == 0) {
    band = RECTL{0, 0, job->page.pageW, job->page.pageH};
  } else {
    NewFrame(job);  // the empty band: the page is done
  }
  std::memcpy(out, &band, sizeof band);
  *outCount = sizeof band;
  return DEV_OK;
}

}  // namespace

bool gpiJobDrawable(const GpiDC *dc) { return dc->job && dc->job->document; }

// Called before anything is drawn: the writer is brought to the page being
// drawn on.
void gpiJobPageForDrawing(GpiPrintJob *job) {
  ReachPage(job, job->frames);
  job->drawn = true;
}

HDC gpiOpenPrinterJobDC(LONG count, const DEVOPENSTRUC *dop) {
  const DRIVDATA *driv = count >= 3 ? dop->pdriv : nullptr;
  if (driv && driv->cb < (LONG)(2 * sizeof(LONG))) return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  auto job = std::make_unique<GpiPrintJob>();
  if (!gpiPrinterPage(dop->pszLogAddress, &job->page)) return gpiFail(GPIERR_NO_PRINTER, 0);
  if (!job->page.destination) {
    // The file must be creatable now, so a name that cannot be written is
    // refused when the printer is opened rather than when the job ends.
    if (!HostPathOf(dop->pszLogAddress, &job->hostPath) || !OpenFile(job.get()))
      return gpiFail(GPIERR_PRINT_OUTPUT, 0);
  }
  GpiDC *dc = new GpiDC;
  gpiPrinterDC(dc, job->page);
  dc->job = job.release();
  HDC h = gpiAlloc(GPIK_DC, dc);
  if (!h) {
    gpiCloseJob(dc);
    delete dc;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}

extern "C" HDC PmDevOpenFileDC(const char *hostPath, LONG format, LONG cx, LONG cy, LONG dpi) {
  if (!hostPath || !*hostPath || (format != PMFILE_PDF && format != PMFILE_SVG) || cx < 1 ||
      cy < 1 || cx > 32767 || cy > 32767 || dpi < 24 || dpi > 1200)
    return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  auto job = std::make_unique<GpiPrintJob>();
  job->page.pageW = (int)cx;
  job->page.pageH = (int)cy;
  job->page.dpiX = job->page.dpiY = (int)dpi;
  job->page.colors = 1L << 24;
  job->svgFile = format == PMFILE_SVG;
  job->hostPath = hostPath;
  if (!OpenFile(job.get())) {
    gpiSetError(GPIERR_PRINT_OUTPUT);
    return 0;
  }
  GpiDC *dc = new GpiDC;
  gpiPrinterDC(dc, job->page);
  dc->job = job.release();
  HDC h = gpiAlloc(GPIK_DC, dc);
  if (!h) {
    gpiCloseJob(dc);
    delete dc;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}

void gpiCloseJob(GpiDC *dc) {
  if (!dc->job) return;
  AbandonDocument(dc->job);
  delete dc->job;
  dc->job = nullptr;
}

extern "C" LONG DevEscape(HDC hdc, LONG code, LONG lInCount, const BYTE *pbInData, LONG *plOutCount,
                          BYTE *pbOutData) {
  GpiDC *dc = gpiDC(hdc);
  if (!dc) return DEVESC_ERROR;
  if (!dc->job) return Refuse(GPIERR_PRINT_STATE);
  switch (code) {
  case DEVESC_STARTDOC: return StartDocument(dc->job, lInCount, pbInData);
  case DEVESC_ENDDOC: return EndDocument(dc->job, plOutCount, pbOutData);
  case DEVESC_NEWFRAME: return NewFrame(dc->job);
  case DEVESC_NEXTBAND: return NextBand(dc->job, plOutCount, pbOutData);
  default: return DEVESC_NOTIMPLEMENTED;
  }
}
