// Internal errors, fatal messages and the last-resort alert: the box's
// caption and text, the exit status, the debug log lines, the recursion
// report, and that the program's cleanup is not called.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "spine_fixture.h"

namespace {

// A file that cannot be opened gives an empty string, so a missing log fails the caller's
// comparison and not the read itself.
std::string read_file(const char *name) {
  std::ifstream in(name);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class FatalTest : public ::testing::Test {
 protected:
  // The tests use relative names such as "debug", so the working directory has to be set before
  // anything is logged. The child process of an exit test inherits it, which is how the parent can
  // read what the child wrote.
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
  }
};

TEST_F(FatalTest, InternalErrorShowsNumberAndBuildId) {
  std::string expected =
      "BOX System Error: Internal QAR Error: 41001-" + std::to_string(QAR_BUILD_ID) + "\n";
  EXPECT_EXIT(
      {
        spine_start();
        qar_interr(41001);
      },
      ::testing::ExitedWithCode(1), expected);
}

// The $ in the pattern demands that nothing follows the box on stderr, which also rules out the
// line that the program's cleanup prints.
TEST_F(FatalTest, FatalLogsClosesTheLogAndSkipsCleanup) {
  EXPECT_EXIT(
      {
        spine_start();
        fatal("broken %d of %s", 3, "five");
      },
      ::testing::ExitedWithCode(1), "BOX System Error: broken 3 of five\n$");
  EXPECT_NE(access("appl_cleanup.called", F_OK), 0);
  EXPECT_EQ(read_file("debug"), "fatal called -- broken 3 of five\n---------- CLOSED ----------\n");
}

// A fatal error raised while the first one's box is up.
USHORT box_that_fails(const char *text, const char *caption, USHORT) {
  fprintf(stderr, "BOX %s: %s\n", caption, text);
  // No return statement follows because fatal does not come back.
  fatal("second %s", "failure");
}

TEST_F(FatalTest, RecursiveFatalExitsWithoutASecondBox) {
  EXPECT_EXIT(
      {
        spine_start();
        PmSetMsgBoxHook(box_that_fails);
        fatal("first %d", 1);
      },
      ::testing::ExitedWithCode(1), "BOX System Error: first 1\n$");  // and no second box
  // The nested call adds to the log after its closing line, and writes both format strings
  // unexpanded: "second %s", not "second failure".
  EXPECT_EQ(read_file("debug"),
            "fatal called -- first 1\n---------- CLOSED ----------\n"
            "Recursive call to fatal: second %s\n"
            "Original message: first %d\n");
}

// A directory named "debug" keeps the log file from being opened.
TEST_F(FatalTest, UnopenableLogIsInternalError40003) {
  // Opening a directory for writing fails even for root, which taking away permissions would not
  // ensure.
  ASSERT_EQ(mkdir("debug", 0700), 0);
  EXPECT_EXIT(
      {
        spine_start();
        dbg("a line");
      },
      ::testing::ExitedWithCode(1), "BOX System Error: Internal QAR Error: 40003-");
}

// Unlike dbg, fatal must not turn the log's failure into error 40003, or its own message would be
// lost.
TEST_F(FatalTest, UnopenableLogStillShowsTheFatalBox) {
  ASSERT_EQ(mkdir("debug", 0700), 0);
  EXPECT_EXIT(
      {
        spine_start();
        fatal("without a log");
      },
      ::testing::ExitedWithCode(1), "BOX System Error: without a log\n$");
}

// Resources of a program that lacks what the toolkit needs of it.
const BYTE kString[] = {7, 0, 'Q', 'a', 'r', 'T', 'e', 's', 't'};
const PMRESOURCE kOnlyClassName[] = {{RT_STRING, 9011, sizeof kString, kString}};
// Same bytes as the table above under another id, so only the lookup of 9011 fails.
const PMRESOURCE kNoClassName[] = {{RT_STRING, 1, sizeof kString, kString}};

// The first table lacks the menu bar as well, so getting 38002 shows that the class name is looked
// up first. Registering inside the exit statement keeps each table in its own child process.
TEST_F(FatalTest, MissingResourcesAreStartUpErrors) {
  struct {
    const char *name;
    const PMRESOURCE *table;
    const char *numbers;
  } rows[] = {{"no_class_name", kNoClassName, "38002"}, {"no_menu_bar", kOnlyClassName, "41014"}};
  for (const auto &r : rows)
    EXPECT_EXIT(
        {
          PmResRegister(0, r.table, 1);
          spine_start();
        },
        ::testing::ExitedWithCode(1), std::string("Internal QAR Error: ") + r.numbers)
        << r.name;
}

TEST_F(FatalTest, AlertOkReturnsOne) {
  spine_start();
  // Capturing begins after start-up, so the exact comparison below sees the alert alone.
  testing::internal::CaptureStderr();
  int16_t r = msg("disk %s is full", "C");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(r, 1);
  EXPECT_EQ(err, "BOX Alert (Cancel exits program): disk C is full\n");
}

// The answer is changed after the fixture chose OK. The parentheses are escaped because this text
// is a regular expression, unlike in the test above.
TEST_F(FatalTest, AlertCancelEndsTheProgram) {
  EXPECT_EXIT(
      {
        spine_start();
        spine_answer_boxes(MBID_CANCEL);
        msg("stop");
      },
      ::testing::ExitedWithCode(1), "BOX Alert \\(Cancel exits program\\): stop\n$");
}

TEST_F(FatalTest, TerminateCallsCleanupAndExitsZero) {
  EXPECT_EXIT(
      {
        spine_start();
        terminate();
      },
      ::testing::ExitedWithCode(0), "appl_cleanup called");
}

TEST_F(FatalTest, FailedInitialisationTerminatesWithoutCleanup) {
  EXPECT_EXIT(
      {
        spine_reset_program();
        prog.init_result = 0;
        spine_start();
        if (FILE *f = fopen("start-up.returned", "w")) fclose(f);
      },
      ::testing::ExitedWithCode(0), "");
  // The empty pattern matches any output, so the proof lies in the files: the first would exist if
  // spine_start had returned, the second if cleanup had run.
  EXPECT_NE(access("start-up.returned", F_OK), 0);
  EXPECT_NE(access("appl_cleanup.called", F_OK), 0);
}

}  // namespace
