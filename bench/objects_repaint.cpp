// Speed of the drawing program's repaint and hit test on a drawing of
// 10,000 shapes built directly (a deterministic mix on a letter page:
// filled rectangles and ovals with the greys and line patterns and pens 1
// to 5, bent lines of 10 points, every other with an arrow head, texts in
// three faces at 8 to 24 points, and rounded rectangles, polygons, wedges,
// arcs and groups).  The program runs in-process on the real toolkit,
// headless, in a window of 1200 x 900 pixels at zoom 1.
//
//   repaint/full        the whole window invalidated and repainted
//   repaint/damage_50   a 50 x 50 pixel square invalidated and repainted:
//                       objects outside it are skipped by their cached area
//   repaint/damage_50_desk  the same square on the desk: every object is
//                       skipped, what is left is the cost of the test
//   obj_psel/empty      a plain click where no object lies (walks the list
//                       and deselects all)
//   obj_psel/stack      control-clicks stepping down a stack of objects
//   selection/all_then_none  Select All, then Deselect All
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "drawprog/skdoc.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"
#include "platform/dos/prf_internal.h"
#include "platform/internal/wm_auto.h"
#include "toolkit/core/internal.h"

namespace {

enum { SHAPES = 10000 };

uint32_t seed = 12345;
int rnd(int n) {
  seed = seed * 1103515245u + 12345u;
  return (int)((seed >> 16) % (uint32_t)n);
}

USHORT answer_ok(const char *, const char *, USHORT) { return MBID_OK; }
bool no_printer(std::string &) { return false; }

OBJ blank(int16_t type) {
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = type;
  t.pen = _BLACK_PEN;
  t.pen.width = (int16_t)(1 + rnd(5));
  return t;
}

POINT *points(int n, RECT *box, int16_t top, int16_t left) {
  POINT *p = (POINT *)qar_fmalloc((uint16_t)(n * sizeof(POINT)));
  *box = RECT{top, left, top, left};
  for (int i = 0; i < n; i++) {
    p[i] = POINT{(int16_t)(top + rnd(1200)), (int16_t)(left + rnd(1200))};
    if (p[i].v < box->top) box->top = p[i].v;
    if (p[i].v > box->bottom) box->bottom = p[i].v;
    if (p[i].h < box->left) box->left = p[i].h;
    if (p[i].h > box->right) box->right = p[i].h;
  }
  return p;
}

const int16_t fills[] = {BRUSH_LIGHT_GRAY, BRUSH_GRAY,     BRUSH_DARK_GRAY,
                         BRUSH_HORIZONTAL, BRUSH_VERTICAL, BRUSH_RISING,
                         BRUSH_FALLING,    BRUSH_GRID,     BRUSH_DIAGONAL_GRID};
const int16_t faces[] = {FAMILY_TIMES, FAMILY_HELVETICA, FAMILY_COURIER};

void make_shape(int i) {
  int16_t top = (int16_t)rnd(10000), left = (int16_t)rnd(7500);
  int16_t bottom = (int16_t)(top + 200 + rnd(1300)), right = (int16_t)(left + 200 + rnd(1300));
  static const int16_t others[] = {OBJ_ROUND_RECT, OBJ_POLYGON, OBJ_WEDGE, OBJ_ARC, OBJ_GROUP};
  int kind = i % 5;
  static const int16_t firsts[] = {OBJ_RECT, OBJ_OVAL, OBJ_BENT_LINE, OBJ_TEXT};
  int16_t type = kind < 4 ? firsts[kind] : others[(i / 5) % 5];
  OBJ t = blank(type);
  t.bounds = RECT{top, left, bottom, right};
  if (int16_t *b = obj_brush(&t)) *b = fills[rnd(9)];
  switch (type) {
  case OBJ_BENT_LINE:
  case OBJ_POLYGON:
    t.u.pts.count = type == OBJ_BENT_LINE ? 10 : 6;
    t.u.pts.points = points(t.u.pts.count, &t.bounds, top, left);
    t.u.pts.arrow_start = ARROW_NONE;
    t.u.pts.arrow_end = (i / 5) % 2 ? ARROW_HEAD : ARROW_NONE;
    break;
  case OBJ_WEDGE:
  case OBJ_ARC:
    t.u.arc.oval = t.bounds;
    t.u.arc.start = POINT{top, right};
    t.u.arc.end = POINT{bottom, left};
    break;
  case OBJ_ROUND_RECT: t.u.round.corner_w = t.u.round.corner_h = 150; break;
  case OBJ_TEXT: {
    static const char *const words[] = {"Shape", "Drawing text", "Label 12", "QAR"};
    const char *w = words[rnd(4)];
    t.u.text.anchor = POINT{top, left};
    t.u.text.text = (char *)qar_fmalloc((uint16_t)(strlen(w) + 1));
    strcpy(t.u.text.text, w);
    t.u.text.font = _NORMAL_FONT;
    t.u.text.font.flags = 0;
    t.u.text.font.family = faces[rnd(3)];
    t.u.text.font.size = (int16_t)(8 + rnd(17));
    break;
  }
  case OBJ_GROUP: {
    OBJ a = blank(OBJ_RECT), b = blank(OBJ_OVAL);
    a.bounds = RECT{top, left, (int16_t)((top + bottom) / 2), right};
    b.bounds = RECT{(int16_t)((top + bottom) / 2), left, bottom, right};
    a.u.fill.brush = fills[rnd(9)];
    b.u.fill.brush = fills[rnd(9)];
    OBJ *kid = NULL;
    OBJ *first = obj_insert(&a, 0, &kid, 0);
    obj_insert(&b, 0, &kid, 0);
    t.u.group.children = first;
    break;
  }
  default: break;
  }
  // Appended after the last one without walking the list.
  static OBJ *last = NULL;
  OBJ *obj = obj_insert(&t, 0, last ? &last->next : &cur_doc->objs, 0);
  if (obj == NULL) return;
  last = obj;
  if (type == OBJ_TEXT) text_bounds(obj);
}

WINDOW win;

bool start(void) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static char profile[] = "/tmp/qar-bench-profile-XXXXXX";
  int fd = mkstemp(profile);
  if (fd >= 0) close(fd);
  setenv("QAR_PROFILE", profile, 1);
  setenv("QAR_CUPS", "0", 1);
  PmSetDefaultPrinterQuery(no_printer);
  PmSetMsgBoxHook(answer_ok);
  if (qar_boot(&callback_table, "", &version_record) != 1 || cur_doc == NULL) return false;
  win = cur_doc->win;
  RECT r = {0, 0, 900, 1200};
  move_window(win, &r);
  process_events();
  set_screen_map();
  for (int i = 0; i < SHAPES; i++) make_shape(i);
  process_events();
  RECT client;
  get_client_rect(win, &client);
  fprintf(stderr, "window %d x %d pixels, %d shapes\n", client.right, client.bottom, SHAPES);
  return true;
}

