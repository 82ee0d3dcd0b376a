// The vector end of the graphics layer: the primitives of a presentation
// space whose device context is a printer's output context, drawn with
// QPainter into the job's PDF document instead of as pixels.  Each
// primitive gives the same shape as the rasteriser: a device point is the
// centre of its pixel, a box or an ellipse covers the pixels the raster
// one covers, a cosmetic line is one pixel wide, patterns are 8 x 8 cells
// aligned to the page's top-left corner.  The primitive entry points of
// the layer hand over to these after their own checks (and after
// recording into a path, which both ends share).
#ifndef PM_GPI_VECTOR_H
#define PM_GPI_VECTOR_H

#include <QColor>
#include <QPainter>
#include <QString>

#include "platform/gpi/gpi_job.h"

// Whether ps draws into a print job.
inline bool gpiVector(const GpiPS *ps) { return ps->dc && ps->dc->job; }

// One primitive's view of the page: the painter, with the clip of ps set,
// and where page coordinates lie in it.
struct GpiVec {
  GpiPS *ps;
  QPainter *p;
  double ox;           // image column of page column 0 (the page viewport)
  double hy;           // image row of device y is hy - 1 - y
  int patCol, patRow;  // added to image columns / rows for the pattern cell
};
// Prepares drawing: false when nothing is visible (an empty clip).
bool gpiVecBegin(GpiPS *ps, GpiVec *v);
// The printable area within the clip region of ps, in image coordinates.
QRegion gpiVecClipRegion(const GpiPS *ps);
// The centre of the pixel of a device point, and the corner of pixels.
inline QPointF gpiVecCentre(const GpiVec *v, double x, double y) {
  return QPointF(x + v->ox + 0.5, v->hy - y - 0.5);
}
inline QPointF gpiVecEdge(const GpiVec *v, double x, double y) {
  return QPointF(x + v->ox, v->hy - y);
}

// What a mix gives on paper (see pmgpi.h): paint is false when nothing is
// painted.
struct GpiVecPaint {
  bool paint;
  QColor color;
};
GpiVecPaint gpiVecMix(LONG mix, uint32_t rgb);
// The cosmetic pen of ps's line attributes, its dashes starting at mask
// position dash; false when lines draw nothing.
bool gpiVecLinePen(const GpiPS *ps, long long dash, QPen *pen);
// The brush of ps's area attributes (pattern, colours, mixes); false when
// areas draw nothing.
bool gpiVecAreaBrush(const GpiVec *v, QBrush *brush);
// Fills path with brush: as it is, except that Qt's SVG generator drops
// texture brushes, so into an SVG picture a pattern goes as a picture of
// the pixels it paints there.
void gpiVecFill(const GpiVec *v, const QPainterPath &path, const QBrush &brush);
// The font as the job's output names it: an SVG picture names the family
// without the foundry Qt adds ("Nimbus Sans [urw]"), which renderers of SVG
// do not know.
QFont gpiVecFont(const GpiVec *v, const QFont &font);
// A cosmetic polyline through device points: one pixel wide, both ends
// included, dashed from mask position dash.
void gpiVecPolyline(const GpiVec *v, const QPen &pen, const GpiPt *pts, int n, bool closed);

// ---- The primitives (gpi_vector_shapes.cpp, gpi_vector_image.cpp) ------------
LONG gpiVecLines(GpiPS *ps, LONG count, const POINTL *aptl);
LONG gpiVecBox(GpiPS *ps, LONG control, POINTL a, POINTL b, LONG hround, LONG vround);
// The full arc about the current position; ps->flat holds its flattened
// outline (closing point included).
LONG gpiVecFullArc(GpiPS *ps, LONG control, double mult);
// The line to the arc's start s and the arc; ps->flat holds the flattened
// arc.  The current position ends on e.
LONG gpiVecPartialArc(GpiPS *ps, POINTL centre, double mult, double start, double sweep, POINTL s,
                      POINTL e);
LONG gpiVecFillPath(GpiPS *ps, bool winding);
LONG gpiVecStrokePath(GpiPS *ps);
LONG gpiVecOutlinePath(GpiPS *ps);
// Text with the baseline's left end at `at`: the character box
// (advance by ascent + descent) behind it.
LONG gpiVecText(GpiPS *ps, POINTL at, const QString &text, const QFont &font, long long advance,
                int ascent, int descent);
BOOL gpiVecFillRect(GpiPS *ps, const RECTL &r, uint32_t rgb, LONG mix);
BOOL gpiVecErase(GpiPS *ps);
// The source part src of bm into the device rectangle from (left,
// bottom), w by h, one-bit colours fore and back.
BOOL gpiVecBitmap(GpiPS *ps, const GpiBitmap *bm, const RECTL &src, long long left,
                  long long bottom, long long w, long long h, uint32_t fore, uint32_t back);
LONG gpiVecClipBox(GpiPS *ps, RECTL *prcl);

// Brings the writer to the page being drawn on (gpi_job.cpp).
void gpiJobPageForDrawing(GpiPrintJob *job);

#endif
