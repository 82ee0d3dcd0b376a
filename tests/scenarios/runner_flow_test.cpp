// Tests of the runner's course through a scenario: passing, the failure
// message, waiting for the queue to run dry, timers, and the program's end.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include <QEventLoop>
#include <QTimer>

#include "runner_fixture.h"
#include "support/row_name.h"

namespace {

// The result object outlives the run, so status and message are read after Run has returned. A
// pass leaves the message empty; other tests stream Message() to explain an unwanted failure.
TEST_F(RunnerTest, PassingScenarioLeavesNoMessage) {
  EXPECT_TRUE(Run("expect-window Runner\nend\n"));
  EXPECT_EQ(PmAutoResult()->status, PMAUTO_PASSED);
  EXPECT_EQ(Message(), "");
}

// The fourth line would match the open window, so the message also shows that the run keeps its
// first failure and does not carry on past it.
TEST_F(RunnerTest, FailureNamesLineStepAndBothSides) {
  EXPECT_FALSE(Run("# first\nwait\nexpect-window \"Nope\"\nexpect-window Runner\n"));
  EXPECT_EQ(PmAutoResult()->status, PMAUTO_FAILED);
  EXPECT_EQ(PmAutoResult()->line, 3);
  // The step is quoted as written, with its own double quotes, while the expected title appears
  // without them.
  EXPECT_EQ(Message(),
            "scenario (text):3: step 'expect-window \"Nope\"': expected a window "
            "titled 'Nope', found 'Runner'");
}

TEST_F(RunnerTest, BadTextFailsBeforeAnyStep) {
  EXPECT_FALSE(Run("mouse click Runner 5 5\nwait 0\n"));
  // Only the start of the message is fixed here; the wording after "expected" may change without
  // breaking the test.
  EXPECT_THAT(Message(), testing::StartsWith("scenario (text):2: step 'wait 0': expected"));
  EXPECT_TRUE(Logged(WM_BUTTON1DOWN).empty());
}

// The click starts a chain of 20 posted messages; only the last one
// repaints the client red.  The next step must see the end of the chain.
TEST_F(RunnerTest, NextStepWaitsUntilTheQueueRunsDry) {
  // g_onInput is a plain function pointer, so the lambda cannot capture anything. The countdown
  // travels in mp1 of each posted message instead.
  g_onInput = [](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM) {
    if (msg == WM_BUTTON1DOWN) WinPostMsg(hwnd, WM_USER, MPFROMSHORT(20), 0);
    if (msg != WM_USER) return;
    USHORT left = SHORT1FROMMP(mp1);
    if (left > 0) {
      WinPostMsg(hwnd, WM_USER, MPFROMSHORT(left - 1), 0);
    } else {
      // Only the message that carries 0 gets here. The new colour shows once the invalidated
      // client has painted, so the pixel step passes only if the runner waits for the repaint as
      // well as for the chain.
      g_clientColor = 0xFF0000;
      WinInvalidateRect(hwnd, nullptr, FALSE);
    }
  };
  EXPECT_TRUE(Run("mouse click Runner 10 10\nexpect-pixel Runner 50 50 #FF0000\n")) << Message();
  // The values run from 20 down to 0 inclusive, which makes 21 messages.
  EXPECT_EQ(Logged(WM_USER).size(), 21u);
}

TEST_F(RunnerTest, WaitMillisecondsLetsTimersFire) {
  // At 20 ms a tick, the 200 ms wait has room for about ten ticks. Asking for only two below
  // leaves slack for a slow machine.
  ASSERT_TRUE(WinStartTimer(hab, client, 7, 20));
  EXPECT_TRUE(Run("wait 200 ms\n")) << Message();
  WinStopTimer(hab, client, 7);
  size_t ticks = 0;
  // Other timers may also tick in this client, so only those with id 7 are counted.
  for (const LoggedMsg &m : Logged(WM_TIMER))
    if (SHORT1FROMMP(m.mp1) == 7) ticks++;
  EXPECT_GE(ticks, 2u);
}

TEST_F(RunnerTest, QuitBeforeTheLastStepFails) {
  g_onInput = [](HWND hwnd, USHORT msg, MPARAM, MPARAM) {
    if (msg == WM_BUTTON1DOWN) WinPostMsg(hwnd, WM_QUIT, 0, 0);
  };
  EXPECT_FALSE(Run("mouse click Runner 5 5\nexpect-window Runner\n"));
  EXPECT_EQ(Message(),
            "scenario (text):2: step 'expect-window Runner': expected the program "
            "to run this step, found WM_QUIT");
}

// The expect-exit step comes before the click that causes the exit: it announces a status for
// later and does not hold up the steps after it.
TEST_F(RunnerTest, ExpectedQuitPasses) {
  g_onInput = [](HWND hwnd, USHORT msg, MPARAM, MPARAM) {
    // Both parameters are 0, and the runner reads exit status 0 from them.
    if (msg == WM_BUTTON1DOWN) WinPostMsg(hwnd, WM_QUIT, 0, 0);
  };
  EXPECT_TRUE(Run("expect-exit 0\nmouse click Runner 5 5\nend\n")) << Message();
}

TEST_F(RunnerTest, QuitWithAnotherExpectedStatusFails) {
  g_onInput = [](HWND hwnd, USHORT msg, MPARAM, MPARAM) {
    if (msg == WM_BUTTON1DOWN) WinPostMsg(hwnd, WM_QUIT, 0, 0);
  };
  EXPECT_FALSE(Run("expect-exit 3\nmouse click Runner 5 5\n"));
  EXPECT_EQ(Message(),
            "scenario (text):1: step 'expect-exit 3': expected exit status 3, found "
            "WM_QUIT (status 0)");
}

// Nothing here posts WM_QUIT. The one-second timeout bounds the wait after the last step, and the
// failure goes to the expect-exit line, not to "end".
TEST_F(RunnerTest, ExpectedExitThatNeverComesFails) {
  EXPECT_FALSE(Run("timeout 1\nexpect-exit 0\nend\n"));
  EXPECT_EQ(Message(),
            "scenario (text):2: step 'expect-exit 0': expected exit status 0 within "
            "1 s, found the program still running");
}

// Both runs share one process and one result object. The second run must clear the failure that
// the first left there, or Message() would still hold the old text.
TEST_F(RunnerTest, SecondRunStartsAfresh) {
  EXPECT_FALSE(Run("expect-window Nope\n"));
  EXPECT_TRUE(Run("expect-window Runner\n")) << Message();
  EXPECT_EQ(Message(), "");
}

// Steps that fail, each with the message it must give.
struct FailCase {
  // PrintTo below shows this in place of the whole row.
  const char *name;
  const char *scenario;
  // Compared as a whole, so any change in the runner's wording needs the same change in the table.
  const char *message;
};

const FailCase kFails[] = {
    {"no_window", "expect-no-window Runner",
     "scenario (text):1: step 'expect-no-window Runner': expected no window titled 'Runner', "
     "found 'Runner'"},
    {"pattern_is_case_sensitive", "expect-window \"run*\"",
     "scenario (text):1: step 'expect-window \"run*\"': expected a window titled 'run*', found "
     "'Runner'"},
    {"pixel", "expect-pixel Runner 5 5 #000000",
     "scenario (text):1: step 'expect-pixel Runner 5 5 #000000': expected #000000 at 5 5, found "
     "#FFFFFF"},
    {"mouse_unknown_window", "mouse click Nope 1 1",
     "scenario (text):1: step 'mouse click Nope 1 1': expected a window titled 'Nope', found "
     "'Runner'"},
    {"msgbox_none", "expect-msgbox \"x\" answer ok",
     "scenario (text):1: step 'expect-msgbox \"x\" answer ok': expected a message box 'x', found "
     "none"},
    {"dialog_none", "expect-dialog 5",
     "scenario (text):1: step 'expect-dialog 5': expected dialog 5 in front, found no dialog"},
    {"dialog_item_none", "dialog press 1",
     "scenario (text):1: step 'dialog press 1': expected an open dialog, found no dialog "
     "(windows: 'Runner')"},
    {"clipboard", "clipboard set \"aa\"\nexpect-clipboard \"zz\"",
     "scenario (text):2: step 'expect-clipboard \"zz\"': expected the clipboard text 'zz', found "
     "'aa'"},
    {"clipboard_empty", "clipboard clear\nexpect-clipboard \"zz\"",
     "scenario (text):2: step 'expect-clipboard \"zz\"': expected the clipboard text 'zz', found "
     "no text"},
    {"no_menu", "menu 5",
     "scenario (text):1: step 'menu 5': expected a window with a menu, found the active window "
     "'Runner' without a menu"},
};

// Each row is a test of its own, with the window set up and torn down around it.
class RunnerFails : public RunnerTest, public testing::WithParamInterface<FailCase> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FailCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerFails, WithThePreciseMessage) {
  EXPECT_FALSE(Run(GetParam().scenario));
  EXPECT_EQ(Message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Steps, RunnerFails, testing::ValuesIn(kFails), RowName());

}  // namespace

