// The help viewer in the running program: malformed help files end in
// the viewer's alerts with every dialog closed and the file closed again,
// the data folder and the locate dialog find the file, and the file is
// read anew after the last help dialog closed.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "drawprog/help.h"
#include "help_bytes.h"
#include "platform/pmauto.h"
#include "shell_fixture.h"

namespace {

class HelpViewer : public Shell {
 protected:
  void SetUp() override {
    Shell::SetUp();
    // No test creates this folder, so the search of the data folder finds nothing unless a test
    // sets the variable again. Those tests do so before Start.
    setenv("QAR_DATA_DIR", At("no-data").c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run later.
    unsetenv("QAR_DATA_DIR");
    Shell::TearDown();
  }
  // The steps may end without a line feed, as one is added before the closing "end". After a
  // failure, Message has the text to print.
  bool Run(const std::string &steps) { return PmAutoRunText((steps + "\nend\n").c_str()) != 0; }
  static std::string Message() { return PmAutoResult()->message; }
  bool Write(const std::string &rel, const std::vector<HelpTopicBytes> &topics) const {
    return HelpWriteFile(At(rel), HelpFileBytes(topics));
  }
};

// The scripts select topics by position, so the order matters: Alpha is entry 0 and Beta entry 1.
const std::vector<HelpTopicBytes> kTwo = {{"Alpha", "@Alpha\nA text.\n"},
                                          {"Beta", "@Beta\nB text.\n"}};

// ---- Malformed files -------------------------------------------------------------

std::string Header(uint32_t count) {
  std::string b;
  HelpPut16(b, 27637);
  HelpPut16(b, count);
  return b;
}

struct BadFile {
  // The name is used unchanged as the gtest name, so it must be unique and consist of letters,
  // digits and underscores only.
  const char *name;
  std::string bytes;
  const char *alert;  // what the reading says
};

std::vector<BadFile> BadFiles() {
  std::string good = HelpFileBytes(kTwo);
  // Enough bytes for 16384 entries, one more than the position table holds.
  std::string many = Header(16384);
  // Every entry points to offset 0, the start of the one topic, so the file is consistent and only
  // its number of topics is too much. That is why its alert differs from those of the other files.
  for (int i = 0; i < 16384; i++) many += HelpEntry("T", 0);
  many += "@T\n";
  return {
      {"bad_magic", "\x6B\xF5" + good.substr(2), "Error reading help file."},
      {"count_beyond_the_file", Header(3000) + good.substr(4), "Error reading help file."},
      {"index_cut_short", good.substr(0, 4 + 56 + 20), "Error reading help file."},
      {"offset_past_the_end", Header(1) + HelpEntry("T", 500) + "@T\n", "Error reading help file."},
      {"negative_offset", Header(1) + HelpEntry("T", 0xFFFFFF00u) + "@T\n",
       "Error reading help file."},
      {"title_without_its_zero", Header(1) + HelpEntry(std::string(50, 'x'), 0) + "@T\n",
       "Error reading help file."},
      {"too_many_topics", many, "Out of memory."},
  };
}

// HelpViewer is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class HelpViewerBadFile : public HelpViewer, public testing::WithParamInterface<BadFile> {};

TEST_P(HelpViewerBadFile, AlertsAndClosesEverything) {
  ASSERT_TRUE(HelpWriteFile(At("QAR-Draw.hlp"), GetParam().bytes));
  ASSERT_TRUE(Start());
  // Three messages follow in a fixed order: the alert of the case, the general alert about the
  // file's data, and dialog 9052 in place of the list of topics. Pressing 1 there must leave no
  // dialog open.
  const std::string steps = std::string("menu 5376\n") + "expect-msgbox \"" + GetParam().alert +
                            "\" answer ok\n"
                            "expect-msgbox \"Can't access data in help file.\" answer ok\n"
                            "expect-dialog 9052\n"
                            "expect-item 5 text \"Can't show help topics dialog.\"\n"
                            "dialog press 1\nexpect-no-dialog\n";
  ASSERT_TRUE(Run(steps)) << Message();
  // A file left open would make the next request work on the old stream, so both the file and the
  // count of dialogs have to be back at their start values.
  EXPECT_EQ(help_state.file, nullptr);
  EXPECT_EQ(help_open_count(), 0);
  // The next request reads the file again, with the same outcome.
  ASSERT_TRUE(Run(steps)) << Message();
  EXPECT_EQ(help_state.file, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpViewerBadFile, testing::ValuesIn(BadFiles()),
                         [](const testing::TestParamInfo<BadFile> &i) { return i.param.name; });

// ---- Finding the file ------------------------------------------------------------

TEST_F(HelpViewer, TheDataFolderIsSearchedBeforeTheUserIsAsked) {
  Dir("data");
  ASSERT_TRUE(Write("data/QAR-Draw.hlp", kTwo));
  // This replaces the folder set in SetUp. The test writes no help file to the current directory,
  // so the two topics can only come from here.
  setenv("QAR_DATA_DIR", At("data").c_str(), 1);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Run("key f1\nexpect-dialog 9057\nexpect-item 4 entries 2 entry 1 Beta")) << Message();
  EXPECT_EQ(Cwd(), Dos("")) << "the directory is as it was";
}

TEST_F(HelpViewer, TheCurrentDirectoryComesFirst) {
  Dir("data");
  ASSERT_TRUE(Write("data/QAR-Draw.hlp", kTwo));
  // The two files differ in their number of topics, so a single entry "Here" proves which of them
  // was read.
  ASSERT_TRUE(Write("QAR-Draw.hlp", {{"Here", "@Here\n"}}));
  setenv("QAR_DATA_DIR", At("data").c_str(), 1);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Run("key f1\nexpect-item 4 entries 1 entry 0 Here")) << Message();
}

TEST_F(HelpViewer, TheLocatedFileIsOpenedFromItsDirectory) {
  Dir("docs");
  ASSERT_TRUE(Write("docs/guide.hlp", kTwo));
  ASSERT_TRUE(Start());
  // Neither the current directory nor the data folder has a QAR-Draw.hlp, so F1 brings up dialog
  // 9054. The first double click enters docs and fills the list anew; the second opens a file
  // whose name is not the default one.
  ASSERT_TRUE(
      Run("key f1\nexpect-dialog 9054\n"
          "dialog select 9083 1 double\n"  // [docs], after [..]
          "expect-item 9083 entry 0 \"guide.hlp\"\n"
          "dialog select 9083 0 double\n"
          "expect-dialog 9057\nexpect-item 4 entries 2 entry 0 Alpha"))
      << Message();
  // While the help is open, the found name and directory are kept in help_state, although the
  // current directory has already been put back.
  EXPECT_EQ(help_state.located, 1);
  EXPECT_STREQ(help_state.spec.name, "guide.hlp");
  EXPECT_EQ(std::string(help_state.dir.path), Dos("docs"));
  EXPECT_EQ(Cwd(), Dos("")) << "the directory the user was in is restored";
  // Closing the help forgets where the file was.
  ASSERT_TRUE(Run("dialog press 2\nexpect-no-dialog")) << Message();
  EXPECT_EQ(help_state.located, 0);
  EXPECT_EQ(help_state.file, nullptr);
}

TEST_F(HelpViewer, ARefusedNameIsAlertedAndAskedAgain) {
  ASSERT_TRUE(Start());
  // Backslashes and inner quotes are escaped twice, once for C++ and once for the script. The
  // refused name leads through one alert and two dialogs 9052, each of which must be answered,
  // before 9054 asks again; pressing 2 there gives up.
  ASSERT_TRUE(
      Run("key f1\nexpect-dialog 9054\n"
          "dialog fill 9082 \"nowhere\\\\*.hlp\"\ndialog press 1\n"
          "expect-msgbox \"Can't change to nowhere\\\\\" answer ok\n"
          "expect-dialog 9052\n"
          "expect-item 5 text \"Illegal file name: QAR-Draw.hlp\"\ndialog press 1\n"
          "expect-dialog 9052\n"
          "expect-item 5 text \"Can't open \\\"QAR-Draw.hlp\\\"\"\ndialog press 1\n"
          "expect-dialog 9054\ndialog press 2\nexpect-no-dialog"))
      << Message();
  EXPECT_EQ(help_state.located, 0);
}

// ---- The file while the dialogs come and go ------------------------------------------

TEST_F(HelpViewer, TheFileIsReadAgainAfterTheLastDialogClosed) {
  ASSERT_TRUE(Write("QAR-Draw.hlp", kTwo));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Run("key f1\ndialog select 4 1 double\nexpect-window Beta")) << Message();
  EXPECT_NE(help_state.file, nullptr);
  // The list of topics and Beta's text dialog make two open dialogs, but only the text dialog
  // counts as recent. The single press of 2 below closes both.
  EXPECT_EQ(help_open_count(), 2);
  EXPECT_EQ(help_recent_count(), 1);
  ASSERT_TRUE(Run("dialog press 2\nexpect-no-dialog")) << Message();
  EXPECT_EQ(help_state.file, nullptr);
  EXPECT_EQ(help_open_count(), 0);
  EXPECT_EQ(help_recent_count(), 0);
  // A file with fewer topics than the last one shown: its first is selected.
  ASSERT_TRUE(Write("QAR-Draw.hlp", {{"Only", "@Only\n"}}));
  ASSERT_TRUE(Run("key f1\nexpect-item 4 entries 1 entry 0 Only selected 0")) << Message();
}

