// The program's questions on the real toolkit and its templates: the
// unsaved-changes question of File > Exit, answered as a user would; and
// the end of a dialog leaving the current drawing as it was.
#include <gtest/gtest.h>

#include <string>

#include "drawprog/skalert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skmain.h"
#include "platform/pmauto.h"
#include "shell_fixture.h"

namespace {

std::string Message() { return PmAutoResult()->message; }

struct QuitCase {
  const char *name;
  const char *answer_steps; // after the question is up
};

const QuitCase kQuitCases[] = {
    {"cancel_button", "dialog press 2"},
    {"escape", "key esc"},
};

class AlertQuit : public Shell, public ::testing::WithParamInterface<QuitCase> {};

void PrintTo(const QuitCase &c, std::ostream *os) { *os << c.name; }

TEST_P(AlertQuit, CancelKeepsTheProgramAndTheDrawing) {
  ASSERT_TRUE(Start());
  docs[0].changed = 1;
  ASSERT_TRUE(PmAutoRunText((std::string("menu 268\n"
                                         "expect-dialog 9051\n"
                                         "expect-item 5 text \"Save changes to \\\"(Untitled)\\\" "
                                         "before quitting?\"\n"
                                         "expect-item 1 text \"~Save\"\n"
                                         "expect-item 4 text \"~Discard\"\n"
                                         "expect-item 2 text \"Cancel\"\n") +
                             GetParam().answer_steps +
                             "\nexpect-no-dialog\nexpect-window \"QAR-Draw - (Untitled1)\"\nend\n")
                                .c_str()))
      << Message();
  EXPECT_NE(docs[0].win, nullptr);
  EXPECT_EQ(docs[0].changed, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, AlertQuit, ::testing::ValuesIn(kQuitCases),
                         [](const ::testing::TestParamInfo<QuitCase> &i) { return i.param.name; });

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

} // namespace
