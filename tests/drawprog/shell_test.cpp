// The drawing program's shell on the real toolkit: start-up, File > New
// with its titles, places and limit, the current document main_event keeps,
// closing, and the quitting check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawprog/skdoc.h"
#include "drawprog/skfile.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "platform/internal/wm_auto.h"
#include "shell_fixture.h"
#include "support/by_value.h"
#include "toolkit/windows/internal.h"

namespace {

// Each test starts the program in-process through the Shell fixture, then feeds it events through
// main_event, commands through do_menu or new drawings through file_new. What it checks is mostly
// the shared state these leave behind: the docs slots, where a null win marks a free one, and
// cur_doc, which points into docs or is null. Window places and activation are read after Pump,
// once the queued messages have been handled. Message boxes are answered by a hook and recorded,
// and cases that end the process run as death tests that match the exit status and standard error.
bool SameRect(const RECT &a, const RECT &b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

std::string Show(const RECT &r) {
  return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) +
         "," + std::to_string(r.right);
}

// The n-th window's client area: doc_rect with its top left corner moved by
// n cascade steps, its bottom right corner where doc_rect's is, so that
// its frame stays inside the task window's client area.
RECT Cascaded(int n) {
  RECT r = _SYS_METRICS.doc_rect;
  r.top += n * _SYS_METRICS.cascade_v;
  r.left += n * _SYS_METRICS.cascade_h;
  return r;
}

EVENT Event(int16_t type) {
  EVENT ev{};
  ev.type = type;
  return ev;
}

TEST_F(Shell, StartsWithOneUntitledDrawingAtTheDefaultPlace) {
  ASSERT_TRUE(Start());
  ASSERT_NE(docs[0].win, nullptr);
  EXPECT_EQ(cur_doc, &docs[0]);
  for (int i = 1; i < MAX_DOCS; i++) EXPECT_EQ(docs[i].win, nullptr);
  EXPECT_EQ(Title(docs[0].win), "QAR-Draw - (Untitled1)");
  EXPECT_STREQ(appl_record.appl_name, "QAR-Draw");
  RECT place = ClientPlace(docs[0].win);
  EXPECT_TRUE(SameRect(place, _SYS_METRICS.doc_rect))
      << Show(place) << " vs " << Show(_SYS_METRICS.doc_rect);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(boxes.empty()) << boxes.front();

  // A new drawing's record.
  const DOCUMENT &d = docs[0];
  EXPECT_STREQ(d.spec.type, "ARD");
  EXPECT_STREQ(d.spec.name, "");
  EXPECT_EQ(d.named, 0);
  EXPECT_EQ(d.changed, 0);
  EXPECT_EQ(d.tools.shape, TOOL_POINTER);
  EXPECT_EQ(d.tools.pen.width, 1);
  EXPECT_EQ(d.tools.pen.pattern, PEN_BLACK);
  EXPECT_EQ(d.tools.brush, BRUSH_WHITE);
  EXPECT_EQ(by_value(d.tools.arrow_start), ARROW_NONE);
  EXPECT_EQ(by_value(d.tools.arrow_end), ARROW_NONE);
  EXPECT_EQ(d.zoom, 1);
  int16_t size = 0;
  // This call also fills in size, so it has to come before the check of print_rcd_size.
  EXPECT_EQ(d.print_rcd, get_print_rcd(&size));
  EXPECT_EQ(d.print_rcd_size, size);
}

TEST_F(Shell, FileNewNumbersTheDrawingsAndCascadesThem) {
  ASSERT_TRUE(Start());
  // Slot 0 is taken at start-up, so the loop fills the remaining slots, and slot i gets the title
  // number i + 1.
  for (int i = 1; i < MAX_DOCS; i++) {
    SCOPED_TRACE(i);
    do_menu(NULL, M_FILE_NEW, 0, 0);
    Pump();
    ASSERT_NE(docs[i].win, nullptr);
    EXPECT_EQ(cur_doc, &docs[i]) << "the new drawing is the current one";
    for (int j = 0; j < i; j++) EXPECT_NE(docs[j].win, docs[i].win) << "each slot its own window";
    EXPECT_EQ(Title(docs[i].win), "QAR-Draw - (Untitled" + std::to_string(i + 1) + ")");
    RECT place = ClientPlace(docs[i].win);
    EXPECT_TRUE(SameRect(place, Cascaded(i))) << Show(place) << " vs " << Show(Cascaded(i));
    // The whole frame, scroll bars and sizing corner included, can be seen.
    HWND task_client = WinQueryWindow(docs[i].win->frame, QW_PARENT, FALSE);
    SWP frame{};
    ASSERT_TRUE(WinQueryWindowPos(docs[i].win->frame, &frame));
    RECTL area{};
    WinQueryWindowRect(task_client, &area);
    EXPECT_GE(frame.x, 0);
    EXPECT_GE(frame.y, 0);
    // The frame's position is relative to its parent, the task client, and counts from the bottom
    // left corner, so x + cx and y + cy compare directly with that client's own rectangle.
    EXPECT_LE(frame.x + frame.cx, area.xRight);
    EXPECT_LE(frame.y + frame.cy, area.yTop);
  }
}

TEST_F(Shell, ASixthWindowEndsTheProgram) {
  // In this style the child process runs the test again from its beginning, so it starts its own
  // copy of the program before the statement under test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(Start());
  for (int i = 1; i < MAX_DOCS; i++) ASSERT_EQ(file_new(0, NULL), 1);
  // The fixture's hook writes each box to standard error, which is where the pattern is looked
  // for.
  EXPECT_EXIT(file_new(0, NULL), ::testing::ExitedWithCode(1),
              "BOX System Error: At most 5 windows can be open\\.");
}

TEST_F(Shell, ClosingADrawingFreesItsSlot) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(file_new(0, NULL), 1);
  WINDOW first = docs[0].win;
  EVENT close = Event(E_CLOSE);
  main_event(first, &close);
  EXPECT_EQ(docs[0].win, nullptr);
  // Checked before Pump: closing must drop the current document at once, not only when another
  // window is activated.
  EXPECT_NE(cur_doc, &docs[0]) << "the closed drawing is no longer current";
  Pump();
  EXPECT_NE(docs[1].win, nullptr);
  EXPECT_EQ(cur_doc, &docs[1]) << "the drawing left becomes active and current";

