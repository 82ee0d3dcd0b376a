// The dialog engine: the handler protocol (0, control ids, 9003), closing
// on a zero answer, echo suppression, the windows a modal dialog disables,
// modeless dialogs, failures and nesting limits.
#include <gmock/gmock.h>

#include <string.h>

#include "dlg_fixture.h"
#include "platform/pmauto.h"
#include "platform/pmdlg.h"
#include "support/row_name.h"
#include "toolkit/core/internal.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// Drives the dialog engine through recording_handler, whose replies a test chooses by setting
// answer and whose calls it inspects afterwards. A modal new_dialog does not return until the
// dialog closes, so RunWith opens it from a menu command while a script presses its items;
// modeless dialogs return at once and are worked directly. The faults at the end stop the program
// and therefore run in child processes.
class DlgEngine : public DlgTest {};

TEST_F(DlgEngine, ZeroForInitClosesBeforeTheDialogIsShown) {
  // Starts as true so that the final check fails if the handler is not called at all.
  bool shown_at_init = true;
  answer = [&](int16_t id, DLG_EVENT *ev) -> int16_t {
    shown_at_init = WinIsWindowVisible(spine_frame(ev->dlg_win)) != 0;
    return 0;
  };
  // The result is 1 even though the dialog closes during its first call: it reports that the
  // dialog was run, not which item ended it.
  EXPECT_EQ(new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0), 1);
  EXPECT_THAT(call_ids(), ElementsAre(0));
  EXPECT_FALSE(shown_at_init);
  EXPECT_TRUE(PmAutoRunText("expect-no-dialog\nend\n")) << Message();
}

TEST_F(DlgEngine, CheckBoxKeepsTheDialogOpenAndOkClosesIt) {
  int16_t result = -1;
  // Zero is returned for item 1 alone, so pressing 4 must leave the dialog up and pressing 1 must
  // end it.
  answer = [](int16_t id, DLG_EVENT *) -> int16_t { return id == 1 ? 0 : 1; };
  ASSERT_TRUE(RunWith([&] { result = new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0); },
                      "expect-dialog 889\n"
                      "dialog press 4\n"
                      "expect-dialog 889\n"
                      "expect-item 4 checked\n"
                      "expect-item 5 unchecked\n"
                      "dialog press 1\n"
                      "expect-no-dialog\n"))
      << Message();
  EXPECT_EQ(result, 1);
  std::vector<int16_t> ids = call_ids();
  ASSERT_GE(ids.size(), 3u);
  EXPECT_EQ(ids.front(), 0);
  EXPECT_EQ(ids.back(), 1);
  // The presence of 4 is checked, not its position, so further calls between the first and last
  // are allowed.
  EXPECT_THAT(ids, Contains(4));
}

TEST_F(DlgEngine, HandlerSeesTheDialogTypeWindowAndValue) {
  int16_t type = 0;
  int32_t data = 0;
  answer = [&](int16_t id, DLG_EVENT *ev) -> int16_t {
    type = ev->dlg_type;
    data = get_app_data(ev->dlg_win);
    EXPECT_EQ(get_dlg_type(ev->dlg_win), WT_MODAL);
    return 0;
  };
  // The value needs more than 16 bits, so a loss of its upper half on the way to get_app_data
  // would show.
  EXPECT_EQ(new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0x12345678), 1);
  EXPECT_EQ(type, WT_MODAL);
  EXPECT_EQ(data, 0x12345678);
}

TEST_F(DlgEngine, ItemCallsSetChecksAndRadioGroups) {
  char text[255];
  // The item calls name no dialog; they act on the one whose handler is running, so they have to
  // be made from inside the answer.
  answer = [&](int16_t id, DLG_EVENT *) -> int16_t {
    if (id != 0) return id == 2 ? 0 : 1;
    // Item 5 is switched on first, so finding it unchecked later proves that the radio call
    // cleared it.
    check_box(5, 1);
    check_radio_button(4, 4, 5);  // 4 on, 5 off
    // Filling the buffer with non-zero bytes shows that get_item_text writes the terminating NUL
    // itself.
    memset(text, 'z', sizeof text);
    get_item_text(1, text);
    return 1;
  };
  ASSERT_TRUE(RunWith([] { new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0); },
                      "expect-item 4 checked\nexpect-item 5 unchecked\ndialog press 2\n"))
      << Message();
  EXPECT_STREQ(text, "OK");
}

