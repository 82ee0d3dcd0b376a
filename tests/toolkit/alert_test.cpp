// The standard alerts (ask, error, note), the text prompt, the about box
// and resource strings, each worked through its dialog as a user would.
#include <gmock/gmock.h>

#include <string.h>

#include <string>
#include <vector>

#include "dlg_fixture.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmauto.h"
#include "platform/pmdlg.h"
#include "support/row_name.h"

using ::testing::ElementsAre;

namespace {

// Each entry is one message box in the form "caption: text". The list outlives a test, so
// AlertTest::SetUp clears it, and the start-up test, which has no fixture, clears it itself.
std::vector<std::string> boxes;
// Stands in for the user at a message box: it notes the box and answers OK. A null caption or text
// is recorded as an empty string, because building a std::string from a null pointer is undefined.
USHORT record_box(const char *text, const char *caption, USHORT style) {
  boxes.push_back(std::string(caption ? caption : "") + ": " + (text ? text : ""));
  return MBID_OK;
}

class AlertTest : public DlgTest {
 protected:
  // The base set-up runs first, so the hook installed here is the one in force when the test body
  // starts.
  void SetUp() override {
    DlgTest::SetUp();
    boxes.clear();
    PmSetMsgBoxHook(record_box);
  }
};

// ---- ask ---------------------------------------------------------------------------

struct AskCase {
  // Becomes part of the test's name through RowName, so it must be unique and hold only letters,
  // digits and underscores.
  const char *name;
  // The labels as handed to ask; b3 is null for a question with two buttons.
  const char *b1, *b2, *b3;
  const char *shown;  // scenario checks of the button texts
  const char *action;
  // The position of the chosen label among b1, b2 and b3, counted from 0, and not the dialog's
  // item number: pressing item 4 answers 1, pressing item 2 answers 2.
  int16_t answer;
};

// The first label sits on item 1, the second on item 4 and the third on item 2. A label that
// already has a ~ or & is expected back unchanged, while "OK" becomes "~OK". "Cancel" stays plain
// in third place but gets a mnemonic as the first button.
const AskCase kAskCases[] = {
    {"save_top", "Save", "Discard", "Cancel",
     "expect-item 1 text \"~Save\"\nexpect-item 2 text \"Cancel\"\nexpect-item 4 text \"~Discard\"",
     "dialog press 1", 0},
    {"discard_bottom", "Save", "Discard", "Cancel", "", "dialog press 4", 1},
    {"cancel_middle", "Save", "Discard", "Cancel", "", "dialog press 2", 2},
    {"enter_is_the_first", "Save", "Discard", "Cancel", "", "key enter", 0},
    {"escape_is_the_third", "Save", "Discard", "Cancel", "", "key esc", 2},
    {"system_menu_close_is_the_third", "Save", "Discard", "Cancel", "", "close \"Question\"", 2},
    {"cancel_on_top_gets_a_mnemonic", "Cancel", "Delete", nullptr,
     "expect-item 1 text \"~Cancel\"\nexpect-item 4 text \"~Delete\"", "dialog press 4", 1},
    {"own_mnemonics_kept", "~Yes", "&No", "OK",
     "expect-item 1 text \"~Yes\"\nexpect-item 4 text \"&No\"\nexpect-item 2 text \"~OK\"",
     "dialog press 1", 0},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AskCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const AskCase &c, std::ostream *os) { *os << c.name; }

class AskTest : public AlertTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskTest, ButtonsShowAndAnswer) {
  const AskCase &c = GetParam();
  // No row expects -1, so a result that was never assigned can't pass for an answer.
  int16_t result = -1;
  // The scenario is put together from the row: for discard_bottom it checks dialog 9051 and its
  // question, has an empty line for the empty shown, presses item 4 and expects the dialog gone.
  // The quotes around A are escaped twice, once for C++ and once for the scenario's own string.
  ASSERT_TRUE(RunWith([&] { result = ask(c.b1, c.b2, c.b3, "Save changes to \"%s\"?", "A"); },
                      std::string("expect-dialog 9051\n") +
                          "expect-item 5 text \"Save changes to \\\"A\\\"?\"\n" + c.shown + "\n" +
                          c.action + "\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(result, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, AskTest, ::testing::ValuesIn(kAskCases), RowName());

// ---- error and note --------------------------------------------------------------

TEST_F(AlertTest, ErrorAndNoteUseTheirDialogs) {
  int16_t e = 0, n = 0;
  ASSERT_TRUE(RunWith([&] { e = error("Disk %d is full.", 3); },
                      "expect-dialog 9052\nexpect-item 5 text \"Disk 3 is full.\"\n"
                      "expect-item 1 text \"OK\"\ndialog press 1\nexpect-no-dialog\n"))
      << Message();
  ASSERT_TRUE(RunWith([&] { n = note("%s", "Choose a shape."); },
                      "expect-dialog 9053\nexpect-item 5 text \"Choose a shape.\"\n"
                      "key enter\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(e, 1);
  EXPECT_EQ(n, 1);
  // Neither call may have gone through the message box hook; both texts belong in dialogs.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AlertTest, ErrorInsideADialogHandlerShowsAMessageBox) {
  // Returning 1 keeps the dialog open and 0 ends it. Item 4 therefore raises the error while
  // dialog 889 is still up, and the scenario finds that dialog again after the box is answered.
  answer = [](int16_t id, DLG_EVENT *) -> int16_t {
    if (id == 4) error("Bad value %d.", 7);
    return id == 1 ? 0 : 1;
  };
  ASSERT_TRUE(RunWith([] { new_dialog(WT_MODAL, T_LINE_ENDS, recording_handler, 0); },
                      "dialog press 4\nexpect-msgbox \"Bad value 7.\" caption \"App\" answer ok\n"
                      "expect-dialog 889\ndialog press 1\nexpect-no-dialog\n"))
      << Message();
}

// ---- get_str_response -------------------------------------------------------------

TEST_F(AlertTest, ResponseIsCutToTheBuffer) {
  // Eight bytes hold seven characters and the terminator, so the twelve typed letters come back as
  // "abcdefg".
  char buf[8] = "abc";
  char *result = nullptr;
  ASSERT_TRUE(RunWith([&] { result = get_str_response("Name?", buf, sizeof buf); },
                      "expect-dialog 9059\nexpect-item 4 text \"Name?\"\n"
                      "expect-item 5 text \"abc\"\n"
                      "dialog fill 5 \"abcdefghijkl\"\ndialog press 1\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(result, buf);
  EXPECT_STREQ(buf, "abcdefg");
}

TEST_F(AlertTest, DefaultAnswerIsSelectedSoTypingReplacesIt) {
  char buf[64] = "old";
  char *result = nullptr;
  // The scenario types without emptying the field first; if the default were not selected, "old"
  // would still be part of the answer.
  ASSERT_TRUE(RunWith([&] { result = get_str_response("Name?", buf, sizeof buf); },
                      "type \"new\"\nkey enter\nexpect-no-dialog\n"))
      << Message();
  ASSERT_EQ(result, buf);
  EXPECT_STREQ(buf, "new");
}

TEST_F(AlertTest, CancelledResponseIsNull) {
  for (const char *action : {"dialog press 2", "key esc"}) {
    char buf[16] = "keep";
    // Starts out non-null, so the null checked below must come from the call. The field is changed
    // to "x" before cancelling, to show that the edit doesn't reach buf.
    char *result = buf;
    ASSERT_TRUE(RunWith([&] { result = get_str_response("Name?", buf, sizeof buf); },
                        std::string("dialog fill 5 \"x\"\n") + action + "\nexpect-no-dialog\n"))
        << action << ": " << Message();
    EXPECT_EQ(result, nullptr) << action;
    EXPECT_STREQ(buf, "keep") << action;
  }
}

// ---- about box -------------------------------------------------------------------

TEST_F(AlertTest, AboutBoxHelpCallsHelpAndCancelDoesNot) {
  struct Case {
    const char *action;
    int help_calls;
  } cases[] = {{"dialog press 1", 1}, {"dialog press 2", 0}, {"key esc", 0}};
  for (const Case &c : cases) {
    // The counter adds up over the rounds, so it starts from zero for each action.
    prog.help_calls = 0;
    int16_t shown = 0;
    ASSERT_TRUE(RunWith([&] { shown = about_box(); },
                        std::string("expect-dialog 9050\n") + c.action + "\nexpect-no-dialog\n"))
        << c.action << ": " << Message();
    // The result is 1 for every way of closing the box; only the help count tells the buttons
    // apart.
    EXPECT_EQ(shown, 1) << c.action;
    EXPECT_EQ(prog.help_calls, c.help_calls) << c.action;
  }
}

TEST_F(AlertTest, AboutCommandOfTheMenuOpensTheBoxInsideTheToolkit) {
  prog.events.clear();
  ASSERT_TRUE(PmAutoRunText("expect-no-dialog\nend\n")) << Message();
  // Posted, not sent: the call returns at once and the command is handled while the next scenario
  // runs, which can then work the dialog.
  WinPostMsg(spine_client(new_window(nullptr, "Doc", WT_DOCUMENT, 1, 0, 0, 1)), WM_COMMAND,
             MPFROMSHORT(271), MPFROM2SHORT(CMDSRC_MENU, 0));
  ASSERT_TRUE(PmAutoRunText("expect-dialog 9050\ndialog press 2\nexpect-no-dialog\nend\n"))
      << Message();
  // The program must not see an E_COMMAND for this menu item, as the toolkit deals with it itself.
  EXPECT_TRUE(spine_events(E_COMMAND).empty());
}

TEST_F(AlertTest, MissingAboutBoxFallsBackToTheLastResortMessage) {
  prog.appl.about_box_rid = T_MISSING;
  EXPECT_EQ(about_box(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0], ::testing::HasSubstr("Can't show about box."));
}

// ---- resource strings ------------------------------------------------------------

TEST_F(AlertTest, ResourceStrings) {
  char buf[10];
  EXPECT_EQ(get_res_str(9402, buf, sizeof buf), buf);
  EXPECT_STREQ(buf, "two");
  // Room for two characters and the terminator: "three" is cut to "th", and the buffer is still
  // returned, so cutting doesn't count as a failure.
  char small[3];
  EXPECT_EQ(get_res_str(9403, small, sizeof small), small);
  EXPECT_STREQ(small, "th");
  // Cleared first, so the code read afterwards was set by the failing call.
  _QARERRNO = 0;
  EXPECT_EQ(get_res_str(9404, buf, sizeof buf), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_RESOURCE);
}

TEST_F(AlertTest, ListedStringsRunUpwardWhicheverWayTheRangeIsGiven) {
  // Both 9401 to 9403 and 9403 to 9401 must give "one", "two", "three".
  for (auto range : {std::pair<int16_t, int16_t>{9401, 9403}, {9403, 9401}}) {
    SLIST list = list_res_str(range.first, range.second);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> texts;
    for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e))
      texts.push_back(slist_get(list, e, nullptr));
    EXPECT_THAT(texts, ElementsAre("one", "two", "three"));
    // The caller owns the list and disposes of it once the texts have been copied out.
    slist_dispose(list);
  }
}

TEST_F(AlertTest, ListWithAMissingStringIsNull) {
  _QARERRNO = 0;
  // String 9404 doesn't exist, and one gap in the range makes the whole result null instead of a
  // shorter list.
  EXPECT_EQ(list_res_str(9401, 9405), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_RESOURCE);
}

}  // namespace

namespace {

// Before the program's initialisation has completed, error takes the
// message box: the start-up's failures are reported in that form.
int16_t init_with_error(void) { return error("No printer %d.", 1); }

// Uses no fixture, because AlertTest would have finished the start-up before the body ran. The
// init function and the hook are set after the program is reset and before spine_start, during
// which the error is raised.
TEST(AlertStartup, ErrorDuringStartUpIsAMessageBox) {
  spine_temp_cwd();
  boxes.clear();
  spine_reset_program();
  prog.table.appl_init = init_with_error;
  PmSetMsgBoxHook(record_box);
  spine_start();
  EXPECT_THAT(boxes, ElementsAre("App: No printer 1."));
}

}  // namespace