  // The freed slot is taken again, at its own place, with the next number.
  ASSERT_EQ(file_new(0, NULL), 1);
  Pump();
  ASSERT_NE(docs[0].win, nullptr);
  // The title number keeps counting over the whole run while the place comes from the slot: the
  // third drawing made sits in slot 0, so it is Untitled3 at the uncascaded place.
  EXPECT_EQ(Title(docs[0].win), "QAR-Draw - (Untitled3)");
  EXPECT_TRUE(SameRect(ClientPlace(docs[0].win), Cascaded(0)));
}

TEST_F(Shell, MainEventKeepsTheCurrentDocument) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(file_new(0, NULL), 1);
  Pump();
  RECT r = {10, 10, 60, 80};
  WINDOW other = new_window(&r, "Other", WT_DOCUMENT, 1, 1, 1, 1);  // no drawing's window
  ASSERT_NE(other, nullptr);
  Pump();
  // The steps below form a chain: each starts from the current document the one before it left,
  // and the first from docs[1]. Adding, removing or moving a row changes what the later rows must
  // expect.
  cur_doc = &docs[1];
  struct Step {
    const char *name;
    int16_t type;
    int16_t active;
    int window;   // 0, 1: that document's window; -1 none; 2 the other window
    int current;  // index of the current document afterwards; -1 none
  } steps[] = {
      {"a move in another document changes nothing", E_MOUSE_MOVE, 0, 0, 1},
      {"deactivating another document changes nothing", E_ACTIVATE, 0, 0, 1},
      {"a command keeps the current document", E_COMMAND, 0, -1, 1},
      {"a click makes the other document current", E_MOUSE_DOWN, 0, 0, 0},
      {"activating a document makes it current", E_ACTIVATE, 1, 1, 1},
      {"a window that is no document leaves none", E_UPDATE, 0, 2, -1},
      {"a key keeps no document", E_CHAR, 0, -1, -1},
      {"a repaint of a document makes it current", E_UPDATE, 0, 0, 0},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.name);
    EVENT ev = Event(s.type);
    if (s.type == E_ACTIVATE) ev.u.activate.active = s.active;
    if (s.type == E_COMMAND) ev.u.command.tag = 0x7FFF;  // no command
    // Window -1 passes a null window, as for events that belong to no window in particular.
    WINDOW win = s.window < 0 ? nullptr : s.window == 2 ? other : docs[s.window].win;
    main_event(win, &ev);
    EXPECT_EQ(cur_doc, s.current < 0 ? nullptr : &docs[s.current]);
    // When the event's own document ends up current, the toolkit's current window must be that
    // window too. Rows that leave another document or none current skip this.
    if (s.current >= 0 && s.window == s.current) {
      EXPECT_EQ(get_cur_window(), win);
    }
  }
}

