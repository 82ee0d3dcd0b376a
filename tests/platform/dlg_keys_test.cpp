// Default dialog processing: Tab order, arrows within a group, Enter for
// the default button, Esc and the system menu's Close, and the modal loop.
#include "dlg_fixture.h"

namespace {
// Tab stops: the entry 5, button 1 (default) and button 2; check box 3 has
// no stop and button 4 is disabled.
DlgBytes Form() {
  // The last argument must equal the number of item calls below. A larger count runs past the
  // bytes and a smaller one leaves some over, and the parser refuses both as malformed.
  DlgBytes d(200, 100, kDlgFrame, "Form", 6);
  d.item(9, PMRES_DLG_STATIC, SS_TEXT, 5, 80, 60, 8, "Name:");
  // The order of these calls, not the positions, decides the Tab order. The static before this
  // entry is no tab stop, so the focus starts here.
  d.item(5, PMRES_DLG_ENTRYFIELD, WS_TABSTOP | WS_GROUP, 5, 60, 100, 12, "abc");
  d.item(3, PMRES_DLG_BUTTON, BS_CHECKBOX | WS_GROUP, 5, 40, 80, 12, "Check");
  d.item(4, PMRES_DLG_BUTTON, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED | WS_GROUP, 120, 60, 40, 12,
         "Off");
  d.item(1, PMRES_DLG_BUTTON, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 120, 40, 40, 12, "OK");
  d.item(2, PMRES_DLG_BUTTON, BS_PUSHBUTTON | WS_TABSTOP, 120, 20, 40, 12, "Cancel");
  return d;
}

// Three automatic radio buttons form a group; the button after them starts
// the next one.
DlgBytes Radios() {
  DlgBytes d(150, 80, kDlgFrame, "Radios", 4);
  // WS_GROUP starts the group that holds 6, 7 and 8, and the same flag on item 1 ends it. Only
  // this first button is a tab stop; the arrows reach the other two.
  d.item(6, PMRES_DLG_BUTTON, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 5, 60, 60, 10, "one");
  d.item(7, PMRES_DLG_BUTTON, BS_AUTORADIOBUTTON, 5, 45, 60, 10, "two");
  d.item(8, PMRES_DLG_BUTTON, BS_AUTORADIOBUTTON, 5, 30, 60, 10, "three");
  d.item(1, PMRES_DLG_BUTTON, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP, 80, 5, 40, 12,
         "OK");
  return d;
}

// Mnemonics: a static item's letter leads to the item after it.
DlgBytes Letters() {
  DlgBytes d(150, 80, kDlgFrame, "Letters", 4);
  d.item(9, PMRES_DLG_STATIC, SS_TEXT, 5, 60, 40, 8, "~Name:");
  d.item(5, PMRES_DLG_ENTRYFIELD, WS_TABSTOP, 50, 60, 60, 10);
  d.item(3, PMRES_DLG_BUTTON, BS_CHECKBOX | WS_TABSTOP, 5, 40, 60, 10, "~Fresh");
  d.item(1, PMRES_DLG_BUTTON, BS_PUSHBUTTON | WS_TABSTOP, 80, 5, 40, 12, "~Go");
  return d;
}

// Runs a loaded dialog without its modal loop: Settle dispatches the messages instead. Key sends
// to whichever item has the focus at that moment, so a series of keys continues from where the
// last one led. The tests read the effect from the focus and from dlgLog.
class KeyTest : public DlgTest {
 protected:
  HWND dlg = 0;
  void Open(USHORT id) {
    // All three templates are registered together because Templates replaces the whole table of
    // the module.
    Templates({{200, Form()}, {201, Radios()}, {202, Letters()}});
    dlg = Load(id);
    ASSERT_NE(dlg, 0u);
    WinShowWindow(dlg, TRUE);
  }
  void Key(int key, const char *text = "") {
    SendKey(PmWindowWidget(FocusItem()), key, QString::fromLatin1(text));
    Settle();
  }
  // The WM_COMMAND the dialog procedure got since the last call (0: none).
  USHORT Command() {
    USHORT id = 0;
    // If several commands were logged, the last one wins. Clearing the log afterwards keeps one
    // key's command from being taken for the next one's.
    for (const MsgRow &r : dlgLog.rows)
      if (r.msg == WM_COMMAND) id = SHORT1FROMMP(r.mp1);
    dlgLog.rows.clear();
    return id;
  }
};

struct TabCase {
  const char *name;
  int key;
  USHORT focusAfter;  // item id
};
// From the entry field on, one key after the other.
const TabCase kTabs[] = {
    {"Tab skips the check box and the disabled button", Qt::Key_Tab, 1},
    {"Tab", Qt::Key_Tab, 2},
    {"Tab goes round", Qt::Key_Tab, 5},
    {"Shift+Tab goes back round", Qt::Key_Backtab, 2},
    {"Shift+Tab", Qt::Key_Backtab, 1},
};

TEST_F(KeyTest, TabAndShiftTabMoveAmongTheTabStopsInTemplateOrder) {
  Open(200);
  EXPECT_EQ(FocusId(), 5) << "the first tab stop";
  for (const TabCase &c : kTabs) {
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, without text. The focus runs 5, 1, 2,
    // 5 forwards and then 2, 1 backwards; button 4 is passed over although it has WS_TABSTOP,
    // because it is disabled.
    Key(c.key, c.key == Qt::Key_Tab ? "\t" : "");
    EXPECT_EQ(FocusId(), c.focusAfter) << c.name;
  }
}

TEST_F(KeyTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
  Open(200);
  dlgLog.only = {WM_COMMAND};
  Key(Qt::Key_Return, "\r");
  EXPECT_EQ(Command(), 1) << "from the entry field: the default button";
  // Button 2 is not the default one, so the answer 2 shows that the focus takes precedence over
  // BS_DEFAULT.
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 2));
  Key(Qt::Key_Return, "\r");
  EXPECT_EQ(Command(), 2) << "a focused push button is pressed itself";
}

