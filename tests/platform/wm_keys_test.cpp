// Keyboard input: WM_CHAR from Qt key events (flags, character, virtual
// key, repeat count) and accelerator tables.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "wm_fixture.h"

namespace {
// Gives each test a top-level frame whose recording client has the focus. Keys go in at the
// client's widget, and the log then shows what came out of them: a WM_CHAR, or the command or
// close message the key was turned into.
class KeysTest : public WmTest {
 protected:
  HWND frame = 0, client = 0;
  void SetUp() override {
    WmTest::SetUp();
    ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
    frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "K", 0, 0, 1, &client);
    ASSERT_NE(frame, 0u);
    Settle();
    WinSetFocus(HWND_DESKTOP, client);
    // Creating, showing and focusing the frame has filled the log; it is dropped here so that a
    // test's first Take() holds only its own messages.
    Take();
  }
  // Sends the event straight to the client's widget, whatever the desktop's keyboard focus is.
  // Callers run Settle() before Take(), so that messages the key has queued are dispatched and
  // logged by then.
  void Key(QEvent::Type t, int key, Qt::KeyboardModifiers mods, const QString &text,
           bool repeat = false, int count = 1) {
    QKeyEvent e(t, key, mods, text, repeat, ushort(count));
    QApplication::sendEvent(PmWindowWidget(client), &e);
  }
};

// One key event and the WM_CHAR it must give. The flags are compared as the whole low half of mp1,
// so a surplus bit fails as well as a missing one; ch and vk are the low and high halves of mp2,
// with 0 for none.
struct KeyCase {
  const char *name;
  int key;
  Qt::KeyboardModifiers mods;
  const char *text;
  USHORT flags;  // KC_ bits
  USHORT ch, vk;
};

