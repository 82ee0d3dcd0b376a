// The shape driver behind every outline-and-fill primitive: the one-pass
// path for boxes and ellipses whose pen and brush share a colour, the fill
// (paths with the even-odd rule for polygons and pies), the arc's
// positioning, and the outline, cosmetic or stroked as a wide path.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/internal.h"

static bool polygon_or_pie(int16_t kind) { return kind == SHAPE_POLYGON || kind == SHAPE_PIE; }

// Begin path, the shape, a polygon's figure closed, end path: the codes are
// those of the fill or of the wide outline.
struct PathErrors {
  uint16_t begin, close, end, finish;
};
static const PathErrors FILL_ERRORS = {ERR_DRAW_FILL_BEGIN, ERR_DRAW_FILL_CLOSE, ERR_DRAW_FILL_END,
                                       ERR_DRAW_FILL_PATH};
static const PathErrors STROKE_ERRORS = {ERR_DRAW_STROKE_BEGIN, ERR_DRAW_STROKE_CLOSE,
                                         ERR_DRAW_STROKE_END, ERR_DRAW_STROKE_PATH};

static void build_path(DrawCtx *ctx, const ShapeArgs *a, const PathErrors *err) {
  if (!GpiBeginPath(ctx->ps, 1)) qar_interr(err->begin);
  shape_geometry(ctx, a, DRO_OUTLINE);
  if (a->kind == SHAPE_POLYGON && !GpiCloseFigure(ctx->ps)) qar_interr(err->close);
  if (!GpiEndPath(ctx->ps)) qar_interr(err->end);
}

static void fill(DrawCtx *ctx, const ShapeArgs *a) {
  if (!realize_brush(ctx)) return;
  if (polygon_or_pie(a->kind)) {
    build_path(ctx, a, &FILL_ERRORS);
    if (GpiFillPath(ctx->ps, 1, FPATH_ALTERNATE) == GPI_ERROR) qar_interr(FILL_ERRORS.finish);
  } else {
    shape_geometry(ctx, a, DRO_FILL);
  }
}

// Wide outlines are centred on the geometric outline, with the platform's
// geometric joins, in the pen colour.
static void stroke(DrawCtx *ctx, const ShapeArgs *a, int16_t width) {
  if (!GpiSetLineWidthGeom(ctx->ps, width)) ctx->failed = true;
  if (!GpiSetPatternSet(ctx->ps, LCID_DEFAULT)) ctx->failed = true;
  if (!GpiSetPattern(ctx->ps, PATSYM_SOLID)) qar_interr(ERR_DRAW_STROKE_PATTERN);
  build_path(ctx, a, &STROKE_ERRORS);
  if (GpiStrokePath(ctx->ps, 1, 0) == GPI_ERROR) qar_interr(STROKE_ERRORS.finish);
}

void shape_draw(const ShapeArgs *a) {
  DrawCtx ctx;
  draw_begin(&ctx);
  if ((a->kind == SHAPE_POLYLINE || a->kind == SHAPE_POLYGON) && a->count < 1)
    qar_interr(ERR_DRAW_VERTEX_COUNT);
  bool drawable = shape_drawable(a);
  const CPEN *pen = &ctx.tools->pen;
  bool box_like = a->kind == SHAPE_BOX || a->kind == SHAPE_ELLIPSE;

  // One pass: outline and fill together when they share the colour.
  if (box_like && pen->color == ctx.tools->brush.color && pen->width == 1 &&
      pen->pattern != PATTERN_HOLLOW) {
    if (drawable) {
      bool fills = realize_brush(&ctx);
      realize_pen(&ctx);
      shape_geometry(&ctx, a, fills ? DRO_OUTLINEFILL : DRO_OUTLINE);
    }
    draw_end(&ctx);
    return;
  }

  bool filled_kind = a->kind != SHAPE_LINE && a->kind != SHAPE_POLYLINE && a->kind != SHAPE_ARC;
  if (filled_kind && drawable) fill(&ctx, a);
  if (a->kind == SHAPE_ARC && drawable) {
    ShapeArgs start = *a;
    start.kind = SHAPE_ARC_START;
    shape_geometry(&ctx, &start, DRO_OUTLINE);
  }
  int16_t width = realize_pen(&ctx);
  if (drawable && width == 1) {
    shape_geometry(&ctx, a, DRO_OUTLINE);
  } else if (drawable && width > 1) {
    stroke(&ctx, a, width);
  }
  // A line always ends with its end point as the current position, also
  // when the pen drew nothing or the stroked path left it elsewhere.
  if (a->kind == SHAPE_LINE && width != 1) {
    POINTL end = draw_pt(&ctx, a->to.h, a->to.v);
    if (!GpiMove(ctx.ps, &end)) ctx.failed = true;
  }
  draw_end(&ctx);
}
