// The recording program behind the toolkit tests.
#include "spine_fixture.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/internal/wm_auto.h"
#include "support/pump.h"
#include "toolkit/core/internal.h"
#include "toolkit/windows/internal.h"

// Acts as an application for the toolkit: it fills a callback table with functions that count
// calls and record events, and offers helpers that start the toolkit, pump messages and answer
// message boxes. The state is kept in the global prog. spine_use_callbacks rebuilds its table and
// copies it into qar_cb for tests that need no start-up, while spine_start boots the toolkit from
// it. An environment registered with googletest takes the window system down and removes the
// temporary directories once the tests have run.
SpineProgram prog;

// A test sets init_result beforehand to choose what start-up gets back from this callback.
static int16_t cb_appl_init(void) {
  prog.init_calls++;
  return prog.init_result;
}
static int16_t cb_setup(void) {
  prog.setup_calls++;
  return 1;
}
static int16_t cb_cleanup(void) {
  prog.cleanup_calls++;
  fprintf(stderr, "appl_cleanup called\n");
  // A file too, for tests whose child process writes other output.
  if (FILE *f = fopen("appl_cleanup.called", "w")) fclose(f);
  return 1;
}
static int16_t cb_help(void) {
  prog.help_calls++;
  return 1;
}
// The low 16 bits of mp2 replace those of mp1 and the upper bits stay: 0x00120000 with 0x41 in mp2
// becomes 0x00120041.
static int16_t cb_key_hook(int16_t, int16_t, QAR_MPARAM *mp1, QAR_MPARAM *mp2) {
  if (!prog.accept_keys) return 0;
  *mp1 = (*mp1 & ~(QAR_MPARAM)0xFFFF) | (*mp2 & 0xFFFF);
  return 1;
}
static void cb_main_event(WINDOW win, EVENT *ev) {
  // The event is copied before on_event runs, so the record keeps what was delivered even if the
  // handler changes it.
  prog.events.push_back(RecordedEvent{win, *ev, qar_print_running()});
  if (prog.on_event) prog.on_event(win, ev);
}
static int16_t cb_print_gateway(PRINT_FCN fn, int16_t a, int16_t b) { return fn(a, b); }
// malloc(0) may return null, which a caller would take for a lack of memory, so at least one byte
// is requested.
static void *cb_malloc(uint16_t size) { return malloc(size ? size : 1); }
// Size 0 could free the block, so it becomes 1 here too.
static void *cb_realloc(void *p, uint16_t size) { return realloc(p, size ? size : 1); }
static void cb_free(void *p) { free(p); }
// The usable size is capped at 65535; a plain cast would turn 65536 into 0.
static uint16_t cb_msize(void *p) {
  size_t n = malloc_usable_size(p);
  return n > 0xFFFF ? 0xFFFF : (uint16_t)n;
}

// The counters, init_result, on_event and accept_keys are left as they are, so a change to one of
// them carries over to later tests in the same process.
void spine_reset_program(void) {
  prog.appl = APPL_RECORD{};
  prog.appl.appl_name = "App";
  prog.table = CALLBACK_TABLE{};
  prog.table.appl = &prog.appl;
  prog.table.appl_init = cb_appl_init;
  prog.table.appl_setup_init = cb_setup;
  prog.table.appl_cleanup = cb_cleanup;
  prog.table.key_hook = cb_key_hook;
  prog.table.main_event = cb_main_event;
  prog.table.help = cb_help;
  prog.table.qar_malloc = cb_malloc;
  prog.table.qar_realloc = cb_realloc;
  prog.table.qar_free = cb_free;
  prog.table.qar_msize = cb_msize;
  prog.table.print_fcn_gateway = cb_print_gateway;
  prog.events.clear();
}

void spine_use_callbacks(void) {
  spine_reset_program();
  qar_cb = prog.table;
}

void spine_start(int16_t std_win_type, int16_t vscroll, int16_t hscroll) {
  // A table that is already filled is kept, so a test can reset the program and adjust callbacks
  // before it starts the toolkit.
  if (!prog.table.appl) spine_reset_program();
  prog.appl.std_win_type = std_win_type;
  prog.appl.std_win_size = 1;
  prog.appl.std_win_close = 1;
  prog.appl.std_win_vscroll = vscroll;
  prog.appl.std_win_hscroll = hscroll;
  VERSION_RECORD v = qar_own_version;
  if (qar_boot(&prog.table, "", &v) != 1) {
    fprintf(stderr, "toolkit start-up failed\n");
    abort();
  }
  spine_pump();
}

void spine_pump(void) { qar_test_pump(); }

std::vector<RecordedEvent> spine_events(int16_t type) {
  std::vector<RecordedEvent> out;
  for (const RecordedEvent &r : prog.events)
    if (r.ev.type == type) out.push_back(r);
  return out;
}

static unsigned box_answer = MBID_OK;
static USHORT box_hook(const char *text, const char *caption, USHORT style) {
  fprintf(stderr, "BOX %s: %s\n", caption ? caption : "", text ? text : "");
  fflush(stderr);
  return (USHORT)box_answer;
}

void spine_answer_boxes(unsigned answer) {
  box_answer = answer;
  PmSetMsgBoxHook(box_hook);
}

// The folders made here are removed when the test program ends normally.
static std::vector<std::string> temp_dirs;

void spine_temp_cwd(void) {
  // mkdtemp writes the chosen name into its argument, so this has to be a writable array;
  // afterwards it holds the path to remove.
  char tmpl[] = "/tmp/qar_spine_XXXXXX";
  if (!mkdtemp(tmpl) || chdir(tmpl) != 0) abort();
  temp_dirs.push_back(tmpl);
}

bool spine_has_class(const char *cls) { return WinQueryClassProc(qar_ev.hab, cls) != nullptr; }

// After every test the window system is taken down, so that whatever the
// test left open is destroyed (and its toolkit records freed) before the
// process ends.
namespace {
class SpineEnvironment : public ::testing::Environment {
 public:
  void TearDown() override {
    // Cleared first because destroying windows can deliver events, and the handler may refer to
    // locals of a finished test.
    prog.on_event = nullptr;
    if (!temp_dirs.empty() && chdir("/") == 0) {
      std::error_code ignored;
      for (const std::string &dir : temp_dirs) std::filesystem::remove_all(dir, ignored);
      temp_dirs.clear();
    }
    if (!qar_ev.hab) return;
    // The message queue is destroyed while its anchor block still exists; WinTerminate ends that
    // block.
    WinDestroyMsgQueue(qar_ev.hmq);
    WinTerminate(qar_ev.hab);
    qar_ev.hab = 0;
  }
};
::testing::Environment *const spine_environment =
    ::testing::AddGlobalTestEnvironment(new SpineEnvironment);
}  // namespace

uint32_t spine_frame(WINDOW w) { return w->frame; }
uint32_t spine_client(WINDOW w) { return w->hwnd; }