TEST_F(KeyTest, EscAndTheCloseRequestGiveCancel) {
  Open(200);
  dlgLog.only = {WM_COMMAND, WM_CLOSE};
  dlgLog.rows.clear();
  Key(Qt::Key_Escape, "\x1b");
  // The source is CMDSRC_OTHER, not a push button, although the template has a Cancel button with
  // the same id; FALSE says that no pointer was involved.
  std::vector<MsgRow> esc = {
      {dlg, WM_COMMAND, false, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE)}};
  EXPECT_EQ(dlgLog.rows, esc);
  dlgLog.rows.clear();
  // The request passes through WM_SYSCOMMAND and WM_CLOSE to WM_COMMAND. The first of these is not
  // in the filter, so two rows are expected, and the second equals the one Esc gave.
  WinPostMsg(dlg, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), 0);
  Settle();
  ASSERT_EQ(dlgLog.rows.size(), 2u);
  EXPECT_EQ(dlgLog.rows[0].msg, WM_CLOSE);
  EXPECT_EQ(dlgLog.rows[1], esc[0]);
}

TEST_F(KeyTest, ArrowsMoveWithinTheGroupAndCheckAutomaticRadioButtons) {
  Open(201);
  ASSERT_EQ(FocusId(), 6);
  Key(Qt::Key_Down);
  EXPECT_EQ(FocusId(), 7);
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 7, BM_QUERYCHECK, 0, 0), 1u);
  Key(Qt::Key_Down);
  // The three Down keys lead from 6 to 7, to 8 and round to 6. The check mark moves along with the
  // focus, so 7 has lost it by then, and Up from 6 goes round to 8.
  Key(Qt::Key_Down);
  EXPECT_EQ(FocusId(), 6) << "round within the group, not on to OK";
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 6, BM_QUERYCHECK, 0, 0), 1u);
  EXPECT_EQ(WinSendDlgItemMsg(dlg, 7, BM_QUERYCHECK, 0, 0), 0u);
  Key(Qt::Key_Up);
  EXPECT_EQ(FocusId(), 8);
}

