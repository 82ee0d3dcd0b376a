// Invalid areas, paint messages and the backing images of client windows.
// A client window's image starts white; the widget shows it, so exposure
// needs no repaint by the program.  Invalid areas are kept bottom-up.
#include "platform/pmgpi.h"
#include "platform/win/wm.h"

namespace {
QRect Whole(const WmWindow *w) { return QRect(0, 0, int(w->cx), int(w->cy)); }

// RECTL excludes its right and top edges, while a QRect built from two corner points includes
// both, hence the two subtractions. A span from xLeft 10 to xRight 30 gives corners 10 and 29,
// which is a width of 20.
QRect FromRectl(const RECTL &r) {
  return QRect(QPoint(int(r.xLeft), int(r.yBottom)), QPoint(int(r.xRight) - 1, int(r.yTop) - 1));
}

void ToRectl(const QRect &q, RECTL *r) {
  if (q.isEmpty()) {
    *r = RECTL{0, 0, 0, 0};
    return;
  }
  // The edges come from position plus size because QRect::right() names the last pixel inside, one
  // less than RECTL expects.
  r->xLeft = q.x();
  r->yBottom = q.y();
  r->xRight = q.x() + q.width();
  r->yTop = q.y() + q.height();
}

// Bottom-up window coordinates to the image's top-down rows.
QRegion ToImage(const WmWindow *w, const QRegion &bottomUp) {
  // A rectangle's top edge, y plus height, becomes its first row. In a window 100 high, y 10 with
  // height 20 starts at row 100 - 30 = 70 and covers rows 70 to 89.
  QRegion out;
  for (const QRect &r : bottomUp)
    out += QRect(r.x(), int(w->cy) - (r.y() + r.height()), r.width(), r.height());
  return out;
}

// WmSurfaceCreate installs this as the surface's callback and stores the window as its owner, so
// the cast here relies on nothing else being stored there.
void Damaged(PmSurface *surface, const QRect &rect) {
  if (WmWindow *w = (WmWindow *)surface->owner) QtRepaint(w, &rect);
}

// Applies fn to the window and, when asked, to every descendant with the
// rectangle mapped into it.  Frames always pass on to their parts.
void ForArea(WmWindow *w, const QRegion &area, bool children,
             void (*fn)(WmWindow *, const QRegion &)) {
  // The window clips the area for itself only; children are given the unclipped area, mapped and
  // then clipped to their own bounds.
  fn(w, area & Whole(w));
  if (!children && !w->frame) return;
  for (WmWindow *c = WmGet(w->firstChild); c; c = WmGet(c->next)) {
    // A child's position is measured in its parent, so subtracting it gives child coordinates: x
    // 50 in the parent is x 20 in a child placed at 30.
    QRegion mapped = area.translated(-int(c->x), -int(c->y));
    ForArea(c, mapped, children, fn);
  }
}

// A window without a surface keeps no invalid area and so gets no WM_PAINT from here; its widget
// is asked to repaint instead.
void AddInvalid(WmWindow *w, const QRegion &r) {
  if (w->surface)
    WmInvalidate(w, r);
  else
    QtRepaint(w, nullptr);
}

// The window may stay in wm.paintList with nothing invalid; WmTakePaint removes such entries on
// its next scan.
void SubInvalid(WmWindow *w, const QRegion &r) { w->invalid -= r; }

// One open WinBeginPaint. WinEndPaint finds it by hps, and several may be open for the same
// window.
struct PaintRun {
  HWND hwnd;
  HPS hps;
  HDC cachedDC;  // made by WinBeginPaint(hps 0), closed by WinEndPaint
};
std::vector<PaintRun> g_paints;

// The caller has checked the visibility of the starting window; only children are tested here. The
// handle is looked up again after WM_PAINT because the window procedure may have destroyed the
// window.
void PaintTree(WmWindow *w) {
  HWND h = w->hwnd;
  if (!w->invalid.isEmpty()) WmSend(w, WM_PAINT, 0, 0);
  w = WmGet(h);
  if (!w) return;
  for (HWND c = w->firstChild; c;) {
    WmWindow *cw = WmGet(c);
    if (!cw) break;
    // Read before the recursion, since painting the child may destroy it and its link with it. If
    // the saved sibling is gone too, the walk ends at the failed lookup.
    HWND next = cw->next;
    if (cw->style & WS_VISIBLE) PaintTree(cw);
    c = next;
  }
}
}  // namespace

void WmSurfaceCreate(WmWindow *w) {
  w->surface = new PmSurface;
  PmSurfaceSetImage(w->surface, QtSurfaceImage(w->cx, w->cy, nullptr));
  w->surface->damaged = Damaged;
  w->surface->owner = w;
  // Marking everything invalid is what brings a new window its first WM_PAINT.
  if (w->cx > 0 && w->cy > 0) WmInvalidate(w, QRegion(Whole(w)));
}

