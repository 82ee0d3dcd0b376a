// The toolkit side of the benchmark scene: start-up with the program's
// compiled resources, the tools of each kind and the primitive calls.
#include "bench/scene/toolkit_scene.h"

#include <stdio.h>
#include <stdlib.h>

#include "toolkit/core/internal.h"
#include "toolkit/windows/internal.h"

namespace {

// ---- A program that only draws ----------------------------------------------------
int16_t ok(void) { return 1; }
void no_event(WINDOW, EVENT *) {}
int16_t keys(int16_t, int16_t, QAR_MPARAM *, QAR_MPARAM *) { return 0; }
// malloc(0) may return null, which would look like a failed allocation, so at least one byte is
// requested.
void *heap_alloc(uint16_t n) { return malloc(n ? n : 1); }
// A size of zero could free the block instead of resizing it, hence the same minimum.
void *heap_realloc(void *p, uint16_t n) { return realloc(p, n ? n : 1); }
void heap_free(void *p) { free(p); }
uint16_t heap_size(void *) { return 0; }

APPL_RECORD appl;
CALLBACK_TABLE table;
WINDOW win;

void normal_tools(void) {
  DRAW_CTOOLS t;
  set_draw_ctools(get_normal_ctools(&t));
}

}  // namespace

// Indexed by SceneKind, so the order must follow the enum. A name left out would shift the later
// ones and leave a null at the end without a compile error.
const char *const scene_kind_names[K_COUNT] = {
    "rect_two_pass", "rect_one_pass", "rect_fill_one_call", "rect_invert_one_call",
    "hatched_rect",  "grid_rect",     "roundrect",          "oval",
    "arc",           "pie",           "polygon_6",          "polyline_10",
    "line",          "wide_line_5",   "arrow_line",         "text_12",
    "text_12_new"};

const char scene_text[] = "Twelve chars";

// "Label " and six digits make twelve characters, and the NUL fills out. i = 1234567 gives "Label
// 234567", so labels repeat after a million.
void scene_text_new(int64_t i, char out[13]) {
  const int n = (int)(i % 1000000);  // six digits at most
  snprintf(out, 13, "Label %06d", n < 0 ? -n : n);
}

// Kinds not listed count as fills, so a new kind that only draws lines or text has to be added
// here.
bool scene_kind_fills(SceneKind k) {
  switch (k) {
  case K_ARC:
  case K_POLYLINE:
  case K_LINE:
  case K_WIDE_LINE:
  case K_ARROW_LINE:
  case K_TEXT:
  case K_TEXT_NEW: return false;
  default: return true;
  }
}

bool scene_start(void) {
  // The program's resources (linked in) are module 0: the class name, the
  // menu bar and the pattern bitmaps 9071 and 9072.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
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
  // The boot call takes a pointer, so it gets a local copy of the version record.
  VERSION_RECORD v = qar_own_version;
  if (qar_boot(&table, "", &v) != 1) return false;
  RECT r;
  set_rect(&r, 0, 0, SCENE_W, SCENE_H);
  win = new_window(&r, "Bench", WT_DOCUMENT, 0, 0, 0, 0);
  if (!win) return false;
  process_events();
  // The drawing calls in scene_draw name no window; they rely on this one being current.
  set_cur_window(win);
  return true;
}

void scene_stop(void) {
  // hab is zeroed below, so a second call does nothing.
  if (!qar_ev.hab) return;
  // The message queue goes before the anchor block it was created under.
  WinDestroyMsgQueue(qar_ev.hmq);
  WinTerminate(qar_ev.hab);
  qar_ev.hab = 0;
  win = nullptr;
}

WINDOW scene_window(void) { return win; }

uint32_t scene_window_hwnd(void) { return win ? win->hwnd : 0; }

// Multiplying by 97 and 61 scatters successive rectangles, and the modulus keeps them inside the
// window. For i = 20 and size 40, h is 1940 % 1559 = 381 and v is 1220 % 1159 = 61. The size must
// stay below SCENE_H - 1 for a positive modulus, and i must not be negative.
RECT scene_spot(int64_t i, int size) {
  RECT r;
  int16_t h = (int16_t)((i * 97) % (SCENE_W - (size + 1)));
  int16_t v = (int16_t)((i * 61) % (SCENE_H - (size + 1)));
  set_rect(&r, h, v, (int16_t)(h + size), (int16_t)(v + size * 3 / 4));
  return r;
}

// The size cycles through 40, 80, 120, 160 and 200 as i grows.
RECT scene_rect(int64_t i) { return scene_spot(i, 40 + (int)(i % 5) * 40); }

// The rectangle with a notch cut into each side: on the right as deep as the centre, on the left a
// quarter of the width. For a 40 x 30 rectangle at the origin the notches reach h 20, v 15 and h
// 10, v 10.
void scene_polygon(const RECT *r, POINT p[6]) {
  int16_t h = r->left, v = r->top, w = (int16_t)(r->right - r->left),
          d = (int16_t)(r->bottom - r->top);
  p[0] = POINT{v, h};
  p[1] = POINT{v, r->right};
  p[2] = POINT{(int16_t)(v + d / 2), (int16_t)(h + w / 2)};
  p[3] = POINT{r->bottom, r->right};
  p[4] = POINT{r->bottom, h};
  p[5] = POINT{(int16_t)(v + d / 3), (int16_t)(h + w / 4)};
}

void scene_polyline(const RECT *r, POINT p[10]) {
  int16_t w = (int16_t)(r->right - r->left);
  // Ten points zigzag between top and bottom. Multiplying before dividing keeps the steps even:
  // width 40 gives offsets 0, 4, 8, 13 and so on, and the last is exactly 40.
  for (int j = 0; j < 10; j++)
    p[j] = POINT{(int16_t)(j % 2 ? r->bottom : r->top), (int16_t)(r->left + j * w / 9)};
}

void scene_tools(SceneKind k) {
  // Starting from the normal tools undoes what the previous kind set, such as the exclusive-or
  // mode, so kinds can follow each other in any order.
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

void scene_draw(SceneKind k, int64_t i) {
  RECT r = scene_rect(i);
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
  // The two points, the middle of the right side and the middle of the top, bound the quarter that
  // qp_draw gives as 0 to 90 degrees.
  case K_PIE: draw_pie(&r, r.right, (int16_t)(v + d / 2), (int16_t)(h + w / 2), v); break;
  case K_POLYGON: {
    POINT p[6];
    scene_polygon(&r, p);
    draw_polygon(p, 6);
    break;
  }
  case K_POLYLINE: {
    POINT p[10];
    scene_polyline(&r, p);
    draw_polyline(p, 10);
    break;
  }
  case K_LINE:
  case K_WIDE_LINE:
    // POINT takes v first, while the arc, pie and text calls here take h before v; swapping them
    // would still compile.
    move_to(POINT{v, h});
    draw_line(POINT{r.bottom, r.right});
    break;
  case K_ARROW_LINE:
    move_to(POINT{v, h});
    draw_aline(POINT{r.bottom, r.right}, 1, 1);
    break;
  case K_TEXT: draw_text(h, (int16_t)(v + SCENE_TEXT_DROP), scene_text, -1); break;
  case K_TEXT_NEW: {
    char text[13];
    scene_text_new(i, text);
    draw_text(h, (int16_t)(v + SCENE_TEXT_DROP), text, -1);
    break;
  }
  default: break;
  }
}
