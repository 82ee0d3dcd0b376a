// A small drawing surface with a device context and an RGB presentation
// space on it, and pixel queries in device (bottom-up) coordinates.
#ifndef TESTS_GPI_FIXTURE_H
#define TESTS_GPI_FIXTURE_H

#include <gtest/gtest.h>

#include <QImage>

#include "platform/internal/surface.h"
#include "platform/pmgpi.h"

// Gives drawing tests an image in memory to draw on and ways to read the result. GpiCanvas ties a
// surface, a device context and a presentation space together; calls draw through hps, while the
// pixel queries read the image directly and turn its rows over, so that y counts from the bottom.
const uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

struct GpiCanvas {
  PmSurface surface;
  HDC hdc = 0;
  HPS hps = 0;
  // The bounding box of what was touched since it was last cleared; tests reset it themselves.
  QRect damage;

  explicit GpiCanvas(int w = 32, int h = 32) {
    PmSurfaceSetImage(&surface, QImage(w, h, QImage::Format_RGB32));
    surface.image.fill(0xFFFFFFFFu);
    // The callback finds the canvas through this pointer, so the object must not be copied or
    // moved once built.
    surface.owner = this;
    surface.damaged = [](PmSurface *s, const QRect &r) {
      GpiCanvas *c = (GpiCanvas *)s->owner;
      c->damage = c->damage.isEmpty() ? r : c->damage.united(r);
    };
    hdc = PmGpiOpenSurfaceDC(&surface);
    SIZEL sz{0, 0};
    hps = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
  }
  ~GpiCanvas() {
    // The space is associated with the context and so must go first.
    if (hps) GpiDestroyPS(hps);
    if (hdc) DevCloseDC(hdc);
  }
  int w() const { return surface.image.width(); }
  int h() const { return surface.image.height(); }
  // Pixel at device point (x, y), 0xRRGGBB.
  uint32_t at(int x, int y) const { return surface.image.pixel(x, h() - 1 - y) & 0xFFFFFF; }
  // On a surface 32 high, y 0 is image row 31.
  void set(int x, int y, uint32_t c) { surface.image.setPixel(x, h() - 1 - y, 0xFF000000u | c); }
  bool ink(int x, int y) const { return at(x, y) != kWhite; }
  // Pixels of colour c inside device rectangle [x0, x1] x [y0, y1].
  int count(uint32_t c, int x0, int y0, int x1, int y1) const {
    int n = 0;
    // Both ends are included, and points off the surface are skipped.
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++)
        if (x >= 0 && y >= 0 && x < w() && y < h() && at(x, y) == c) n++;
    return n;
  }
  int countInk() const { return w() * h() - count(kWhite, 0, 0, w() - 1, h() - 1); }
  void fill(uint32_t c) { surface.image.fill(0xFF000000u | c); }
  void move(LONG x, LONG y) {
    POINTL p{x, y};
    GpiMove(hps, &p);
  }
  void line(LONG x, LONG y) {
    POINTL p{x, y};
    GpiLine(hps, &p);
  }
  void box(LONG control, LONG x0, LONG y0, LONG x1, LONG y1, LONG hr = 0, LONG vr = 0) {
    move(x0, y0);
    POINTL p{x1, y1};
    GpiBox(hps, control, &p, hr, vr);
  }
  void ellipse(LONG cx, LONG cy, LONG a, LONG b, LONG control) {
    ARCPARAMS ap{a, b, 0, 0};
    GpiSetArcParams(hps, &ap);
    move(cx, cy);
    GpiFullArc(hps, control, MAKEFIXED(1, 0));
  }
};

#endif