TEST_F(HelpViewer, AnEmptyIndexLeavesHelpGreyed) {
  // An index with no entries is well formed, so no alert is expected: the dialog opens with an
  // empty list and item 1 disabled.
  ASSERT_TRUE(Write("QAR-Draw.hlp", {}));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Run("key f1\nexpect-dialog 9057\nexpect-item 4 entries 0\nexpect-item 1 disabled"))
      << Message();
}

TEST_F(HelpViewer, AHugeTopicIsCutToWhatAListBoxHolds) {
  std::string body;
  // With 100 lines more than the limit, the exact number of entries shows that the surplus is cut
  // and the topic is still shown.
  for (int i = 0; i < HELP_MAX_LINES + 100; i++) body += "x\n";
  ASSERT_TRUE(Write("QAR-Draw.hlp", {{"Huge", "@Huge\n" + body}}));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Run("key f1\ndialog press 1\nexpect-window Huge\nexpect-item 4 entries " +
                  std::to_string(HELP_MAX_LINES)))
      << Message();
}

TEST_F(HelpViewer, ElevenTextDialogsListTen) {
  std::vector<HelpTopicBytes> topics;
  for (int i = 0; i < 11; i++)
    topics.push_back({"T" + std::to_string(i), "@T" + std::to_string(i) + "\n"});
  ASSERT_TRUE(Write("QAR-Draw.hlp", topics));
  ASSERT_TRUE(Start());
  // T0 is opened first, then item 6 is checked so that each later selection adds a text dialog.
  // Help Topics is activated again before every selection because the text dialog opened last
  // would otherwise be in front.
  std::string steps =
      "key f1\ndialog select 4 0 double\nactivate \"Help Topics\"\ndialog check 6 on\n";
  for (int i = 1; i < 11; i++)
    steps += "activate \"Help Topics\"\ndialog select 4 " + std::to_string(i) + " double\n";
  ASSERT_TRUE(Run(steps + "expect-window T10")) << Message();
  // Eleven text dialogs and the list of topics make 12. The count of recent ones stops at 10,
  // although all eleven stay open.
  EXPECT_EQ(help_open_count(), 12);
  EXPECT_EQ(help_recent_count(), 10);
}

}  // namespace