struct LetterCase {
  const char *name;
  USHORT focusBefore;
  int key;
  const char *text;
  USHORT focusAfter;
  USHORT command;  // WM_COMMAND expected (0: none)
  USHORT clicked;  // item with BN_CLICKED expected (0: none)
};
// In template 202, N belongs to the static 9, so the focus goes to the entry 5 behind it. G
// presses button 1 without moving the focus, while F moves it to check box 3. In the fifth row the
// entry has the focus and takes the same G as text.
const LetterCase kLetters[] = {
    {"a push button's letter presses it", 3, Qt::Key_G, "g", 3, 1, 0},
    {"upper case too", 3, Qt::Key_G, "G", 3, 1, 0},
    {"a static's letter leads to the next item", 1, Qt::Key_N, "n", 5, 0, 0},
    {"a check box's letter focuses and clicks it", 1, Qt::Key_F, "f", 3, 0, 3},
    {"letters in an entry field are typed", 5, Qt::Key_G, "g", 5, 0, 0},
    {"a letter nobody has does nothing", 1, Qt::Key_Z, "z", 1, 0, 0},
};

TEST_F(KeyTest, MnemonicLettersActOnTheirItems) {
  Open(202);
  for (const LetterCase &c : kLetters) {
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, c.focusBefore));
    dlgLog.only = {WM_COMMAND, WM_CONTROL};
    // Cleared after the focus is set, because setting it can itself log a WM_CONTROL that would be
    // counted for the key.
    dlgLog.rows.clear();
    Key(c.key, c.text);
    USHORT command = 0, clicked = 0;
    for (const MsgRow &r : dlgLog.rows) {
      if (r.msg == WM_COMMAND) command = SHORT1FROMMP(r.mp1);
      // EN_SETFOCUS of the entry field has BN_CLICKED's number: buttons only.
      if (r.msg == WM_CONTROL && SHORT1FROMMP(r.mp1) == 3 && SHORT2FROMMP(r.mp1) == BN_CLICKED)
        clicked = 3;
    }
    EXPECT_EQ(FocusId(), c.focusAfter) << c.name;
    EXPECT_EQ(command, c.command) << c.name;
    EXPECT_EQ(clicked, c.clicked) << c.name;
  }
  // One row types into the entry. A result of exactly "g" also shows that the n which led the
  // focus there was not typed.
  char text[8];
  WinQueryDlgItemText(dlg, 5, sizeof text, text);
  EXPECT_STREQ(text, "g");
}

int g_ownerEnabled = -1;  // the owner's state when the command arrived
// Asks for the owner's state at the moment the command arrives, which is still inside the modal
// loop, then logs and handles the message as usual. A value of -1 afterwards would mean that no
// command came.
MRESULT OwnerProbe(HWND h, USHORT m, MPARAM a, MPARAM b) {
  if (m == WM_COMMAND) g_ownerEnabled = WinIsWindowEnabled(WinQueryWindow(h, QW_OWNER, FALSE));
  return RecordingDlgProc(h, m, a, b);
}

// A button clicked while the modal loop runs ends it with its id; the
// owner is disabled meanwhile and enabled again afterwards, and the focus
// goes back where it was.
TEST_F(KeyTest, TheModalLoopRunsTheQueueUntilDismissed) {
  Templates({{200, Form()}});
  HWND before = Control(WC_ENTRYFIELD, 0, 40);
  WinSetFocus(HWND_DESKTOP, before);
  dlg = Load(200);
  ASSERT_NE(dlg, 0u);
  // Posted, not sent: the click waits in the queue until WinProcessDlg dispatches it, so the
  // command arrives with the owner already disabled.
  WinPostMsg(WinWindowFromID(dlg, 2), BM_CLICK, 0, 0);
  dlgLog.only = {WM_COMMAND};
  g_ownerEnabled = -1;
  WinSubclassWindow(dlg, OwnerProbe);
  EXPECT_EQ(WinProcessDlg(dlg), 2);
  EXPECT_EQ(g_ownerEnabled, 0);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  // The end of the loop hides the dialog but does not destroy it; that remains for the caller, as
  // in the last line.
  EXPECT_FALSE(WinIsWindowVisible(dlg));
  EXPECT_EQ(FocusItem(), before);
  WinDestroyWindow(dlg);
}

