// Window records: creation by type, the standard window and the reuse of
// the task frame, closing children first, placement, the sorted window
// list, titles, scroll bars, clipping, the update area, the resize rule,
// controls and the keys that controls hand to the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "support/row_name.h"
#include "toolkit/windows/internal.h"

namespace {

// Set-up only prepares the surroundings; each test calls spine_start itself, because the tests
// need different kinds of task window and some must change the program's table first. Tests of
// internal errors start the toolkit inside the child process that is going to end.
class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
  }
  WINDOW doc(const char *title, int16_t vscroll = 0, int16_t hscroll = 0) {
    // A RECT is given as top, left, bottom, right, so this client area is 100 high and 200 wide.
    RECT r{40, 10, 140, 210};
    WINDOW w = new_window(&r, title, WT_DOCUMENT, 1, vscroll, hscroll, 1);
    // Handles the messages that creation queued, so that a later prog.events.clear() leaves only
    // what the test itself causes.
    spine_pump();
    return w;
  }
  WINDOW child(WINDOW parent, RECT r) {
    WINDOW w = new_child_window(&r, "", WT_BORDERED, 0, 0, 0, 0, parent, 0, 0, 0, 0, 1, 1);
    spine_pump();
    return w;
  }
  std::string title(WINDOW w) {
    char buf[200];
    return get_title(w, buf, sizeof buf);
  }
  // Distance of a window's frame from the top of its parent's client area.
  int top_distance(WINDOW w) {
    SWP swp;
    EXPECT_TRUE(WinQueryWindowPos(spine_frame(w), &swp));
    RECTL pr;
    WinQueryWindowRect(WinQueryWindow(spine_frame(w), QW_PARENT, FALSE), &pr);
    // The window system measures y upwards from the parent's bottom edge, so a window's top edge
    // is y + cy. In a parent 100 high, a frame with y 70 and cy 20 is 10 from the top.
    return (int)pr.yTop - (swp.y + swp.cy);
  }
};

TEST_F(WindowsTest, StartUpFillsTheRecordAndTheData) {
  spine_reset_program();
  // These are cleared after the reset and before the start, so the values checked below can only
  // have been filled in by the start-up.
  prog.appl.menu_bar_rid = 0;
  prog.appl.about_box_rid = 0;
  prog.appl.appl_name = nullptr;
  spine_start(WT_TASK, 1, 1);
  EXPECT_EQ(prog.appl.menu_bar_rid, 9001);
  EXPECT_EQ(prog.appl.about_box_rid, 9050);
  ASSERT_NE(prog.appl.appl_name, nullptr);
  EXPECT_STREQ(prog.appl.appl_name, "QarTest");  // string 9011
  // A container task window never has scroll bars.
  EXPECT_EQ(prog.appl.std_win_vscroll, 0);
  EXPECT_EQ(prog.appl.std_win_hscroll, 0);
  EXPECT_EQ(_STD_WIN, nullptr);
  EXPECT_EQ(prog.setup_calls, 1);
  EXPECT_EQ(prog.init_calls, 1);
  EXPECT_NE(_NPW_HINSTANCE, 0u);
  const SYS_METRICS &m = _SYS_METRICS;
  EXPECT_GT(m.screen_width, 0);
  EXPECT_GT(m.dpi_h, 0);
  EXPECT_EQ(m.doc_width, m.doc_rect.right - m.doc_rect.left);
  EXPECT_EQ(m.doc_height, m.doc_rect.bottom - m.doc_rect.top);
  // The cascade steps are the default document's own top and left offsets.
  EXPECT_EQ(m.cascade_v, m.doc_rect.top);
  EXPECT_EQ(m.cascade_h, m.doc_rect.left);
  SLIST l = list_windows();
  EXPECT_EQ(slist_count(l), 0);  // the container is never listed
  slist_dispose(l);
}

