// Tests of the dialog verbs on a dialog-like window: a top-level frame
// without a client whose window id is its template id, with items by id.
#include <gmock/gmock.h>

#include "platform/pmdlg.h"
#include "runner_fixture.h"
#include "support/row_name.h"

namespace {

class RunnerDialog : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    ULONG fcf = FCF_TITLEBAR | FCF_DLGBORDER;
    // The id 889 is the number the dialog steps compare. The frame is created without WS_VISIBLE
    // and shown only at the end of SetUp, when its items exist. The runner's frame is its owner,
    // but its parent is the desktop, which makes it a top-level window.
    dialog = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Options", 0, 60, 60, 200, 120, frame,
                             HWND_TOP, 889, &fcf, nullptr);
    ASSERT_NE(dialog, 0u);
    label = WinCreateWindow(dialog, WC_STATIC, "Label", WS_VISIBLE, 10, 10, 80, 20, dialog,
                            HWND_TOP, 3, nullptr, nullptr);
    ASSERT_NE(label, 0u);
    list = WinCreateWindow(dialog, WC_LISTBOX, "", WS_VISIBLE, 100, 10, 80, 60, dialog, HWND_TOP, 4,
                           nullptr, nullptr);
    ASSERT_NE(list, 0u);
    // LIT_END appends, so "alpha" is entry 0 and "[beta]" entry 1.
    for (const char *line : {"alpha", "[beta]"})
      WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(line));
    // The zeros are ignored, since neither SWP_MOVE nor SWP_SIZE is given. SWP_ACTIVATE makes the
    // dialog the active window, which the step in the menu_of_a_dialog row relies on.
    WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  }
  void TearDown() override {
    // Goes before the owner frame, which the base class destroys. The label and the list are
    // children and go with the dialog.
    if (dialog) WinDestroyWindow(dialog);
    RunnerTest::TearDown();
  }
  HWND dialog = 0, label = 0, list = 0;
};

// With an id, expect-no-dialog objects to that dialog alone: 888 passes although 889 is in front.
TEST_F(RunnerDialog, TheDialogInFrontIsFound) {
  EXPECT_TRUE(
      Run("expect-dialog 889\nexpect-no-dialog 888\nexpect-item 3 text \"Label\" "
          "enabled\n"))
      << Message();
}

TEST_F(RunnerDialog, ListEntriesAreChecked) {
  EXPECT_TRUE(Run("expect-item 4 entries 2 entry 1 \"[beta]\"\nexpect-item 4 entry 0 alpha\n"))
      << Message();
}

TEST_F(RunnerDialog, ClosedDialogIsGone) {
  WinDestroyWindow(dialog);
  // Keeps TearDown from destroying the same handle a second time.
  dialog = 0;
  EXPECT_TRUE(Run("expect-no-dialog\n")) << Message();
}

struct DialogCase {
  const char *name;
  const char *scenario;
  const char *message;
};

// Rows differ in what they report as found. Entry 2 of a list with 2 entries is just past the last
// index, 1, so the message gives the count instead of a text. Asking the label for 0 entries fails
// as well: an item that is no list box is not treated as an empty one. An entry must match with
// its brackets and all, and the menu verb looks at the active window, here the dialog.
const DialogCase kDialogCases[] = {
    {"other_dialog", "expect-dialog 888",
     "scenario (text):1: step 'expect-dialog 888': expected dialog 888 in front, found dialog "
     "889"},
    {"any_dialog", "expect-no-dialog",
     "scenario (text):1: step 'expect-no-dialog': expected no dialog, found dialog 889"},
    {"this_dialog", "expect-no-dialog 889",
     "scenario (text):1: step 'expect-no-dialog 889': expected no dialog 889, found dialog 889"},
    {"missing_item", "dialog press 7",
     "scenario (text):1: step 'dialog press 7': expected item 7 in dialog 889, found none"},
    {"item_text", "expect-item 3 text \"Other\"",
     "scenario (text):1: step 'expect-item 3 text \"Other\"': expected item 3 with text 'Other', "
     "found 'Label'"},
    {"item_state", "expect-item 3 disabled",
     "scenario (text):1: step 'expect-item 3 disabled': expected item 3 disabled, found enabled"},
    {"entry_count", "expect-item 4 entries 3",
     "scenario (text):1: step 'expect-item 4 entries 3': expected item 4 with 3 entries, found 2 "
     "entries"},
    {"entry_text", "expect-item 4 entry 0 \"beta\"",
     "scenario (text):1: step 'expect-item 4 entry 0 \"beta\"': expected item 4 with entry 0 "
     "'beta', found 'alpha'"},
    {"entry_past_the_end", "expect-item 4 entry 2 \"x\"",
     "scenario (text):1: step 'expect-item 4 entry 2 \"x\"': expected item 4 with entry 2 'x', "
     "found 2 entries"},
    {"entries_of_no_list", "expect-item 3 entries 0",
     "scenario (text):1: step 'expect-item 3 entries 0': expected item 3 that is a list box, found "
     "another kind of item"},
    {"menu_of_a_dialog", "menu 5",
     "scenario (text):1: step 'menu 5': expected a window with a menu, found the active window "
     "'Options' without a menu"},
};

// RunnerDialog already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class RunnerDialogCases : public RunnerDialog, public testing::WithParamInterface<DialogCase> {};

void PrintTo(const DialogCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerDialogCases, FailWithThePreciseMessage) {
  // SetUp runs anew for each row, so no case sees a dialog changed by another.
  EXPECT_FALSE(Run(GetParam().scenario));
  EXPECT_EQ(Message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, RunnerDialogCases, testing::ValuesIn(kDialogCases), RowName());

}  // namespace
