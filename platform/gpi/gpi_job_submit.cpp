// Sending a finished document to a destination of the print system: one
// job titled with the document's name, its one PDF document written in
// pieces, asked of CUPS directly.
#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

#include "platform/gpi/gpi_job.h"

namespace {

constexpr qsizetype kPiece = 1 << 16;

bool PrintSystemLeftOut() {
  const char *off = std::getenv("QAR_CUPS");
  return off && std::strcmp(off, "0") == 0;
}

// The destination "name" or "name/instance".
cups_dest_t *NamedDest(const std::string &destination) {
  std::string name = destination, instance;
  size_t slash = name.find('/');
  if (slash != std::string::npos) {
    instance = name.substr(slash + 1);
    name.resize(slash);
  }
  if (name.empty()) return nullptr;
  return cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                          instance.empty() ? nullptr : instance.c_str());
}

bool Send(cups_dest_t *dest, cups_dinfo_t *info, const QByteArray &title, const QByteArray &pdf,
          int *jobId) {
  int id = 0;
  if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest, info, &id, title.constData(), 0, nullptr) >
      IPP_STATUS_OK_CONFLICTING)
    return false;
  if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest, info, id, title.constData(), CUPS_FORMAT_PDF,
                            0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
    cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, id);
    return false;
  }
  for (qsizetype at = 0; at < pdf.size(); at += kPiece) {
    const qsizetype n = std::min(kPiece, pdf.size() - at);
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at, (size_t)n) !=
        HTTP_STATUS_CONTINUE) {
      cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info);
      cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest, id);
      return false;
    }
  }
  if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest, info) > IPP_STATUS_OK_CONFLICTING)
    return false;
  *jobId = id;
  return true;
}

}  // namespace

bool gpiJobSubmit(GpiPrintJob *job, const QByteArray &pdf) {
  if (PrintSystemLeftOut()) return gpiFail(GPIERR_NO_PRINTER, false);
  cups_dest_t *dest = NamedDest(job->page.name);
  if (!dest) return gpiFail(GPIERR_NO_PRINTER, false);
  cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
  // A job needs a title; a document without a name gets the one the print
  // system shows for such jobs.
  QByteArray title = job->title.isEmpty() ? QByteArray("Untitled") : job->title.toUtf8();
  int id = 0;
  bool ok = info && Send(dest, info, title, pdf, &id);
  if (info) cupsFreeDestInfo(info);
  cupsFreeDests(1, dest);
  if (!ok) return gpiFail(GPIERR_PRINT_OUTPUT, false);
  job->jobId = id;
  return true;
}