// The task window exists after spine_start, so asking for WT_TASK again yields a document. Only
// get_window_type shows this; get_dlg_type answers WT_TASK for the same window. A null window is
// answered with the task window's type.
TEST_F(WindowsTest, TypeFourWithATaskWindowMakesADocument) {
  spine_start();
  RECT r{40, 10, 140, 210};
  WINDOW w = new_window(&r, "Four", WT_TASK, 1, 0, 0, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(get_window_type(w), WT_DOCUMENT);
  EXPECT_EQ(get_window_type(nullptr), WT_TASK);
  EXPECT_EQ(get_dlg_type(w), WT_TASK);
  EXPECT_EQ(get_parent(w), nullptr);
  RECT cr;
  get_client_rect(w, &cr);
  EXPECT_EQ(cr.top, 0);
  EXPECT_EQ(cr.left, 0);
  // The client rectangle starts at 0, 0, so bottom and right are the height and width asked for:
  // 140 - 40 and 210 - 10.
  EXPECT_EQ(cr.bottom, 100);
  EXPECT_EQ(cr.right, 200);
}

TEST_F(WindowsTest, ClosingTheStandardWindowFreesTheTaskFrameForReuse) {
  spine_start(WT_DOCUMENT, 1, 1);
  // Kept because closing sets _STD_WIN to null. The value serves later to reach the frame, which
  // outlives the close, and to recognise the record when it comes back.
  WINDOW std = _STD_WIN;
  ASSERT_NE(std, nullptr);
  prog.events.clear();
  close_window(std);
  spine_pump();
  EXPECT_EQ(_STD_WIN, nullptr);
  auto kills = spine_events(E_KILL_WINDOW);
  ASSERT_EQ(kills.size(), 1u);
  EXPECT_EQ(kills[0].win, std);
  auto acts = spine_events(E_ACTIVATE);
  ASSERT_FALSE(acts.empty());
  // The window is told that it is no longer active; this is the first activation event after the
  // close.
  EXPECT_EQ(acts[0].ev.u.activate.active, 0);
  char buf[64];
  WinQueryWindowText(spine_frame(std), sizeof buf, buf);
  EXPECT_STREQ(buf, "App");
  MRESULT range =
      WinSendMsg(WinWindowFromID(spine_frame(std), FID_VERTSCROLL), SBM_QUERYRANGE, 0, 0);
  // The frame keeps its scroll bars, and an empty range of 0 to 0 leaves them nothing to scroll.
  EXPECT_EQ(SHORT1FROMMP(range), 0);
  EXPECT_EQ(SHORT2FROMMP(range), 0);

  // With no rectangle, and with both scroll bars as at the start, the document takes over the free
  // task frame. The same record returns as the standard window, now carrying the new application
  // data 77.
  WINDOW again =
      new_child_window(nullptr, "Drawing", WT_DOCUMENT, 1, 1, 1, 1, nullptr, 77, 0, 0, 0, 1, 1);
  EXPECT_EQ(again, std);
  EXPECT_EQ(_STD_WIN, std);
  EXPECT_EQ(get_app_data(again), 77);
  EXPECT_EQ(title(again), "App - Drawing");
  SLIST l = list_windows();
  EXPECT_EQ(slist_count(l), 1);
  slist_dispose(l);
}

// The frame was made with both scroll bars and the new document asks for the horizontal one only,
// so the frame cannot serve it. The statements run in a child process, since an internal error
// ends the program.
TEST_F(WindowsTest, ReusingTheTaskFrameWithOtherScrollBarsIsAnInternalError) {
  EXPECT_EXIT(
      {
        spine_start(WT_DOCUMENT, 1, 1);
        close_window(_STD_WIN);
        new_window(nullptr, "Drawing", WT_DOCUMENT, 1, 0, 1, 1);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 41015-");
}

TEST_F(WindowsTest, ClosingClosesChildrenFirst) {
  spine_start();
  WINDOW d = doc("Parent");
  WINDOW c1 = child(d, RECT{5, 5, 30, 60});
  WINDOW c2 = child(d, RECT{35, 5, 60, 60});
  // The grandchild makes the tree two levels deep, so the test also shows that a child closes its
  // own children before itself.
  WINDOW g = child(c1, RECT{2, 2, 10, 10});
  EXPECT_EQ(get_parent(c1), d);
  EXPECT_EQ(get_parent(g), c1);
  prog.events.clear();
  close_window(d);
  spine_pump();
  std::vector<WINDOW> order;
  for (const RecordedEvent &r : spine_events(E_KILL_WINDOW)) order.push_back(r.win);
  ASSERT_EQ(order.size(), 4u);
  // A window's place in the order of kill events. Only the order between a window and its
  // descendants is checked; c1 and c2 may close in either order.
  auto at = [&](WINDOW w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
  EXPECT_LT(at(g), at(c1));
  EXPECT_LT(at(c1), at(d));
  EXPECT_LT(at(c2), at(d));
  SLIST l = list_windows();
  EXPECT_EQ(slist_count(l), 0);
  slist_dispose(l);
}

TEST_F(WindowsTest, MoveWithNullCoversTheTaskClientArea) {
  spine_start();
  WINDOW d = doc("Full");
  move_window(d, nullptr);
  spine_pump();
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(spine_frame(d), &swp));
  RECTL tc;
  WinQueryWindowRect(task_client(), &tc);
  // The origin is the lower left corner of the task window's client area, so 0, 0 with its full
  // width and height covers it.
  EXPECT_EQ(swp.x, 0);
  EXPECT_EQ(swp.y, 0);
  EXPECT_EQ(swp.cx, tc.xRight);
  EXPECT_EQ(swp.cy, tc.yTop);
}

TEST_F(WindowsTest, ListIsSortedByTitleIgnoringCase) {
  spine_start();
  // Created in the order b, A, c, so a list in order of creation would fail.
  WINDOW b = doc("b"), a = doc("A"), c = doc("c");
  SLIST l = list_windows();
  ASSERT_EQ(slist_count(l), 3);
  std::vector<std::string> titles;
  std::vector<WINDOW> wins;
  for (SLIST_ELT e = slist_first(l); e; e = slist_next(l, e)) {
    // Each element carries the title as its text and the window as its value. Both are collected
    // to show that sorting keeps them together.
    SLIST_VALUE v;
    titles.push_back(slist_get(l, e, &v));
    wins.push_back((WINDOW)v);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"App - A", "App - b", "App - c"}));
  EXPECT_EQ(wins, (std::vector<WINDOW>{a, b, c}));
  slist_dispose(l);
}

struct TitleCase {
  const char *name;
  const char *title;
  const char *shown;
};
// Test names show the case's name only.
void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.name; }

