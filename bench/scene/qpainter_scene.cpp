// QPainter's version of each primitive kind of the benchmark scene.
#include "bench/scene/qpainter_scene.h"

#include <QGuiApplication>
#include <QPolygon>
#include <QThreadPool>
#include <cmath>

#include "platform/internal/surface.h"
#include "platform/internal/wm_auto.h"

namespace {

// Draws the benchmark scene with QPainter, as the counterpart of the toolkit's drawing.
// qp_scene_init builds the image, font, pens and brushes once; qp_tools then puts the tools of one
// kind into a painter, and qp_draw draws primitive i with them, so a change of kind needs qp_tools
// first. Rectangles and corner points come from the same scene functions that the toolkit side
// calls, which keeps both sides on the same geometry. POINT stores v before h, so points go
// through the conversion here to reach Qt's x, y order.
QRect box_of(const RECT &r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
QPoint point_of(POINT p) { return QPoint(p.h, p.v); }

// A filled triangle of the toolkit's head size (4 (w + 1) long, 27 (w + 1) /
// 16 to each side, w = 1) with its tip at tip, pointing away from from.
void arrow_head(QPainter *p, QPointF from, QPointF tip) {
  double dx = tip.x() - from.x(), dy = tip.y() - from.y(), len = std::hypot(dx, dy);
  // A line of no length has no direction, and the divisions below would be by zero.
  if (len == 0) return;
  dx /= len;
  dy /= len;
  // With w = 1 the length is 4 * 2 = 8 and the half width 3.375; the 27.0 keeps the division from
  // truncating to 3.
  const double length = 8, half = 27.0 * 2 / 16;
  // The side vector is the direction turned a quarter: from (0, 0) to a tip at (100, 0) the base
  // is (92, 0) and the corners lie 3.375 above and below it.
  QPointF base(tip.x() - dx * length, tip.y() - dy * length), side(-dy * half, dx * half);
  const QPointF head[3] = {tip, base + side, base - side};
  p->drawPolygon(head, 3);
}

}  // namespace

void qp_scene_init(QpScene *s) {
  s->image = QImage(SCENE_W, SCENE_H, QImage::Format_RGB32);
  // A QImage made from a size alone has undefined pixels until it is filled.
  s->image.fill(0xFFFFFFFFu);
  // Bitmap 9071: rows 0 and 4 and columns 3 and 7 are the grid's lines.
  s->grid = QImage(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++)
      s->grid.setPixel(x, y, y % 4 == 0 || x % 4 == 3 ? 0xFF000000u : 0xFFFFFFFFu);
  s->font = QGuiApplication::font();
  s->font.setPixelSize(16);  // 12 points at 96 pixels per inch
  s->font.setStyleStrategy(QFont::NoAntialias);
  s->pen = QPen(Qt::black, 1);
  s->widePen = QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  s->white = QBrush(Qt::white);
  s->lightGray = QBrush(QColor(0xC0, 0xC0, 0xC0));
  s->gray = QBrush(QColor(0x80, 0x80, 0x80));
  s->darkGray = QBrush(QColor(0x40, 0x40, 0x40));
  s->black = QBrush(Qt::black);
  s->rising = QBrush(Qt::black, Qt::BDiagPattern);
  s->horizontal = QBrush(Qt::black, Qt::HorPattern);
  // The texture repeats from the painter's brush origin, not from each shape's corner.
  s->gridBrush = QBrush(s->grid);
}

void qp_tools(QpScene *s, QPainter *p, SceneKind k) {
  // The normal tools: black one-pixel pen, white brush, copy, transparent text.
  p->setPen(s->pen);
  // Everything a kind may change below, except the font, is put back first; otherwise the
  // exclusive-or mode of K_RECT_INVERT would carry over into the next kind.
  p->setBrush(s->white);
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  p->setBackgroundMode(Qt::TransparentMode);
  p->setBackground(s->white);
  switch (k) {
  case K_RECT: p->setBrush(s->gray); break;
  case K_RECT_ONE_PASS: p->setBrush(s->black); break;
  case K_RECT_FILL:
    p->setPen(Qt::NoPen);
    p->setBrush(s->lightGray);
    break;
  case K_RECT_INVERT:
    p->setPen(Qt::NoPen);
    // The white brush set above stays in force: exclusive-or with white flips each colour bit, so
    // 0xC0C0C0 becomes 0x3F3F3F and a second pass restores it.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    break;
  case K_HATCHED_RECT:
    p->setBrush(s->rising);
    // Opaque mode paints the gaps between the hatch lines with the white background; in
    // transparent mode earlier shapes would show through.
    p->setBackgroundMode(Qt::OpaqueMode);
    break;
  case K_GRID_RECT: p->setBrush(s->gridBrush); break;
  case K_PIE: p->setBrush(s->darkGray); break;
  case K_POLYGON:
    p->setBrush(s->horizontal);
    p->setBackgroundMode(Qt::OpaqueMode);
    break;
  case K_WIDE_LINE: p->setPen(s->widePen); break;
  case K_TEXT:
  case K_TEXT_NEW: p->setFont(s->font); break;
  default: break;
  }
}

void qp_draw(QpScene *s, QPainter *p, SceneKind k, int64_t i) {
  RECT r = scene_rect(i);
  const QRect box = box_of(r);
  switch (k) {
  case K_RECT:
  case K_RECT_ONE_PASS:
  case K_HATCHED_RECT:
  case K_GRID_RECT: p->drawRect(box); break;
  case K_RECT_FILL:
  // fillRect ignores the pen and takes its brush as an argument, so the one chosen by qp_tools is
  // read back from the painter.
  case K_RECT_INVERT: p->fillRect(box, p->brush()); break;
  case K_ROUNDRECT: p->drawRoundedRect(box, 8, 8); break;
  case K_OVAL: p->drawEllipse(box); break;
  case K_ARC: {
    // From the top-right corner's direction round to the bottom-left's.
    const int start = (int)std::lround(std::atan2(box.height(), box.width()) * 180 / M_PI * 16);
    // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock. A 40 x 30
    // box gives 36.87 degrees, so start is 590, and the arc runs half a turn from there.
    p->drawArc(box, start, 180 * 16);
    break;
  }
  // The upper right quarter, the same one scene_draw marks with the middle of the right side and
  // the middle of the top.
  case K_PIE: p->drawPie(box, 0, 90 * 16); break;
  case K_POLYGON: {
    POINT v[6];
    scene_polygon(&r, v);
    QPoint q[6];
    for (int j = 0; j < 6; j++) q[j] = point_of(v[j]);
    p->drawPolygon(q, 6, Qt::OddEvenFill);
    break;
  }
  case K_POLYLINE: {
    POINT v[10];
    scene_polyline(&r, v);
    QPoint q[10];
    for (int j = 0; j < 10; j++) q[j] = point_of(v[j]);
    p->drawPolyline(q, 10);
    break;
  }
  case K_LINE:
  case K_WIDE_LINE: p->drawLine(r.left, r.top, r.right, r.bottom); break;
  case K_ARROW_LINE: {
    const QPointF a(r.left, r.top), b(r.right, r.bottom);
    p->drawLine(a, b);
    const QPen pen = p->pen();
    const QBrush brush = p->brush();
    // The heads are filled without an outline, which would make the triangles larger than their
    // computed size.
    p->setPen(Qt::NoPen);
    p->setBrush(s->black);
    arrow_head(p, b, a);
    arrow_head(p, a, b);
    // The caller may set the tools once and draw many lines, so the next shaft needs its pen back.
    p->setPen(pen);
    p->setBrush(brush);
    break;
  }
  case K_TEXT:
    p->drawText(QPoint(r.left, r.top + SCENE_TEXT_DROP), QString::fromLatin1(scene_text));
    break;
  case K_TEXT_NEW: {
    char text[13];
    scene_text_new(i, text);
    p->drawText(QPoint(r.left, r.top + SCENE_TEXT_DROP), QString::fromLatin1(text));
    break;
  }
  default: break;
  }
}

// The returned image shares the surface's memory without owning it, so it must not be used after
// the surface's image is freed or replaced.
QImage qp_window_pixels(uint32_t hwnd) {
  PmSurface *s = PmWindowSurface(hwnd);
  if (!s || s->image.isNull()) return QImage();
  return QImage(s->image.bits(), s->image.width(), s->image.height(), s->image.bytesPerLine(),
                QImage::Format_RGB32);
}

void qp_on_one_thread(const std::function<void()> &fn) {
  QThreadPool *pool = QThreadPool::globalInstance();
  // waitForDone waits for the whole pool, not just fn, so other work queued there delays the
  // return. Calling this from one of the pool's own threads would wait for itself.
  pool->start(fn);
  pool->waitForDone();
}