// Content is kept at its bottom-up place (the bottom-left corner stays);
// the new area, or with CS_SIZEREDRAW the whole window, becomes invalid.
void WmSurfaceResized(WmWindow *w, LONG oldCx, LONG oldCy) {
  if (!w->surface) return;
  PmSurfaceSetImage(w->surface, QtSurfaceImage(w->cx, w->cy, &w->surface->image));
  QRegion fresh(Whole(w));
  // Both regions start at the bottom-left corner, so growing from 100x50 to 120x60 leaves a strip
  // 20 wide on the right and one 10 high at the top. Pure shrinking leaves nothing fresh unless
  // CS_SIZEREDRAW is set.
  if (!(WmClassOf(w).style & CS_SIZEREDRAW)) fresh -= QRegion(0, 0, int(oldCx), int(oldCy));
  // Drops what now lies outside the window, so that a shrunken window isn't asked to paint an area
  // it no longer has.
  w->invalid &= QRegion(Whole(w));
  if (!fresh.isEmpty()) WmInvalidate(w, fresh);
  QtRepaint(w, nullptr);
}

void WmSurfaceDestroy(WmWindow *w) {
  if (!w->surface) return;
  // Open paints of the window are forgotten, so a later WinEndPaint for them reports
  // PMERR_NOT_PAINTING. Walking backwards keeps the remaining indexes right after an erase.
  for (size_t i = g_paints.size(); i-- > 0;)
    if (g_paints[i].hwnd == w->hwnd) g_paints.erase(g_paints.begin() + long(i));
  // Must come before the delete, while the surface can still be handed over.
  PmGpiSurfaceGone(w->surface);
  delete w->surface;
  w->surface = nullptr;
}

// Keeps the rule that a window with an invalid area is in wm.paintList, and there only once. Parts
// outside the window are cut off first, and an empty rest changes nothing.
void WmInvalidate(WmWindow *w, const QRegion &rgn) {
  QRegion add = rgn & Whole(w);
  if (add.isEmpty()) return;
  bool listed = !w->invalid.isEmpty();
  w->invalid += add;
  if (!listed) {
    // Validating empties the area without touching the list, so a window with nothing invalid may
    // still have an entry; a second one must not be added.
    for (HWND h : wm.paintList)
      if (h == w->hwnd) return;
    wm.paintList.push_back(w->hwnd);
  }
}

bool WmHasInvalid(void) {
  for (HWND h : wm.paintList) {
    WmWindow *w = WmGet(h);
    if (w && !w->invalid.isEmpty() && WmVisibleChain(w)) return true;
  }
  return false;
}

// The paint message of the first visible window with an invalid area.
bool WmTakePaint(HWND filter, USHORT first, USHORT last, QMSG *out) {
  if ((first || last) && (WM_PAINT < first || WM_PAINT > last)) return false;
  // The list is compacted while it is searched: with A and C invalid and B not, A, B, C becomes A,
  // C. The scan goes on after a match so that the whole list is compacted.
  size_t keep = 0;
  HWND found = 0;
  for (size_t i = 0; i < wm.paintList.size(); i++) {
    WmWindow *w = WmGet(wm.paintList[i]);
    if (!w || w->invalid.isEmpty()) continue;  // dropped from the list
    wm.paintList[keep++] = wm.paintList[i];
    // Hidden windows fail this test but keep their entry, so their WM_PAINT comes once they are
    // visible.
    if (!found && WmVisibleChain(w) && !w->destroying &&
        (!filter || w->hwnd == filter || WmIsAncestor(filter, w->hwnd)))
      found = w->hwnd;
  }
  wm.paintList.resize(keep);
  if (!found) return false;
  out->hwnd = found;
  // The invalid area is left alone, so the same window is found again until WinBeginPaint or a
  // validation clears it.
  out->msg = WM_PAINT;
  out->mp1 = out->mp2 = 0;
  out->time = ULONG(WmNow());
  out->ptl = wm.pointer;
  return true;
}

extern "C" BOOL WinInvalidateRect(HWND hwnd, const RECTL *prcl, BOOL includeChildren) {
  if (hwnd == HWND_DESKTOP) {
    // For the desktop the rectangle and includeChildren are ignored: each top-level window is
    // invalidated whole, with all its descendants.
    for (WmWindow *t = WmGet(wm.desktopFirst); t; t = WmGet(t->next))
      ForArea(t, QRegion(Whole(t)), TRUE, AddInvalid);
    return TRUE;
  }
  WmWindow *w = WmCheck(hwnd, "WinInvalidateRect");
  if (!w) return FALSE;
  QRegion area = prcl ? QRegion(FromRectl(*prcl)) : QRegion(Whole(w));
  ForArea(w, area, includeChildren, AddInvalid);
  return TRUE;
}