namespace {

// The click runs a Qt event loop of its own that never runs the queue, as
// a foreign modal dialog would: the watchdog must end the scenario.
TEST_F(RunnerTest, LoopThatDoesNotRunTheQueueTimesOut) {
  // The handler does not return until the inner loop ends, so the runner gets no idle round while
  // the click is being handled.
  g_onInput = [](HWND, USHORT msg, MPARAM, MPARAM) {
    if (msg != WM_BUTTON1DOWN) return;
    QEventLoop loop;
    QTimer poll, limit;
    // The inner loop still serves Qt timers, so this poll sees the failed status soon after the
    // watchdog sets it and lets the handler return. Capturing by reference is fine because exec()
    // ends before the locals go.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (PmAutoResult()->status == PMAUTO_FAILED) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, [&] { loop.quit(); });
    poll.start(20);
    // A way out after 20 s, far beyond the 1 s timeout: without a watchdog the test then fails
    // instead of hanging.
    limit.start(20000);
    loop.exec();
  };
  EXPECT_FALSE(Run("timeout 1\nmouse click Runner 5 5\nexpect-window Runner\n"));
  EXPECT_EQ(Message(),
            "scenario (text):3: step 'expect-window Runner': expected the program to "
            "wait for input within 1 s, found no idle round (busy, or in a loop that "
            "does not run the queue)");
}

// A timeout that opens the scenario holds from its start: a program busy
// before its first idle round (reading a large file) is held to it, not to
// the default of 60 s.
TEST_F(RunnerTest, AnOpeningTimeoutCoversTheStart) {
  g_onInput = [](HWND, USHORT msg, MPARAM, MPARAM) {
    if (msg != WM_BUTTON1DOWN) return;
    QEventLoop loop;
    QTimer poll, limit;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (PmAutoResult()->status == PMAUTO_FAILED) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, [&] { loop.quit(); });
    poll.start(20);
    // The 5 s limit lies between the scenario's 1 s and the default of 60 s. If the opening
    // timeout did not hold from the start, the loop would end here with no failure and Run would
    // wrongly succeed.
    limit.start(5000);
    loop.exec();
  };
  // Busy before the runner's first idle round.
  WinPostMsg(client, WM_BUTTON1DOWN, MPFROM2SHORT(5, 5), 0);
  EXPECT_FALSE(Run("timeout 1\nexpect-window Runner\n"));
  EXPECT_NE(Message().find("within 1 s, found no idle round"), std::string::npos) << Message();
}