std::vector<std::string> hints;
// Stands in for the program's show_hint, so that hints can be counted instead of shown.
void record_hint(const char *text) { hints.push_back(text); }

TEST_F(Shell, KeysReachTheDrawingInFront) {
  ASSERT_TRUE(Start());
  // The keys below are sent with no window, so the test first makes sure which drawing is in
  // front.
  ASSERT_EQ(get_front_window(), docs[0].win) << "the new drawing has the focus";
  show_hint = record_hint;
  EVENT key = Event(E_CHAR);
  key.u.key.ch = 'x';
  for (int i = 0; i < 3; i++) main_event(NULL, &key);
  // Three keys give one hint: it is not repeated for each key typed.
  EXPECT_EQ(hints, std::vector<std::string>{"Choose Text from the Shape menu to enter text."});

  // The front window is unchanged; only the current document is taken away.
  cur_doc = nullptr;  // keys without a current drawing go nowhere
  for (int i = 0; i < 3; i++) main_event(NULL, &key);
  EXPECT_EQ(hints.size(), 1u);
}

TEST_F(Shell, TheFontOfNoSelectionBecomesTheToolFont) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(get_front_window(), docs[0].win);
  EVENT ev = Event(E_FONT);
  ev.u.font.font = _NORMAL_FONT;
  ev.u.font.font.size = 24;
  // Part 2 makes the size count: 24 reaches the tool font, while sel_font keeps the normal size.
  ev.u.font.part = 2;
  main_event(NULL, &ev);
  EXPECT_EQ(by_value(docs[0].tools.font.size), 24);
  EXPECT_EQ(by_value(docs[0].sel_font.size), by_value(_NORMAL_FONT.size))
      << "sel_font is for mixed selections";
}

TEST_F(Shell, AnUnknownFontPartIsAnAssertion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(Start());
  ASSERT_EQ(get_front_window(), docs[0].win);
  EVENT ev = Event(E_FONT);
  ev.u.font.font = _NORMAL_FONT;
  ev.u.font.part = 3;
  // The line number is matched loosely, so edits to skmain that move the assertion do not break
  // the test.
  EXPECT_EXIT(main_event(NULL, &ev), ::testing::ExitedWithCode(1),
              "BOX System Error: Assertion failed: file skmain, line [0-9]+, main_event 1");
}

TEST_F(Shell, FileExitEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(Start());
  // Status 0 sets a normal exit apart from the system errors above, which end with 1. The empty
  // pattern accepts any output.
  EXPECT_EXIT(do_menu(NULL, M_FILE_QUIT, 0, 0), ::testing::ExitedWithCode(0), "");
}

