// Bitmaps to and from Qt images, for the clipboard: an image another
// program offers becomes a 24-bit bitmap, a bitmap the program puts is
// offered as its pixels.
#include <QPainter>

#include "platform/gpi/gpi_internal.h"

unsigned int PmGpiBitmapFromImage(const QImage &image) {
  if (image.isNull()) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return 0;
  }
  if (image.width() > BITMAP_MAX_SIDE || image.height() > BITMAP_MAX_SIDE) {
    gpiSetError(GPIERR_TOO_LARGE);
    return 0;
  }
  auto *bm = new GpiBitmap;
  PmSurfaceSetImage(&bm->surface, QImage(image.size(), QImage::Format_RGB32));
  if (bm->surface.image.isNull()) {
    delete bm;
    gpiSetError(GPIERR_NO_MEMORY);
    return 0;
  }
  // Transparent parts of the image lie on white paper.
  bm->surface.image.fill(0xFFFFFFFFu);
  {
    QPainter p(&bm->surface.image);
    p.drawImage(0, 0, image);
  }
  bm->bitCount = 24;
  bm->surface.owner = bm;
  HBITMAP h = gpiAlloc(GPIK_BMP, bm);
  if (!h) {
    delete bm;
    gpiSetError(GPIERR_NO_MEMORY);
  }
  return h;
}

QImage PmGpiBitmapImage(unsigned int hbm) {
  GpiBitmap *bm = gpiBitmap(hbm);
  return bm ? bm->surface.image.copy() : QImage();
}