// The step names the frame, but the message is looked for in the client's log, where it must turn
// up exactly once.
TEST_F(RunnerTest, CloseAsksTheClient) {
  ASSERT_TRUE(Run("close Runner\n")) << Message();
  EXPECT_EQ(Logged(WM_CLOSE).size(), 1u);
}

TEST_F(RunnerTest, ActivateBringsTheFrameBack) {
  ULONG fl = FCF_TITLEBAR | FCF_SIZEBORDER;
  HWND client2 = 0;
  HWND second =
      WinCreateStdWindow(HWND_DESKTOP, 0, &fl, "RunnerClient", "Second", 0, 0, 0, &client2);
  ASSERT_NE(second, 0u);
  // The second frame is made active so that the step has something to change.
  WinSetWindowPos(second, HWND_TOP, 80, 80, 200, 150,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  // Without this check the test could pass with an activate step that does nothing, because
  // "Runner" might have been active all along.
  ASSERT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), second);
  EXPECT_TRUE(Run("activate Runner\n")) << Message();
  EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), frame);
  // The fixture has no field for this window, so the test destroys it itself.
  WinDestroyWindow(second);
}

}  // namespace

namespace {

// Two document frames inside the client; activate gives the named one the
// keyboard, as a click on its title bar does.
TEST_F(RunnerTest, ActivateMovesTheFocusBetweenDocumentFrames) {
  ULONG fl = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
  HWND clientA = 0, clientB = 0;
  // The parent is the client, not HWND_DESKTOP, so these frames are children and the focus, not
  // the active top-level window, tells them apart.
  HWND a = WinCreateStdWindow(client, 0, &fl, "RunnerClient", "DocA", 0, 0, 0, &clientA);
  HWND b = WinCreateStdWindow(client, 0, &fl, "RunnerClient", "DocB", 0, 0, 0, &clientB);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  WinSetWindowPos(a, HWND_TOP, 5, 5, 100, 80, SWP_SIZE | SWP_MOVE | SWP_SHOW);
  WinSetWindowPos(b, HWND_TOP, 60, 30, 100, 80, SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ZORDER);
  // Start with the focus in DocB, so that activating DocA has to move it.
  WinSetFocus(HWND_DESKTOP, clientB);
  EXPECT_TRUE(Run("activate DocA\n")) << Message();
  // The focus lands on the document frame's client, not on the frame itself.
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), clientA);
  // The second run starts from the state the first one left and moves the focus back.
  EXPECT_TRUE(Run("activate DocB\n")) << Message();
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), clientB);
}

}  // namespace

