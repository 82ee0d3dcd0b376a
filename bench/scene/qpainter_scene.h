// The reference of the drawing benchmarks: the scene's primitives drawn by
// QPainter into a QImage of the window's size and format, aliased, with
// equivalent pens and brushes (hatches as Qt's brush styles, the grid as a
// texture brush of the same bitmap, the inversion as an exclusive-or
// composition with white).
//
// What differs from the toolkit's pixels: Qt's own rules decide which pixels
// an ellipse, a rounded corner, an arc, a wide line or a polygon edge
// covers; outlines are drawn at the toolkit's coordinates as they stand,
// without the one-row shift of the toolkit's outlines (a toolkit outline at
// v lands on image row v - 1); the text face is Qt's application font at the
// size of the toolkit's 12-point system font, and the arrow heads are
// triangles of the toolkit's size computed in floating point.  The work is
// the same: every kind covers the same area with the same kind of ink.
#ifndef BENCH_SCENE_QPAINTER_SCENE_H
#define BENCH_SCENE_QPAINTER_SCENE_H

#include <QFont>
#include <QImage>
#include <QPainter>
#include <functional>

#include "bench/scene/toolkit_scene.h"

struct QpScene {
  QImage image;  // SCENE_W x SCENE_H, Format_RGB32, white
  QImage grid;   // the 8 x 8 grid cell of bitmap 9071, black lines on white
  QFont font;
  // The tools, made once: setting a prepared pen or brush is what a
  // QPainter program does per shape.
  QPen pen, widePen;
  QBrush white, lightGray, gray, darkGray, black, rising, horizontal, gridBrush;
};
void qp_scene_init(QpScene *s);
void qp_tools(QpScene *s, QPainter *p, SceneKind k);
void qp_draw(QpScene *s, QPainter *p, SceneKind k, int64_t i);

// Runs fn on a thread of Qt's global thread pool and waits for it.  Qt's
// raster engine splits a fill of many spans among that pool's threads
// unless it already runs on one of them: there it fills on the calling
// thread, as the toolkit does.
void qp_on_one_thread(const std::function<void()> &fn);

// The backing image of platform window hwnd as a QImage over the same
// pixels (null when it has none), for QPainter to draw where ours does.
QImage qp_window_pixels(uint32_t hwnd);

#endif