TEST_F(KeysTest, KeyEventsBecomeCharMessages) {
  // The character is not just the first byte of the text. Control with "a" must give 1, the two
  // UTF-8 bytes of the accented e must become the single byte 0x82, and Shift with the keypad's
  // Up, which has no text, must give '8'. The same Up without the keypad modifier stays VK_UP with
  // no character.
  const KeyCase cases[] = {
      {"letter", Qt::Key_A, Qt::NoModifier, "a", KC_CHAR, 'a', 0},
      {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", KC_CHAR | KC_SHIFT, 'A', 0},
      {"control letter is a control code", Qt::Key_A, Qt::ControlModifier, "a", KC_CHAR | KC_CTRL,
       1, 0},
      {"alt letter", Qt::Key_X, Qt::AltModifier, "x", KC_CHAR | KC_ALT, 'x', 0},
      {"code page 850 letter", Qt::Key_Eacute, Qt::NoModifier, "\u00e9", KC_CHAR, 0x82, 0},
      {"enter", Qt::Key_Return, Qt::NoModifier, "\r", KC_CHAR | KC_VIRTUALKEY, 13, VK_NEWLINE},
      {"tab without text", Qt::Key_Tab, Qt::NoModifier, "", KC_CHAR | KC_VIRTUALKEY, 9, VK_TAB},
      {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", KC_CHAR | KC_VIRTUALKEY, 9, VK_TAB},
      // Back-tab is a virtual key without a character, however Qt names it.
      {"back-tab with its text", Qt::Key_Backtab, Qt::ShiftModifier, "\t", KC_VIRTUALKEY | KC_SHIFT,
       0, VK_BACKTAB},
      {"back-tab without text", Qt::Key_Backtab, Qt::NoModifier, "", KC_VIRTUALKEY, 0, VK_BACKTAB},
      {"tab with shift is back-tab", Qt::Key_Tab, Qt::ShiftModifier, "\t", KC_VIRTUALKEY | KC_SHIFT,
       0, VK_BACKTAB},
      {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", KC_CHAR | KC_VIRTUALKEY, 27, VK_ESC},
      {"cursor key", Qt::Key_Home, Qt::NoModifier, "", KC_VIRTUALKEY, 0, VK_HOME},
      {"control cursor key", Qt::Key_End, Qt::ControlModifier, "", KC_VIRTUALKEY | KC_CTRL, 0,
       VK_END},
      {"function key", Qt::Key_F7, Qt::NoModifier, "", KC_VIRTUALKEY, 0, VK_F7},
      {"keypad digit", Qt::Key_8, Qt::KeypadModifier, "8", KC_CHAR, '8', 0},
      {"shifted keypad cursor gives its digit", Qt::Key_Up, Qt::KeypadModifier | Qt::ShiftModifier,
       "", KC_CHAR | KC_SHIFT, '8', 0},
      {"shifted main cursor key stays a cursor key", Qt::Key_Up, Qt::ShiftModifier, "",
       KC_VIRTUALKEY | KC_SHIFT, 0, VK_UP},
  };
  Only({WM_CHAR});
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.name);
    Key(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
    Settle();
    std::vector<MsgRow> got = Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hwnd, client);
    EXPECT_EQ(SHORT1FROMMP(got[0].mp1), c.flags);
    EXPECT_EQ(CHAR3FROMMP(got[0].mp1), 1);  // repeat count
    EXPECT_EQ(SHORT1FROMMP(got[0].mp2), c.ch);
    EXPECT_EQ(SHORT2FROMMP(got[0].mp2), c.vk);
  }
}

// An auto-repeated press carries its count, here 3, and KC_PREVDOWN because the key was already
// down. The release carries KC_PREVDOWN too, next to KC_KEYUP, and still names its character.
TEST_F(KeysTest, ReleaseAndRepeat) {
  Only({WM_CHAR});
  Key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b", true, 3);
  Key(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b");
  Settle();
  std::vector<MsgRow> got = Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(SHORT1FROMMP(got[0].mp1), KC_CHAR | KC_PREVDOWN);
  EXPECT_EQ(CHAR3FROMMP(got[0].mp1), 3);
  EXPECT_EQ(SHORT1FROMMP(got[1].mp1), KC_CHAR | KC_KEYUP | KC_PREVDOWN);
}

// Keys matching the frame's table reach the client as commands; system
// keys act on the frame; other keys stay WM_CHAR.
TEST_F(KeysTest, AcceleratorsTranslateKeys) {
  // Delete appears with and without Shift, so the modifiers must match exactly: Shift+Delete has
  // to give 515 and plain Delete 518. The 'A' entry has to match although Control turns the key's
  // text into the code 1.
  const ACCEL table[] = {
      {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 515},
      {AF_VIRTUALKEY, VK_DELETE, 518},
      {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 516},
      {AF_CHAR | AF_CONTROL, 'A', 520},
      {AF_VIRTUALKEY | AF_HELP, VK_F1, 5376},
      {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_BACKSPACE, SC_RESTORE},
  };
  HACCEL h = WinCreateAccelTable(hab, table, 6);
  ASSERT_NE(h, 0u);
  ASSERT_TRUE(WinSetAccelTable(hab, h, frame));
  EXPECT_EQ(WinQueryAccelTable(hab, frame), h);
  struct Case {
    const char *name;
    int key;
    Qt::KeyboardModifiers mods;
    const char *text;
    USHORT msg;
    MPARAM mp1;
  } cases[] = {
      {"shift delete", Qt::Key_Delete, Qt::ShiftModifier, "", WM_COMMAND, 515},
      {"delete", Qt::Key_Delete, Qt::NoModifier, "", WM_COMMAND, 518},
      {"control insert", Qt::Key_Insert, Qt::ControlModifier, "", WM_COMMAND, 516},
      {"control A as a character", Qt::Key_A, Qt::ControlModifier, "\x01", WM_COMMAND, 520},
      {"F1 is help", Qt::Key_F1, Qt::NoModifier, "", WM_HELP, 5376},
      {"plain A is a key", Qt::Key_A, Qt::NoModifier, "a", WM_CHAR, 0},
  };
  Only({WM_COMMAND, WM_HELP, WM_CHAR});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Key(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
    Settle();
    std::vector<MsgRow> got = Take();
    // Exactly one message: a translated key must not arrive as a WM_CHAR as well.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hwnd, client);
    EXPECT_EQ(got[0].msg, c.msg);
    // In a WM_CHAR, mp1 holds flags and the repeat count, not a command id, so the 0 in that row
    // is not compared.
    if (c.msg != WM_CHAR) {
      EXPECT_EQ(got[0].mp1, c.mp1);
      EXPECT_EQ(got[0].mp2, MPFROM2SHORT(CMDSRC_ACCELERATOR, TRUE));
    }
  }
  // A key release is never translated.
  Key(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, "");
  Settle();
  std::vector<MsgRow> got = Take();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].msg, WM_CHAR);
}