// signal and await pace a scenario against a test outside the process: the
// program keeps running while it awaits, and goes on once the file exists.
TEST_F(RunnerTest, SignalAndAwaitMeetAnOutsideTest) {
  std::string ready = testing::TempDir() + "runner_ready", go = testing::TempDir() + "runner_go";
  // A file left by an earlier run would end the await at once, or let the timer answer before the
  // signal step has run.
  remove(ready.c_str());
  remove(go.c_str());
  bool sawReady = false;
  QTimer outside;
  // This timer plays the outside test. It fires only while the event loop runs, so "go" can appear
  // only if the runner keeps the program alive during the await.
  QObject::connect(&outside, &QTimer::timeout, [&] {
    if (access(ready.c_str(), F_OK) != 0) return;
    sawReady = true;
    // The file stays empty: its existence is what the await step looks for.
    FILE *f = fopen(go.c_str(), "wb");
    if (f) fclose(f);
    outside.stop();
  });
  outside.start(30);
  EXPECT_TRUE(Run("signal \"" + ready + "\"\nawait \"" + go + "\"\nexpect-window Runner\n"))
      << Message();
  // Shows that the "ready" file was really seen, and not merely that the scenario ended well.
  EXPECT_TRUE(sawReady);
  remove(ready.c_str());
  remove(go.c_str());
}

TEST_F(RunnerTest, AwaitGivesUpAfterTheTimeout) {
  std::string never = testing::TempDir() + "runner_never";
  remove(never.c_str());
  EXPECT_FALSE(Run("timeout 1\nawait \"" + never + "\"\n"));
  // The path appears twice: in quotes as part of the step, and bare as the file that was expected.
  EXPECT_EQ(Message(), "scenario (text):2: step 'await \"" + never + "\"': expected the file " +
                           never + " within 1 s, found none");
}