TEST_F(DlgEngine, OwnTextChangeIsNoEventButTypedTextIs) {
  char empty[255], typed[255];
  size_t calls_after_init = 0;
  answer = [&](int16_t id, DLG_EVENT *) -> int16_t {
    if (id == 0) {
      memset(empty, 'z', sizeof empty);
      get_item_text(11, empty);
      set_item_text(11, "abc");
      set_item_text(11, "abc");  // the same again raises nothing
      // Taken while the first call is still running. That call is already recorded, so the count
      // is 1 unless set_item_text caused another.
      calls_after_init = calls.size();
    }
    if (id == 2) {
      get_item_text(11, typed);
      return 0;
    }
    return 1;
  };
  ASSERT_TRUE(RunWith([] { new_dialog(WT_MODAL, T_LIST, recording_handler, 0); },
                      "expect-item 11 text \"abc\"\n"
                      "dialog fill 11 \"xy\"\n"
                      "dialog press 2\n"))
      << Message();
  EXPECT_STREQ(empty, "");
  EXPECT_STREQ(typed, "xy");
  EXPECT_EQ(calls_after_init, 1u) << "the handler heard of its own change";
  bool text_change = false;
  // The item id alone is not enough to recognise a text change, so value1 must also be 0.
  for (const HandlerCall &c : calls) text_change |= c.id == 11 && c.value1 == 0;
  EXPECT_TRUE(text_change);
}

TEST_F(DlgEngine, ModalDialogDisablesExactlyTheEnabledWindows) {
  WINDOW a = new_window(nullptr, "A", WT_DOCUMENT, 1, 0, 0, 1);
  WINDOW b = new_window(nullptr, "B", WT_DOCUMENT, 1, 0, 0, 1);
  WINDOW off = new_window(nullptr, "Off", WT_DOCUMENT, 1, 0, 0, 1);
  ASSERT_TRUE(a && b && off);
  // This window is disabled before the dialog opens, so closing the dialog must not enable it: the
  // engine has to restore the earlier state, not switch every window on.
  enable_window(off, 0);
  spine_pump();
  std::vector<bool> during;
  answer = [&](int16_t id, DLG_EVENT *) -> int16_t {
    // Sampled in the first handler call, which shows that the other windows are already disabled
    // by then.
    if (id == 0)
      for (WINDOW w : {a, b, off}) during.push_back(WinIsWindowEnabled(spine_frame(w)) != 0);
    return id == 2 ? 0 : 1;
  };
  // The dialog opens from the task window's menu: its owner is the task frame.
  WinSetFocus(HWND_DESKTOP, spine_client(a));
  ASSERT_TRUE(RunWith([] { new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0); },
                      "expect-dialog 889\ndialog press 2\nexpect-no-dialog\n"))
      << Message();
  EXPECT_THAT(during, ElementsAre(false, false, false));
  EXPECT_TRUE(WinIsWindowEnabled(spine_frame(a)));
  EXPECT_TRUE(WinIsWindowEnabled(spine_frame(b)));
  EXPECT_FALSE(WinIsWindowEnabled(spine_frame(off)));
}

