// The File commands on the real toolkit, their questions answered as a user
// would: the change check before closing and quitting, Save and Save As,
// Revert to Saved, Open into the untouched window, and the drawing named on
// the command line.
#include <gtest/gtest.h>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "file_fixture.h"
#include "support/row_name.h"
#include "toolkit/core/internal.h"

namespace {

// Scenario text: quotes inside a string are escaped.
std::string Quoted(const std::string &s) {
  // Puts the text in quotes and a backslash before each quote inside it: a"b becomes "a\"b". Other
  // characters pass unchanged.
  std::string q = "\"";
  for (char ch : s) q += ch == '"' ? std::string("\\\"") : std::string(1, ch);
  return q + "\"";
}

// The steps that check the question about unsaved changes and answer it
// (the question's buttons: 1 Save, 4 Discard, 2 Cancel).
std::string SaveQuestion(const std::string &name, const char *verb, const char *answer) {
  // The steps end with a newline, so several questions can be joined into one scenario and more
  // steps can follow.
  return "expect-dialog 9051\nexpect-item 5 text " +
         Quoted("Save changes to \"" + name + "\" before " + verb + "?") + "\n" + answer + "\n";
}

const char kNote[] = "There haven't been any changes since the last save.";

std::string NoteSteps() {
  // These steps have no newline at the end, as they close a scenario: the note is checked,
  // dismissed with button 1, and no other dialog may follow.
  return std::string("expect-dialog 9053\nexpect-item 5 text ") + Quoted(kNote) +
         "\ndialog press 1\nexpect-no-dialog";
}

class FileCommands : public Files {
 protected:
  // A named drawing HOUSE.ARD on the disk, holding one rectangle.
  void SavedHouse() {
    // The file is written by write_file directly, without the Save As dialog, so the fields and
    // the title that mark a named, saved drawing are set by hand below.
    Rect(100, 100, 300, 300, BRUSH_GRAY);
    FILE_SPEC spec = Spec("HOUSE.ARD");
    // A failed ASSERT leaves this helper only; the calling test would run on.
    ASSERT_TRUE(write_file(&spec));
    cur_doc->spec = spec;
    cur_doc->named = 1;
    cur_doc->on_disk = 1;
    // Drawing the rectangle set this flag. Left at 1, it would make the tests of an unchanged
    // drawing meet the question about saving.
    cur_doc->changed = 0;
    set_doc_title(cur_doc->win, "HOUSE.ARD");
  }
};

// One way to answer the question, with the two things it decides: whether the command may go on,
// and whether the file is written.
struct CheckAnswer {
  const char *name;
  const char *steps;  // after the question is up
  // What file_change_check returns: 1 lets the closing go on, 0 stops it.
  int16_t result;
  bool saved;
};

// Save and Discard both let the closing go on, but only Save writes the file. Escape counts as
// Cancel.
const CheckAnswer kCheckAnswers[] = {
    {"save", "dialog press 1", 1, true},
    {"discard", "dialog press 4", 1, false},
    {"cancel", "dialog press 2", 0, false},
    {"escape", "key esc", 0, false},
};

class ChangeCheck : public FileCommands, public ::testing::WithParamInterface<CheckAnswer> {};

TEST_P(ChangeCheck, AnswersAsTheUserChose) {
  SavedHouse();
  const std::vector<uint8_t> before = ReadBytes("HOUSE.ARD");
  // The second rectangle makes the drawing differ from the file, so a save shows up as changed
  // bytes.
  Rect(400, 400, 500, 500);
  ASSERT_EQ(cur_doc->changed, 1);
  // Neither of the two possible results, so a check that never ran is noticed.
  int16_t result = -1;
  ASSERT_TRUE(RunWith([&] { result = file_change_check("closing"); },
                      SaveQuestion("HOUSE.ARD", "closing", GetParam().steps) + "expect-no-dialog"))
      << ScenarioMessage();
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(ReadBytes("HOUSE.ARD") != before, GetParam().saved);
  // Discard does not clear the flag itself: the drawing still counts as changed after the check.
  EXPECT_EQ(cur_doc->changed, GetParam().saved ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangeCheck, ::testing::ValuesIn(kCheckAnswers), RowName());

TEST_F(FileCommands, AnUnchangedDrawingClosesWithoutAQuestion) {
  SavedHouse();
  ASSERT_TRUE(RunWith([] { EXPECT_EQ(file_close(), 1); }, "expect-no-dialog\nwait"))
      << ScenarioMessage();
  // The window system is left to settle before the open drawings are counted.
  Pump();
  EXPECT_EQ(OpenDocs(), 0);
}

TEST_F(FileCommands, CancellingSaveAsAfterSaveKeepsTheWindowOpen) {
  Rect(100, 100, 200, 200);
  // Choosing Save for a drawing without a name leads on to the Save As dialog, whose button 1 is
  // disabled while the name is empty. Cancelling there must cancel the closing too, so file_close
  // returns 0.
  ASSERT_TRUE(RunWith([] { EXPECT_EQ(file_close(), 0); },
                      SaveQuestion("(Untitled)", "closing", "dialog press 1") +
                          "expect-dialog 9056\nexpect-item 9084 text \"Save drawing as:\"\n"
                          "expect-item 9082 text \"\"\nexpect-item 1 disabled\n"
                          "dialog press 2\nexpect-no-dialog"))
      << ScenarioMessage();
  Pump();
  ASSERT_EQ(OpenDocs(), 1);
  EXPECT_EQ(Title(docs[0].win), "QAR-Draw - (Untitled1)");
  // Nothing was written, so the changes still count as unsaved.
  EXPECT_EQ(docs[0].changed, 1);
}

TEST_F(FileCommands, SavingAnUntitledDrawingNamesIt) {
  Rect(100, 100, 200, 200);
  // The typed "plan" comes out as PLAN.ARD, in capitals and with the extension added.
  ASSERT_TRUE(RunWith([] { EXPECT_EQ(file_save(0), 1); },
                      "expect-dialog 9056\ndialog fill 9082 \"plan\"\ndialog press 1\n"
                      "expect-no-dialog"))
      << ScenarioMessage();
  EXPECT_EQ(Title(cur_doc->win), "QAR-Draw - PLAN.ARD");
  EXPECT_EQ(std::string(cur_doc->spec.name), "PLAN.ARD");
  EXPECT_EQ(cur_doc->named, 1);
  EXPECT_EQ(cur_doc->on_disk, 1);
  EXPECT_EQ(cur_doc->changed, 0);
  // 199 bytes with one rectangle. Each further rectangle adds 48, which the sizes in the next
  // tests rely on: 247 with two, 295 with three.
  EXPECT_EQ(ReadBytes("PLAN.ARD").size(), 102u + 1 + 48 + 48);
}

TEST_F(FileCommands, SaveAsOnANamedDrawingKeepsItsNameAndALaterSaveWritesItsOwnFile) {
  SavedHouse();
  Rect(400, 400, 500, 500);
  // The argument 1 asks for Save As, 0 for Save. Save As offers the present name and writes a
  // copy, but the drawing stays tied to HOUSE.ARD.
  ASSERT_TRUE(RunWith([] { EXPECT_EQ(file_save(1), 1); },
                      "expect-dialog 9056\nexpect-item 9082 text \"HOUSE.ARD\"\n"
                      "dialog fill 9082 \"copy\"\ndialog press 1\nexpect-no-dialog"))
      << ScenarioMessage();
  EXPECT_EQ(Title(cur_doc->win), "QAR-Draw - HOUSE.ARD");
  EXPECT_EQ(std::string(cur_doc->spec.name), "HOUSE.ARD");
  const std::vector<uint8_t> copy = ReadBytes("COPY.ARD");
  EXPECT_EQ(copy.size(), 151u + 2 * 48);
  EXPECT_EQ(ReadBytes("HOUSE.ARD").size(), 151u + 48) << "the drawing's own file is as it was";
  // A fresh change, so that Save has something to write; on an unchanged drawing it would only
  // show the note.
  Rect(600, 600, 700, 700);
  ASSERT_EQ(file_save(0), 1);
  EXPECT_EQ(ReadBytes("HOUSE.ARD").size(), 151u + 3 * 48);
  EXPECT_EQ(ReadBytes("COPY.ARD"), copy);
}

TEST_F(FileCommands, SaveAsOverAnExistingFileAsksAndCancelKeepsTheDialog) {
  SavedHouse();
  Rect(400, 400, 500, 500);
  // A valid drawing without objects, so its size cannot be mistaken for that of the two rectangles
  // saved over it.
  ASSERT_TRUE(Ard().header().end(17).Save("OTHER.ARD"));
  // Button 1 of the question is Cancel here, and it leads back to the Save As dialog. The name
  // typed there is still in place, so pressing its button 1 again raises the same question without
  // another fill.
  ASSERT_TRUE(RunWith([] { EXPECT_EQ(file_save(1), 1); },
                      "expect-dialog 9056\ndialog fill 9082 \"other\"\ndialog press 1\n"
                      "expect-dialog 9051\nexpect-item 5 text \"Replace existing OTHER.ARD?\"\n"
                      "dialog press 1\n"  // Cancel
                      "expect-dialog 9056\ndialog press 1\n"
                      "expect-dialog 9051\ndialog press 4\n"  // Replace
                      "expect-no-dialog"))
      << ScenarioMessage();
  EXPECT_EQ(ReadBytes("OTHER.ARD").size(), 151u + 2 * 48);
}

TEST_F(FileCommands, SaveAndSaveAsOfAnUnchangedDrawingOnlyShowTheNote) {
  SavedHouse();
  const std::vector<uint8_t> before = ReadBytes("HOUSE.ARD");
  // Both commands return 1 although nothing is written: having nothing to save is not a failure.
  for (int16_t save_as : {0, 1}) {
    SCOPED_TRACE(save_as);
    ASSERT_TRUE(RunWith([=] { EXPECT_EQ(file_save(save_as), 1); }, NoteSteps()))
        << ScenarioMessage();
  }
  EXPECT_EQ(ReadBytes("HOUSE.ARD"), before);
}

// E_QUIT, as closing the task window raises it: confirmed only when every
// drawing may go.
bool Quit(DOCUMENT *current) {
  cur_doc = current;
  // The flag outlives the event, so a confirmation from an earlier call would otherwise be taken
  // for this one's.
  qar_ev.quit_confirmed = false;
  EVENT quit{};
  quit.type = E_QUIT;
  quit.u.quit.query = 1;
  main_event(NULL, &quit);
  return qar_ev.quit_confirmed;
}

TEST_F(FileCommands, QuittingAsksForEachChangedDrawingInSlotOrderAndStopsAtCancel) {
  // With the fixture's own drawing this makes four, in slots 0 to 3.
  for (int i = 0; i < 3; i++) ASSERT_TRUE(file_new(0, NULL));
  // Names that tell the slots apart in the questions.
  for (int i = 0; i < 4; i++) snprintf(docs[i].spec.name, sizeof docs[i].spec.name, "D%d.ARD", i);
  // Slot 2 is left unchanged and is also the current drawing: no question may name D2.ARD,
  // although it is the one on top.
  docs[0].changed = docs[1].changed = docs[3].changed = 1;
  DOCUMENT *kept = &docs[2];
  // Starts as true, so the false expected below must come from Quit.
  bool quits = true;
  ASSERT_TRUE(RunWith([&] { quits = Quit(kept); },
                      SaveQuestion("D0.ARD", "quitting", "dialog press 4") +
                          SaveQuestion("D1.ARD", "quitting", "dialog press 4") +
                          SaveQuestion("D3.ARD", "quitting", "dialog press 2") +
                          "expect-no-dialog"))
      << ScenarioMessage();
  // The Cancel at D3 undoes the two Discards before it. Discarding leaves the changed flags set,
  // so the next attempt asks about D0 again.
  EXPECT_FALSE(quits);
  EXPECT_EQ(cur_doc, kept) << "the current drawing is kept";

  // The first Cancel ends the questions.
  ASSERT_TRUE(RunWith([&] { quits = Quit(kept); },
                      SaveQuestion("D0.ARD", "quitting", "dialog press 2") + "expect-no-dialog"))
      << ScenarioMessage();
  EXPECT_FALSE(quits);

  // All discarded: the program may go.
  ASSERT_TRUE(RunWith([&] { quits = Quit(kept); },
                      SaveQuestion("D0.ARD", "quitting", "dialog press 4") +
                          SaveQuestion("D1.ARD", "quitting", "dialog press 4") +
                          SaveQuestion("D3.ARD", "quitting", "dialog press 4") +
                          "expect-no-dialog"))
      << ScenarioMessage();
  EXPECT_TRUE(quits);
  EXPECT_EQ(cur_doc, kept);
  // Quitting was only confirmed, not carried out: the drawings are still open and marked as
  // changed, so the flags are cleared by hand.
  for (DOCUMENT &d : docs) d.changed = 0;
}

TEST_F(FileCommands, QuittingWithNothingChangedAsksNothing) {
  ASSERT_TRUE(file_new(0, NULL));
  bool quits = false;
  ASSERT_TRUE(RunWith([&] { quits = Quit(&docs[0]); }, "expect-no-dialog\nwait"))
      << ScenarioMessage();
  EXPECT_TRUE(quits);
}

TEST_F(FileCommands, RevertOfAnUnchangedDrawingOnlyShowsTheNote) {
  SavedHouse();
  OBJ *first = cur_doc->objs;
  ASSERT_TRUE(RunWith([] { file_revert(); }, NoteSteps())) << ScenarioMessage();
  // Compared by address: the list still starts with the same record, so the drawing was not
  // replaced by one read from the file.
  EXPECT_EQ(cur_doc->objs, first);
}

struct RevertAnswer {
  const char *name;
  const char *steps;
  bool reverted;
};

// In this question button 1 is Cancel and 4 Discard. Escape and closing the dialog's window must
// both count as Cancel, so that no changes are lost by accident.
const RevertAnswer kRevertAnswers[] = {
    {"discard", "dialog press 4", true},
    {"cancel", "dialog press 1", false},
    {"escape", "key esc", false},
    {"closing_the_question", "close \"QAR-Draw\"", false},
};

class Revert : public FileCommands, public ::testing::WithParamInterface<RevertAnswer> {};

TEST_P(Revert, DiscardShowsTheFileAgainAnythingElseKeepsTheDrawing) {
  SavedHouse();
  Rect(400, 400, 500, 500);
  // Kept to show that reverting reloads into the same window instead of opening another.
  WINDOW win = cur_doc->win;
  ASSERT_TRUE(RunWith([] { file_revert(); },
                      "expect-dialog 9051\nexpect-item 5 text "
                      "\"Discard changes to \\\"HOUSE.ARD\\\"?\"\n"
                      "expect-item 1 text \"~Cancel\"\nexpect-item 4 text \"~Discard\"\n" +
                          std::string(GetParam().steps) + "\nexpect-no-dialog"))
      << ScenarioMessage();
  Pump();
  ASSERT_EQ(OpenDocs(), 1);
  ASSERT_EQ(cur_doc->win, win) << "the same window";
  // The file holds only the first rectangle; the second exists in memory until the changes are
  // discarded.
  EXPECT_EQ(Count(cur_doc->objs), GetParam().reverted ? 1 : 2);
  EXPECT_EQ(cur_doc->changed, GetParam().reverted ? 0 : 1);
  EXPECT_EQ(Title(win), "QAR-Draw - HOUSE.ARD");
  if (GetParam().reverted) {
    // The brush given in SavedHouse, now read back from the file.
    EXPECT_EQ(cur_doc->objs->u.fill.brush, BRUSH_GRAY);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, Revert, ::testing::ValuesIn(kRevertAnswers), RowName());

TEST_F(FileCommands, OpeningUsesTheUntouchedUntitledWindowOnly) {
  ASSERT_TRUE(Ard().header().rectangle().end(17).Save("A.ARD"));
  WINDOW untitled = cur_doc->win;
  Open("A.ARD");
  ASSERT_EQ(OpenDocs(), 1);
  EXPECT_EQ(cur_doc->win, untitled);
  EXPECT_EQ(Title(untitled), "QAR-Draw - A.ARD");
  EXPECT_EQ(Count(cur_doc->objs), 1);

  // Each case breaks a single condition of an untouched drawing, so each is shown to be enough to
  // keep the window from being reused.
  struct Case {
    const char *name;
    std::function<void()> touch;
  } cases[] = {
      {"with objects",
       [] {
         // Drawing also marks a change, so the flag is cleared to leave the object as the only
         // difference.
         Rect(10, 10, 50, 50);
         cur_doc->changed = 0;
       }},
      {"with changes", [] { cur_doc->changed = 1; }},
      {"named", [] { cur_doc->named = 1; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(file_new(0, NULL));
    DOCUMENT *fresh = cur_doc;
    c.touch();
    Open("A.ARD");
    EXPECT_NE(cur_doc, fresh) << "a window of its own";
    // Only the start of the title is compared, as the number after "(Untitled" varies from one
    // round to the next.
    EXPECT_EQ(Title(fresh->win).rfind("QAR-Draw - (Untitled", 0), 0u);
    EXPECT_EQ(Title(cur_doc->win), "QAR-Draw - A.ARD");
    // Closes the drawing just opened, which is current. Then the fresh one is made current and its
    // flag cleared, so that it closes without a question and the next round starts with neither.
    file_close();
    cur_doc = fresh;
    fresh->changed = 0;
    file_close();
    Pump();
  }
}

TEST_F(FileCommands, AFileThatCannotBeOpenedIsReportedAndTheDialogAsks) {
  // Must come before the run: as a message box the alert is answered at once, and the scenario
  // meets only the Open dialog that follows it.
  ErrorsToBoxes();
  ASSERT_TRUE(RunWith([] { Open("MISSING.ARD"); },
                      "expect-dialog 9054\nexpect-item 9084 text \"Select a Drawing:\"\n"
                      "dialog press 2\nexpect-no-dialog"))
      << ScenarioMessage();
  // The whole list is compared, so a second alert would fail the test as well.
  EXPECT_EQ(boxes, (std::vector<std::string>{"QAR-Draw: Can't open \"MISSING.ARD\"."}));
  ASSERT_EQ(OpenDocs(), 1);
  EXPECT_EQ(Title(cur_doc->win), "QAR-Draw - (Untitled1)");
}

TEST_F(FileCommands, TheOpenDialogChoosesTheDrawing) {
  Dir("SUB");
  ASSERT_TRUE(Ard().header().rectangle().rectangle().end(17).Save("SUB/TREE.ARD"));
  // Without a FILE_SPEC the command asks for the name in its dialog.
  ASSERT_TRUE(RunWith([] { file_open(NULL, 0); },
                      "expect-dialog 9054\ndialog fill 9082 \"SUB\\\\TREE.ARD\"\ndialog press 1\n"
                      "expect-no-dialog\nexpect-window \"QAR-Draw - TREE.ARD\""))
      << ScenarioMessage();
  ASSERT_NE(cur_doc, nullptr);
  EXPECT_EQ(Count(cur_doc->objs), 2);
  EXPECT_EQ(std::string(cur_doc->spec.name), "TREE.ARD");
  std::string sub = Dos("SUB");
  // The stored directory is in capitals. The cast to unsigned char is needed because toupper is
  // undefined for negative values other than EOF.
  for (char &ch : sub) ch = (char)toupper((unsigned char)ch);
  EXPECT_EQ(std::string(cur_doc->spec.dir.path), sub);
}

// The drawing named on the command line opens at start.
class StartWithFile : public Shell {};

TEST_F(StartWithFile, AHostPathOnTheCommandLineOpensThatDrawing) {
  Dir("drawings");
  Dir("work");
  ASSERT_TRUE(Ard().header().rectangle().text("hello").end(17).Save(At("drawings/house.ard")));
  // The program starts in a directory beside the drawing's, so the relative path has to be
  // resolved against the current directory.
  ASSERT_EQ(chdir(At("work").c_str()), 0);
  ASSERT_TRUE(Start("../drawings/house.ard"));
  ASSERT_NE(docs[0].win, nullptr);
  EXPECT_EQ(Title(docs[0].win), "QAR-Draw - HOUSE.ARD");
  EXPECT_EQ(docs[1].win, nullptr) << "no untitled drawing beside it";
  int n = 0;
  for (OBJ *o = docs[0].objs; o != NULL; o = o->next) n++;
  // The rectangle and the text put into the file above.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(docs[0].changed, 0);
  EXPECT_EQ(docs[0].on_disk, 1);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  // The drawing is made current first, then cleared.
  cur_doc = &docs[0];
  doc_clear(0);
}

}  // namespace