void repaint(benchmark::State &st, const RECT *damage) {
  for (auto _ : st) {
    invalidate_rect(win, damage);
    update_window(win);
  }
  st.SetItemsProcessed(st.iterations());
}

void repaint_full(benchmark::State &st) { repaint(st, NULL); }

void repaint_damage(benchmark::State &st) {
  RECT r = {400, 500, 450, 550};
  repaint(st, &r);
}

// The same square on the desk beyond the page: every object is skipped.
void repaint_damage_desk(benchmark::State &st) {
  RECT r = {400, 1100, 450, 1150};
  repaint(st, &r);
}

void psel_empty(benchmark::State &st) {
  // Beyond the page: nothing lies there.
  POINT where = {30000, 30000};
  int16_t code, newly;
  for (auto _ : st) benchmark::DoNotOptimize(obj_psel(where, 0, 0, &code, &newly));
  st.SetItemsProcessed(st.iterations() * SHAPES);
}

void psel_stack(benchmark::State &st) {
  POINT where = {5000, 4000};
  int16_t code, newly;
  for (auto _ : st) benchmark::DoNotOptimize(obj_psel(where, 0, 1, &code, &newly));
  st.SetItemsProcessed(st.iterations() * SHAPES);
}

// Edit > Select All and Deselect All: 80,000 handles made, drawn, erased
// and released.
void select_and_deselect(benchmark::State &st) {
  for (auto _ : st) {
    select_all();
    deselect_all();
  }
  st.SetItemsProcessed(st.iterations() * SHAPES);
}

}  // namespace

int main(int argc, char **argv) {
  if (!start()) {
    fprintf(stderr, "the program did not start\n");
    return 1;
  }
  benchmark::RegisterBenchmark("repaint/full", repaint_full)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("repaint/damage_50", repaint_damage)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("repaint/damage_50_desk", repaint_damage_desk)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("obj_psel/empty", psel_empty)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("obj_psel/stack", psel_stack)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("selection/all_then_none", select_and_deselect)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