TEST_F(DlgEngine, SystemMenuCloseCallsTheHandlerWith9003AndCloses) {
  int16_t result = -1;
  // No answer is set, so the handler replies 1 to everything. The dialog closes all the same: a
  // close request does not depend on the reply.
  ASSERT_TRUE(RunWith([&] { result = new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0); },
                      "expect-dialog 889\nclose \"Line Ends\"\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(call_ids().back(), DLG_ID_CLOSE);
}

TEST_F(DlgEngine, EscapeIsACloseRequest) {
  ASSERT_TRUE(RunWith([] { new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0); },
                      "expect-dialog 889\nkey esc\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(call_ids().back(), DLG_ID_CLOSE);
}

TEST_F(DlgEngine, ModelessDialogStaysOpenUntilClosed) {
  WINDOW dlg = nullptr;
  // new_dialog returns just success or failure, so the window has to be picked up from the event.
  answer = [&](int16_t id, DLG_EVENT *ev) -> int16_t {
    dlg = ev->dlg_win;
    return 1;
  };
  ASSERT_EQ(new_dialog(WT_MODELESS, T_LINE_ENDS, recording_handler, 7), 1);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(get_dlg_type(dlg), WT_MODELESS);
  EXPECT_TRUE(PmAutoRunText("expect-dialog 889\nend\n")) << Message();
  // dlg_callback reaches the handler as an item would; a zero answer closes.
  answer = [](int16_t id, DLG_EVENT *) -> int16_t { return id == 77 ? 5 : 1; };
  // A non-zero reply comes back to the caller unchanged and leaves the dialog open.
  EXPECT_EQ(dlg_callback(dlg, 77), 5);
  // Closing from the program tells the handler too, and its reply of 1 does not keep the dialog.
  close_window(dlg);
  EXPECT_EQ(call_ids().back(), DLG_ID_CLOSE);
  EXPECT_TRUE(PmAutoRunText("expect-no-dialog\nend\n")) << Message();
  EXPECT_EQ(get_dlg_type(dlg), WT_TASK) << "the record is gone";
}

TEST_F(DlgEngine, DisabledModelessDialogWorksAgainOnceEnabled) {
  WINDOW dlg = nullptr;
  answer = [&](int16_t id, DLG_EVENT *ev) -> int16_t {
    dlg = ev->dlg_win;
    return 1;
  };
  ASSERT_EQ(new_dialog(WT_MODELESS, T_LINE_ENDS, recording_handler, 0), 1);
  enable_window(dlg, 0);
  EXPECT_FALSE(WinIsWindowEnabled(spine_frame(dlg)));
  // While disabled it still answers the engine through the kept procedure.
  EXPECT_EQ(dlg_callback(dlg, 77), 1);
  enable_window(dlg, 1);
  EXPECT_TRUE(WinIsWindowEnabled(spine_frame(dlg)));
  // Forgets the earlier calls, so the 4 found below must come from the press made after enabling.
  calls.clear();
  ASSERT_TRUE(PmAutoRunText("dialog press 4\nexpect-item 4 checked\nend\n")) << Message();
  EXPECT_THAT(call_ids(), Contains(4));
  close_window(dlg);
}

TEST_F(DlgEngine, ZeroAnswerOfDlgCallbackClosesAModelessDialog) {
  WINDOW dlg = nullptr;
  answer = [&](int16_t id, DLG_EVENT *ev) -> int16_t {
    dlg = ev->dlg_win;
    // Item 0 must be answered with non-zero here, or the dialog would close before dlg_callback
    // could reach it.
    return id == 0 ? 1 : 0;
  };
  ASSERT_EQ(new_dialog(WT_MODELESS, T_LINE_ENDS, recording_handler, 0), 1);
  EXPECT_EQ(dlg_callback(dlg, 4), 0);
  EXPECT_TRUE(PmAutoRunText("expect-no-dialog\nend\n")) << Message();
}

TEST_F(DlgEngine, MissingTemplateFailsWithCode2) {
  for (int16_t type : {WT_MODAL, WT_MODELESS}) {
    // Cleared for each type, so the modeless pass cannot succeed on the error number left by the
    // modal one.
    _QARERRNO = 0;
    EXPECT_EQ(new_dialog(type, T_MISSING, recording_handler, 0), 0) << type;
    EXPECT_EQ(_QARERRNO, QERR_RESOURCE) << type;
  }
  // The template is looked up before the handler gets its first call, so a failed open leaves no
  // trace there.
  EXPECT_TRUE(calls.empty());
  // The engine is left clean: a real dialog still runs.
  answer = [](int16_t, DLG_EVENT *) -> int16_t { return 0; };
  EXPECT_EQ(new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0), 1);
}

// ---- Internal errors --------------------------------------------------------------

WINDOW nest_dlg = nullptr;
// Id 50 calls back into the same dialog without a stopping condition; the engine's nesting check
// is what ends the recursion. Other ids answer 1, which keeps the dialog open, and nest_dlg lets
// the death case address it.
int16_t nesting_handler(int16_t id, DLG_EVENT *ev) {
  nest_dlg = ev->dlg_win;
  if (id == 50) dlg_callback(ev->dlg_win, 50);  // again, from inside itself
  return 1;
}

// A row holds a plain function pointer, which the lambdas in the table convert to because they
// capture nothing. The number is the part of the message between the fixed prefix and the dash.
struct DeathCase {
  const char *name;
  void (*run)(void);
  const char *number;
};

const DeathCase kDeathCases[] = {
    {"handler_nesting_beyond_ten",
     [] {
       new_dialog(WT_MODELESS, T_LINE_ENDS, nesting_handler, 0);
       dlg_callback(nest_dlg, 50);
     },
     "34517"},
    {"dlg_callback_on_a_document",
     [] { dlg_callback(new_window(nullptr, "Doc", WT_DOCUMENT, 1, 0, 0, 1), 1); }, "34501"},
    {"check_box_without_dialog", [] { check_box(4, 1); }, "34508"},
    {"radio_without_dialog", [] { check_radio_button(4, 4, 5); }, "34509"},
    {"get_item_text_without_dialog",
     [] {
       char buf[255];
       get_item_text(4, buf);
     },
     "34510"},
    {"set_item_text_without_dialog", [] { set_item_text(4, "x"); }, "34511"},
    {"select_item_text_without_dialog", [] { select_item_text(4, 0); }, "34512"},
    {"enable_item_without_dialog", [] { enable_item(4, 0); }, "34513"},
    {"lbox_count_all_without_dialog", [] { lbox_count_all(10); }, "37501"},
    {"lbox_clear_without_dialog", [] { lbox_clear(10); }, "37512"},
    {"lbox_add_of_nothing", [] { lbox_add(10, -1, nullptr); }, "37515"},
};

// Without this, GoogleTest would print the row as raw bytes.
void PrintTo(const DeathCase &c, std::ostream *os) { *os << c.name; }

// Does not derive from DlgTest, whose SetUp would start the toolkit in the parent; here the start
// belongs to the statement that dies.
class DlgDeath : public ::testing::TestWithParam<DeathCase> {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
  }
};

TEST_P(DlgDeath, EndsWithTheInternalError) {
  const DeathCase &c = GetParam();
  // The statement runs in a child process, which must exit with code 1 and write the message to
  // standard error, for example "Internal QAR Error: 34508-". A call that simply returns fails the
  // test.
  EXPECT_EXIT(
      {
        dlg_start();
        c.run();
      },
      ::testing::ExitedWithCode(1), std::string("Internal QAR Error: ") + c.number + "-");
}

INSTANTIATE_TEST_SUITE_P(Faults, DlgDeath, ::testing::ValuesIn(kDeathCases), RowName());

}  // namespace
