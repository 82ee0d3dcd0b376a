// The geometry of each shape kind in platform calls: boxes, ellipses,
// lines, poly-lines and polygons, arcs (with the positioning step) and pies.
// Called by the shape driver for fills, outlines and paths alike.
#include "toolkit/draw/errors.h"
#include "toolkit/draw/internal.h"

// The angles of the last arc positioning, used by the arc that follows it.
static thread_local ArcAngles arc_pending;

static const FIXED ONE = MAKEFIXED(1, 0);

bool shape_drawable(const ShapeArgs *a) {
  switch (a->kind) {
  case SHAPE_BOX:
  case SHAPE_ELLIPSE:
  case SHAPE_ARC_START:
  case SHAPE_ARC:
  case SHAPE_PIE:
    // An inverted rectangle draws nothing; right = left is a vertical line.
    return a->rect && a->rect->right >= a->rect->left && a->rect->bottom >= a->rect->top;
  case SHAPE_POLYLINE:
  case SHAPE_POLYGON: return a->pts && a->count >= 1;
  default: return true;
  }
}

// Centre and semi-axes of the ellipse inscribed in r, in platform terms.
static void ellipse_of(const DrawCtx *ctx, const RECT *r, POINTL *centre, ARCPARAMS *axes) {
  int32_t top = ctx->height - r->top, bottom = ctx->height - r->bottom;
  *centre = POINTL{((int32_t)r->left + r->right) / 2, (top + bottom) / 2};
  *axes = ARCPARAMS{((int32_t)r->right - r->left) / 2, ((int32_t)r->bottom - r->top) / 2, 0, 0};
}

static void move(DrawCtx *ctx, POINTL p) {
  if (!GpiMove(ctx->ps, &p)) ctx->failed = true;
}

static void line(DrawCtx *ctx, POINTL p) {
  if (GpiLine(ctx->ps, &p) == GPI_ERROR) ctx->failed = true;
}

// First vertex moved to, the others drawn as one connected poly-line (in
// pieces of the buffer's size), a polygon closed by a line back.
static void vertices(DrawCtx *ctx, const ShapeArgs *a) {
  POINTL first = draw_pt(ctx, a->pts[0].h, a->pts[0].v);
  move(ctx, first);
  int32_t done = 1;
  while (done < a->count) {
    int32_t n = a->count - done;
    if (n > POINT_BUFFER_MAX) n = POINT_BUFFER_MAX;
    POINTL *buf = point_buffer(n);
    if (!buf) {
      draw_report();  // the remaining vertices are not drawn
      return;
    }
    for (int32_t i = 0; i < n; i++) buf[i] = draw_pt(ctx, a->pts[done + i].h, a->pts[done + i].v);
    if (GpiPolyLine(ctx->ps, n, buf) == GPI_ERROR) ctx->failed = true;
    done += n;
  }
  // One vertex closes on itself: no line, so nothing shows.
  if (a->kind == SHAPE_POLYGON && a->count > 1) line(ctx, first);
}

void shape_geometry(DrawCtx *ctx, const ShapeArgs *a, LONG control) {
  if (!shape_drawable(a)) return;
  const RECT *r = a->rect;
  POINTL centre;
  ARCPARAMS axes;
  switch (a->kind) {
  case SHAPE_BOX: {
    move(ctx, draw_pt(ctx, r->left, r->bottom));
    POINTL corner = draw_pt(ctx, r->right, r->top);
    if (GpiBox(ctx->ps, control, &corner, a->extra[0], a->extra[1]) == GPI_ERROR)
      ctx->failed = true;
    break;
  }
  case SHAPE_ELLIPSE:
    ellipse_of(ctx, r, &centre, &axes);
    if (!GpiSetArcParams(ctx->ps, &axes)) qar_interr(ERR_DRAW_ELLIPSE_PARAMS);
    move(ctx, centre);
    if (GpiFullArc(ctx->ps, control, ONE) == GPI_ERROR) qar_interr(ERR_DRAW_ELLIPSE_ARC);
    break;
  case SHAPE_LINE: line(ctx, draw_pt(ctx, a->to.h, a->to.v)); break;
  case SHAPE_POLYLINE:
  case SHAPE_POLYGON: vertices(ctx, a); break;
  case SHAPE_ARC_START: {
    // An invisible arc of no sweep leaves the current position on the
    // arc's start, so the arc itself shows no radius.
    arc_pending = arc_angles(r, a->extra[0], a->extra[1], a->extra[2], a->extra[3]);
    ellipse_of(ctx, r, &centre, &axes);
    if (!GpiSetArcParams(ctx->ps, &axes)) qar_interr(ERR_DRAW_ARC_START_PARAMS);
    move(ctx, centre);
    LONG type = GpiQueryLineType(ctx->ps);
    if (!GpiSetLineType(ctx->ps, LINETYPE_INVISIBLE)) ctx->failed = true;
    if (GpiPartialArc(ctx->ps, &centre, ONE, arc_fixed(arc_pending.start), 0) == GPI_ERROR)
      qar_interr(ERR_DRAW_ARC_START_ARC);
    if (type != GPI_ERROR && !GpiSetLineType(ctx->ps, type)) ctx->failed = true;
    break;
  }
  case SHAPE_ARC:
    if (arc_pending.sweep == 0.0f) break;  // same direction twice: no arc at all
    ellipse_of(ctx, r, &centre, &axes);
    if (GpiPartialArc(ctx->ps, &centre, ONE, arc_fixed(arc_pending.start),
                      arc_fixed(arc_pending.sweep)) == GPI_ERROR)
      qar_interr(ERR_DRAW_ARC_ARC);
    break;
  case SHAPE_PIE: {
    ArcAngles ang = arc_angles(r, a->extra[0], a->extra[1], a->extra[2], a->extra[3]);
    ellipse_of(ctx, r, &centre, &axes);
    if (!GpiSetArcParams(ctx->ps, &axes)) qar_interr(ERR_DRAW_PIE_PARAMS);
    move(ctx, centre);
    // The partial arc draws the first radius, the line the second.
    if (GpiPartialArc(ctx->ps, &centre, ONE, arc_fixed(ang.start), arc_fixed(ang.sweep)) ==
        GPI_ERROR)
      qar_interr(ERR_DRAW_PIE_ARC);
    line(ctx, centre);
    break;
  }
  default: break;
  }
}