TEST_F(Shell, StartsWithAnUntitledDrawingInsteadOfAFileOfAnotherType) {
  ASSERT_TRUE(Start("notes.txt"));
  ASSERT_NE(docs[0].win, nullptr);
  EXPECT_EQ(Title(docs[0].win), "QAR-Draw - (Untitled1)");
  EXPECT_EQ(docs[1].win, nullptr);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

TEST_F(Shell, WithoutAPrinterTheProgramDoesNotStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Written before Start because the printer is looked up during start-up. The profile names a
  // printer, Ghost, that the program cannot use.
  Profile("[PM_SPOOLER]\nPRINTER=Ghost;\n");
  // Start runs only in the child process, so started_ stays false here and TearDown has no window
  // system to take down.
  EXPECT_EXIT(Start(), ::testing::ExitedWithCode(0),
              "BOX QAR-Draw -- an object-based drawing program: You must have a printer installed "
              "to use QAR-Draw\\.");
}

}  // namespace

namespace {

TEST_F(Shell, PmerrorShowsTheWindowSystemsLastError) {
  ASSERT_TRUE(Start());
  // Reading the last error also clears it, so the first pmerror finds nothing to report.
  WinGetLastError(_NPW_HINSTANCE);  // forget what start-up left
  boxes.clear();
  pmerror();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Alert (Cancel exits program): No error info available.");

  // The call is meant to fail: it leaves an error behind for the next pmerror to show.
  EXPECT_FALSE(WinDestroyWindow((HWND)0x7FFFFFF0));  // no such window
  boxes.clear();
  pmerror();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Alert (Cancel exits program): "), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find(" (0x"), std::string::npos) << boxes[0];
  // Together the three checks ask for the fixed caption, a hexadecimal code and a text other than
  // the one for no error.
  EXPECT_EQ(boxes[0].find("No error info"), std::string::npos) << boxes[0];
}

// What the command line names and cannot give a drawing is told, but only
// once the untitled drawing is on the screen: each box is asked for while a
// visible document window exists.
bool g_docShown = true;
std::vector<std::string> g_startBoxes;
// Takes the place of the fixture's hook, so these boxes go to g_startBoxes and not to boxes.
USHORT RecordWithWindows(const char *text, const char *, USHORT) {
  g_startBoxes.push_back(text ? text : "");
  bool shown = false;
  for (const DOCUMENT &d : docs)
    if (d.win && WinIsWindowVisible(d.win->frame)) shown = true;
  // Once false it stays false, so a single box that comes too early fails the test even if later
  // ones come in time.
  g_docShown = g_docShown && shown;
  return MBID_OK;
}

// cmdline is a std::string because one case builds its name at run time.
struct StartBoxCase {
  const char *name;
  std::string cmdline;
  const char *box;
};
// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const StartBoxCase &c, std::ostream *os) { *os << c.name; }

// The inner quotes keep a name with a space together as one file name, which the box shows in
// capitals. The long name has 74 characters, 70 plus ".ard".
const StartBoxCase start_box_cases[] = {
    {"name_that_cannot_be_opened", "\"my house.ard\"", "Can't open \"MY HOUSE.ARD\"."},
    {"name_too_long", std::string(70, 'n') + ".ard", "File name is too long."},
    {"directory_not_there", "gone/house.ard", "Can't change directory."},
};

class StartBox : public Shell, public ::testing::WithParamInterface<StartBoxCase> {};

TEST_P(StartBox, IsToldOverTheUntitledDrawing) {
  g_docShown = true;
  g_startBoxes.clear();
  // Set after SetUp has installed its own hook and before Start, since the boxes come during
  // start-up. TearDown removes it.
  PmSetMsgBoxHook(RecordWithWindows);
  ASSERT_TRUE(Start(GetParam().cmdline.c_str()));
  // An assertion that stops the test, as the next line reads element 0.
  ASSERT_EQ(g_startBoxes.size(), 1u);
  EXPECT_EQ(g_startBoxes[0], GetParam().box);
  EXPECT_TRUE(g_docShown) << "the box came before the drawing was shown";
  ASSERT_NE(docs[0].win, nullptr);
  // A name that cannot be used still leaves the user with the ordinary first drawing.
  EXPECT_EQ(Title(docs[0].win), "QAR-Draw - (Untitled1)");
}

// The names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(CommandLine, StartBox, ::testing::ValuesIn(start_box_cases),
                         [](const auto &info) { return std::string(info.param.name); });
}  // namespace
