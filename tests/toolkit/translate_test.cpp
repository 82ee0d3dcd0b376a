// Message translation: menu commands, keys with repeat counts, scroll
// notifications, mouse messages and the flip, focus before a click, the
// trap timer, and the quit protocol.
#include <gtest/gtest.h>

#include <string>

// The window system's headers before Qt's, whose macros they must not meet.
#include "platform/internal/wm_auto.h"
#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "support/row_name.h"
#include "toolkit/windows/internal.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

class TranslateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
    spine_start();
  }
  // Opens a document and handles the messages this causes. A test that clears prog.events
  // afterwards then sees only the events of its own messages.
  WINDOW doc(const char *title, int16_t vscroll = 0, int16_t hscroll = 0) {
    RECT r{40, 10, 140, 210};
    WINDOW w = new_window(&r, title, WT_DOCUMENT, 1, vscroll, hscroll, 1);
    spine_pump();
    return w;
  }
};

// One menu command and what must come of it. value is the whole 32-bit message parameter, while
// tag is the 16-bit number the event carries, compared only if an event is expected.
struct CommandCase {
  const char *name;
  uint32_t value;
  bool gives_command;
  uint16_t tag;
  int help_calls;
};
// Test names show the case's name only.
void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

// The upper limit is a signed comparison: 0xFFFFFFFF counts as -1, passes, and its low 16 bits
// give the tag 0xFFFF, while 65001 is stopped. 5376 goes to the program's help call instead of an
// event; 271, 5120 and 5150 give neither. 5119 is the last number before the font menu's and is
// ordinary again.
const CommandCase command_cases[] = {
    {"ordinary", 257, true, 257, 0},
    {"limit_65000", 65000, true, 65000, 0},
    {"above_limit_65001", 65001, false, 0, 0},
    {"negative_is_not_above", 0xFFFFFFFFu, true, 0xFFFF, 0},
    {"help_5376", 5376, false, 0, 1},
    {"about_271", 271, false, 0, 0},
    {"font_menu_5120", 5120, false, 0, 0},
    {"font_menu_5150", 5150, false, 0, 0},
    {"below_font_menu_5119", 5119, true, 5119, 0},
};

class MenuCommand : public TranslateTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommand, FollowsTheCommandRule) {
  const CommandCase &c = GetParam();
  prog.events.clear();
  WinPostMsg(task_client(), WM_COMMAND, MPFROMLONG(c.value), MPFROM2SHORT(CMDSRC_MENU, 0));
  spine_pump();
  auto cmds = spine_events(E_COMMAND);
  ASSERT_EQ(cmds.size(), c.gives_command ? 1u : 0u);
  if (c.gives_command) {
    // A menu command belongs to no document, so the event comes without a window.
    EXPECT_EQ(cmds[0].win, nullptr);
    EXPECT_EQ(cmds[0].ev.u.command.tag, c.tag);
  }
  // Checked for every row, which also shows that the commands without an event do not end up in
  // the help call by mistake.
  EXPECT_EQ(prog.help_calls, c.help_calls);
}

INSTANTIATE_TEST_SUITE_P(Values, MenuCommand, ::testing::ValuesIn(command_cases), RowName());

TEST_F(TranslateTest, KeyRepeatGivesOneCharPerRepeatWithNoWindow) {
  WINDOW a = doc("A");
  prog.events.clear();
  // The first parameter holds the key flags in its low word and the repeat count in the byte
  // above, here 3. One message therefore becomes three E_CHAR events.
  WinPostMsg(spine_client(a), WM_CHAR, MPFROMLONG(KC_CHAR | (3u << 16)), MPFROMSHORT('x'));
  spine_pump();
  auto chars = spine_events(E_CHAR);
  ASSERT_EQ(chars.size(), 3u);
  for (const RecordedEvent &r : chars) {
    EXPECT_EQ(r.win, nullptr);
    EXPECT_EQ(r.ev.u.key.ch, 'x');
  }
}

