// The drawing layer's internal interface: tool conversions, the drawing
// target and its coordinate flip, tool realisation, the shape driver and the
// point buffer.
#ifndef QAR_DRAW_INTERNAL_H
#define QAR_DRAW_INTERNAL_H

#include "platform/pmgpi.h"
#include "toolkit/api.h"

// PEN to CPEN: width and style copied; an unknown pattern leaves the
// target's pattern and colour as they were.
void pen_to_cpen(const PEN *pen, CPEN *cpen);
void cpen_to_pen(const CPEN *cpen, PEN *pen);
// Brush code to CBRUSH and back.
void brush_to_cbrush(int16_t code, CBRUSH *cbrush);
int16_t cbrush_to_brush(const CBRUSH *cbrush);
// The current window's drawing state (internal error 41007 when there is
// no valid current window).
DRAW_CTOOLS *cur_tools(void);

// ---- The drawing target ------------------------------------------------------
// While a picture is being recorded, every primitive and realisation goes
// to its off-screen presentation space (0: none, draw into the window).
extern HPS qar_draw_record_ps;

// What one primitive draws with: the current window, its state, the target
// and the flip height.
struct DrawCtx {
  WINDOW win;
  DRAW_CTOOLS *tools;
  HPS ps;
  LONG height;  // platform y of a toolkit v is height - v
  // Bitmap pattern loaded by the brush for this primitive (0: none).
  HBITMAP pattern_bitmap;
  LONG pattern_lcid;
  // An unchecked platform call of this primitive failed.
  bool failed;
};

// Checks for a valid current window (internal error 41007) and fills ctx.
void draw_begin(DrawCtx *ctx);
// draw_begin with the current window's tools already fetched (and so checked).
void draw_begin_with(DrawCtx *ctx, DRAW_CTOOLS *tools);
// Toolkit point to platform point: (h, height - v), in 32 bits.
static inline POINTL draw_pt(const DrawCtx *ctx, int16_t h, int16_t v) {
  return POINTL{(LONG)h, ctx->height - (LONG)v};
}
// A toolkit rectangle in the platform's bottom-up, end-exclusive form.
static inline RECTL draw_rectl(const DrawCtx *ctx, const RECT *r) {
  return RECTL{r->left, ctx->height - r->bottom, r->right, ctx->height - r->top};
}
// Reports a failed platform call through the program's pmerror callback.
void draw_report(void);
// Releases the bitmap pattern the brush loaded, if any.
void draw_release_pattern(DrawCtx *ctx);
// Releases the primitive's bitmap pattern and reports, once, any failure
// of its unchecked calls.
void draw_end(DrawCtx *ctx);

// ---- Realising the tools (in this order, just before drawing) -----------------
// Foreground and background mix of a draw mode; false for a mode outside
// 0..7, whose mixes are left as the target has them.
bool draw_mode_mixes(int16_t mode, LONG *fore, LONG *back);
void realize_mode(DrawCtx *ctx);
// Line colour, line type and mode; returns the effective width (0 hollow).
int16_t realize_pen(DrawCtx *ctx);
// Area pattern, colours and mode; returns whether the brush fills.
// Internal error 35043 for a pattern outside 1..8, 35011 when the target
// refuses RGB colours.
bool realize_brush(DrawCtx *ctx);
// Font, text colours, mode and the opaque flag.
void realize_text(DrawCtx *ctx);
// Realises the font of the state in the target.  The platform's default
// font serves every FONT until logical fonts are built on the font records.
void realize_font(DrawCtx *ctx, const FONT *font);
// Switches the target to direct RGB colours; false when refused.
bool draw_rgb_mode(HPS ps);

// ---- The shape driver ------------------------------------------------------------
enum ShapeKind : int16_t {
  SHAPE_BOX = 0,
  SHAPE_ELLIPSE = 1,
  SHAPE_LINE = 2,
  SHAPE_POLYLINE = 3,
  SHAPE_POLYGON = 4,
  SHAPE_ARC_START = 5,  // positions the current position at an arc's start
  SHAPE_ARC = 6,
  SHAPE_PIE = 7
};

struct ShapeArgs {
  int16_t kind;
  const RECT *rect;  // box, ellipse, arc, pie
  const POINT *pts;  // poly-line, polygon
  int16_t count;
  POINT to;          // line
  int16_t extra[4];  // box: rounding axes; arc, pie: start h, v, end h, v
};

void shape_draw(const ShapeArgs *args);
// Whether the kind has anything to draw (a rectangle that is not inverted,
// vertices that exist).
bool shape_drawable(const ShapeArgs *args);
// The platform calls of one kind's geometry with the DRO_ control.
void shape_geometry(DrawCtx *ctx, const ShapeArgs *args, LONG control);

// ---- Arc angles ------------------------------------------------------------------
// Degrees of the direction from the centre of r to (h, v), counter-clockwise
// on the screen; 360 for a point within 0.05 of the centre.
float arc_point_angle(const RECT *r, int16_t h, int16_t v);
struct ArcAngles {
  float start, sweep;  // degrees
  float start_rad;     // the start angle in radians
};
ArcAngles arc_angles(const RECT *r, int16_t sh, int16_t sv, int16_t eh, int16_t ev);
// Degrees as 16.16 fixed point, the fraction scaled by 65535.
FIXED arc_fixed(float degrees);

// ---- Arrow heads -----------------------------------------------------------------
// Newton iteration for the square root of 16 * a (about 2 units exact).
int32_t arrow_isqrt(int32_t a);
// The two base corners of an arrow head with its tip at tip and its line
// coming from far, for a base width w (platform coordinates).
void arrow_corners(POINTL far_pt, POINTL tip, int32_t w, POINTL *c1, POINTL *c2);
// The base width for pen width w at dpi dots per inch.
int32_t arrow_width(int32_t w, int32_t dpi);

// ---- Point buffer ------------------------------------------------------------------
// The toolkit-wide buffer of platform points: room for at least count points
// (zeroed), or NULL when it cannot be allocated or grown.  It only grows.
POINTL *point_buffer(int32_t count);
// Each thread that draws has a buffer of its own; a thread that ends
// releases its buffer here first.
void point_buffer_release(void);
// The most points the buffer holds at once (the allocator's largest block).
enum { POINT_BUFFER_MAX = 0xFFFF / (int)sizeof(POINTL) };

// ---- Helpers shared by the text calls -----------------------------------------------
void draw_string(DrawCtx *ctx, int16_t h, int16_t v, const char *text, int32_t count);

#endif
