// A drawing surface: the backing image of a client window or a memory
// bitmap.  The window manager owns the surfaces of windows, the graphics
// layer those of memory bitmaps; presentation spaces draw into whichever
// surface their device context names.  Internal to the platform.
#ifndef PM_INTERNAL_SURFACE_H
#define PM_INTERNAL_SURFACE_H

#include <QImage>
#include <QRect>
#include <QRegion>

struct PmSurface {
  // One image pixel per device pixel, rows top-down (the layer flips y).
  // Format_RGB32.  Reallocated by the owner on resize, always through
  // PmSurfaceSetImage; users always go through this member, never keep a
  // copy.
  QImage image;
  // The image's geometry, kept by PmSurfaceSetImage: every primitive needs
  // it, and a QImage answers only through calls into Qt.
  int width = 0, height = 0;
  qsizetype stride = 0;  // pixels per row
  bool rgb32 = false;    // the image is Format_RGB32
  // Called after drawing touched rect (image coordinates) so that what was
  // drawn reaches the screen; may be null (memory bitmaps).
  void (*damaged)(PmSurface *surface, const QRect &rect) = nullptr;
  // While a paint is in progress, drawing is clipped to this region (image
  // coordinates); empty region and paintActive false mean "no paint clip".
  bool paintActive = false;
  QRegion paintRegion;
  void *owner = nullptr;  // the window manager's record, or null
  // The bounding rectangle of the damage already handed to the screen and
  // not yet painted there (the owner keeps it; empty for memory bitmaps):
  // damage inside it needs no new notice.
  QRect pending;
};

// Gives the surface a new image (a null one for none).
inline void PmSurfaceSetImage(PmSurface *s, QImage image) {
  s->image = std::move(image);
  s->width = s->image.width();
  s->height = s->image.height();
  s->stride = s->image.bytesPerLine() / 4;
  s->rgb32 = s->image.format() == QImage::Format_RGB32;
}

// Whether a drawing that touched image columns x0..x1 of rows y0..y1 must
// be reported through the surface's damaged callback.
inline bool PmSurfaceNeedsNotice(const PmSurface *s, int x0, int y0, int x1, int y1) {
  if (!s->damaged) return false;
  const QRect &p = s->pending;
  return !(p.isValid() && x0 >= p.left() && x1 <= p.right() && y0 >= p.top() && y1 <= p.bottom());
}

// Graphics-layer entry used by the window manager: a device context that
// draws into the surface (WinOpenWindowDC).  The surface must outlive it.
unsigned int PmGpiOpenSurfaceDC(PmSurface *surface);
// Forgets every device context and presentation space bound to the surface
// (its window is being destroyed).
void PmGpiSurfaceGone(PmSurface *surface);
// The screen's resolution in pixels per inch from now on (24 to 1200; other
// values are ignored), set for a headless process before anything draws.
void PmGpiSetScreenDpi(int dpi);
// For the clipboard (gpi_bitmap_image.cpp): a 24-bit bitmap of an image,
// transparent parts on white (0 when too large or out of memory), and the
// pixels of a bitmap (a null image for a bad handle).
unsigned int PmGpiBitmapFromImage(const QImage &image);
QImage PmGpiBitmapImage(unsigned int hbm);

#endif
