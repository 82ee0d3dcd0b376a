// Buttons: what a click from Qt notifies and checks per kind, radio groups,
// the BM_ messages, and a subclass that swallows the mouse.
#include <QAbstractButton>

#include "ctl_fixture.h"

namespace {
struct ClickCase {
  const char *name;
  ULONG style;
  USHORT msg;      // the notification
  bool posted;     // from the queue (push buttons) or sent
  int checkAfter;  // BM_QUERYCHECK after one click on an unchecked button
};

const ClickCase kClicks[] = {
    {"push button", BS_PUSHBUTTON, WM_COMMAND, true, 0},
    {"check box", BS_CHECKBOX, WM_CONTROL, false, 0},
    {"automatic check box", BS_AUTOCHECKBOX, WM_CONTROL, false, 1},
    {"radio button", BS_RADIOBUTTON, WM_CONTROL, false, 0},
    {"automatic radio button", BS_AUTORADIOBUTTON, WM_CONTROL, false, 1},
};

TEST_F(CtlTest, AQtClickNotifiesTheOwnerAndChecksOnlyAutomaticButtons) {
  for (const ClickCase &c : kClicks) {
    HWND b = Control(WC_BUTTON, c.style, 5, "~Go");
    ASSERT_NE(b, 0u) << c.name;
    Only({WM_COMMAND, WM_CONTROL});
    Click(b);
    MPARAM mp1 = c.msg == WM_COMMAND ? MPFROMSHORT(5) : MPFROM2SHORT(5, BN_CLICKED);
    MPARAM mp2 = c.msg == WM_COMMAND ? MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE) : MPFROMLONG(b);
    std::vector<MsgRow> want = {{owner, c.msg, c.posted, mp1, mp2}};
    EXPECT_EQ(Take(), want) << c.name;
    EXPECT_EQ(WinSendMsg(b, BM_QUERYCHECK, 0, 0), MRESULT(c.checkAfter)) << c.name;
    WinDestroyWindow(b);
  }
}

TEST_F(CtlTest, TheMnemonicMarkBecomesQtsAndTheClassNameIsTheButtons) {
  HWND b = Control(WC_BUTTON, BS_PUSHBUTTON, 5, "~Help & more");
  auto *q = qobject_cast<QAbstractButton *>(PmWindowWidget(b));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->text(), QString("&Help && more"));
  char cls[32];
  ASSERT_GT(WinQueryClassName(b, sizeof cls, cls), 0);
  EXPECT_STREQ(cls, WC_BUTTON);
}

// Automatic radio buttons clear the others of their group only: a group
// runs from an item with WS_GROUP to the next such item.
TEST_F(CtlTest, AnAutomaticRadioButtonClearsTheOthersOfItsGroupOnly) {
  HWND a = Control(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, 1, "a", 10, 150);
  HWND b = Control(WC_BUTTON, BS_AUTORADIOBUTTON, 2, "b", 10, 120);
  HWND c = Control(WC_BUTTON, BS_AUTORADIOBUTTON | WS_GROUP, 3, "c", 10, 90);
  WinSendMsg(a, BM_SETCHECK, MPFROMSHORT(1), 0);
  WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(1), 0);
  Click(b);
  EXPECT_EQ(WinSendMsg(a, BM_QUERYCHECK, 0, 0), 0u);
  EXPECT_EQ(WinSendMsg(b, BM_QUERYCHECK, 0, 0), 1u);
  EXPECT_EQ(WinSendMsg(c, BM_QUERYCHECK, 0, 0), 1u) << "another group";
}

TEST_F(CtlTest, CheckMessagesAnswerThePreviousStateAndClickActsAsTheUser) {
  HWND b = Control(WC_BUTTON, BS_CHECKBOX, 4, "Arrow");
  EXPECT_EQ(WinSendMsg(b, BM_SETCHECK, MPFROMSHORT(1), 0), 0u);
  EXPECT_EQ(WinSendMsg(b, BM_SETCHECK, MPFROMSHORT(0), 0), 1u);
  Only({WM_CONTROL});
  WinSendMsg(b, BM_CLICK, 0, 0);
  std::vector<MsgRow> want = {{owner, WM_CONTROL, false, MPFROM2SHORT(4, BN_CLICKED), b}};
  EXPECT_EQ(Take(), want);
  HWND p = Control(WC_BUTTON, BS_PUSHBUTTON, 1, "OK");
  WinSendMsg(p, BM_SETDEFAULT, MPFROMSHORT(TRUE), 0);
  EXPECT_TRUE(WinQueryWindowULong(p, QWL_STYLE) & BS_DEFAULT);
}

MRESULT SwallowMouse(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON1UP) return TRUE;
  return WinQueryClassProc(0, WC_BUTTON)(hwnd, msg, mp1, mp2);
}

// The class procedure gives Qt's input back to the button; a subclass
// that keeps the mouse messages leaves the button unpressed.
TEST_F(CtlTest, ASubclassThatSwallowsTheMouseStopsTheClick) {
  HWND b = Control(WC_BUTTON, BS_PUSHBUTTON, 5, "Go");
  WinSubclassWindow(b, SwallowMouse);
  Only({WM_COMMAND, WM_CONTROL});
  Click(b);
  EXPECT_TRUE(Take().empty());
}

TEST_F(CtlTest, SpaceOnTheFocusedButtonClicksItAndTabGoesToTheOwner) {
  HWND b = Control(WC_BUTTON, BS_PUSHBUTTON, 5, "Go");
  ASSERT_TRUE(WinSetFocus(HWND_DESKTOP, b));
  Only({WM_COMMAND, WM_CHAR});
  SendKey(PmWindowWidget(b), Qt::Key_Space, " ");
  Settle();
  std::vector<MsgRow> rows = Take();
  bool command = false, charToOwner = false;
  for (const MsgRow &r : rows) {
    if (r.hwnd == owner && r.msg == WM_COMMAND && r.mp1 == 5) command = true;
    if (r.hwnd == owner && r.msg == WM_CHAR) charToOwner = true;
  }
  EXPECT_TRUE(command);
  EXPECT_FALSE(charToOwner) << "Space is the button's";
  SendKey(PmWindowWidget(b), Qt::Key_Tab, "\t");
  Settle();
  rows = Take();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0].hwnd, owner);
  EXPECT_EQ(rows[0].msg, WM_CHAR);
  EXPECT_EQ(SHORT2FROMMP(rows[0].mp2), VK_TAB);
}
}  // namespace
