// List boxes: the LM_ messages, the selection notifications from messages
// and from Qt input, and suspended redrawing.
#include <QListWidget>

#include "ctl_fixture.h"

namespace {
// Sends LM_ messages and Qt input to a list box, then checks the answers, the items and the LN_
// notifications logged by the owner. SetUp makes a new list with id 9 for each test, and the small
// wrappers turn message results into values that compare directly. Tests that click or scroll show
// the owner first and work on the QListWidget behind the handle. Notifications are checked as
// complete logs, so an extra one fails as surely as a missing one.
class ListTest : public CtlTest {
 protected:
  HWND list = 0;
  void SetUp() override {
    CtlTest::SetUp();
    list = Control(WC_LISTBOX, 0, 9, "", 10, 10, 150, 150);
    ASSERT_NE(list, 0u);
  }
  // The answer sits in the low word, and the cast to SHORT brings back its sign: 0xFFFF reads as
  // -1. Without it the LIT_ codes would not compare equal.
  SHORT Insert(SHORT at, const char *text) {
    return SHORT(SHORT1FROMMP(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(at), MPFROMP(text))));
  }
  // The buffer starts as "unchanged", so a query that writes nothing cannot pass for an empty
  // item. max is the size told to the list and must not exceed the 64 bytes of buf.
  std::string Item(SHORT i, USHORT max = 64) {
    char buf[64] = "unchanged";
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, max), MPFROMP(buf));
    return buf;
  }
  std::vector<std::string> All() {
    std::vector<std::string> v;
    SHORT n = SHORT(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < n; i++) v.push_back(Item(i));
    return v;
  }
  // Searches for a selected item behind the index given; LIT_FIRST starts the search at the top.
  SHORT Selection(SHORT after = LIT_FIRST) {
    return SHORT(SHORT1FROMMP(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(after), 0)));
  }
};

// answer is the index the new item got, or LIT_ERROR; after is the whole list, which stays as it
// was when the insertion is refused.
struct InsertCase {
  const char *name;
  SHORT at;
  const char *text;
  SHORT answer;
  std::vector<std::string> after;
};

// Each row inserts into the list ["b", "d"].
const InsertCase kInserts[] = {
    {"at the end", LIT_END, "z", 2, {"b", "d", "z"}},
    {"at an index", 1, "c", 1, {"b", "c", "d"}},
    {"at the start", 0, "a", 0, {"a", "b", "d"}},
    {"right after the last", 2, "e", 2, {"b", "d", "e"}},
    {"sorted, ignoring case", LIT_SORTASCENDING, "C", 1, {"b", "C", "d"}},
    {"sorted, before all", LIT_SORTASCENDING, "A", 0, {"A", "b", "d"}},
    {"past the end", 3, "x", LIT_ERROR, {"b", "d"}},
    {"a negative index", -7, "x", LIT_ERROR, {"b", "d"}},
    {"no text", LIT_END, nullptr, LIT_ERROR, {"b", "d"}},
};

TEST_F(ListTest, InsertingPlacesTheItemOrRefusesIt) {
  for (const InsertCase &c : kInserts) {
    // Rebuilding the list keeps the rows independent. With two items, index 2 still appends while
    // 3 is refused, and a sorted "C" goes between "b" and "d" at index 1.
    WinSendMsg(list, LM_DELETEALL, 0, 0);
    Insert(LIT_END, "b");
    Insert(LIT_END, "d");
    EXPECT_EQ(Insert(c.at, c.text), c.answer) << c.name;
    EXPECT_EQ(All(), c.after) << c.name;
  }
}

TEST_F(ListTest, ItemTextsAreCodePage850AndCutToTheBuffer) {
  Insert(LIT_END, "caf\x82");
  EXPECT_EQ(Item(0), "caf\x82");
  // The size includes the terminating NUL, so 3 bytes hold two characters.
  EXPECT_EQ(Item(0, 3), "ca");
  // The length counts code page bytes without the NUL: the last letter is one byte here, though it
  // would take two in UTF-8.
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, 0, 0), 4u);
  EXPECT_EQ(Item(1), "") << "past the end";
  EXPECT_EQ(SHORT(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(1), 0)), LIT_ERROR);
  EXPECT_EQ(static_cast<QListWidget *>(PmWindowWidget(list))->item(0)->text(), QString("café"));
}

TEST_F(ListTest, DeletingAnswersTheItemsLeftAndSendsNoSelection) {
  for (const char *t : {"a", "b", "c"}) Insert(LIT_END, t);
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
  Only({WM_CONTROL});
  // The answer is the number of items left, 3 - 1 = 2. The next call names an index that does not
  // exist and gets the same 2, with the list untouched.
  EXPECT_EQ(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(1), 0), 2u);
  EXPECT_EQ(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(5), 0), 2u) << "no such item";
  EXPECT_EQ(All(), (std::vector<std::string>{"a", "c"}));
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
  // Throws away what was logged so far, including the selection just made, so the emptiness check
  // below covers LM_DELETEALL alone.
  Take();
  EXPECT_TRUE(WinSendMsg(list, LM_DELETEALL, 0, 0));
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0), 0u);
}

