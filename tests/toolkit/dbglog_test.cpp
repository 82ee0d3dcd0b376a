// The debug log: created (or truncated) on first use in the directory of
// that use, closed with a marker line, appended to afterwards; the marker
// files that switch it.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include "spine_fixture.h"
#include "support/row_name.h"
#include "toolkit/core/internal.h"

namespace {

// Checks the debug log through the files it leaves on disk. Every test starts in a new temporary
// directory that SetUp makes current, because the log and the marker files are found by relative
// name. The tests call dbg, slist_dbg or the marker check and then read the result back by its
// full path under dir, so a test may change directory in between.
class DbgLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_use_callbacks();
    char tmpl[] = "/tmp/qar_dbg_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ASSERT_EQ(chdir(dir.c_str()), 0);
  }
  // A file that cannot be opened reads as an empty string, so tests for a missing file use access
  // instead.
  std::string read(const std::string &name) {
    std::ifstream in(dir + "/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // call; empty text still creates the file, which is enough for a marker.
  void write(const std::string &name, const std::string &text) {
    std::ofstream(dir + "/" + name) << text;
  }
  std::string dir;
};

TEST_F(DbgLogTest, FirstUseTruncatesThenCloseAndAppend) {
  write("debug", "old contents\n");
  dbg("first %d", 1);
  EXPECT_EQ(read("debug"), "first 1\n");
  // A null format closes the log; the next dbg opens it again without truncating, so both lines
  // remain.
  dbg(nullptr);
  dbg("second %s", "line");
  EXPECT_EQ(read("debug"), "first 1\n---------- CLOSED ----------\nsecond line\n");
}

TEST_F(DbgLogTest, StaysInTheDirectoryOfFirstUse) {
  dbg("here");
  char sub[] = "/tmp/qar_dbg_other_XXXXXX";
  ASSERT_NE(mkdtemp(sub), nullptr);
  ASSERT_EQ(chdir(sub), 0);
  dbg("still here");
  EXPECT_EQ(read("debug"), "here\nstill here\n");
  EXPECT_NE(access((std::string(sub) + "/debug").c_str(), F_OK), 0);
}

TEST_F(DbgLogTest, LongLinesAreCutToTheBuffer) {
  std::string big(500, 'x');
  dbg("%s", big.c_str());
  std::string text = read("debug");
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.size(), 199u + 1u);  // 199 characters and the newline
}

TEST_F(DbgLogTest, ClosingAnUnopenedLogWritesNothing) {
  dbg(nullptr);
  EXPECT_NE(access("debug", F_OK), 0);
}

TEST_F(DbgLogTest, ListDump) {
  SLIST l = slist_new();
  slist_add(l, nullptr, "a", 10);
  slist_add(l, nullptr, "bc", -2);
  slist_dbg(l);
  SLIST empty = slist_new();
  slist_dbg(empty);
  slist_dbg(nullptr);
  EXPECT_EQ(read("debug"),
            "   1: Refcon =        10   String = \"a\"\n"
            "   2: Refcon =        -2   String = \"bc\"\n"
            "Empty list.\n"
            "NULL argument.\n");
  slist_dispose(l);
  slist_dispose(empty);
}

struct MarkerCase {
  const char *name;
  bool qardebug, qardeba;
  int16_t dbgset, terminal;
};
// Test names show the case's name only.
void PrintTo(const MarkerCase &c, std::ostream *os) { *os << c.name; }

class DbgMarkers : public DbgLogTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(DbgMarkers, SwitchesFollowTheFiles) {
  const MarkerCase &c = GetParam();
  if (c.qardebug) write("QARDEBUG", "");
  if (c.qardeba) write("QARDEBA", "");
  // 2 is neither expected value, so the row without marker files proves that the switch is set to
  // 0 and not just left alone.
  _DBGSET = 2;
  qar_dbg_test_markers();
  EXPECT_EQ(_DBGSET, c.dbgset);
  EXPECT_EQ(qar_dbg_terminal, c.terminal);
}

const MarkerCase marker_cases[] = {
    {"none", false, false, 0, 0},
    {"qardebug", true, false, 1, 0},
    {"qardeba", false, true, 0, 1},
    {"both", true, true, 1, 1},
};
INSTANTIATE_TEST_SUITE_P(Files, DbgMarkers, ::testing::ValuesIn(marker_cases), RowName());

TEST_F(DbgLogTest, TerminalSwitchSendsLinesToTheDebugOutput) {
  std::string out = dir + "/output";
  setenv("QAR_DEBUG_OUTPUT", out.c_str(), 1);
  write("QARDEBA", "");
  qar_dbg_test_markers();
  dbg("to the terminal");
  EXPECT_NE(access("debug", F_OK), 0);
  // Lines sent to the debug output end in CR LF, while the log file gets a bare newline.
  EXPECT_EQ(read("output"), "to the terminal\r\n");
}

}  // namespace