TEST_F(TranslateTest, RefusedKeyGivesNoEvent) {
  WINDOW a = doc("A");
  // The message below is like the one in the repeat test, with a count of 1, so the missing event
  // is due to the program's refusal alone.
  prog.accept_keys = false;
  prog.events.clear();
  WinPostMsg(spine_client(a), WM_CHAR, MPFROMLONG(KC_CHAR | (1u << 16)), MPFROMSHORT('x'));
  spine_pump();
  EXPECT_TRUE(spine_events(E_CHAR).empty());
}

// The table is a plain function and needs no window. SB_ENDSCROLL is known but gives 0, meaning no
// event, while a code outside 1 to 7 gives -1; 0 and 8 are the nearest such values.
TEST(ScrollCodes, SevenEntryTable) {
  struct {
    USHORT notify;
    int16_t what;
  } rows[] = {{SB_LINEUP, SC_LINE_UP},
              {SB_LINEDOWN, SC_LINE_DOWN},
              {SB_PAGEUP, SC_PAGE_UP},
              {SB_PAGEDOWN, SC_PAGE_DOWN},
              {SB_SLIDERTRACK, SC_THUMBTRACK},
              {SB_SLIDERPOSITION, SC_THUMB},
              {SB_ENDSCROLL, 0},
              {0, -1},
              {8, -1},
              {0xFFFF, -1}};
  for (const auto &r : rows) EXPECT_EQ(qar_scroll_code(r.notify), r.what) << r.notify;
}

TEST_F(TranslateTest, ThumbDragGivesTrackThenThumbAndNothingAtTheEnd) {
  WINDOW a = doc("A", 1, 0);
  prog.events.clear();
  HWND c = spine_client(a);
  // The second parameter carries the position in its low word and the scroll code in its high
  // word.
  WinPostMsg(c, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(10, SB_SLIDERTRACK));
  WinPostMsg(c, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(20, SB_SLIDERTRACK));
  WinPostMsg(c, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(20, SB_SLIDERPOSITION));
  WinPostMsg(c, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL), MPFROM2SHORT(20, SB_ENDSCROLL));
  spine_pump();
  auto sc = spine_events(E_VSCROLL);
  // Four messages give three events, because the end of scrolling has no event of its own.
  ASSERT_EQ(sc.size(), 3u);
  EXPECT_EQ(sc[0].ev.u.scroll.what, SC_THUMBTRACK);
  EXPECT_EQ(sc[0].ev.u.scroll.pos, 10);
  EXPECT_EQ(sc[1].ev.u.scroll.what, SC_THUMBTRACK);
  EXPECT_EQ(sc[1].ev.u.scroll.pos, 20);
  EXPECT_EQ(sc[2].ev.u.scroll.what, SC_THUMB);
  EXPECT_EQ(sc[2].win, a);
}

TEST_F(TranslateTest, DraggingTheFrameScrollBarsSlider) {
  WINDOW a = doc("A", 1, 0);
  // Gives the bar a range that holds both positions used below, 30 and 60.
  set_scroll_range(a, SB_SEL_VERT, 0, 100);
  // The scroll bar is a child of the frame, found there by its identifier, and not of the client
  // area that gets its messages.
  QWidget *w = PmWindowWidget(WinWindowFromID(spine_frame(a), FID_VERTSCROLL));
  QAbstractSlider *slider = qobject_cast<QAbstractSlider *>(w);
  ASSERT_NE(slider, nullptr);
  prog.events.clear();
  // What the slider does while the user drags its thumb.
  slider->setSliderDown(true);
  slider->setSliderPosition(30);
  slider->setSliderPosition(60);
  slider->setSliderDown(false);
  spine_pump();
  auto sc = spine_events(E_VSCROLL);
  // Each move with the thumb held gives a track event, and letting go gives one SC_THUMB at the
  // last position, 60.
  ASSERT_EQ(sc.size(), 3u);
  EXPECT_EQ(sc[0].ev.u.scroll.what, SC_THUMBTRACK);
  EXPECT_EQ(sc[0].ev.u.scroll.pos, 30);
  EXPECT_EQ(sc[1].ev.u.scroll.what, SC_THUMBTRACK);
  EXPECT_EQ(sc[1].ev.u.scroll.pos, 60);
  EXPECT_EQ(sc[2].ev.u.scroll.what, SC_THUMB);
  EXPECT_EQ(sc[2].ev.u.scroll.pos, 60);
}