// The parentheses depend on the title beginning with the eight letters "Untitled". "Untitle" has
// seven and is treated like any file name. A title equal to the application's name is not joined
// to it, which avoids "App - App".
const TitleCase title_cases[] = {
    {"untitled_in_parentheses", "Untitled 3", "App - (Untitled 3)"},
    {"plain_after_dash", "House.ard", "App - House.ard"},
    {"untitled_needs_all_eight", "Untitle", "App - Untitle"},
    {"application_name_alone", "App", "App"},
    {"null_is_empty", nullptr, "App - "},
};

// The parameter comes in through WithParamInterface because WindowsTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class DocTitle : public WindowsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(DocTitle, Decoration) {
  spine_start();
  WINDOW d = doc("x");
  set_doc_title(d, GetParam().title);
  EXPECT_EQ(title(d), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Titles, DocTitle, ::testing::ValuesIn(title_cases), RowName());

TEST_F(WindowsTest, TitleIsCutToTheBuffer) {
  spine_start();
  WINDOW d = doc("x");
  // set_title stores the text as it is, without the "App - " that set_doc_title adds. Five bytes
  // hold four characters and the zero.
  set_title(d, "abcdefgh");
  char buf[5];
  EXPECT_STREQ(get_title(d, buf, sizeof buf), "abcd");
}

TEST_F(WindowsTest, ScrollCallsOnFrameScrollBars) {
  spine_start();
  WINDOW none = doc("none");
  set_scroll_pos(none, SB_SEL_VERT, 5);  // no vertical scroll bar: nothing
  set_scroll_range(none, SB_SEL_HORZ, 0, 10);
  WINDOW both = doc("both", 1, 1);
  HWND vs = WinWindowFromID(spine_frame(both), FID_VERTSCROLL);
  ASSERT_NE(vs, 0u);
  set_scroll_range(both, SB_SEL_VERT, 0, 100);
  set_scroll_pos(both, SB_SEL_VERT, 40);
  EXPECT_EQ(SHORT1FROMMP(WinSendMsg(vs, SBM_QUERYPOS, 0, 0)), 40);
  // Position 40 would still lie within 10 to 100, yet the thumb moves to 10: setting a range
  // always resets the position. A caller that wants to keep the position must set it again
  // afterwards.
  set_scroll_range(both, SB_SEL_VERT, 10, 100);  // the thumb goes to the minimum
  EXPECT_EQ(SHORT1FROMMP(WinSendMsg(vs, SBM_QUERYPOS, 0, 0)), 10);
  MRESULT range = WinSendMsg(vs, SBM_QUERYRANGE, 0, 0);
  EXPECT_EQ(SHORT1FROMMP(range), 10);
  EXPECT_EQ(SHORT2FROMMP(range), 100);
}

