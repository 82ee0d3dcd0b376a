// Cost of one key in the text editor as the text before the caret grows:
// typing at the end of a 30,000-character paragraph against a 100-character
// one, and into the last of 900 paragraphs against the last of 3.  Each
// iteration types a letter and takes it back with Backspace (two keys,
// through tx_event as a program passes them, with the repaints they cause),
// so the text keeps its size.  The table at the end gives each long case
// against its short one: a per-key cost that does not grow with the text
// before the caret shows as a ratio near 1.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <string>

#include "bench/scene/ratio_reporter.h"
#include "toolkit/core/internal.h"

namespace {

int16_t ok(void) { return 1; }
void to_editor(WINDOW w, EVENT *ev) { tx_event(w, ev); }
int16_t keys(int16_t, int16_t, QAR_MPARAM *, QAR_MPARAM *) { return 0; }
void *heap_alloc(uint16_t n) { return malloc(n ? n : 1); }
void *heap_realloc(void *p, uint16_t n) { return realloc(p, n ? n : 1); }
void heap_free(void *p) { free(p); }
uint16_t heap_size(void *) { return 0; }

APPL_RECORD appl;
CALLBACK_TABLE table;
WINDOW win;

bool start(void) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  appl.appl_name = "Bench";
  appl.std_win_type = WT_TASK;
  table.appl = &appl;
  table.appl_init = ok;
  table.appl_setup_init = ok;
  table.appl_cleanup = ok;
  table.key_hook = keys;
  table.main_event = to_editor;
  table.qar_malloc = heap_alloc;
  table.qar_realloc = heap_realloc;
  table.qar_free = heap_free;
  table.qar_msize = heap_size;
  VERSION_RECORD v = qar_own_version;
  if (qar_boot(&table, "", &v) != 1) return false;
  RECT r;
  set_rect(&r, 0, 0, 800, 600);
  win = new_window(&r, "Bench", WT_DOCUMENT, 0, 0, 0, 0);
  if (!win) return false;
  set_front_window(win);
  process_events();
  return true;
}

// Words of varying length, as prose wraps.
std::string prose(size_t n) {
  static const char *const words[] = {"the", "quick", "brown",  "editor",  "wraps",   "lines",
                                      "at",  "its",   "margin", "without", "growing", "cost"};
  std::string s;
  for (size_t i = 0; s.size() < n; i++) {
    if (!s.empty()) s += ' ';
    s += words[i % 12];
  }
  s.resize(n);
  return s;
}

void press(int16_t ch) {
  EVENT ev{};
  ev.type = E_CHAR;
  ev.u.key.ch = ch;
  tx_event(nullptr, &ev);
  process_events();
}

// An editor filling the window with the given paragraphs, the caret at the
// very end.
TXEDIT editor_with(int pars, size_t chars_each) {
  RECT r;
  set_rect(&r, 0, 0, 800, 600);
  TXEDIT tx = tx_create(win, &r, TXA_WRAP | TXA_AUTO_V | TXA_BORDER, &_NORMAL_FONT, 0, 0);
  tx_suspend(tx);
  std::string text = prose(chars_each);
  for (int k = 0; k < pars; k++) tx_add_par(tx, (uint16_t)k, text.c_str());
  tx_resume(tx);
  tx_set_sel(tx, 9999, 0, 0, 9999, 0, 0);
  process_events();
  return tx;
}

void typing(benchmark::State &st, int pars, size_t chars_each) {
  TXEDIT tx = editor_with(pars, chars_each);
  for (auto _ : st) {
    press('e');
    press(8);
  }
  st.SetItemsProcessed(st.iterations() * 2);
  st.counters["lines"] = tx_get_num_lines(tx);
  tx_destroy(tx);
  process_events();
}

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (!start()) return 1;
  benchmark::RegisterBenchmark("long/one_paragraph", typing, 1, 30000);
  benchmark::RegisterBenchmark("short/one_paragraph", typing, 1, 100);
  benchmark::RegisterBenchmark("long/many_paragraphs", typing, 900, 33);
  benchmark::RegisterBenchmark("short/many_paragraphs", typing, 3, 33);
  RatioReporter reporter("long", "short");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