// A single-selection list keeps one item; every change of the selection
// sends one LN_SELECT (the toolkit counts on it to drop its own echo).
TEST_F(ListTest, SelectingNotifiesOnceAndKeepsOneItem) {
  for (const char *t : {"a", "b", "c"}) Insert(LIT_END, t);
  Only({WM_CONTROL});
  std::vector<MsgRow> one = {{owner, WM_CONTROL, false, MPFROM2SHORT(9, LN_SELECT), list}};
  EXPECT_TRUE(WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE)));
  EXPECT_EQ(Take(), one);
  EXPECT_TRUE(WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE)));
  EXPECT_EQ(Take(), one);
  EXPECT_EQ(Selection(), 2);
  // The search begins after index 2, so the selected item 2 is itself not found.
  EXPECT_EQ(Selection(2), LIT_NONE);
  // Index 3 is one past the last item. The refusal must log nothing, since the Take after the next
  // call expects a single row.
  EXPECT_FALSE(WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(3), MPFROMSHORT(TRUE)));
  EXPECT_TRUE(WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(FALSE)));
  EXPECT_EQ(Take(), one);
  EXPECT_EQ(Selection(), LIT_NONE);
}

TEST_F(ListTest, AMultipleSelectionListAnswersEachSelectedItemInTurn) {
  // The selection style is given when the window is made, so the fixture's list is replaced by one
  // with the same id.
  WinDestroyWindow(list);
  list = Control(WC_LISTBOX, LS_MULTIPLESEL, 9, "", 10, 10, 150, 150);
  for (const char *t : {"a", "b", "c", "d"}) Insert(LIT_END, t);
  // Selected in descending order on purpose of the check below: the answers come by index, 1 and
  // then 3, not by the order of selecting.
  for (SHORT i : {3, 1}) WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(TRUE));
  EXPECT_EQ(Selection(), 1);
  EXPECT_EQ(Selection(1), 3);
  EXPECT_EQ(Selection(3), LIT_NONE);
  // LIT_NONE in place of an index clears the whole selection.
  WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), 0);
  EXPECT_EQ(Selection(), LIT_NONE);
}

TEST_F(ListTest, AClickSelectsAndADoubleClickOrEnterConfirms) {
  for (const char *t : {"a", "b", "c"}) Insert(LIT_END, t);
  auto *view = static_cast<QListWidget *>(PmWindowWidget(list));
  WinShowWindow(owner, TRUE);
  QPoint p = view->visualItemRect(view->item(1)).center();
  Only({WM_CONTROL});
  // The items of a Qt list are drawn in its viewport, and visualItemRect answers in viewport
  // coordinates, so the mouse events go there. Keys go to the view itself.
  ClickWidget(view->viewport(), p);
  Settle();
  std::vector<MsgRow> sel = {{owner, WM_CONTROL, false, MPFROM2SHORT(9, LN_SELECT), list}};
  EXPECT_EQ(Take(), sel);
  EXPECT_EQ(Selection(), 1);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), list);
  // Completes the sequence Qt uses for a double click: the first press and release were sent
  // above. Item 1 is already selected, so only LN_ENTER is expected.
  SendMouse(view->viewport(), QEvent::MouseButtonDblClick, p, Qt::LeftButton);
  SendMouse(view->viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton);
  Settle();
  std::vector<MsgRow> enter = {{owner, WM_CONTROL, false, MPFROM2SHORT(9, LN_ENTER), list}};
  EXPECT_EQ(Take(), enter);
  SendKey(view, Qt::Key_Return, "\r");
  Settle();
  EXPECT_EQ(Take(), enter);
  SendKey(view, Qt::Key_Down);
  Settle();
  EXPECT_EQ(Take(), sel) << "Down moves the selection";
  EXPECT_EQ(Selection(), 2);
}

TEST_F(ListTest, RedrawingIsSuspendedAndResumed) {
  QWidget *w = PmWindowWidget(list);
  EXPECT_TRUE(WinEnableWindowUpdate(list, FALSE));
  EXPECT_FALSE(w->updatesEnabled());
  EXPECT_TRUE(WinEnableWindowUpdate(list, TRUE));
  EXPECT_TRUE(w->updatesEnabled());
  EXPECT_FALSE(WinEnableWindowUpdate(0x7FFF0010u, TRUE)) << "no such window";
}

TEST_F(ListTest, TopIndexScrollsTheItemIntoTheFirstRow) {
  // Rows 40 to 59 have to fill the list's height of 150, or scrolling would stop before row 40
  // reached the top.
  for (int i = 0; i < 60; i++) Insert(LIT_END, "row");
  auto *view = static_cast<QListWidget *>(PmWindowWidget(list));
  WinShowWindow(owner, TRUE);
  EXPECT_TRUE(WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(40), 0));
  // A point just inside the top left corner hits the first visible row. The index 60 tried next is
  // one past the last item.
  EXPECT_EQ(view->indexAt(QPoint(5, 2)).row(), 40);
  EXPECT_FALSE(WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(60), 0));
}
}  // namespace