TEST_F(WindowsTest, ScrollRangeFaults) {
  // Each row breaks one rule and leaves the other arguments valid, so the number in the message
  // tells which check stopped the call. SB_SEL_CONTROL is a valid selector, but not for a document
  // window.
  struct {
    const char *name;
    int16_t sel, min, max;
    const char *number;
  } rows[] = {{"max_below_min", SB_SEL_VERT, 10, 5, "41018"},
              {"not_a_scroll_bar_control", SB_SEL_CONTROL, 0, 5, "41098"},
              {"bad_selector", 3, 0, 5, "41047"}};
  for (const auto &r : rows)
    EXPECT_EXIT(
        {
          spine_start();
          set_scroll_range(doc("x", 1, 1), r.sel, r.min, r.max);
        },
        ::testing::ExitedWithCode(1), std::string("Internal QAR Error: ") + r.number)
        << r.name;
}

TEST_F(WindowsTest, ClipIsLimitedTo25000) {
  spine_start();
  WINDOW d = doc("clip");
  // Each coordinate is limited on its own. In the last row all four exceed 25000, so the stored
  // rectangle collapses to an empty one at 25000, 25000.
  struct {
    RECT in, stored;
  } rows[] = {{{0, 0, 30000, 100}, {0, 0, 25000, 100}},
              {{5, 6, 7, 8}, {5, 6, 7, 8}},
              {{25001, 32767, 26000, 30000}, {25000, 25000, 25000, 25000}}};
  for (const auto &r : rows) {
    set_clip(d, &r.in);
    RECT got;
    get_clip(d, &got);
    EXPECT_EQ(got.top, r.stored.top);
    EXPECT_EQ(got.left, r.stored.left);
    EXPECT_EQ(got.bottom, r.stored.bottom);
    EXPECT_EQ(got.right, r.stored.right);
  }
  // A null rectangle lifts the clipping, which is stored as the largest area allowed rather than
  // as a special state.
  set_clip(d, nullptr);
  RECT all;
  get_clip(d, &all);
  EXPECT_EQ(all.bottom, 25000);
  EXPECT_EQ(all.right, 25000);
}

TEST_F(WindowsTest, UpdateAreaOnlyDuringUpdate) {
  spine_start();
  WINDOW d = doc("paint");
  RECT inside{10, 10, 20, 20}, far{60, 150, 80, 190}, edge{0, 0, 1, 1};
  // Outside an update there is no area to compare with, so the answer is 1 for every rectangle
  // asked about.
  EXPECT_EQ(needs_update(d, &inside), 1);
  EXPECT_EQ(needs_update(d, &far), 1);
  EXPECT_EQ(needs_update(d, &edge), 1);
  std::vector<int> answers;
  // The question is asked from within the update event, the only time when the answer depends on
  // the invalid area. That area, 12 to 18 both ways, lies within inside and does not touch far.
  prog.on_event = [&](WINDOW w, EVENT *ev) {
    if (ev->type != E_UPDATE || w != d) return;
    answers.push_back(needs_update(d, &inside));
    answers.push_back(needs_update(d, &far));
  };
  RECT small{12, 12, 18, 18};
  invalidate_rect(d, &small);
  // The update event is handled before this call returns, so answers is complete without pumping
  // messages.
  update_window(d);
  // The handler refers to local variables of this test and must be gone before they are; it is
  // removed ahead of the ASSERT, which can leave the test early.
  prog.on_event = nullptr;
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], 1);
  EXPECT_EQ(answers[1], 0);
  EXPECT_EQ(needs_update(d, &far), 1);
}