TEST_F(TranslateTest, MouseMessagesAndTheFlip) {
  WINDOW a = doc("A");
  RECT cr;
  get_client_rect(a, &cr);
  // Makes sure that a point 7 above the bottom edge lies inside the client area.
  ASSERT_GT(cr.bottom, 20);
  // Buttons 1, 2 and 3 of the window system are 0, 1 and 2 in the events. A move has no button and
  // carries 0.
  struct {
    USHORT msg;
    int16_t type, button;
  } rows[] = {{WM_MOUSEMOVE, E_MOUSE_MOVE, 0},       {WM_BUTTON1DOWN, E_MOUSE_DOWN, 0},
              {WM_BUTTON1UP, E_MOUSE_UP, 0},         {WM_BUTTON1DBLCLK, E_MOUSE_DOUBLE, 0},
              {WM_BUTTON2DOWN, E_MOUSE_DOWN, 1},     {WM_BUTTON2UP, E_MOUSE_UP, 1},
              {WM_BUTTON2DBLCLK, E_MOUSE_DOUBLE, 1}, {WM_BUTTON3DOWN, E_MOUSE_DOWN, 2},
              {WM_BUTTON3UP, E_MOUSE_UP, 2},         {WM_BUTTON3DBLCLK, E_MOUSE_DOUBLE, 2}};
  for (const auto &r : rows) {
    prog.events.clear();
    // The left edge: x 0, y 7 from the bottom.
    WinPostMsg(spine_client(a), r.msg, MPFROM2SHORT(0, 7), 0);
    spine_pump();
    auto mouse = spine_events(r.type);
    ASSERT_EQ(mouse.size(), 1u) << r.msg;
    EXPECT_EQ(mouse[0].win, a);
    EXPECT_EQ(mouse[0].ev.u.mouse.where.h, 0);
    // The window system counts y upwards from the bottom, the toolkit downwards from the top. In a
    // client area 200 high, y 7 would become v 193.
    EXPECT_EQ(mouse[0].ev.u.mouse.where.v, cr.bottom - 7);
    EXPECT_EQ(mouse[0].ev.u.mouse.button, r.button);
  }
}

TEST_F(TranslateTest, ClickInAnInactiveDocumentActivatesItFirst) {
  WINDOW a = doc("A");
  WINDOW b = doc("B");
  // Puts B in front, so that A is inactive when the press comes. The events of this change are
  // cleared below, before the press.
  set_front_window(b);
  spine_pump();
  ASSERT_EQ(get_front_window(), b);
  prog.events.clear();
  // The user's path: a press on the widget of a's client area.
  QWidget *w = PmWindowWidget(spine_client(a));
  ASSERT_NE(w, nullptr);
  QPointF at(5, 5);
  // A Qt event is sent to the widget instead of posting WM_BUTTON1DOWN, so the press passes
  // through the platform layer, where a real click enters.
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  spine_pump();
  // The place of the first event of each kind in the recorded order, or -1 while none was seen.
  // Both are checked against 0 before they are compared, since a missing activation at -1 would
  // otherwise count as earlier.
  int activate = -1, down = -1;
  for (size_t i = 0; i < prog.events.size(); i++) {
    const RecordedEvent &r = prog.events[i];
    if (r.win == a && r.ev.type == E_ACTIVATE && r.ev.u.activate.active == 1 && activate < 0)
      activate = (int)i;
    if (r.win == a && r.ev.type == E_MOUSE_DOWN && down < 0) down = (int)i;
  }
  ASSERT_GE(activate, 0);
  ASSERT_GE(down, 0);
  EXPECT_LT(activate, down);
  EXPECT_EQ(get_front_window(), a);
}

