// The open and save dialogs worked as a user would: the listing and its
// order, moving about by clicks, double clicks and typed names, choosing a
// file, the default extension, the replace question, and the names that
// are refused.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "dlg_fixture.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmauto.h"
#include "platform/pmdlg.h"
#include "platform/pmres.h"
#include "support/temp_tree.h"
#include "toolkit/core/internal.h"
#include "toolkit/stddlg/wfdlg.h"

namespace {

// Texts of the boxes that record_box answered, in the order they came; SetUp empties it so that
// one test does not see another's.
std::vector<std::string> boxes;
// Stands in for the user at a message box: it answers OK at once, so that no box waits for a
// click, and copies the text to stderr for the test log. A null text is recorded as an empty
// string.
USHORT record_box(const char *text, const char *caption, USHORT style) {
  boxes.push_back(text ? text : "");
  fprintf(stderr, "BOX %s: %s\n", caption ? caption : "", text ? text : "");
  return MBID_OK;
}

// The scenario text of a string with its quotes and backslashes escaped.
std::string Q(const std::string &s) {
  // For example Sub\A.ARD comes out as "Sub\\A.ARD", quotes included. A literal step written in
  // this source needs both levels of escaping, so one typed backslash is four there.
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Each test starts in work, with a spec that holds only the type ARD. Open and Save run a dialog
// through scripted steps and return its answer: 2 when a name was chosen, 1 when the user
// cancelled, 0 when it ended on a refused name or directory, and -1 when the open dialog could not
// be shown.
class FileDlg : public DlgTest {
 protected:
  void SetUp() override {
    DlgTest::SetUp();
    boxes.clear();
    PmSetMsgBoxHook(record_box);
    ASSERT_TRUE(tree.Make());
    // Parents come before children, since each call is expected to make just one level.
    for (const char *d : {"work", "work/Sub", "work/Sub/Deeper"}) ASSERT_TRUE(tree.Dir(d));
    // Each directory has an .ARD file of its own, so a listing tells which directory is shown. The
    // lower case c.ard checks that patterns and name comparisons ignore case.
    for (const char *f : {"work/A.ARD", "work/B.TXT", "work/c.ard", "work/Sub/D.ARD",
                          "work/Sub/E.TXT", "work/Sub/Deeper/F.ARD"})
      ASSERT_TRUE(tree.File(f));
    ASSERT_TRUE(tree.Go("work"));
    // Clears the directory and name too, so the dialogs start in the current directory with no
    // name.
    spec = FILE_SPEC{};
    snprintf(spec.type, sizeof spec.type, "ARD");
  }
  void TearDown() override {
    // The tree goes first, while the base fixture is still set up.
    tree.Remove();
    DlgTest::TearDown();
  }
  // Runs the open dialog on spec through the steps; the dialog's answer.
  int16_t Open(const std::string &steps, const char *prompt = "Select a Drawing:") {
    // No dialog answers -99, so a call that never returned cannot pass for a real answer.
    int16_t result = -99;
    // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The lambda writes to result by reference while the steps are played.
    EXPECT_TRUE(RunWith([&] { result = open_file_dlg(&spec, prompt); }, steps)) << Message();
    return result;
  }
  int16_t Save(const std::string &steps, const char *prompt = "Save drawing as:") {
    int16_t result = -99;
    EXPECT_TRUE(RunWith([&] { result = save_file_dlg(&spec, prompt); }, steps)) << Message();
    return result;
  }
  // The directory as the open dialog shows it.
  std::string Shown(const std::string &rel) const {
    char out[CCHMAXPATH];
    // The open dialog shows the path in capitals and shortened. Going through the same shortening
    // here keeps the tests independent of how long the temporary path is. The save dialog shows
    // the path unshortened, so its tests use tree.Dos directly.
    wfd_shorten_dir(TempTree::Upper(tree.Dos(rel)).c_str(), out, sizeof out);
    return out;
  }
  static std::string Entries(const std::vector<std::string> &lines) {
    // The count is checked before the entries, so a surplus line at the end of the list fails too.
    // Entries({"[..]"}) gives one step for "entries 1" and one for "entry 0".
    std::string s = "expect-item 9083 entries " + std::to_string(lines.size()) + "\n";
    for (size_t i = 0; i < lines.size(); i++)
      s += "expect-item 9083 entry " + std::to_string(i) + " " + Q(lines[i]) + "\n";
    return s;
  }
  TempTree tree;
  // Both input and output of the dialogs. It keeps what one call left in it, so a test that runs
  // several dialogs must reset whatever should not carry over.
  FILE_SPEC spec;
};

// ---- The open dialog ---------------------------------------------------------------

TEST_F(FileDlg, OpenListsFilesThenDirectoriesThenDrives) {
  // B.TXT is missing because the pattern is *.ARD, while c.ard matches in spite of its case. Item
  // 9084 is the prompt, 9082 the entry field, 9081 the directory and 9083 the list; button 2
  // cancels.
  EXPECT_EQ(Open("expect-dialog 9054\n"
                 "expect-item 9084 text \"Select a Drawing:\"\n"
                 "expect-item 9082 text \"*.ARD\"\n"
                 "expect-item 9081 text " +
                 Q(Shown("work")) + "\n" + Entries({"A.ARD", "c.ard", "[..]", "[Sub]", "[-C-]"}) +
                 "dialog press 2\nexpect-no-dialog\n"),
            1);
  EXPECT_EQ(TempTree::Cwd(), tree.Dos("work"));
}

TEST_F(FileDlg, OpenWithoutATypeListsEveryFile) {
  // An empty type turns into the pattern *.*, so B.TXT appears as well. The escape key gives the
  // same answer as button 2.
  spec.type[0] = 0;
  EXPECT_EQ(Open("expect-item 9082 text \"*.*\"\n" +
                 Entries({"A.ARD", "B.TXT", "c.ard", "[..]", "[Sub]", "[-C-]"}) + "key esc\n"),
            1);
}

TEST_F(FileDlg, OpenStartsInTheSpecsDirectory) {
  snprintf(spec.dir.path, sizeof spec.dir.path, "%s", tree.Dos("work/Sub").c_str());
  snprintf(spec.type, sizeof spec.type, "ARDX");  // cut to three letters
  EXPECT_EQ(Open("expect-item 9082 text \"*.ARD\"\n" +
                 Entries({"D.ARD", "[..]", "[Deeper]", "[-C-]"}) + "dialog press 2\n"),
            1);
  EXPECT_STREQ(spec.type, "ARD");
  // A directory that is not there: the current one.
  snprintf(spec.dir.path, sizeof spec.dir.path, "C:\\NO\\SUCH\\DIR");
  // The list is that of work/Sub and not of work: the first call moved there, and cancelling did
  // not move back.
  EXPECT_EQ(Open(Entries({"D.ARD", "[..]", "[Deeper]", "[-C-]"}) + "dialog press 2\n"), 1);
}

TEST_F(FileDlg, ASingleClickOnlyFillsTheEntryField) {
  // The list is A.ARD, c.ard, [..], [Sub], [-C-], numbered from 0. A directory puts its name and a
  // backslash before the pattern, a drive puts C: before it, and a file name replaces it. The
  // directory and the list must be unchanged after all four clicks.
  EXPECT_EQ(Open("dialog select 9083 3\nexpect-item 9082 text \"Sub\\\\*.ARD\"\n"
                 "dialog select 9083 2\nexpect-item 9082 text \"..\\\\*.ARD\"\n"
                 "dialog select 9083 4\nexpect-item 9082 text \"C:*.ARD\"\n"
                 "dialog select 9083 1\nexpect-item 9082 text \"c.ard\"\n"
                 "expect-item 9081 text " +
                 Q(Shown("work")) + "\n" + Entries({"A.ARD", "c.ard", "[..]", "[Sub]", "[-C-]"}) +
                 "dialog press 2\n"),
            1);
  EXPECT_EQ(TempTree::Cwd(), tree.Dos("work"));
}

TEST_F(FileDlg, ADoubleClickEntersADirectory) {
  // Entry 3 is [Sub]. Inside it D.ARD is the only match, so [..] is entry 1 and the second double
  // click leads back to work.
  EXPECT_EQ(Open("dialog select 9083 3 double\n"
                 "expect-item 9081 text " +
                 Q(Shown("work/Sub")) + "\nexpect-item 9082 text \"*.ARD\"\n" +
                 Entries({"D.ARD", "[..]", "[Deeper]", "[-C-]"}) + "dialog select 9083 1 double\n" +
                 "expect-item 9081 text " + Q(Shown("work")) + "\ndialog press 2\n"),
            1);
  EXPECT_EQ(TempTree::Cwd(), tree.Dos("work")) << "the dialog leaves the directory changed";
}

TEST_F(FileDlg, ClickingADirectoryKeepsATypedPattern) {
  // With *.TXT in force the list has one file, which makes [Sub] entry 2. The click must join Sub
  // to the typed *.TXT and not to the *.ARD that came from the spec.
  EXPECT_EQ(Open("dialog fill 9082 \"*.TXT\"\ndialog press 1\n" +
                 Entries({"B.TXT", "[..]", "[Sub]", "[-C-]"}) +
                 "dialog select 9083 2\nexpect-item 9082 text \"Sub\\\\*.TXT\"\n"
                 "dialog press 1\n" +
                 Entries({"E.TXT", "[..]", "[Deeper]", "[-C-]"}) + "dialog press 2\n"),
            1);
}

TEST_F(FileDlg, APatternWithADirectoryMovesThere) {
  // Takes a forward slash and lower case as well. The directory part is used up by the move, and
  // only *.* stays in the entry field.
  EXPECT_EQ(Open("dialog fill 9082 \"sub/deeper\\\\*.*\"\ndialog press 1\n"
                 "expect-item 9082 text \"*.*\"\n"
                 "expect-item 9081 text " +
                 Q(Shown("work/Sub/Deeper")) + "\n" + Entries({"F.ARD", "[..]", "[-C-]"}) +
                 "dialog press 2\n"),
            1);
  // Cancelling keeps the move, and the current directory has the spelling on disk, not the one
  // typed.
  EXPECT_EQ(TempTree::Cwd(), tree.Dos("work/Sub/Deeper"));
}

TEST_F(FileDlg, TypedDirectoriesAndDrives) {
  struct Case {
    const char *name;
    std::string typed;
    std::string where;  // the tree path the dialog lists afterwards
  } cases[] = {
      {"a directory name", "SUB", "work/Sub"},
      {"the parent", "..", ""},
      {"the current drive", "C:", "work"},
  };
  // None of these names counts as a file: the dialog moves, stays open and puts *.ARD back in the
  // entry field. SUB finds Sub whatever the case, and C: means the directory already current on
  // that drive.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The case before has left another directory current.
    ASSERT_TRUE(tree.Go("work"));
    EXPECT_EQ(Open("dialog fill 9082 " + Q(c.typed) + "\ndialog press 1\n" +
                   "expect-item 9082 text \"*.ARD\"\nexpect-item 9081 text " + Q(Shown(c.where)) +
                   "\ndialog press 2\n"),
              1);
  }
  // The root: no parent is listed there.
  ASSERT_TRUE(tree.Go("work"));
  // The typed text is a single backslash.
  EXPECT_EQ(Open("dialog fill 9082 \"\\\\\"\ndialog press 1\nexpect-item 9081 text \"C:\\\\\"\n"
                 "dialog press 2\n"),
            1);
}

TEST_F(FileDlg, ChoosingAFileInAnotherDirectory) {
  // Entry 3 is [Sub], and entry 0 of its list is D.ARD. A double click on a file closes the dialog
  // with 2.
  EXPECT_EQ(Open("dialog select 9083 3 double\ndialog select 9083 0 double\nexpect-no-dialog\n"),
            2);
  // The open dialog returns the directory in capitals; the save dialog returns it as spelled on
  // disk.
  EXPECT_EQ(std::string(spec.dir.path), TempTree::Upper(tree.Dos("work/Sub")));
  EXPECT_STREQ(spec.name, "D.ARD");
  EXPECT_STREQ(spec.type, "ARD");
}

TEST_F(FileDlg, ATypedNameIsChosenAsItIs) {
  // The file need not exist, and no default extension is added: notes stays notes and the type
  // comes back empty. The type is taken from the typed extension, cut to three letters, so
  // x.backup gives bac while the name keeps all of it.
  struct Case {
    const char *typed;
    std::string dir;
    const char *name, *type;
  } cases[] = {
      {"newfile.txt", "work", "newfile.txt", "txt"},
      {"Sub\\notes", "work/Sub", "notes", ""},
      {"A.ARD", "work", "A.ARD", "ARD"},
      {"x.backup", "work", "x.backup", "bac"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(tree.Go("work"));
    // The case before has overwritten the directory, name and type.
    spec = FILE_SPEC{};
    snprintf(spec.type, sizeof spec.type, "ARD");
    EXPECT_EQ(Open("dialog fill 9082 " + Q(c.typed) + "\ndialog press 1\nexpect-no-dialog\n"), 2);
    EXPECT_EQ(std::string(spec.dir.path), TempTree::Upper(tree.Dos(c.dir)));
    EXPECT_STREQ(spec.name, c.name);
    EXPECT_STREQ(spec.type, c.type);
  }
}

TEST_F(FileDlg, NamesThatDoNotFitAreRefusedAndTheDialogStays) {
  // A name of 64 characters, a directory that makes the FILE_SPEC's directory
  // longer than 67, a host name whose escapes make it grow past 63, and a
  // wildcard in a directory.
  std::string long_name = std::string(60, 'N') + ".ARD";
  std::string long_dir = std::string(80, 'L');
  // The directory has to exist, so that its length and not its absence is what gets it refused.
  ASSERT_TRUE(tree.Dir("work/" + long_dir));
  std::string euros;
  for (int i = 0; i < 10; i++) euros += "\xe2\x82\xac";
  ASSERT_TRUE(tree.File("work/" + euros + ".ard"));  // 34 bytes on the host
  std::string escaped;
  // Each euro sign takes 3 bytes on the host but 8 characters as an escape, so the name grows from
  // 34 to 10 * 8 + 4 = 84. The case picks it as entry 0, so it has to be listed ahead of A.ARD.
  for (int i = 0; i < 10; i++) escaped += "&#x20AC;";
  struct Case {
    const char *name;
    std::string steps, refused;
  } cases[] = {
      {"long name", "dialog fill 9082 " + Q(long_name) + "\ndialog press 1\n", long_name},
      {"long directory", "dialog fill 9082 " + Q(long_dir + "\\A.ARD") + "\ndialog press 1\n",
       long_dir + "\\A.ARD"},
      {"escapes grow", "dialog select 9083 0 double\n", escaped + ".ard"},
      {"wildcard in the directory", "dialog fill 9082 \"S*\\\\A.ARD\"\ndialog press 1\n",
       "S*\\A.ARD"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    // Emptied so that the check after the dialog shows that a refused name is not stored.
    memset(spec.name, 0, sizeof spec.name);
    EXPECT_EQ(Open(c.steps + "expect-msgbox " + Q("Illegal file name: \"" + c.refused + "\".") +
                   " answer ok\nexpect-dialog 9054\ndialog press 2\n"),
              1);
    EXPECT_STREQ(spec.name, "");
  }
}

TEST_F(FileDlg, AMissingDirectoryInAPatternClosesTheDialog) {
  // Unlike a refused file name, which leaves the dialog up, a failed change of directory ends it
  // with 0.
  EXPECT_EQ(Open("dialog fill 9082 \"nowhere\\\\*.ARD\"\ndialog press 1\n"
                 "expect-msgbox \"Can't change to nowhere\\\\\" answer ok\nexpect-no-dialog\n"),
            0);
}

TEST_F(FileDlg, OpenWithoutAPromptKeepsTheTemplatesText) {
  EXPECT_EQ(Open("expect-item 9084 text \"\"\ndialog press 2\n", nullptr), 1);
}

TEST_F(FileDlg, ASpecIsRequired) {
  // The call ends the process, so EXPECT_EXIT runs it in a child and matches the message on
  // stderr. The pattern leaves the number in the brackets open.
  EXPECT_EXIT(open_file_dlg(nullptr, "x"), ::testing::ExitedWithCode(1),
              "Invalid argument to QAR function \\[wfdlg [0-9]+\\]\\.");
  EXPECT_EXIT(save_file_dlg(nullptr, "x"), ::testing::ExitedWithCode(1),
              "Invalid argument to QAR function \\[wfdlg [0-9]+\\]\\.");
}

// ---- The save dialog ---------------------------------------------------------------

TEST_F(FileDlg, SaveShowsThePromptTheDirectoryAndTheName) {
  snprintf(spec.name, sizeof spec.name, "HOUSE.ARD");
  EXPECT_EQ(Save("expect-dialog 9056\nexpect-item 9084 text \"Save drawing as:\"\n"
                 "expect-item 9081 text " +
                 Q(tree.Dos("work")) +
                 "\nexpect-item 9082 text \"HOUSE.ARD\"\nexpect-item 1 enabled\n"
                 "dialog press 2\nexpect-no-dialog\n"),
            1);
  // The name is shown without the directory in front when it has it.
  snprintf(spec.name, sizeof spec.name, "%s\\HOUSE.ARD", TempTree::Upper(tree.Dos("work")).c_str());
  // The directory in front is in capitals and is still recognised and taken off.
  EXPECT_EQ(Save("expect-item 9082 text \"HOUSE.ARD\"\nkey esc\n"), 1);
}

TEST_F(FileDlg, SaveStartsInTheSpecsDirectory) {
  snprintf(spec.dir.path, sizeof spec.dir.path, "%s", tree.Dos("work/Sub").c_str());
  snprintf(spec.name, sizeof spec.name, "X");
  EXPECT_EQ(Save("expect-item 9081 text " + Q(tree.Dos("work/Sub")) + "\ndialog press 2\n"), 1);
  // Opening the dialog moves to the spec's directory, and cancelling does not undo that.
  EXPECT_EQ(TempTree::Cwd(), tree.Dos("work/Sub"));
}

TEST_F(FileDlg, SaveIsEnabledOnlyWithAName) {
  EXPECT_EQ(Save("expect-item 9082 text \"\"\nexpect-item 1 disabled\n"
                 "dialog fill 9082 \"a\"\nexpect-item 1 enabled\n"
                 "dialog fill 9082 \"\"\nexpect-item 1 disabled\n"
                 "dialog press 2\n"),
            1);
}

TEST_F(FileDlg, SaveAddsTheDefaultExtension) {
  // The type is added only to a name without an extension, so plan.v2 keeps its own, and an empty
  // type adds not even a dot. Names come out in capitals, unlike those of the open dialog. The
  // path ..\work\Plan leads back to work and must be reduced to the bare name.
  struct Case {
    const char *typed, *type, *name;
  } cases[] = {
      {"house", "ARD", "HOUSE.ARD"},
      {"plan.v2", "ARD", "PLAN.V2"},
      {"..\\work\\Plan", "ARD", "PLAN.ARD"},
      {"house", "", "HOUSE"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(tree.Go("work"));
    spec = FILE_SPEC{};
    snprintf(spec.type, sizeof spec.type, "%s", c.type);
    EXPECT_EQ(Save("dialog fill 9082 " + Q(c.typed) + "\ndialog press 1\nexpect-no-dialog\n"), 2);
    EXPECT_STREQ(spec.name, c.name);
    EXPECT_EQ(std::string(spec.dir.path), tree.Dos("work"));
  }
}

TEST_F(FileDlg, SavingInAnotherDirectoryGivesThatDirectoryAndTheBareName) {
  EXPECT_EQ(Save("dialog fill 9082 \"sub\\\\deeper\\\\new\"\ndialog press 1\nexpect-no-dialog\n"),
            2);
  EXPECT_STREQ(spec.name, "NEW.ARD");
  // Typed in lower case, returned as spelled on disk.
  EXPECT_EQ(std::string(spec.dir.path), tree.Dos("work/Sub/Deeper"));
  EXPECT_FALSE(tree.Exists("work/Sub/Deeper/NEW.ARD")) << "the dialog writes nothing";
}

// The typed a is completed to A.ARD before the check for an existing file. In the question button
// 1 is Cancel and 4 is Replace, and escape counts as Cancel. After either refusal the entry field
// still holds the a that was typed.
TEST_F(FileDlg, ReplacingAFileIsAskedFirst) {
  // Cancel in the question keeps the dialog; Replace chooses the name.
  EXPECT_EQ(Save("dialog fill 9082 \"a\"\ndialog press 1\n"
                 "expect-dialog 9051\nexpect-item 5 text \"Replace existing A.ARD?\"\n"
                 "expect-item 1 text \"~Cancel\"\nexpect-item 4 text \"~Replace\"\n"
                 "dialog press 1\nexpect-dialog 9056\nexpect-item 9082 text \"a\"\n"
                 "dialog press 1\nexpect-dialog 9051\nkey esc\nexpect-dialog 9056\n"
                 "dialog press 1\nexpect-dialog 9051\ndialog press 4\nexpect-no-dialog\n"),
            2);
  EXPECT_STREQ(spec.name, "A.ARD");
  // A file whose name differs only in case exists too.
  EXPECT_EQ(Save("dialog fill 9082 \"c.ard\"\ndialog press 1\n"
                 "expect-item 5 text \"Replace existing C.ARD?\"\ndialog press 1\n"
                 "dialog press 2\n"),
            1);
}

TEST_F(FileDlg, ANameInAMissingDirectoryIsRefused) {
  // The name itself fits, so the failure is reported by the alert 9052 and the answer is 0, where
  // a name refused inside the dialog lets the user try again.
  EXPECT_EQ(Save("dialog fill 9082 \"nowhere\\\\plan\"\ndialog press 1\n"
                 "expect-dialog 9052\n"
                 "expect-item 5 text \"Illegal file name: \\\"NOWHERE\\\\PLAN.ARD\\\".\"\n"
                 "dialog press 1\n"),
            0);
}

// The added extension counts towards the length: 61 letters and .ARD make 65, over the limit of
// 63.
TEST_F(FileDlg, SavedNamesThatDoNotFitAreRefused) {
  std::string deep = "work/Sub/" + std::string(60, 'd');
  ASSERT_TRUE(tree.Dir(deep));
  // The file part alone is too long: refused at once, the dialog stays.
  EXPECT_EQ(Save("dialog fill 9082 " + Q(std::string(61, 'n')) + "\ndialog press 1\n" +
                 "expect-msgbox " + Q("Illegal file name: \"" + std::string(61, 'N') + ".ARD\".") +
                 " answer ok\nexpect-dialog 9056\ndialog press 2\n"),
            1);
  // A directory without a name.
  EXPECT_EQ(Save("dialog fill 9082 \"Sub\\\\\"\ndialog press 1\n"
                 "expect-msgbox \"Illegal file name: \\\"SUB\\\\\\\".\" answer ok\n"
                 "expect-dialog 9056\ndialog press 2\n"),
            1);
  // The directory exists but is too long for the FILE_SPEC: refused afterwards.
  std::string typed = "Sub\\" + std::string(60, 'd') + "\\plan";
  EXPECT_EQ(
      Save("dialog fill 9082 " + Q(typed) + "\ndialog press 1\nexpect-dialog 9052\n" +
           "expect-item 5 text " + Q("Illegal file name: \"" + TempTree::Upper(typed) + ".ARD\".") +
           "\ndialog press 1\n"),
      0);
  // Checks the premise of the last case: the path really is longer than a DIRECTORY holds, less
  // one byte for the terminating null.
  EXPECT_GT(tree.Dos(deep).size(), sizeof(DIRECTORY) - 1);
}

}  // namespace

// ---- Saved directories -------------------------------------------------------------

namespace {

TEST_F(FileDlg, RestoringARemovedDirectoryIsAlerted) {
  ASSERT_TRUE(tree.Dir("gone"));
  ASSERT_TRUE(tree.Go("gone"));
  save_dir();
  ASSERT_TRUE(tree.Go("work"));
  // Removed only after leaving it, so that the saved directory is gone while the current one is
  // still valid. The failed restore must then leave work current.
  ASSERT_EQ(rmdir(tree.At("gone").c_str()), 0);
  ASSERT_TRUE(RunWith([] { restore_dir(); },
                      "expect-dialog 9052\n"
                      "expect-item 5 text \"Can't change to saved directory [5]\"\n"
                      "dialog press 1\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(TempTree::Cwd(), tree.Dos("work"));
}

TEST_F(FileDlg, RestoringWithoutASavedDirectoryIsAnInternalError) {
  save_dir();
  // Uses up the one saved directory, so that the next call finds none.
  restore_dir();  // a restored directory is forgotten
  EXPECT_EXIT(restore_dir(), ::testing::ExitedWithCode(1), "Internal QAR Error: 36003-");
}

}  // namespace

// ---- Templates that cannot be loaded --------------------------------------------------

namespace {

// The program's resources as the fixture registered them, less the file
// dialogs' templates.
void DropFileDialogs() {
  // Static because PmResRegister is given a pointer into it, which must stay valid after this
  // function returns.
  static std::vector<PMRESOURCE> table;
  table.clear();
  // Templates 9054 and 9056, the open and save dialogs, are left out. The alert 9052 has to stay,
  // since it reports the failure.
  const struct {
    USHORT type, id;
  } kept[] = {{RT_STRING, 9011}, {RT_MENU, 9001},   {RT_ACCELTABLE, 9001}, {RT_ICON, 9001},
              {RT_DIALOG, 9051}, {RT_DIALOG, 9052}, {RT_DIALOG, 9053}};
  for (const auto &k : kept) {
    const BYTE *data = nullptr;
    ULONG size = 0;
    // A resource that is not found is skipped. The entries point at the existing data and do not
    // copy it.
    if (DosGetResource(0, k.type, k.id, &data, &size)) table.push_back({k.type, k.id, size, data});
  }
  PmResRegister(0, table.data(), (ULONG)table.size());
}

TEST_F(FileDlg, AnOpenDialogThatCannotBeShownIsAlerted) {
  // Has to come before the dialog is run, since the template is looked up when it is put up.
  DropFileDialogs();
  EXPECT_EQ(Open("expect-dialog 9052\n"
                 "expect-item 5 text \"Can't put up dialog box [Resource ID = 9054]\"\n"
                 "dialog press 1\nexpect-no-dialog\n"),
            -1);
}

TEST_F(FileDlg, ASaveDialogThatCannotBeShownIsAnInternalError) {
  DropFileDialogs();
  // Where the open dialog alerts and returns -1, the save dialog ends the program, so this needs a
  // child process.
  EXPECT_EXIT(save_file_dlg(&spec, "x"), ::testing::ExitedWithCode(1),
              "Internal QAR Error: 36006-");
}

}  // namespace
