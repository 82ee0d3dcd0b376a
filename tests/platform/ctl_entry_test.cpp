// Entry fields: text changes typed and set, focus notifications, the text
// limit, the selection, and the keys left to the owner.
#include <QLineEdit>

#include "ctl_fixture.h"

namespace {
// Drives entry fields with text calls, EM_ messages and synthetic Qt keys, then compares the
// window text and the rows logged by the recording owner. A test makes the field under the owner,
// narrows the log with Only, acts, and reads the log with Take. Typed keys need Settle before the
// result is read, because part of their effect arrives through the message queue. The two tables
// each run against one field that is not rebuilt between rows, so the key rows depend on their
// order.
std::string Text(HWND hwnd) {
  char buf[128];
  WinQueryWindowText(hwnd, sizeof buf, buf);
  return buf;
}

// Adds each comparison as 0 or 1. The window and mp2 are ignored, so tests that care about the
// sender compare whole rows instead.
int Count(const std::vector<MsgRow> &rows, USHORT msg, MPARAM mp1) {
  int n = 0;
  for (const MsgRow &r : rows) n += r.msg == msg && r.mp1 == mp1;
  return n;
}

TEST_F(CtlTest, TypedTextIsTheWindowTextAndEachChangeIsNotified) {
  HWND e = Control(WC_ENTRYFIELD, ES_MARGIN, 5);
  WinSetFocus(HWND_DESKTOP, e);
  Only({WM_CONTROL});
  SendKey(PmWindowWidget(e), Qt::Key_A, "a");
  SendKey(PmWindowWidget(e), Qt::Key_E, QString(QChar(0xE9)));  // code page 850 0x82
  Settle();
  EXPECT_EQ(Text(e), "a\x82");
  EXPECT_EQ(Count(Take(), WM_CONTROL, MPFROM2SHORT(5, EN_CHANGE)), 2);
}

// The toolkit drops the echo of its own change, so a text set by the
// program must give exactly one EN_CHANGE, even when it is the same text.
TEST_F(CtlTest, SettingTheTextNotifiesOnceEachTime) {
  HWND e = Control(WC_ENTRYFIELD, 0, 5);
  Only({WM_CONTROL});
  for (const char *t : {"first", "first", ""}) {
    ASSERT_TRUE(WinSetWindowText(e, t));
    // Comparing the complete log catches a missing row as well as a second one. Each round expects
    // one row, so Take has to empty the log for the next round.
    std::vector<MsgRow> want = {{owner, WM_CONTROL, false, MPFROM2SHORT(5, EN_CHANGE), e}};
    EXPECT_EQ(Take(), want) << t;
    EXPECT_EQ(Text(e), t);
  }
}

TEST_F(CtlTest, GainingAndLosingTheFocusAreNotified) {
  HWND e = Control(WC_ENTRYFIELD, 0, 5);
  HWND other = Control(WC_ENTRYFIELD, 0, 6);
  Only({WM_CONTROL});
  WinSetFocus(HWND_DESKTOP, e);
  WinSetFocus(HWND_DESKTOP, other);
  std::vector<MsgRow> want = {
      {owner, WM_CONTROL, false, MPFROM2SHORT(5, EN_SETFOCUS), e},
      {owner, WM_CONTROL, false, MPFROM2SHORT(5, EN_KILLFOCUS), e},
      {owner, WM_CONTROL, false, MPFROM2SHORT(6, EN_SETFOCUS), other},
  };
  EXPECT_EQ(Take(), want);
}

TEST_F(CtlTest, AClickGivesTheFieldTheFocus) {
  Control(WC_BUTTON, BS_PUSHBUTTON, 1, "OK");
  HWND e = Control(WC_ENTRYFIELD, 0, 5, "", 10, 60);
  Click(e);
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), e);
}

TEST_F(CtlTest, TheTextLimitCutsTypedAndSetText) {
  HWND e = Control(WC_ENTRYFIELD, 0, 5);
  WinSendMsg(e, EM_SETTEXTLIMIT, MPFROMSHORT(4), 0);
  WinSetWindowText(e, "abcdefgh");
  EXPECT_EQ(Text(e), "abcd");
  // The field is full at four characters here; without emptying it, no typed letter could show
  // that typing works up to the limit.
  WinSetWindowText(e, "");
  WinSetFocus(HWND_DESKTOP, e);
  // Qt's letter keys are consecutive, so 'v' gives Key_A + 21, which is Key_V. The fifth letter,
  // z, is the one the limit drops.
  for (char c : std::string("vwxyz")) SendKey(PmWindowWidget(e), Qt::Key_A + (c - 'a'), QString(c));
  Settle();
  EXPECT_EQ(Text(e), "vwxy");
}

struct SelCase {
  const char *name;
  USHORT first, end;    // EM_SETSEL
  USHORT qfirst, qend;  // EM_QUERYSEL after it
};
// Offsets lie between characters, so 6 is the position after the f of "abcdef". An end of 200 is
// cut to 6, 100 and 200 both become 6, and the reversed pair 4, 1 is answered as 1, 4.
const SelCase kSels[] = {
    {"middle", 1, 4, 1, 4},
    {"all", 0, 6, 0, 6},
    {"end past the text", 2, 200, 2, 6},
    {"both past the text", 100, 200, 6, 6},
    {"reversed", 4, 1, 1, 4},
};

TEST_F(CtlTest, SelectionIsClampedToTheText) {
  HWND e = Control(WC_ENTRYFIELD, 0, 5, "abcdef");
  for (const SelCase &c : kSels) {
    WinSendMsg(e, EM_SETSEL, MPFROM2SHORT(c.first, c.end), 0);
    EXPECT_EQ(WinSendMsg(e, EM_QUERYSEL, 0, 0), MPFROM2SHORT(c.qfirst, c.qend)) << c.name;
  }
}

struct KeyCase {
  const char *name;
  int key;
  const char *text;
  bool toOwner;
};
// Keep Right before the letter: it moves the cursor from 0 to 1, and q then lands there, turning
// "text" into "tqext".
const KeyCase kKeys[] = {
    {"Tab", Qt::Key_Tab, "\t", true},      {"Enter", Qt::Key_Return, "\r", true},
    {"Esc", Qt::Key_Escape, "\x1b", true}, {"Up", Qt::Key_Up, "", true},
    {"Right", Qt::Key_Right, "", false},   {"a letter", Qt::Key_Q, "q", false},
};

TEST_F(CtlTest, DialogKeysGoToTheOwnerAndEditingKeysStay) {
  HWND e = Control(WC_ENTRYFIELD, 0, 5, "text");
  WinSetFocus(HWND_DESKTOP, e);
  for (const KeyCase &c : kKeys) {
    Only({WM_CHAR});
    SendKey(PmWindowWidget(e), c.key, QString::fromLatin1(c.text));
    Settle();
    bool reached = false;
    // SendKey sends a press and a release, and only a press that reached the owner counts. Rows
    // logged for other windows are passed over.
    for (const MsgRow &r : Take()) reached |= r.hwnd == owner && !(SHORT1FROMMP(r.mp1) & KC_KEYUP);
    EXPECT_EQ(reached, c.toOwner) << c.name;
  }
  EXPECT_EQ(Text(e), "tqext") << "Right moved the cursor from the start, q was typed";
}
}  // namespace
