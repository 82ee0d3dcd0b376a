// Regions made of rectangles, the clip region of a presentation space and
// the effective clip: surface, clip region and the area being painted.
#include "platform/gpi/gpi_raster.h"
#include "platform/gpi/gpi_vector.h"

static bool validRect(const RECTL &r) { return r.xLeft <= r.xRight && r.yBottom <= r.yTop; }

// Device rectangle [xLeft, xRight) x [yBottom, yTop) as a QRect in
// bottom-up space, clamped to what QRect can hold.
static QRect toQRect(const RECTL &r) {
  constexpr long long lim = 1LL << 29;
  auto c = [](long long v) { return v < -lim ? -lim : v > lim ? lim : v; };
  long long l = c(r.xLeft), b = c(r.yBottom), rr = c(r.xRight), t = c(r.yTop);
  return QRect((int)l, (int)b, (int)(rr - l), (int)(t - b));
}

extern "C" HRGN GpiCreateRegion(HPS hps, LONG count, const RECTL *arcl) {
  if (!gpiPS(hps)) return HRGN_ERROR;
  if (count < 0 || (count > 0 && !arcl)) return gpiFail(GPIERR_INVALID_PARAMETER, HRGN_ERROR);
  for (LONG i = 0; i < count; i++)
    if (!validRect(arcl[i])) return gpiFail(GPIERR_INVALID_PARAMETER, HRGN_ERROR);
  GpiRegion *rg = new GpiRegion;
  if (count == 1) {
    rg->rgn = QRegion(toQRect(arcl[0]));
  } else if (count > 1) {
    std::vector<QRect> rects;
    rects.reserve((size_t)count);
    for (LONG i = 0; i < count; i++)
      if (arcl[i].xLeft < arcl[i].xRight && arcl[i].yBottom < arcl[i].yTop)
        rects.push_back(toQRect(arcl[i]));
    for (const QRect &r : rects) rg->rgn += r;
  }
  HRGN h = gpiAlloc(GPIK_RGN, rg);
  if (!h) {
    delete rg;
    gpiSetError(GPIERR_NO_MEMORY);
    return HRGN_ERROR;
  }
  return h;
}

extern "C" BOOL GpiDestroyRegion(HPS hps, HRGN hrgn) {
  if (!gpiPS(hps)) return FALSE;
  GpiRegion *rg = gpiRegion(hrgn);
  if (!rg) return FALSE;
  if (rg->clipOf) return gpiFail(GPIERR_REGION_IN_USE);
  gpiFree(GPIK_RGN, hrgn);
  delete rg;
  return TRUE;
}

static LONG complexity(const QRegion &r) {
  if (r.isEmpty()) return RGN_NULL;
  return r.rectCount() == 1 ? RGN_RECT : RGN_COMPLEX;
}

static RECTL fromQRect(const QRect &r) {
  return RECTL{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

extern "C" LONG GpiQueryRegionBox(HPS hps, HRGN hrgn, RECTL *prcl) {
  if (!gpiPS(hps)) return RGN_ERROR;
  GpiRegion *rg = gpiRegion(hrgn);
  if (!rg) return RGN_ERROR;
  if (!prcl) return gpiFail(GPIERR_INVALID_PARAMETER, RGN_ERROR);
  *prcl = rg->rgn.isEmpty() ? RECTL{0, 0, 0, 0} : fromQRect(rg->rgn.boundingRect());
  return complexity(rg->rgn);
}

extern "C" LONG GpiSetClipRegion(HPS hps, HRGN hrgn, HRGN *phrgnOld) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return RGN_ERROR;
  GpiRegion *rg = nullptr;
  if (hrgn) {
    rg = gpiRegion(hrgn);
    if (!rg) return RGN_ERROR;
    if (rg->clipOf && rg->clipOf != ps) return gpiFail(GPIERR_REGION_IN_USE, RGN_ERROR);
  }
  HRGN old = ps->clipRgn;
  if (ps->clipRec) ps->clipRec->clipOf = nullptr;
  ps->clipRgn = hrgn;
  ps->clipRec = rg;
  if (rg) {
    rg->clipOf = ps;
    rg->version++;
  }
  ps->clip.valid = false;
  if (phrgnOld)
    *phrgnOld = old;
  else if (old && old != hrgn)
    GpiDestroyRegion(hps, old);
  if (!rg) return RGN_RECT;  // the whole surface
  return complexity(rg->rgn);
}

// Recomputes the cached effective clip of a presentation space with a clip
// region or inside a paint, unless the cache already holds it.
static void clipFromRegions(GpiPS *ps, PmSurface *s, int w, int h) {
  auto &c = ps->clip;
  const uint32_t version = ps->clipRec ? ps->clipRec->version : 0;
  if (c.valid && c.surface == s && c.w == w && c.h == h && c.rgn == ps->clipRgn &&
      c.rgnVersion == version && c.paintActive == s->paintActive && c.paintRegion == s->paintRegion)
    return;
  QRegion eff(0, 0, w, h);
  if (ps->clipRec) {
    // Flip the bottom-up rectangles to image rows.
    QRegion flipped;
    for (const QRect &r : ps->clipRec->rgn)
      flipped += QRect(r.left(), h - (r.top() + r.height()), r.width(), r.height());
    eff &= flipped;
  }
  if (s->paintActive) eff &= s->paintRegion;
  c.rects.assign(eff.begin(), eff.end());
  c.bbox = eff.boundingRect();
  c.valid = true;
  c.surface = s;
  c.w = w;
  c.h = h;
  c.rgn = ps->clipRgn;
  c.rgnVersion = version;
  c.paintActive = s->paintActive;
  c.paintRegion = s->paintRegion;
}

bool gpiEffectiveClipSized(GpiPS *ps, int w, int h, const QRect **rects, int *n, QRect *bbox) {
  PmSurface *s = ps->dc->surface;
  auto &c = ps->clip;
  if (!ps->clipRec && !s->paintActive) {
    // The whole surface, without any region arithmetic.  It may be there
    // from the call before (or from a region that clipped nothing): it is
    // right as it stands, for this path and for the cached key.
    const QRect whole(0, 0, w, h);
    if (c.rects.size() != 1 || c.rects[0] != whole) {
      c.rects.assign(1, whole);
      c.bbox = whole;
      c.valid = false;
    }
  } else {
    clipFromRegions(ps, s, w, h);
  }
  *rects = c.rects.data();
  *n = (int)c.rects.size();
  *bbox = c.bbox;
  return *n > 0 && !c.bbox.isEmpty();
}

bool gpiEffectiveClip(GpiPS *ps, const QRect **rects, int *n, QRect *bbox) {
  const PmSurface *s = ps->dc->surface;
  return gpiEffectiveClipSized(ps, s->width, s->height, rects, n, bbox);
}

extern "C" LONG GpiQueryClipBox(HPS hps, RECTL *prcl) {
  GpiPS *ps = gpiDrawPSWith(hps, prcl);
  if (!ps) return RGN_ERROR;
  if (gpiVector(ps)) return gpiVecClipBox(ps, prcl);
  const QRect *rects;
  int n;
  QRect box;
  if (!gpiEffectiveClip(ps, &rects, &n, &box)) {
    *prcl = RECTL{0, 0, 0, 0};
    return RGN_NULL;
  }
  int h = ps->dc->surface->image.height();
  *prcl =
      RECTL{box.left(), h - (box.top() + box.height()), box.left() + box.width(), h - box.top()};
  return n == 1 ? RGN_RECT : RGN_COMPLEX;
}
