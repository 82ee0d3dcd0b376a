// The scene of the drawing benchmarks: a toolkit that only draws, started
// with the program's own resources (so the pattern bitmaps load), one
// 1600 x 1200 document window, and the primitive kinds with their tools and
// geometry.  The QPainter reference draws the same geometry.
#ifndef BENCH_SCENE_TOOLKIT_SCENE_H
#define BENCH_SCENE_TOOLKIT_SCENE_H

#include <stdint.h>

#include "toolkit/api.h"

enum { SCENE_W = 1600, SCENE_H = 1200 };

enum SceneKind {
  K_RECT,           // black pen, grey brush: two passes
  K_RECT_ONE_PASS,  // pen and brush of one colour
  K_RECT_FILL,      // hollow pen, solid brush, copy mode: one call
  K_RECT_INVERT,    // hollow pen, black brush, exclusive-or: one call
  K_HATCHED_RECT,
  K_GRID_RECT,  // bitmap pattern loaded and released
  K_ROUNDRECT,
  K_OVAL,
  K_ARC,
  K_PIE,
  K_POLYGON,
  K_POLYLINE,
  K_LINE,
  K_WIDE_LINE,
  K_ARROW_LINE,
  K_TEXT,      // the same twelve characters every time (a repaint)
  K_TEXT_NEW,  // twelve characters no earlier primitive drew (a first drawing)
  K_COUNT
};
// The kinds of the mixed batch: all but K_TEXT_NEW, as it was defined
// before that kind was added.
enum { K_MIXED_KINDS = K_TEXT + 1 };
extern const char *const scene_kind_names[K_COUNT];
// Whether a kind covers an area (a fill or an inversion), not only lines.
bool scene_kind_fills(SceneKind k);

// Starts the toolkit and opens the window; false when either fails.
// scene_stop takes the window system down again, destroying what is open.
bool scene_start(void);
void scene_stop(void);
WINDOW scene_window(void);
// The platform window the scene's window draws into.
uint32_t scene_window_hwnd(void);

// The tools of a kind, set as a program's repaint sets them per shape.
void scene_tools(SceneKind k);
// Primitive i of a kind, at a place and size that depend on i.
void scene_draw(SceneKind k, int64_t i);

// The geometry of primitive i (toolkit coordinates, v downward): its
// rectangle, 40 to 200 pixels wide and three quarters as high, spread over
// the window so no cache flatters the figures.
RECT scene_rect(int64_t i);
RECT scene_spot(int64_t i, int size);
void scene_polygon(const RECT *r, POINT p[6]);
void scene_polyline(const RECT *r, POINT p[10]);
enum { SCENE_TEXT_DROP = 20 };   // the text's baseline lies this far below the top
extern const char scene_text[];  // the twelve characters of K_TEXT
// The twelve characters of primitive i of K_TEXT_NEW, with their NUL.
void scene_text_new(int64_t i, char out[13]);

#endif