namespace {

// The window titled title, from the toolkit's list of windows.
WINDOW Titled(const char *title) {
  SLIST list = list_windows();
  WINDOW found = nullptr;
  for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e)) {
    SLIST_VALUE v = 0;
    const char *t = slist_get(list, e, &v);
    // Titles must match exactly, and elements without a title are skipped. If several windows
    // share a title, the last one in the list is returned.
    if (t && strcmp(t, title) == 0) found = (WINDOW)v;
  }
  // The window was copied out of the element's value, so it stays usable after the list is gone.
  slist_dispose(list);
  return found;
}

TEST_F(HelpViewer, AFreshTextDialogOpensBesideTheLastOne) {
  ASSERT_TRUE(Write("QAR-Draw.hlp", kTwo));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(
      Run("key f1\ndialog select 4 0 double\nactivate \"Help Topics\"\n"
          "dialog check 6 on\ndialog select 4 1 double\nexpect-window Beta"))
      << Message();
  WINDOW alpha = Titled("Alpha"), beta = Titled("Beta");
  ASSERT_NE(alpha, nullptr);
  ASSERT_NE(beta, nullptr);
  // The point (0, 0) of each window is converted to global coordinates, so the differences are the
  // offset of Beta from Alpha. The lower bound of 16 also fails a dialog that opens exactly on top
  // of the other.
  POINT a = {0, 0}, b = {0, 0};
  local_global(alpha, &a, 1);
  local_global(beta, &b, 1);
  // A little below and to the right (the frame's border shifts the exact
  // amount by a pixel or two).
  EXPECT_GE(b.h - a.h, 16);
  EXPECT_LE(b.h - a.h, 40);
  EXPECT_GE(b.v - a.v, 16);
  EXPECT_LE(b.v - a.v, 40);
}

}  // namespace