TEST_F(WindowsTest, GrowingKeepsChildrenAtTheirDistanceFromTheTop) {
  spine_start();
  WINDOW d = doc("grow");
  WINDOW c = child(d, RECT{10, 10, 30, 50});
  int before = top_distance(c);
  EXPECT_EQ(before, 10 - WinQuerySysValue(HWND_DESKTOP, SV_CYBORDER));  // its border above
  prog.events.clear();
  // The client height grows from 100 to 220. As y counts from the bottom, a child left at its old
  // y would end up 120 further from the top, so the toolkit has to move it.
  RECT taller{40, 10, 260, 210};
  move_window(d, &taller);
  spine_pump();
  EXPECT_EQ(top_distance(c), before);
  auto sizes = spine_events(E_SIZE);
  ASSERT_FALSE(sizes.empty());
  // Moving may produce several size events. The last one must belong to the document and carry the
  // final size, 260 - 40 by 210 - 10.
  EXPECT_EQ(sizes.back().win, d);
  EXPECT_EQ(sizes.back().ev.u.size.v, 220);
  EXPECT_EQ(sizes.back().ev.u.size.h, 200);
}

// Only differences are compared, because the origin depends on where the frame lies on the screen.
// Global v must grow downwards as local v does, so 20 stays 20 and does not become -20.
TEST_F(WindowsTest, LocalToGlobalKeepsDistances) {
  spine_start();
  WINDOW d = doc("coords");
  POINT pts[3] = {{0, 0}, {20, 10}, {5, 7}};
  local_global(d, pts, 3);
  EXPECT_EQ(pts[1].v - pts[0].v, 20);
  EXPECT_EQ(pts[1].h - pts[0].h, 10);
  EXPECT_EQ(pts[2].v - pts[0].v, 5);
}

TEST_F(WindowsTest, PushButtonAndScrollBarControlsReport) {
  spine_start();
  if (!spine_has_class(WC_BUTTON) || !spine_has_class(WC_SCROLLBAR))
    GTEST_SKIP() << "the window system has no buttons or scroll bars yet";
  WINDOW d = doc("controls");
  RECT br{10, 10, 30, 80}, sr{40, 10, 40, 100};  // the bar: zero height
  WINDOW button = new_control(&br, "Go", CT_PUSH_BUTTON, d, 1, 11, 0);
  WINDOW bar = new_control(&sr, "", CT_HSCROLL, d, 1, 12, 0);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(get_window_type(bar), CT_HSCROLL);
  EXPECT_EQ(get_parent(button), d);
  RECT bar_rect;
  get_client_rect(bar, &bar_rect);
  EXPECT_EQ(bar_rect.bottom,
            WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL));  // zero height filled in
  // The range is set first so that position 30, posted below, is valid and is reported unchanged.
  set_scroll_range(bar, SB_SEL_CONTROL, 0, 50);
  prog.events.clear();
  // Controls notify the window that owns them, so the messages go to the document's client window.
  // The toolkit finds the control by the id in the first parameter, 11 for the button and 12 for
  // the bar.
  WinPostMsg(spine_client(d), WM_COMMAND, MPFROMSHORT(11), MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
  WinPostMsg(spine_client(d), WM_HSCROLL, MPFROMSHORT(12), MPFROM2SHORT(30, SB_SLIDERTRACK));
  WinPostMsg(spine_client(d), WM_HSCROLL, MPFROMSHORT(12), MPFROM2SHORT(30, SB_ENDSCROLL));
  spine_pump();
  auto ctl = spine_events(E_CONTROL);
  ASSERT_EQ(ctl.size(), 3u);
  EXPECT_EQ(ctl[0].ev.u.control.id, 11);
  EXPECT_EQ(ctl[0].ev.u.control.ctl_win, button);
  EXPECT_EQ(ctl[0].ev.u.control.ctl_type, CT_PUSH_BUTTON);
  EXPECT_EQ(ctl[1].ev.u.control.ctl_type, CT_HSCROLL);
  EXPECT_EQ(ctl[1].ev.u.control.value1, SC_THUMBTRACK);
  EXPECT_EQ(ctl[1].ev.u.control.value2, 30);
  EXPECT_EQ(ctl[2].ev.u.control.value1, 0);  // end of scrolling is reported too
  EXPECT_EQ(ctl[2].ev.u.control.value2, 0);
  EXPECT_EQ(ctl[0].win, d);
}

