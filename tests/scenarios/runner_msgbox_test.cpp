// Tests of expect-msgbox: the runner checks and answers the message box
// the program asks for, and fails on boxes it does not expect.
#include <gmock/gmock.h>

#include "runner_fixture.h"
#include "support/row_name.h"

namespace {

// Kept outside the class because the hook is a plain function pointer and cannot capture the
// fixture. 0 means that no box has been answered yet.
USHORT g_answer = 0;

class RunnerMsgBox : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    // The variable is shared by all tests in the process, so an answer from an earlier one has to
    // be cleared.
    g_answer = 0;
    // The click's handler stays inside WinMessageBox until the box is answered. The runner must
    // therefore carry out its next step while the program is still handling the click.
    g_onInput = [](HWND hwnd, USHORT msg, MPARAM, MPARAM) {
      if (msg == WM_BUTTON1DOWN)
        g_answer = WinMessageBox(HWND_DESKTOP, hwnd, "Save changes?", "Runner", 0,
                                 MB_YESNOCANCEL | MB_ICONQUESTION);
    };
  }
};

struct AnswerCase {
  const char *name;
  const char *step;
  // The button id that WinMessageBox must return to the program.
  USHORT answer;
};

// The last two rows use patterns: "Save*" matches by its start, and in the caption row "*" accepts
// any text, so that the caption decides.
const AnswerCase kAnswers[] = {
    {"yes", "expect-msgbox \"Save changes?\" answer yes", MBID_YES},
    {"no", "expect-msgbox \"Save changes?\" answer no", MBID_NO},
    {"cancel", "expect-msgbox \"Save changes?\" answer cancel", MBID_CANCEL},
    {"pattern", "expect-msgbox \"Save*\" answer no", MBID_NO},
    {"caption", "expect-msgbox \"*\" caption \"Run*\" answer yes", MBID_YES},
};

class RunnerAnswers : public RunnerMsgBox, public testing::WithParamInterface<AnswerCase> {};

void PrintTo(const AnswerCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerAnswers, TheProgramGetsTheAnswer) {
  // The closing expect-window step runs only if the program goes on after the answer, so a box
  // left open would fail the scenario.
  ASSERT_TRUE(Run(std::string("mouse click Runner 5 5\n") + GetParam().step +
                  "\nexpect-window "
                  "Runner\n"))
      << Message();
  EXPECT_EQ(g_answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Answers, RunnerAnswers, testing::ValuesIn(kAnswers), RowName());

// A scenario whose box does not fit, with the exact message it must give.
struct WrongCase {
  const char *name;
  const char *scenario;
  const char *message;
};

const WrongCase kWrong[] = {
    {"text", "mouse click Runner 5 5\nexpect-msgbox \"Quit?\" answer yes",
     "scenario (text):2: step 'expect-msgbox \"Quit?\" answer yes': expected a message box "
     "'Quit?', found a message box 'Save changes?'"},
    {"caption", "mouse click Runner 5 5\nexpect-msgbox \"Save changes?\" caption Other answer yes",
     "scenario (text):2: step 'expect-msgbox \"Save changes?\" caption Other answer yes': "
     "expected the caption 'Other', found 'Runner'"},
    {"button", "mouse click Runner 5 5\nexpect-msgbox \"Save changes?\" answer ok",
     "scenario (text):2: step 'expect-msgbox \"Save changes?\" answer ok': expected a message box "
     "with the button ok, found the buttons cancel, yes, no"},
    {"unexpected", "mouse click Runner 5 5\nexpect-window Runner",
     "scenario (text):2: step 'expect-window Runner': expected the program to wait for this "
     "step, found a message box 'Save changes?' waiting for an answer"},
    {"after_the_end", "mouse click Runner 5 5",
     "scenario (text):1: step 'mouse click Runner 5 5': expected the end of the scenario, found "
     "a message box 'Save changes?'"},
};

class RunnerWrongBoxes : public RunnerMsgBox, public testing::WithParamInterface<WrongCase> {};

void PrintTo(const WrongCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerWrongBoxes, FailWithThePreciseMessage) {
  // Run has to return even though a box was open, so the runner must answer it after recording the
  // failure.
  EXPECT_FALSE(Run(GetParam().scenario));
  EXPECT_EQ(Message(), GetParam().message);
  // The box is answered with its safest button so that the program goes on.
  EXPECT_EQ(g_answer, MBID_CANCEL);
}

INSTANTIATE_TEST_SUITE_P(Boxes, RunnerWrongBoxes, testing::ValuesIn(kWrong), RowName());

}  // namespace
