// Tests of the runner's input: where mouse and key input arrives, in what
// order, and which modifier keys are held while the program handles it.
#include <gmock/gmock.h>

#include "runner_fixture.h"
#include "support/row_name.h"

namespace {

// The mouse buttons' and keys' messages, in order, without moves.
std::vector<USHORT> ButtonMessages() {
  // Reads g_log directly because Logged returns one kind of message at a time, which would lose
  // the order between different kinds.
  std::vector<USHORT> out;
  for (const LoggedMsg &m : g_log)
    if (m.msg > WM_MOUSEMOVE && m.msg <= WM_MOUSELAST) out.push_back(m.msg);
  return out;
}

// Key presses (no releases) as WM_CHAR gave them.
std::vector<LoggedMsg> KeyPresses() {
  // The low word of mp1 holds the KC_ flags. A release is a WM_CHAR too, marked with KC_KEYUP.
  // Presses of Shift, Ctrl and Alt themselves stay in the list, so callers have to skip them.
  std::vector<LoggedMsg> out;
  for (const LoggedMsg &m : g_log)
    if (m.msg == WM_CHAR && !(SHORT1FROMMP(m.mp1) & KC_KEYUP)) out.push_back(m);
  return out;
}

struct MouseCase {
  const char *name;
  const char *scenario;
  // Compared as a whole list, so an extra button message fails the row just as a missing one does.
  std::vector<USHORT> messages;
};

// In the double row the second press arrives as WM_BUTTON1DBLCLK in place of a second
// WM_BUTTON1DOWN, while both releases stay, giving four messages.
const MouseCase kMouse[] = {
    {"down", "mouse down Runner 10 20", {WM_BUTTON1DOWN}},
    {"down_up", "mouse down Runner 10 20\nmouse up Runner 10 20", {WM_BUTTON1DOWN, WM_BUTTON1UP}},
    {"click", "mouse click Runner 10 20", {WM_BUTTON1DOWN, WM_BUTTON1UP}},
    {"double",
     "mouse double Runner 10 20",
     {WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK, WM_BUTTON1UP}},
    {"second_button", "mouse click Runner 10 20 button2", {WM_BUTTON2DOWN, WM_BUTTON2UP}},
    {"third_button", "mouse click Runner 10 20 button3", {WM_BUTTON3DOWN, WM_BUTTON3UP}},
};

class RunnerMouse : public RunnerTest, public testing::WithParamInterface<MouseCase> {};

// Prints the row's name, since GoogleTest would otherwise show the struct's bytes.
void PrintTo(const MouseCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerMouse, GivesTheButtonMessagesInOrder) {
  ASSERT_TRUE(Run(GetParam().scenario)) << Message();
  EXPECT_EQ(ButtonMessages(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(Actions, RunnerMouse, testing::ValuesIn(kMouse), RowName());

TEST_F(RunnerTest, ClickArrivesAtTheNamedPixel) {
  ASSERT_TRUE(Run("mouse click Runner 10 20\n")) << Message();
  auto downs = Logged(WM_BUTTON1DOWN);
  ASSERT_EQ(downs.size(), 1u);
  // Client positions from the top left; the window system counts pixel rows
  // from the bottom.
  EXPECT_EQ(SHORT(SHORT1FROMMP(downs[0].mp1)), 10);
  // Row 20 from the top is row cy - 1 - 20 from the bottom: in a client 100 pixels high that is
  // 79. The cast to SHORT restores the sign of the unsigned half-word.
  EXPECT_EQ(SHORT(SHORT2FROMMP(downs[0].mp1)), cy - 1 - 20);
}

// Both clicks belong to one scenario, so the second one shows that Shift was let go between the
// steps and not merely at the end of the run.
TEST_F(RunnerTest, ShiftIsHeldOnlyForItsStep) {
  ASSERT_TRUE(Run("mouse click Runner 10 10 shift\nmouse click Runner 20 20\n")) << Message();
  auto downs = Logged(WM_BUTTON1DOWN);
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_TRUE(downs[0].shiftDown);
  EXPECT_FALSE(downs[0].ctrlDown);
  EXPECT_FALSE(downs[1].shiftDown);
}

TEST_F(RunnerTest, MovesCarryTheHeldButton) {
  ASSERT_TRUE(Run("mouse drag Runner 10 10 50 30\n")) << Message();
  // The whole drag gives a single press and a single release; the moves between them are filtered
  // out.
  EXPECT_EQ(ButtonMessages(), (std::vector<USHORT>{WM_BUTTON1DOWN, WM_BUTTON1UP}));
  bool reachedEnd = false;
  // At least one move must land exactly on the end point, 50 from the left and 30 from the top.
  // How many moves lead there is left open.
  for (const LoggedMsg &m : Logged(WM_MOUSEMOVE))
    if (SHORT(SHORT1FROMMP(m.mp1)) == 50 && SHORT(SHORT2FROMMP(m.mp1)) == cy - 1 - 30)
      reachedEnd = true;
  EXPECT_TRUE(reachedEnd);
}

// The step itself passes, since the window exists and the point lies inside it. Only the delivery
// is held back, as it would be for a user's click.
TEST_F(RunnerTest, DisabledWindowGetsNoClick) {
  WinEnableWindow(client, FALSE);
  EXPECT_TRUE(Run("mouse click Runner 10 10\n")) << Message();
  EXPECT_TRUE(ButtonMessages().empty());
}

TEST_F(RunnerTest, PressOutsideTheClientFails) {
  // Rows count from the top, so -1 lies just above the client.
  EXPECT_FALSE(Run("mouse click Runner 5 -1\n"));
  EXPECT_EQ(Message(),
            "scenario (text):1: step 'mouse click Runner 5 -1': expected a point "
            "inside the client (" +
                std::to_string(cx) + " x " + std::to_string(cy) + "), found 5 -1");
}

// One key step and what the focus window must get from it. A 0 in character or vkey means that
// this half of mp2 is not compared.
struct KeyCase {
  const char *name;
  const char *scenario;
  // Other bits may be set as well; the test masks them out.
  USHORT flags;      // KC_ bits that must be set
  USHORT character;  // 0: not a character key
  USHORT vkey;       // 0: not a virtual key
  bool shift, ctrl;  // key state at dispatch
};

// "ctrl+Home" and "Home ctrl" are two spellings of the same press. The keypad 8 counts as the
// character '8', not as a virtual key. In the last row the two UTF-8 bytes C3 A9 (é) must arrive
// as the single byte 0x82, its code in code page 850.
const KeyCase kKeyCases[] = {
    {"ctrl_home", "key ctrl+Home", KC_VIRTUALKEY | KC_CTRL, 0, VK_HOME, false, true},
    {"home_ctrl_word", "key Home ctrl", KC_VIRTUALKEY | KC_CTRL, 0, VK_HOME, false, true},
    {"f5", "key F5", KC_VIRTUALKEY, 0, VK_F5, false, false},
    {"shift_f5", "key shift+F5", KC_VIRTUALKEY | KC_SHIFT, 0, VK_F5, true, false},
    {"delete", "key del", KC_VIRTUALKEY, 0, VK_DELETE, false, false},
    {"keypad_8_shift", "key kp8 shift", KC_CHAR | KC_SHIFT, '8', 0, true, false},
    {"letter", "key q", KC_CHAR, 'q', 0, false, false},
    {"capital", "key shift+q", KC_CHAR | KC_SHIFT, 'Q', 0, true, false},
    {"typed", "type \"z\"", KC_CHAR, 'z', 0, false, false},
    {"typed_cp850", "type \"\xc3\xa9\"", KC_CHAR, 0x82, 0, false, false},
};

class RunnerKeys : public RunnerTest, public testing::WithParamInterface<KeyCase> {};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerKeys, ReachTheFocusWindow) {
  const KeyCase &c = GetParam();
  ASSERT_TRUE(Run(c.scenario)) << Message();
  // The first press that is not a modifier key of its own.
  const std::vector<LoggedMsg> presses = KeyPresses();
  // Points into presses, which lives to the end of the test.
  const LoggedMsg *key = nullptr;
  for (const LoggedMsg &m : presses) {
    USHORT vk = SHORT2FROMMP(m.mp2);
    // The high word of mp2 is only looked at for a virtual key. With "ctrl+Home", a press of
    // VK_CTRL itself is passed over and VK_HOME is taken; a plain character press is taken at
    // once.
    if (!(SHORT1FROMMP(m.mp1) & KC_VIRTUALKEY) ||
        (vk != VK_SHIFT && vk != VK_CTRL && vk != VK_ALT)) {
      key = &m;
      break;
    }
  }
  ASSERT_NE(key, nullptr);
  USHORT flags = SHORT1FROMMP(key->mp1);
  // Masking with the wanted bits checks that they are all set and ignores the rest.
  EXPECT_EQ(flags & c.flags, c.flags) << std::hex << flags;
  if (c.character) {
    EXPECT_EQ(CHAR1FROMMP(key->mp2), c.character);
  }
  if (c.vkey) {
    EXPECT_EQ(SHORT2FROMMP(key->mp2), c.vkey);
  }
  // The key state at dispatch is recorded apart from the flags in the message, and a program may
  // ask for either, so both must agree with the row.
  EXPECT_EQ(key->shiftDown, c.shift);
  EXPECT_EQ(key->ctrlDown, c.ctrl);
}

INSTANTIATE_TEST_SUITE_P(Keys, RunnerKeys, testing::ValuesIn(kKeyCases), RowName());

TEST_F(RunnerTest, TypedTextArrivesInOrder) {
  // The doubled backslash passes \n on to the scenario's own parser. It arrives as '\r', the
  // character of the Enter key.
  ASSERT_TRUE(Run("type \"a B\\n\"\n")) << Message();
  std::vector<USHORT> chars;
  // Keeping only presses with KC_CHAR drops any separate press of Shift made for the capital B.
  for (const LoggedMsg &m : KeyPresses())
    if (SHORT1FROMMP(m.mp1) & KC_CHAR) chars.push_back(CHAR1FROMMP(m.mp2));
  EXPECT_EQ(chars, (std::vector<USHORT>{'a', ' ', 'B', '\r'}));
}

TEST_F(RunnerTest, ModifiersAreReleasedAfterTheStep) {
  ASSERT_TRUE(Run("key ctrl+shift+a\nkey b\n")) << Message();
  const std::vector<LoggedMsg> presses = KeyPresses();
  const LoggedMsg *b = nullptr;
  // Matches the lower-case 'b' only: a Shift still held would give 'B', and the assertion below
  // would fail.
  for (const LoggedMsg &m : presses)
    if ((SHORT1FROMMP(m.mp1) & KC_CHAR) && CHAR1FROMMP(m.mp2) == 'b') b = &m;
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->shiftDown);
  EXPECT_FALSE(b->ctrlDown);
  // The message's own flags must be free of the modifiers too, not just the recorded key state.
  EXPECT_EQ(SHORT1FROMMP(b->mp1) & (KC_SHIFT | KC_CTRL), 0);
}

}  // namespace