extern "C" BOOL WinValidateRect(HWND hwnd, const RECTL *prcl, BOOL includeChildren) {
  WmWindow *w = WmCheck(hwnd, "WinValidateRect");
  if (!w) return FALSE;
  QRegion area = prcl ? QRegion(FromRectl(*prcl)) : QRegion(Whole(w));
  ForArea(w, area, includeChildren, SubInvalid);
  return TRUE;
}

// The result tells whether anything is invalid, and prcl may be null to ask only that. With
// nothing invalid the rectangle is filled with zeros.
extern "C" BOOL WinQueryUpdateRect(HWND hwnd, RECTL *prcl) {
  WmWindow *w = WmCheck(hwnd, "WinQueryUpdateRect");
  if (!w) return FALSE;
  QRect box = w->invalid.boundingRect();
  if (prcl) ToRectl(box, prcl);
  return !box.isEmpty();
}

// The window and its visible descendants get WM_PAINT now where invalid.
extern "C" BOOL WinUpdateWindow(HWND hwnd) {
  WmWindow *w = WmCheck(hwnd, "WinUpdateWindow");
  if (!w) return FALSE;
  // A hidden window counts as success; its invalid area waits until it can be seen.
  if (!WmVisibleChain(w)) return TRUE;
  PaintTree(w);
  return TRUE;
}

extern "C" HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL *prcl) {
  WmWindow *w = WmCheck(hwnd, "WinBeginPaint");
  if (!w) return 0;
  PaintRun run{hwnd, hps, 0};
  // Without a presentation space from the caller, one is made on the window's surface and closed
  // again by WinEndPaint. A space passed in stays the caller's, and then the window needs no
  // surface.
  if (!hps) {
    if (!w->surface) {
      WM_ERROR(PMERR_INVALID_HWND, "window %#x has no drawing surface", (unsigned)hwnd);
      return 0;
    }
    run.cachedDC = PmGpiOpenSurfaceDC(w->surface);
    SIZEL page{0, 0};
    run.hps = run.cachedDC ? GpiCreatePS(wm.hab, run.cachedDC, &page, PU_PELS | GPIA_ASSOC) : 0;
    if (!run.hps) {
      if (run.cachedDC) DevCloseDC(run.cachedDC);
      WM_ERROR(PMERR_NO_MEMORY, "no presentation space for window %#x", (unsigned)hwnd);
      return 0;
    }
  }
  // Taken before the area is cleared below, since both the caller's rectangle and the surface's
  // paint region come from it.
  QRegion area = w->invalid & QRegion(Whole(w));
  if (prcl) ToRectl(area.boundingRect(), prcl);
  if (w->surface) {
    w->surface->paintActive = true;
    w->surface->paintRegion = ToImage(w, area);
  }
  // Clearing here, not in WinEndPaint, means that areas invalidated during painting survive and
  // cause another WM_PAINT.
  w->invalid = QRegion();
  g_paints.push_back(run);
  return run.hps;
}

extern "C" BOOL WinEndPaint(HPS hps) {
  for (size_t i = g_paints.size(); i-- > 0;) {
    if (g_paints[i].hps != hps) continue;
    PaintRun run = g_paints[i];
    g_paints.erase(g_paints.begin() + long(i));
    // The surface stays in painting mode while another paint of the same window is open; only the
    // last one to end lifts the region.
    bool other = false;
    for (const PaintRun &p : g_paints) other |= p.hwnd == run.hwnd;
    WmWindow *w = WmGet(run.hwnd);
    if (w && w->surface && !other) {
      w->surface->paintActive = false;
      w->surface->paintRegion = QRegion();
    }
    if (run.cachedDC) {
      // The presentation space is associated with the device context, so it is destroyed first.
      GpiDestroyPS(run.hps);
      DevCloseDC(run.cachedDC);
    }
    return TRUE;
  }
  WM_ERROR(PMERR_NOT_PAINTING, "presentation space %#x is not painting", (unsigned)hps);
  return FALSE;
}

// Neither the invalid area nor g_paints is touched, so drawing through this device context does
// not answer a WM_PAINT.
extern "C" HDC WinOpenWindowDC(HWND hwnd) {
  WmWindow *w = WmCheck(hwnd, "WinOpenWindowDC");
  if (!w) return 0;
  if (!w->surface) {
    WM_ERROR(PMERR_INVALID_HWND, "window %#x has no drawing surface", (unsigned)hwnd);
    return 0;
  }
  return PmGpiOpenSurfaceDC(w->surface);
}
