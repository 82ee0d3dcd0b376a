// Window pointers: the id map, the cache of pointer resources, the wait
// cursor that lasts one event, and the pointer obscure_cursor hides.
#include <gtest/gtest.h>

#include <vector>

#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "support/row_name.h"
#include "toolkit/windows/internal.h"

namespace {

// A 2 x 2 pointer in the compiled layout, hot spot (0, 0).
const BYTE kPointer[] = {2, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0x50, 0x50};

// The test program's resources with pointer 12 added or not.
std::vector<PMRESOURCE> saved;
PMRESOURCE with_pointer[8];

void save_resources(void) {
  if (!saved.empty()) return;
  const struct {
    USHORT type, id;
  } known[] = {{RT_STRING, 9011}, {RT_MENU, 9001}, {RT_ACCELTABLE, 9001}, {RT_ICON, 9001}};
  for (const auto &k : known) {
    const BYTE *data = nullptr;
    ULONG size = 0;
    if (DosGetResource(0, k.type, k.id, &data, &size)) saved.push_back({k.type, k.id, size, data});
  }
}

void use_resources(bool pointer12) {
  save_resources();
  size_t n = 0;
  for (const PMRESOURCE &r : saved) with_pointer[n++] = r;
  if (pointer12) with_pointer[n++] = PMRESOURCE{RT_POINTER, 12, sizeof kPointer, kPointer};
  PmResRegister(0, with_pointer, (ULONG)n);
}

class WindowPointer : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
    spine_reset_program();
    use_resources(true);
    spine_start();
  }
  void TearDown() override {
    prog.on_event = nullptr;
    use_resources(false);
  }
  WINDOW doc(const char *title) {
    RECT r{40, 10, 140, 210};
    WINDOW w = new_window(&r, title, WT_DOCUMENT, 1, 0, 0, 1);
    spine_pump();
    return w;
  }
  // The pointer a mouse move over w puts up.
  HPOINTER pointer_over(WINDOW w) {
    WinPostMsg(spine_client(w), WM_MOUSEMOVE, MPFROM2SHORT(5, 5), 0);
    spine_pump();
    return WinQueryPointer(HWND_DESKTOP);
  }
};

HPOINTER sys(SHORT id) { return WinQuerySysPointer(HWND_DESKTOP, id, FALSE); }

TEST_F(WindowPointer, IdsMapToSystemPointers) {
  WINDOW a = doc("A");
  const struct {
    int16_t id;
    SHORT sptr;
  } cases[] = {{1, SPTR_TEXT}, {4, SPTR_WAIT}, {0, SPTR_ARROW}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.id);
    set_cursor(a, c.id);
    EXPECT_EQ(get_cursor(a), c.id);
    EXPECT_EQ(pointer_over(a), sys(c.sptr));
  }
}

// Pointer resource 12 is loaded once: a second window gets the same
// pointer even after the resource is gone.
TEST_F(WindowPointer, PointerResourceIsLoadedOnceAndReused) {
  WINDOW a = doc("A"), b = doc("B");
  set_cursor(a, 12);
  HPOINTER first = pointer_over(a);
  EXPECT_NE(first, sys(SPTR_ARROW));
  use_resources(false);
  set_cursor(b, 12);
  EXPECT_EQ(get_cursor(b), 12);
  EXPECT_EQ(pointer_over(b), first);
}

TEST_F(WindowPointer, WaitCursorLastsUntilTheEventReturns) {
  // The task window holds no drawing here, so its record is given the
  // I-beam directly, to tell it from the arrow.
  qar_task_win->pointer = sys(SPTR_TEXT);
  HPOINTER during = 0;
  prog.on_event = [&](WINDOW, EVENT *ev) {
    if (ev->type != E_COMMAND) return;
    wait_cursor();
    during = WinQueryPointer(HWND_DESKTOP);
  };
  WinPostMsg(spine_client(qar_task_win), WM_COMMAND, MPFROMSHORT(300),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  spine_pump();
  EXPECT_EQ(during, sys(SPTR_WAIT));
  EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), sys(SPTR_TEXT));
}

TEST_F(WindowPointer, ObscuredPointerReturnsWithTheNextMove) {
  WINDOW a = doc("A");
  obscure_cursor();
  EXPECT_TRUE(WinIsPointerHidden(HWND_DESKTOP));
  obscure_cursor();  // already hidden: nothing more to undo
  pointer_over(a);
  EXPECT_FALSE(WinIsPointerHidden(HWND_DESKTOP));
}

struct FaultCase {
  const char *name;
  bool close_first;
  int16_t id;
  const char *error;
};
const FaultCase fault_cases[] = {
    {"closed_window", true, 0, "Internal QAR Error: 41065-"},
    {"no_such_pointer", false, 13, "Internal QAR Error: 41066-"},
};
void set_cursor_fault(const FaultCase &c) {
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  spine_reset_program();
  spine_start();
  RECT r{40, 10, 140, 210};
  WINDOW w = new_window(&r, "A", WT_DOCUMENT, 1, 0, 0, 1);
  if (c.close_first) {
    close_window(w);
    spine_pump();
  }
  set_cursor(w, c.id);
}
class WindowPointerFaults : public ::testing::TestWithParam<FaultCase> {};
TEST_P(WindowPointerFaults, EndTheProgram) {
  const FaultCase &c = GetParam();
  EXPECT_EXIT(set_cursor_fault(c), ::testing::ExitedWithCode(1), c.error);
}
INSTANTIATE_TEST_SUITE_P(Calls, WindowPointerFaults, ::testing::ValuesIn(fault_cases), RowName());

}  // namespace