// A thumb notification posted before the range changed arrives with a
// position the bar no longer has: it is clamped to the current range (the
// program ran on, rather than ending in an internal error).
TEST_F(WindowsTest, AStaleThumbPositionIsClampedToTheCurrentRange) {
  spine_start();
  if (!spine_has_class(WC_SCROLLBAR)) GTEST_SKIP() << "the window system has no scroll bars yet";
  WINDOW d = doc("stale");
  RECT sr{40, 10, 40, 100};
  WINDOW bar = new_control(&sr, "", CT_VSCROLL, d, 1, 12, 0);
  ASSERT_NE(bar, nullptr);
  const struct {
    const char *name;
    USHORT notify;
    int16_t posted, value1, value2;
  } cases[] = {
      {"track beyond the end", SB_SLIDERTRACK, 90, SC_THUMBTRACK, 40},
      {"thumb beyond the end", SB_SLIDERPOSITION, 41, SC_THUMB, 40},
      {"track before the start", SB_SLIDERTRACK, 3, SC_THUMBTRACK, 10},
      {"inside the range stays", SB_SLIDERPOSITION, 25, SC_THUMB, 25},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the wide range, so that each posted position is valid at the moment
    // it is posted.
    set_scroll_range(bar, SB_SEL_CONTROL, 0, 100);
    prog.events.clear();
    WinPostMsg(spine_client(d), WM_VSCROLL, MPFROMSHORT(12), MPFROM2SHORT(c.posted, c.notify));
    // WinPostMsg only queues, so this takes effect before the toolkit looks at the position. Then
    // 90 and 41 become 40, 3 becomes 10, and 25 stays.
    set_scroll_range(bar, SB_SEL_CONTROL, 10, 40);  // before the notification is dispatched
    spine_pump();
    auto ctl = spine_events(E_CONTROL);
    ASSERT_EQ(ctl.size(), 1u);
    EXPECT_EQ(ctl[0].ev.u.control.ctl_type, CT_VSCROLL);
    EXPECT_EQ(ctl[0].ev.u.control.value1, c.value1);
    EXPECT_EQ(ctl[0].ev.u.control.value2, c.value2);
  }
}

// The flags say which code counts: with KC_CHAR it is ch, with KC_VIRTUALKEY it is vk. The unused
// one is 0.
struct ControlKeyCase {
  const char *name;
  int16_t control_type;
  USHORT flags;
  USHORT ch, vk;
  bool to_application;
};
// Test names show the case's name only.
void PrintTo(const ControlKeyCase &c, std::ostream *os) { *os << c.name; }

// Tab, Enter, Esc and F10 go to the application from the control types tried here. Arrows depend
// on the type: a button hands them on, while an edit field and a scroll bar keep them for the
// cursor and the thumb.
const ControlKeyCase control_key_cases[] = {
    {"tab_char", CT_PUSH_BUTTON, KC_CHAR, '\t', 0, true},
    {"enter_char", CT_EDIT, KC_CHAR, '\r', 0, true},
    {"esc_vk", CT_CHECK_BOX, KC_VIRTUALKEY, 0, VK_ESC, true},
    {"f10_vk", CT_EDIT, KC_VIRTUALKEY, 0, VK_F10, true},
    {"f11_stays", CT_PUSH_BUTTON, KC_VIRTUALKEY, 0, VK_F11, false},
    {"letter_stays", CT_EDIT, KC_CHAR, 'a', 0, false},
    {"arrow_from_button", CT_PUSH_BUTTON, KC_VIRTUALKEY, 0, VK_LEFT, true},
    {"arrow_in_edit_stays", CT_EDIT, KC_VIRTUALKEY, 0, VK_LEFT, false},
    {"arrow_in_scroll_bar_stays", CT_VSCROLL, KC_VIRTUALKEY, 0, VK_DOWN, false},
};

class ControlKeys : public WindowsTest, public ::testing::WithParamInterface<ControlKeyCase> {};

