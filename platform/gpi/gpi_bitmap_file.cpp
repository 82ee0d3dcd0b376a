// A bitmap written to a PNG file: scaled to fit a square when asked, and
// written beside its name and renamed onto it (QSaveFile), so that no
// partial file is ever left where the picture belongs.
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/gpi/gpi_internal.h"
#include "platform/pmwin.h"

namespace {
BOOL WriteFailed(const QString &why) {
  gpiSetError(GPIERR_WRITE_FAILED);
  PmSetErrorInfo(GPIERR_WRITE_FAILED, why.toUtf8().constData());
  return FALSE;
}
}  // namespace

extern "C" BOOL PmGpiSaveBitmapPng(HBITMAP hbm, const char *path, LONG fit) {
  GpiBitmap *bm = gpiBitmap(hbm);
  if (!bm) return FALSE;
  if (!path || !*path || fit < 0) return gpiFail(GPIERR_INVALID_PARAMETER);
  const QImage &image = bm->surface.image;
  QImage scaled;
  if (fit > 0) {
    scaled = image.scaled(QSize((int)fit, (int)fit), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return gpiFail(GPIERR_NO_MEMORY);
  }
  QSaveFile file(QFile::decodeName(path));
  if (!file.open(QIODevice::WriteOnly)) return WriteFailed(file.errorString());
  QImageWriter writer(&file, "png");
  if (!writer.write(fit > 0 ? scaled : image)) {
    QString why = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    file.cancelWriting();
    return WriteFailed(why);
  }
  if (!file.commit()) return WriteFailed(file.errorString());
  return TRUE;
}
