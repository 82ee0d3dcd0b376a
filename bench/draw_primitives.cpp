// Speed of the toolkit's drawing primitives in a 1600 x 1200 window image:
// each primitive kind on its own, 10,000 mixed primitives in one batch, and
// the one-pass box (pen and brush of one colour) against the two-pass one.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <vector>

#include "platform/pmres.h"
#include "toolkit/api.h"
#include "toolkit/core/internal.h"

namespace {

// ---- A program that only draws ----------------------------------------------------
int16_t ok(void) { return 1; }
void no_event(WINDOW, EVENT *) {}
int16_t keys(int16_t, int16_t, QAR_MPARAM *, QAR_MPARAM *) { return 0; }
void *heap_alloc(uint16_t n) { return malloc(n ? n : 1); }
void *heap_realloc(void *p, uint16_t n) { return realloc(p, n ? n : 1); }
void heap_free(void *p) { free(p); }
uint16_t heap_size(void *) { return 0; }

// The class name and a one-item menu bar the task window needs.
const BYTE class_name[] = {5, 0, 'Q', 'B', 'e', 'n', 'c'};
const BYTE menu_bar[] = {1, 0, MIS_TEXT, 0, 0, 0, 1, 1, 4, 0, 'F', 'i', 'l', 'e'};
const PMRESOURCE resources[] = {
    {RT_STRING, 9011, 7, class_name},
    {RT_MENU, 9001, sizeof menu_bar, menu_bar},
};

APPL_RECORD appl;
CALLBACK_TABLE table;
WINDOW win;

const int W = 1600, H = 1200;

bool start(void) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  PmResRegister(0, resources, sizeof resources / sizeof resources[0]);
  appl.appl_name = "Bench";
  appl.std_win_type = WT_TASK;
  table.appl = &appl;
  table.appl_init = ok;
  table.appl_setup_init = ok;
  table.appl_cleanup = ok;
  table.key_hook = keys;
  table.main_event = no_event;
  table.qar_malloc = heap_alloc;
  table.qar_realloc = heap_realloc;
  table.qar_free = heap_free;
  table.qar_msize = heap_size;
  VERSION_RECORD v = qar_own_version;
  if (qar_boot(&table, "", &v) != 1) return false;
  RECT r;
  set_rect(&r, 0, 0, W, H);
  win = new_window(&r, "Bench", WT_DOCUMENT, 0, 0, 0, 0);
  if (!win) return false;
  process_events();
  set_cur_window(win);
  return true;
}

// Positions spread over the window so no cache flatters the figures.
int16_t at_h(int64_t i, int span) { return (int16_t)((i * 97) % (W - span)); }
int16_t at_v(int64_t i, int span) { return (int16_t)((i * 61) % (H - span)); }

RECT spot(int64_t i, int size) {
  RECT r;
  int16_t h = at_h(i, size + 1), v = at_v(i, size + 1);
  set_rect(&r, h, v, (int16_t)(h + size), (int16_t)(v + size * 3 / 4));
  return r;
}

void normal_tools(void) {
  DRAW_CTOOLS t;
  set_draw_ctools(get_normal_ctools(&t));
}

// ---- The primitive kinds -----------------------------------------------------------
enum Kind {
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
  K_TEXT,
  K_COUNT
};
const char *const kind_names[K_COUNT] = {
    "rect_two_pass", "rect_one_pass", "rect_fill_one_call", "rect_invert_one_call",
    "hatched_rect",  "grid_rect",     "roundrect",          "oval",
    "arc",           "pie",           "polygon_6",          "polyline_10",
    "line",          "wide_line_5",   "arrow_line",         "text_12"};

void tools_for(Kind k) {
  normal_tools();
  switch (k) {
  case K_RECT: set_brush(BRUSH_GRAY); break;
  case K_RECT_ONE_PASS: set_brush(BRUSH_BLACK); break;
  case K_RECT_FILL:
    set_pen(&_HOLLOW_PEN);
    set_brush(BRUSH_LIGHT_GRAY);
    break;
  case K_RECT_INVERT:
    set_pen(&_HOLLOW_PEN);
    set_brush(BRUSH_BLACK);
    set_draw_mode(DRAW_XOR);
    break;
  case K_HATCHED_RECT: set_brush(BRUSH_RISING); break;
  case K_GRID_RECT: set_brush(BRUSH_GRID); break;
  case K_PIE: set_brush(BRUSH_DARK_GRAY); break;
  case K_POLYGON: set_brush(BRUSH_HORIZONTAL); break;
  case K_WIDE_LINE: {
    PEN wide{5, PEN_BLACK, 0};
    set_pen(&wide);
    break;
  }
  default: break;
  }
}