// Alt+F4 is the system's close key: SC_CLOSE to the frame, WM_CLOSE to the
// client.
TEST_F(KeysTest, SystemCloseKey) {
  Only({WM_CLOSE});
  Key(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier, "");
  Settle();
  const std::vector<MsgRow> want = {{client, WM_CLOSE, true, 0, 0}};
  EXPECT_EQ(Take(), want);
}

// The shortcut of a greyed item, or of an item in a greyed menu, is no
// command: the key goes on as an ordinary key; enabled again, it commands.
TEST_F(KeysTest, ShortcutsOfGreyedItemsStayKeys) {
  // The ids tie the menu to the keys: 518 and 520 are also the commands in the accelerator table
  // below, and 512 is the submenu that holds both items.
  PMMENUTPLITEM edit[] = {{MIS_TEXT, MIA_DISABLED, 518, "Cl~ear", nullptr},
                          {MIS_TEXT, 0, 520, "Select ~All", nullptr}};
  PMMENUTPL editMenu = {2, edit};
  PMMENUTPLITEM bar[] = {{MIS_TEXT | MIS_SUBMENU, 0, 512, "~Edit", &editMenu}};
  PMMENUTPL barMenu = {1, bar};
  HWND menu = WinCreateMenu(frame, &barMenu);
  ASSERT_NE(menu, 0u);
  const ACCEL table[] = {{AF_VIRTUALKEY, VK_DELETE, 518}, {AF_CHAR | AF_CONTROL, 'A', 520}};
  ASSERT_TRUE(WinSetAccelTable(hab, WinCreateAccelTable(hab, table, 2), frame));
  Only({WM_COMMAND, WM_CHAR});
  struct Step {
    const char *name;
    // Used as yes or no and turned into MIA_DISABLED below. Every step sets both attributes, so
    // none depends on what the step before it left.
    USHORT greyItem, greyMenu;  // attributes to set before the key
    int key;
    Qt::KeyboardModifiers mods;
    const char *text;
    USHORT msg;
  } steps[] = {
      {"greyed item", 1, 0, Qt::Key_Delete, Qt::NoModifier, "", WM_CHAR},
      {"item enabled again", 0, 0, Qt::Key_Delete, Qt::NoModifier, "", WM_COMMAND},
      {"enabled item in a greyed menu", 0, 1, Qt::Key_A, Qt::ControlModifier, "\x01", WM_CHAR},
      {"menu enabled again", 0, 0, Qt::Key_A, Qt::ControlModifier, "\x01", WM_COMMAND},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.name);
    // The second half of mp1 asks for submenus to be searched: item 518 sits inside the Edit menu,
    // while 512 is in the bar itself and is found without that. In mp2 the mask comes first, then
    // the new value, so a 0 there enables the item again.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(518, TRUE),
               MPFROM2SHORT(MIA_DISABLED, st.greyItem ? MIA_DISABLED : 0));
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(512, FALSE),
               MPFROM2SHORT(MIA_DISABLED, st.greyMenu ? MIA_DISABLED : 0));
    Key(QEvent::KeyPress, st.key, st.mods, QString::fromUtf8(st.text));
    Settle();
    std::vector<MsgRow> got = Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].msg, st.msg);
  }
}

// The entry is a lower-case 'q' and the message holds 'Q', so a match here ignores case. A match
// rewrites the message in place: the client's WM_CHAR becomes a WM_COMMAND for the frame with 99
// in mp1.
TEST_F(KeysTest, TranslateAccelByHand) {
  const ACCEL table[] = {{AF_CHAR, 'q', 99}};
  HACCEL h = WinCreateAccelTable(hab, table, 1);
  QMSG q{client, WM_CHAR, MPFROMSHORT(KC_CHAR), MPFROM2SHORT('Q', 0), 0, {0, 0}};
  ASSERT_TRUE(WinTranslateAccel(hab, frame, h, &q));
  EXPECT_EQ(q.hwnd, frame);
  EXPECT_EQ(q.msg, WM_COMMAND);
  EXPECT_EQ(q.mp1, 99u);
  EXPECT_TRUE(WinDestroyAccelTable(h));
  // The first call has turned q into a command, so the key message is built afresh. With the same
  // key and handle as before, the refusal can then only come from the table having been destroyed.
  q = QMSG{client, WM_CHAR, MPFROMSHORT(KC_CHAR), MPFROM2SHORT('Q', 0), 0, {0, 0}};
  EXPECT_FALSE(WinTranslateAccel(hab, frame, h, &q));
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_INVALID_HACCEL));
}
}  // namespace