TEST_F(TranslateTest, TrapTimerRepeatsTheLastMouseMove) {
  WINDOW a = doc("A");
  // Sets the position that the timer has to repeat: the timer messages below carry none of their
  // own.
  WinPostMsg(spine_client(a), WM_MOUSEMOVE, MPFROM2SHORT(30, 40), 0);
  spine_pump();
  trap_mouse(a);
  prog.events.clear();
  WinPostMsg(spine_client(a), WM_TIMER, MPFROMSHORT(QAR_TRAP_TIMER), 0);
  WinPostMsg(spine_client(a), WM_TIMER, MPFROMSHORT(7), 0);  // not the trap timer
  spine_pump();
  // Released before the checks, since a failed ASSERT leaves the test at once and would skip the
  // release.
  release_mouse();
  auto moves = spine_events(E_MOUSE_MOVE);
  ASSERT_GE(moves.size(), 1u);
  EXPECT_EQ(moves[0].ev.u.mouse.where.h, 30);
  RECT cr;
  EXPECT_EQ(moves[0].ev.u.mouse.where.v, get_client_rect(a, &cr)->bottom - 40);
}

TEST_F(TranslateTest, QuitWithoutConfirmationKeepsRunning) {
  prog.events.clear();
  // A close message to the task's client is a request to quit. The program gets one E_QUIT with
  // query set, and as it does not call quit_ok, no cleanup follows and no document is asked to
  // close.
  WinPostMsg(task_client(), WM_CLOSE, 0, 0);
  spine_pump();
  auto quits = spine_events(E_QUIT);
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].win, nullptr);
  EXPECT_EQ(quits[0].ev.u.quit.query, 1);
  EXPECT_EQ(prog.cleanup_calls, 0);
  EXPECT_TRUE(spine_events(E_CLOSE).empty());
  // Still running: events keep coming.
  WinPostMsg(task_client(), WM_COMMAND, MPFROMLONG(257), MPFROM2SHORT(CMDSRC_MENU, 0));
  spine_pump();
  EXPECT_EQ(spine_events(E_COMMAND).size(), 1u);
}

TEST_F(TranslateTest, ConfirmedQuitTerminates) {
  // Here the handler answers E_QUIT with quit_ok, which ends the process with code 0. The expected
  // text shows that the program's cleanup ran before that.
  EXPECT_EXIT(
      {
        prog.on_event = [](WINDOW, EVENT *ev) {
          if (ev->type == E_QUIT) quit_ok();
        };
        WinPostMsg(task_client(), WM_CLOSE, 0, 0);
        spine_pump();
      },
      ::testing::ExitedWithCode(0), "appl_cleanup called");
}

TEST_F(TranslateTest, DocumentCloseRequestIsAnEvent) {
  WINDOW a = doc("A");
  prog.events.clear();
  // The same message as in the quit tests, but sent to a document's client: it becomes E_CLOSE for
  // that window and does not touch the program as a whole.
  WinPostMsg(spine_client(a), WM_CLOSE, 0, 0);
  spine_pump();
  auto closes = spine_events(E_CLOSE);
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].win, a);
  EXPECT_TRUE(spine_events(E_QUIT).empty());
}

TEST_F(TranslateTest, EventHookCanSwallowMessages) {
  WINDOW a = doc("A");
  // The hook sees each message before it is translated: 0 drops it, any other answer lets it
  // through.
  prog.table.event_hook = [](int16_t, int16_t, QAR_MSG *m) -> int16_t {
    return m->msg == WM_CHAR ? 0 : 1;
  };
  // The toolkit was already started in SetUp, so the hook is also put directly into its control
  // block.
  qar_cb.event_hook = prog.table.event_hook;
  prog.events.clear();
  WinPostMsg(spine_client(a), WM_CHAR, MPFROMLONG(KC_CHAR | (1u << 16)), MPFROMSHORT('q'));
  // A second message that the hook lets through shows that only WM_CHAR is held back and the queue
  // goes on.
  WinPostMsg(spine_client(a), WM_CLOSE, 0, 0);
  spine_pump();
  EXPECT_TRUE(spine_events(E_CHAR).empty());
  EXPECT_EQ(spine_events(E_CLOSE).size(), 1u);
}

}  // namespace