// Dismisses the dialog while it is still being loaded, before any loop runs. The result 7 has to
// be kept until WinDlgBox can return it.
MRESULT DismissAtInit(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    WinDismissDlg(hwnd, 7);
    return TRUE;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(KeyTest, ADialogDismissedDuringItsInitialisationNeverShows) {
  Templates({{200, Form()}});
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, DismissAtInit, kDlgModule, 200, nullptr), 7);
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  EXPECT_FALSE(WinDismissDlg(owner, 1)) << "no dialog";
}
}  // namespace

namespace {
USHORT g_inner = 0;
// Button 2 of the outer dialog starts a second modal loop inside the first one's dispatch, with
// the outer dialog as owner. Returning 0 keeps button 2 from ending the outer dialog; the click
// posted to button 1 does that once control is back in the outer loop.
MRESULT OpensAnother(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == 2) {
    // A second modal dialog from inside the first one's loop.
    HWND inner = WinLoadDlg(HWND_DESKTOP, hwnd, WinDefDlgProc, kDlgModule, 201, nullptr);
    // Queued before the inner loop starts, so that loop finds the click and ends with 1.
    WinPostMsg(WinWindowFromID(inner, 1), BM_CLICK, 0, 0);
    g_inner = WinProcessDlg(inner);
    WinDestroyWindow(inner);
    WinPostMsg(WinWindowFromID(hwnd, 1), BM_CLICK, 0, 0);
    return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(KeyTest, ModalDialogsNestEachLoopWaitingForItsOwnDialog) {
  Templates({{200, Form()}, {201, Radios()}});
  dlg = WinLoadDlg(HWND_DESKTOP, owner, OpensAnother, kDlgModule, 200, nullptr);
  ASSERT_NE(dlg, 0u);
  WinPostMsg(WinWindowFromID(dlg, 2), BM_CLICK, 0, 0);
  g_inner = 0;
  EXPECT_EQ(WinProcessDlg(dlg), 1) << "the outer one ends with the button pressed after";
  EXPECT_EQ(g_inner, 1);
  EXPECT_TRUE(WinIsWindowEnabled(dlg)) << "the inner loop gave its owner back";
  WinDestroyWindow(dlg);
}

TEST_F(KeyTest, AQuitEndsTheLoopWithCancelAndIsPostedAgain) {
  Templates({{200, Form()}});
  dlg = Load(200);
  ASSERT_NE(dlg, 0u);
  WinPostMsg(0, WM_QUIT, MPFROMSHORT(3), 0);
  EXPECT_EQ(WinProcessDlg(dlg), DID_CANCEL);
  QMSG q;
  // The loop takes WM_QUIT from the queue to end itself, so it must put it back for the program's
  // main loop to see. The check of mp1 shows that the 3 survives the trip.
  ASSERT_TRUE(WinPeekMsg(hab, &q, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(q.mp1, MPFROMSHORT(3));
  EXPECT_TRUE(WinIsWindowEnabled(owner));
  WinDestroyWindow(dlg);
}

// Destroys the dialog without dismissing it, so no result is ever set and the loop has to notice
// by itself that its window is gone.
MRESULT DestroysItself(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_COMMAND) {
    WinDestroyWindow(hwnd);
    return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(KeyTest, ADialogDestroyedInItsLoopEndsItWithCancel) {
  Templates({{200, Form()}});
  dlg = WinLoadDlg(HWND_DESKTOP, owner, DestroysItself, kDlgModule, 200, nullptr);
  ASSERT_NE(dlg, 0u);
  WinPostMsg(WinWindowFromID(dlg, 1), BM_CLICK, 0, 0);
  EXPECT_EQ(WinProcessDlg(dlg), DID_CANCEL);
  EXPECT_FALSE(WinIsWindow(hab, dlg));
  // Nobody dismissed the dialog, yet its owner must be enabled again, or it would stay unusable.
  EXPECT_TRUE(WinIsWindowEnabled(owner));
}
}  // namespace