TEST_P(ControlKeys, GoToTheApplicationOrStay) {
  const ControlKeyCase &c = GetParam();
  spine_start();
  // The window class decides whether the case can run. Edit fields and scroll bars have classes of
  // their own; the remaining types in the table, push button and check box, share the button
  // class.
  const char *cls = c.control_type == CT_EDIT                                      ? WC_ENTRYFIELD
                    : c.control_type == CT_HSCROLL || c.control_type == CT_VSCROLL ? WC_SCROLLBAR
                                                                                   : WC_BUTTON;
  if (!spine_has_class(cls)) GTEST_SKIP() << cls << " does not exist yet";
  WINDOW d = doc("keys");
  RECT r{10, 10, 30, 80};
  WINDOW ctl = new_control(&r, "", c.control_type, d, 1, 21, 0);
  // Keys handed over by the rule arrive while no control procedure runs;
  // whatever the control's own procedure passes on arrives inside it.
  static int handed_over;
  // The counter is static because the hook is a plain function pointer, so its lambda cannot
  // capture a local variable. It therefore keeps its value between cases and must be set to 0 for
  // each.
  handed_over = 0;
  qar_cb.event_hook = [](int16_t, int16_t, QAR_MSG *m) -> int16_t {
    if (m->msg == WM_CHAR && qar_ev.control_busy == 0) handed_over++;
    return 1;
  };
  // The first parameter holds the flags in its low half and, above them, a repeat count of 1; the
  // second holds the character and the virtual key. The key is sent straight to the control, and
  // the pump then delivers whatever was posted on.
  WinSendMsg(spine_client(ctl), WM_CHAR, MPFROMLONG(c.flags | (1u << 16)),
             MPFROM2SHORT(c.ch, c.vk));
  spine_pump();
  // Removed before the check, so that the hook does not count keys in later tests.
  qar_cb.event_hook = nullptr;
  EXPECT_EQ(handed_over, c.to_application ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ControlKeys, ::testing::ValuesIn(control_key_cases), RowName());

TEST_F(WindowsTest, ArgumentFaultsAreInternalErrors) {
  // The calls are lambdas without captures, so they fit a plain function pointer. They read
  // _STD_WIN only when run, after spine_start has created the standard window; a value stored in
  // the table would be taken too early.
  struct {
    const char *name;
    void (*call)(void);
    const char *number;
  } rows[] = {
      {"close_null", [] { close_window(nullptr); }, "41035"},
      {"invalidate_null", [] { invalidate_rect(nullptr, nullptr); }, "41091"},
      {"title_null", [] { set_title(nullptr, "x"); }, "41088"},
      {"control_without_parent", [] { new_control(nullptr, "", CT_EDIT, nullptr, 1, 1, 0); },
       "34102"},
      {"control_type_14", [] { new_control(nullptr, "", CT_TEXT, _STD_WIN, 1, 1, 0); }, "34103"},
      {"upside_down_rect",
       [] {
         // The top, 50, lies below the bottom, 10.
         RECT r{50, 0, 10, 10};
         new_window(&r, "x", WT_DOCUMENT, 1, 0, 0, 1);
       },
       "41063"},
      {"trap_dead_window", [] { trap_mouse((WINDOW)&prog); }, "35501"},
      {"document_with_parent",
       [] { new_child_window(nullptr, "x", WT_DOCUMENT, 0, 0, 0, 0, _STD_WIN, 0, 0, 0, 0, 1, 1); },
       "41093"},
      {"scroll_pos_bad_selector", [] { set_scroll_pos(_STD_WIN, 5, 0); }, "41046"},
      {"scroll_pos_not_a_control", [] { set_scroll_pos(_STD_WIN, SB_SEL_CONTROL, 0); }, "41099"},
      {"title_buffer_length",
       [] {
         char b[4];
         // A length of 0 leaves no room even for the terminating zero, so it is refused although
         // the buffer itself is valid.
         get_title(_STD_WIN, b, 0);
       },
       "41051"},
  };
  // Each row starts a fresh toolkit in its own child process, so one fault cannot influence the
  // next. The pattern ends at the error number, because the build id that follows it changes.
  for (const auto &r : rows)
    EXPECT_EXIT(
        {
          spine_start(WT_DOCUMENT);
          r.call();
        },
        ::testing::ExitedWithCode(1), std::string("Internal QAR Error: ") + r.number)
        << r.name;
}

}  // namespace
