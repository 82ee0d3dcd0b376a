// The program's questions on the real toolkit and its templates: Backspace
// on several selected objects asks before deleting, answered as a user
// would; and the end of a dialog leaves the current drawing as it was.
#include <gtest/gtest.h>

#include <string>

#include "drawprog/skdoc.h"
#include "drawprog/skmain.h"
#include "platform/pmauto.h"
#include "shell_fixture.h"
#include "support/row_name.h"

namespace {

std::string Message() { return PmAutoResult()->message; }

struct KeepCase {
  const char *name;
  const char *answer_steps;  // after the question is up
};

const KeepCase kKeepCases[] = {
    {"cancel_button", "dialog press 1"},
    {"escape", "key esc"},
    {"system_menu_close", "close \"QAR-Draw\""},
};

class AlertDelete : public Shell, public ::testing::WithParamInterface<KeepCase> {};

void PrintTo(const KeepCase &c, std::ostream *os) { *os << c.name; }

TEST_P(AlertDelete, AnythingButDeleteKeepsTheSelection) {
  ASSERT_TRUE(Start());
  docs[0].nsel = 3;  // stands for three selected objects; none is touched
  ASSERT_TRUE(PmAutoRunText((std::string("key backspace\n"
                                         "expect-dialog 9051\n"
                                         "expect-item 5 text \"Delete 3 objects?\"\n"
                                         "expect-item 1 text \"~Cancel\"\n"
                                         "expect-item 4 text \"~Delete\"\n") +
                             GetParam().answer_steps +
                             "\nexpect-no-dialog\nexpect-window \"QAR-Draw - (Untitled1)\"\nend\n")
                                .c_str()))
      << Message();
  EXPECT_EQ(docs[0].nsel, 3);
  EXPECT_EQ(cur_doc, &docs[0]);
  docs[0].nsel = 0;
}

INSTANTIATE_TEST_SUITE_P(Answers, AlertDelete, ::testing::ValuesIn(kKeepCases), RowName());

// A dialog's window ends with E_KILL_WINDOW like any other; the program
// keeps its current drawing and frees no slot for it.
TEST(AlertWindowEnd, EndOfAWindowThatHoldsNoDrawingChangesNothing) {
  int doc_marker = 0, dialog_marker = 0;
  WINDOW doc_win = (WINDOW)&doc_marker, dialog_win = (WINDOW)&dialog_marker;
  docs[0] = DOCUMENT{};
  docs[0].win = doc_win;
  cur_doc = &docs[0];
  EVENT ev{};
  ev.type = E_KILL_WINDOW;
  main_event(dialog_win, &ev);
  EXPECT_EQ(cur_doc, &docs[0]);
  EXPECT_EQ(docs[0].win, doc_win);
  docs[0] = DOCUMENT{};
  cur_doc = nullptr;
}

}  // namespace