void draw_kind(Kind k, int64_t i) {
  RECT r = spot(i, 40 + (int)(i % 5) * 40);  // 40 to 200 pixels wide
  int16_t h = r.left, v = r.top, w = (int16_t)(r.right - r.left), d = (int16_t)(r.bottom - r.top);
  switch (k) {
  case K_RECT:
  case K_RECT_ONE_PASS:
  case K_RECT_FILL:
  case K_RECT_INVERT:
  case K_HATCHED_RECT:
  case K_GRID_RECT: draw_rect(&r); break;
  case K_ROUNDRECT: draw_roundrect(&r, 16, 16); break;
  case K_OVAL: draw_oval(&r); break;
  case K_ARC: draw_arc(&r, r.right, v, h, r.bottom); break;
  case K_PIE: draw_pie(&r, r.right, (int16_t)(v + d / 2), (int16_t)(h + w / 2), v); break;
  case K_POLYGON: {
    POINT p[6] = {{v, h},
                  {v, r.right},
                  {(int16_t)(v + d / 2), (int16_t)(h + w / 2)},
                  {r.bottom, r.right},
                  {r.bottom, h},
                  {(int16_t)(v + d / 3), (int16_t)(h + w / 4)}};
    draw_polygon(p, 6);
    break;
  }
  case K_POLYLINE: {
    POINT p[10];
    for (int j = 0; j < 10; j++)
      p[j] = POINT{(int16_t)(j % 2 ? r.bottom : v), (int16_t)(h + j * w / 9)};
    draw_polyline(p, 10);
    break;
  }
  case K_LINE:
  case K_WIDE_LINE:
    move_to(POINT{v, h});
    draw_line(POINT{r.bottom, r.right});
    break;
  case K_ARROW_LINE:
    move_to(POINT{v, h});
    draw_aline(POINT{r.bottom, r.right}, 1, 1);
    break;
  case K_TEXT: draw_text(h, (int16_t)(v + 20), "Twelve chars", -1); break;
  default: break;
  }
}

void BM_Primitive(benchmark::State &st) {
  Kind k = (Kind)st.range(0);
  st.SetLabel(kind_names[k]);
  tools_for(k);
  int64_t i = 0;
  for (auto _ : st) draw_kind(k, i++);
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_Primitive)->DenseRange(0, K_COUNT - 1);

// 10,000 primitives of every kind in turn, tools set per primitive as a
// program's repaint does.
void BM_Mixed10000(benchmark::State &st) {
  for (auto _ : st) {
    for (int64_t i = 0; i < 10000; i++) {
      Kind k = (Kind)(i % K_COUNT);
      tools_for(k);
      draw_kind(k, i);
    }
  }
  st.SetItemsProcessed(st.iterations() * 10000);
}
BENCHMARK(BM_Mixed10000)->Unit(benchmark::kMillisecond);

// The same black box, drawn once with outline and fill together and once in
// two passes (the pen's colour differs from the brush's in its code byte
// only, so both draw the same pixels).
void boxes(benchmark::State &st, COLOR pen_color, bool oval) {
  normal_tools();
  CPEN p{1, PATTERN_SOLID, 0, pen_color};
  set_cpen(&p);
  set_brush(BRUSH_BLACK);
  int size = (int)st.range(0);
  int64_t i = 0;
  for (auto _ : st) {
    RECT r = spot(i++, size);
    oval ? draw_oval(&r) : draw_rect(&r);
  }
  st.SetItemsProcessed(st.iterations());
}
void BM_BoxOnePass(benchmark::State &st) { boxes(st, QAR_COLOR_BLACK, false); }
void BM_BoxTwoPass(benchmark::State &st) { boxes(st, 0x00000000, false); }
void BM_OvalOnePass(benchmark::State &st) { boxes(st, QAR_COLOR_BLACK, true); }
void BM_OvalTwoPass(benchmark::State &st) { boxes(st, 0x00000000, true); }
BENCHMARK(BM_BoxOnePass)->Arg(20)->Arg(200)->Arg(800);
BENCHMARK(BM_BoxTwoPass)->Arg(20)->Arg(200)->Arg(800);
BENCHMARK(BM_OvalOnePass)->Arg(20)->Arg(200)->Arg(800);
BENCHMARK(BM_OvalTwoPass)->Arg(20)->Arg(200)->Arg(800);

}  // namespace

int main(int argc, char **argv) {
  if (!start()) {
    fprintf(stderr, "toolkit start-up failed\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
