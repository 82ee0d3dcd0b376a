// Paths: recording figures, then filling (even-odd or winding), stroking as
// wide lines, or outlining with cosmetic lines.
#include "platform/gpi/gpi_draw.h"
#include "platform/gpi/gpi_vector.h"

// Beyond this many points a path refuses more (GPIERR_TOO_LARGE).
static const size_t kMaxPathPoints = 1u << 22;

// The point from is stored only when a new figure starts. While a figure is open, the line runs
// from its last stored point, so a caller that moves elsewhere has to end the figure first.
bool gpiPathLine(GpiPS *ps, GpiPt from, GpiPt to) {
  // Room for two points is asked for even when one is added, so a refusal leaves the path
  // unchanged.
  if (ps->pathPts.size() + 2 > kMaxPathPoints) return false;
  if (!ps->figOpen) {
    // The count of 1 stands for from; the increment below makes it 2.
    ps->pathFigs.push_back(GpiFigure{(int)ps->pathPts.size(), 1, false});
    ps->pathPts.push_back(from);
    ps->figOpen = true;
  }
  ps->pathPts.push_back(to);
  ps->pathFigs.back().count++;
  return true;
}

// An empty list succeeds and leaves any open figure open. Otherwise the open figure ends unclosed,
// so the next gpiPathLine starts a figure of its own instead of adding to this one.
bool gpiPathClosedFigure(GpiPS *ps, const GpiPt *pts, int n) {
  if (n <= 0) return true;
  if (ps->pathPts.size() + (size_t)n > kMaxPathPoints) return false;
  ps->figOpen = false;
  // The start is kept as an index because pathPts may move its storage as it grows.
  ps->pathFigs.push_back(GpiFigure{(int)ps->pathPts.size(), n, true});
  ps->pathPts.insert(ps->pathPts.end(), pts, pts + n);
  return true;
}

static void clearPath(GpiPS *ps) {
  ps->pathPts.clear();
  ps->pathFigs.clear();
  ps->figOpen = false;
  ps->pathState = GpiPS::PATH_NONE;
}

extern "C" BOOL GpiBeginPath(HPS hps, LONG id) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (id != 1) return gpiFail(GPIERR_INVALID_PARAMETER);
  if (ps->pathState == GpiPS::PATH_OPEN) return gpiFail(GPIERR_PATH_STATE);
  // A finished path that was never drawn is dropped here.
  clearPath(ps);
  ps->pathState = GpiPS::PATH_OPEN;
  return TRUE;
}

extern "C" BOOL GpiEndPath(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (ps->pathState != GpiPS::PATH_OPEN) return gpiFail(GPIERR_PATH_STATE);
  // A figure still open keeps closed = false, which stroking and outlining pass on.
  ps->figOpen = false;
  ps->pathState = GpiPS::PATH_DONE;
  return TRUE;
}

extern "C" BOOL GpiCloseFigure(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (ps->pathState != GpiPS::PATH_OPEN) return gpiFail(GPIERR_PATH_STATE);
  if (ps->figOpen) {
    GpiFigure &f = ps->pathFigs.back();
    f.closed = true;
    ps->figOpen = false;
    // Closing moves the current position back to the figure's first point, cut to whole units:
    // 10.7 becomes 10.
    const GpiPt &p = ps->pathPts[(size_t)f.first];
    ps->cp = POINTL{(LONG)p.x, (LONG)p.y};
  }
  return TRUE;
}

// Checks a finished path and a presentation space that can draw.
// The presentation space of a finished path that a fill, stroke or outline
// may use; optionsOk says whether the call's options were valid.
static GpiPS *finishedPath(HPS hps, LONG id, bool optionsOk) {
  // Each refusal leaves the path in place, so a finished one can be used by a later call with
  // valid arguments.
  GpiPS *ps = gpiPS(hps);
  if (!ps) return nullptr;
  if (id != 1) return gpiFail(GPIERR_INVALID_PARAMETER, nullptr);
  if (ps->pathState != GpiPS::PATH_DONE) return gpiFail(GPIERR_PATH_STATE, nullptr);
  if (!gpiDrawPS(hps)) return nullptr;
  if (!optionsOk) return gpiFail(GPIERR_INVALID_PARAMETER, nullptr);
  return ps;
}

extern "C" LONG GpiFillPath(HPS hps, LONG id, LONG options) {
  GpiPS *ps = finishedPath(hps, id, options == FPATH_ALTERNATE || options == FPATH_WINDING);
  if (!ps) return GPI_ERROR;
  if (gpiVector(ps)) {
    gpiVecFillPath(ps, options == FPATH_WINDING);
    clearPath(ps);
    return GPI_OK;
  }
  GpiTarget t;
  if (gpiBegin(ps, &t)) {
    GpiInk ink = gpiAreaInk(ps);
    gpiEdgesClear(ps);
    // All figures go into one edge list and are filled together, so under the even-odd rule a
    // square inside another leaves a hole.
    for (const GpiFigure &f : ps->pathFigs)
      gpiEdgesAddPolygon(ps, &t, ps->pathPts.data() + f.first, f.count);
    gpiEdgesFill(ps, &t, &ink, options == FPATH_WINDING);
    gpiEnd(&t);
  }
  // The path is used up even when gpiBegin fails and nothing is drawn.
  clearPath(ps);
  return GPI_OK;
}

extern "C" LONG GpiStrokePath(HPS hps, LONG id, ULONG options) {
  GpiPS *ps = finishedPath(hps, id, options == 0);
  if (!ps) return GPI_ERROR;
  if (gpiVector(ps)) {
    gpiVecStrokePath(ps);
    clearPath(ps);
    return GPI_OK;
  }
  GpiTarget t;
  // An invisible line skips the drawing, but the path is still cleared and the call succeeds.
  if (ps->lineType != LINETYPE_INVISIBLE && gpiBegin(ps, &t)) {
    GpiInk ink = gpiAreaInk(ps);
    gpiEdgesClear(ps);
    for (const GpiFigure &f : ps->pathFigs)
      gpiStrokeFigure(ps, &t, ps->pathPts.data() + f.first, f.count, f.closed,
                      (double)ps->lineWidthGeom, ps->lineJoin, ps->lineEnd);
    // Always the winding rule: under even-odd, places where the stroke overlaps itself could
    // cancel out.
    gpiEdgesFill(ps, &t, &ink, true);
    gpiEnd(&t);
  }
  clearPath(ps);
  return GPI_OK;
}

extern "C" LONG GpiOutlinePath(HPS hps, LONG id, LONG options) {
  GpiPS *ps = finishedPath(hps, id, options == 0);
  if (!ps) return GPI_ERROR;
  if (gpiVector(ps)) {
    gpiVecOutlinePath(ps);
    clearPath(ps);
    return GPI_OK;
  }
  GpiTarget t;
  GpiInk ink = gpiLineInk(ps);
  if (gpiBegin(ps, &t)) {
    // Declared outside the loop, so the dash position carries over from one figure to the next.
    long long dash = 0;
    for (const GpiFigure &f : ps->pathFigs)
      gpiPolyline(&t, &ink, gpiDashMask(ps->lineType), &dash, ps->pathPts.data() + f.first, f.count,
                  f.closed);
    gpiEnd(&t);
  }
  clearPath(ps);
  return GPI_OK;
}
