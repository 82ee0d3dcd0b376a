// Geometry shared by the primitives: cosmetic lines with line types,
// connected polylines, row-span shapes (boxes, ellipses, arcs), polygon
// scan filling, flattening of arcs and paths.
#ifndef PM_GPI_DRAW_H
#define PM_GPI_DRAW_H

#include "platform/gpi/gpi_raster.h"

// 16-pixel dash mask of a line type (bit 15 first); 0 for invisible.
uint16_t gpiDashMask(LONG lineType);

// One cosmetic line between image points (column, row); first/last say
// whether the end pixels are drawn.  dash is the mask position of the
// first pixel.
void gpiCosmeticLine(GpiTarget *t, const GpiInk *ink, uint16_t mask, long long dash, long long x0,
                     long long r0, long long x1, long long r1, bool first, bool last);

// A connected polyline through device points (rounded to pixels), each
// shared pixel drawn once; closed joins the last point to the first.
// Advances *dash by the pixels stepped.
void gpiPolyline(GpiTarget *t, const GpiInk *ink, uint16_t mask, long long *dash, const GpiPt *pts,
                 int n, bool closed);

// Shapes that cover one span per row (image coordinates): boxes with
// optional rounding and axis-aligned ellipses.
struct GpiRowShape {
  bool ellipse;
  double cx, cy;          // ellipse centre / unused for boxes
  double a, b;            // ellipse semi-axes
  long long left, right;  // box columns, inclusive
  long long top, bottom;  // rows, inclusive (both kinds)
  double rh, rv;          // box corner radii (0: square)
};
bool gpiShapeSpan(const GpiRowShape *s, long long row, long long *xl, long long *xr);
// Draws the shape: the outline (pixels with a neighbour outside) with
// lineInk and/or the rest with areaInk.  With arc set, only outline pixels
// whose angle about the centre lies in [start, start + sweep] degrees are
// drawn (no fill).
struct GpiArcFilter {
  double start, sweep;
};
void gpiDrawRowShape(GpiTarget *t, const GpiRowShape *s, const GpiInk *lineInk,
                     const GpiInk *areaInk, const GpiArcFilter *arc);

// An arc filter as a sector of directions from the ellipse's centre, in the
// ellipse's own coordinates (u, v) = ((x - cx) / a, (cy - row) / b), a and
// b at least half a pixel (gpi_sector.cpp).  The sector runs from the start
// direction s counter-clockwise to the end direction e, both widened by a
// millionth of a degree, so pixels on its boundary rays belong to it however
// the angles round.  A pixel p is inside when cross(s, p) >= 0 and
// cross(p, e) >= 0 (sweeps up to 180 degrees) or when either holds (wider
// sweeps); the centre itself counts as the direction of angle 0.
struct GpiSector {
  double cx, cy, ia, ib;  // centre; the inverse semi-axes
  double sx, sy, ex, ey;  // start and end directions
  bool full, wide;        // every direction; more than half the circle
  bool centre;            // whether the centre pixel is inside
  double maxSin, minSin;  // the sector's extremes of sin(angle)
  double maxCos, minCos;  // and of cos(angle)
  double reach;           // bound of |(u, v)| for the shape's pixels
  double left, right;     // columns that may hold pixels of the sector
};
void gpiSectorInit(GpiSector *sec, const GpiRowShape *s, const GpiArcFilter *arc);
// One pixel, decided on its own: the reference of the runs below.
bool gpiSectorHas(const GpiSector *sec, long long x, long long row);
// Rows outside top..bottom hold no pixel of the shape inside the sector.
void gpiSectorRows(const GpiSector *sec, long long *top, long long *bottom);
// The runs of columns x0..x1 of a row inside the sector, left to right, into
// out (at most GPI_SECTOR_RUNS); returns their number.
enum { GPI_SECTOR_RUNS = 3 };
int gpiSectorRuns(const GpiSector *sec, long long row, long long x0, long long x1,
                  long long out[][2]);
// The runs of each of a row's nseg segments, written: the same pixels as
// gpiSectorRuns on each.
struct GpiWriter;
void gpiSectorWriteRow(const GpiSector *sec, GpiWriter *w, long long row, const long long seg[][2],
                       int nseg);

// Polygon filling of figures (device points), even-odd or non-zero.
void gpiEdgesClear(GpiPS *ps);
void gpiEdgesAddPolygon(GpiPS *ps, const GpiTarget *t, const GpiPt *pts, int n);
void gpiEdgesFill(GpiPS *ps, GpiTarget *t, const GpiInk *ink, bool winding);

// Appends the points of an arc (device coordinates) from angle start
// through sweep (degrees) to out, first point included.
void gpiFlattenArc(const ARCPARAMS *arc, double mult, double cx, double cy, double start,
                   double sweep, std::vector<GpiPt> *out);

// The first and the last of those points, without the others.
void gpiArcEnds(const ARCPARAMS *arc, double mult, double cx, double cy, double start, double sweep,
                GpiPt *first, GpiPt *last);

// The same for the transform (P, Q, R, S) given directly.
void gpiFlattenEllipse(double P, double Q, double R, double S, double cx, double cy, double start,
                       double sweep, std::vector<GpiPt> *out);

// Stroke of a polyline as a wide line: adds CCW pieces to the edge list.
void gpiStrokeFigure(GpiPS *ps, const GpiTarget *t, const GpiPt *pts, int n, bool closed,
                     double width, LONG join, LONG end);

// Path recording (gpi_path.cpp): a line from the current position, and a
// closed figure of its own (boxes, full arcs).  False when the path is full.
bool gpiPathLine(GpiPS *ps, GpiPt from, GpiPt to);
bool gpiPathClosedFigure(GpiPS *ps, const GpiPt *pts, int n);
inline bool gpiRecording(const GpiPS *ps) { return ps->pathState == GpiPS::PATH_OPEN; }
inline GpiPt gpiPt(POINTL p) { return GpiPt{(double)p.x, (double)p.y}; }
// Points of a box outline (device coordinates), counter-clockwise.
void gpiBoxOutline(GpiPS *ps, POINTL a, POINTL b, LONG hround, LONG vround,
                   std::vector<GpiPt> *out);
// Marks a path figure recorded from a box with rounded corners as that
// curve (nothing for a box with square corners).
void gpiBoxCurve(POINTL a, POINTL b, LONG hround, LONG vround, GpiFigure *f);
// Line bookkeeping shared by lines and arcs: draws a cosmetic line from the
// current position to p (when t is not null) and moves there.
void gpiLineTo(GpiPS *ps, GpiTarget *t, const GpiInk *ink, POINTL p);

#endif
