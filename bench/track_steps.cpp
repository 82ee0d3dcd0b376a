// Speed of the mouse's work in a drawing of 100 and of 100,000 shapes: one
// step of a rubber outline, and one move of a selected object.  Neither
// may depend on how many shapes the drawing holds.  The program runs
// in-process on the real toolkit, headless, in a window of 1200 x 900
// pixels at zoom 1; the shapes are rectangles spread over the page.
//
//   rubber/step/N   one mouse move while a new rectangle is dragged out:
//                   the outline erased and drawn again (exclusive-or)
//   move/reshape/N  one move of the selected object as a finished drag
//                   applies it: its handles taken away, its box and inval
//                   moved, the old and the new area invalidated, its
//                   handles made again.  The repaint the move causes is
//                   not part of it (the damaged area is left pending).
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "drawprog/skdoc.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"
#include "platform/dos/prf_internal.h"
#include "platform/internal/wm_auto.h"
#include "toolkit/core/internal.h"

namespace {

USHORT answer_ok(const char *, const char *, USHORT) { return MBID_OK; }
bool no_printer(std::string &) { return false; }

WINDOW win;
OBJ *last = NULL;  // the drawing's last shape, where the next one goes
int shapes = 0;

uint32_t seed = 12345;
int rnd(int n) {
  seed = seed * 1103515245u + 12345u;
  return (int)((seed >> 16) % (uint32_t)n);
}

// Rectangles appended until the drawing holds n.
void fill_to(int n) {
  if (shapes > n) {
    deselect_all();
    doc_clear(1);
    last = NULL;
    shapes = 0;
  }
  OBJ t;
  memset(&t, 0, sizeof t);
  t.type = OBJ_RECT;
  t.pen = _BLACK_PEN;
  while (shapes < n) {
    int16_t top = (int16_t)rnd(9000), left = (int16_t)rnd(7000);
    t.bounds = RECT{top, left, (int16_t)(top + 100 + rnd(800)), (int16_t)(left + 100 + rnd(800))};
    t.u.fill.brush = BRUSH_GRAY;
    OBJ *obj = obj_insert(&t, 0, last ? &last->next : &cur_doc->objs, 0);
    if (obj == NULL) break;
    last = obj;
    shapes++;
  }
  process_events();
}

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
  return true;
}

void rubber_step(benchmark::State &st) {
  fill_to((int)st.range(0));
  set_shape(win, M_SHAPE_RECT);
  track(E_MOUSE_DOWN, POINT{2000, 2000}, NULL, TRACK_NEW, 0);
  int16_t i = 0;
  for (auto _ : st) {
    i = (int16_t)((i + 1) & 63);
    track(E_MOUSE_MOVE, POINT{(int16_t)(4000 + i * 10), (int16_t)(5000 + i * 10)}, NULL, TRACK_NEW,
          0);
  }
  track_cancel();
  set_shape(win, M_SHAPE_POINTER);
  st.SetItemsProcessed(st.iterations());
}

void move_reshape(benchmark::State &st) {
  fill_to((int)st.range(0));
  // One object in the middle of the drawing, selected.
  OBJ *obj = cur_doc->objs;
  for (int k = 0; k < shapes / 2; k++) obj = obj->next;
  deselect_all();
  obj_select(obj, 0);
  const POINT from = {obj->bounds.top, obj->bounds.left};
  const POINT to = {(int16_t)(from.v + 250), (int16_t)(from.h + 125)};
  bool there = false;
  for (auto _ : st) {
    if (there)
      reshape(obj, TRACK_MOVE, to, from);
    else
      reshape(obj, TRACK_MOVE, from, to);
    there = !there;
  }
  deselect_all();
  process_events();  // the moves' repaints, outside the measure
  st.SetItemsProcessed(st.iterations());
}

}  // namespace

int main(int argc, char **argv) {
  if (!start()) {
    fprintf(stderr, "the program did not start\n");
    return 1;
  }
  benchmark::RegisterBenchmark("rubber/step", rubber_step)
      ->Arg(100)
      ->Arg(100000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("move/reshape", move_reshape)
      ->Arg(100)
      ->Arg(100000)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
