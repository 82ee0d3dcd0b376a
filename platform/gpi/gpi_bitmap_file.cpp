// A bitmap written to a PNG file: scaled to fit a square when asked, and
// written beside its name and renamed onto it (QSaveFile), so that no
// partial file is ever left where the picture belongs.
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/gpi/gpi_internal.h"
#include "platform/pmwin.h"

namespace {
// Whether every pixel is a grey (red, green and blue alike).
bool AllGrey(const QImage &img) {
  for (int y = 0; y < img.height(); y++) {
    const QRgb *row = (const QRgb *)img.constScanLine(y);
    for (int x = 0; x < img.width(); x++) {
      const QRgb p = row[x];
      if (((p >> 16) & 0xFF) != ((p >> 8) & 0xFF) || ((p >> 8) & 0xFF) != (p & 0xFF)) return false;
    }
  }
  return true;
}

// Qt's quality 70 is a quick zlib level: drawings are large runs of a few
// colours, which it packs about as well as the default level, in a third
// of the time.
const int kQuality = 70;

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
  QImage picture = bm->surface.image;  // shared, not copied
  if (fit > 0) {
    picture =
        picture.scaled(QSize((int)fit, (int)fit), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull()) return gpiFail(GPIERR_NO_MEMORY);
  }
  if (picture.format() != QImage::Format_RGB32)
    picture = picture.convertToFormat(QImage::Format_RGB32);
  // A picture of greys (what drawings are made of) is written with one byte
  // a pixel instead of three; the conversion is exact for greys.
  if (AllGrey(picture)) {
    picture = picture.convertToFormat(QImage::Format_Grayscale8);
    if (picture.isNull()) return gpiFail(GPIERR_NO_MEMORY);
  }
  QSaveFile file(QFile::decodeName(path));
  if (!file.open(QIODevice::WriteOnly)) return WriteFailed(file.errorString());
  QImageWriter writer(&file, "png");
  writer.setQuality(kQuality);
  if (!writer.write(picture)) {
    QString why = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    file.cancelWriting();
    return WriteFailed(why);
  }
  if (!file.commit()) return WriteFailed(file.errorString());
  return TRUE;
}
