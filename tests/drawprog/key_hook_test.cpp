// key_hook: the virtual-key and keypad tables, the character-first rule and
// the keys that give no E_CHAR.
#include <gtest/gtest.h>

#include "drawprog/skmain.h"
#include "platform/pmwin.h"

namespace {

// The tests set both before they call key_hook, and fake_key_state reads them. They keep their
// values between calls, so each case has to set both.
bool shift_down, ctrl_down;

int16_t fake_key_state(int16_t vkey) {
  // A key that is down is reported by the high bit, which makes the int16_t negative. Keys other
  // than Shift and Control are always reported as up.
  if (vkey == VK_SHIFT) return shift_down ? (int16_t)0x8000 : 0;
  if (vkey == VK_CTRL) return ctrl_down ? (int16_t)0x8000 : 0;
  return 0;
}

struct KeyCase {
  const char *name;
  USHORT flags;  // KC_ bits
  BYTE ch;
  USHORT vkey;
  // These drive fake_key_state, while flags goes into the message. The two can disagree: the
  // Control+Shift+Home case has both keys down but neither KC_ bit set.
  bool shift, ctrl;
  int16_t result;  // 1: E_CHAR with code, 0: default processing
  // This is compared only when result is 1; for the other cases it is just a filler.
  int code;
};

// The cases come in pairs that show the order of the rules. Escape gives 27 from its character and
// also, without one, from the virtual key. Shift+Home has no entry of its own and falls back to
// 307, while Shift+Delete has one and gives 127 where plain Delete gives 317.
const KeyCase cases[] = {
    {"Shift+keypad 8 is Up", KC_CHAR | KC_SHIFT, '8', 0, true, false, 1, 301},
    {"Shift+keypad . is Shift+Delete", KC_CHAR | KC_SHIFT, '.', 0, true, false, 1, 127},
    {"Shift+keypad 0 is Insert", KC_CHAR | KC_SHIFT, '0', 0, true, false, 1, 312},
    {"Shift+keypad 5 stays a 5", KC_CHAR | KC_SHIFT, '5', 0, true, false, 1, '5'},
    {"an 8 without Shift stays an 8", KC_CHAR, '8', 0, false, false, 1, '8'},
    {"a code page 850 letter is zero-extended", KC_CHAR, 0xE9, 0, false, false, 1, 0xE9},
    {"Home", KC_VIRTUALKEY, 0, VK_HOME, false, false, 1, 307},
    {"Shift+Home falls back to Home", KC_VIRTUALKEY | KC_SHIFT, 0, VK_HOME, true, false, 1, 307},
    {"Control+Home", KC_VIRTUALKEY | KC_CTRL, 0, VK_HOME, false, true, 1, 309},
    {"Control+End", KC_VIRTUALKEY | KC_CTRL, 0, VK_END, false, true, 1, 310},
    {"Control+Shift+Home finds neither and falls back", KC_VIRTUALKEY, 0, VK_HOME, true, true, 1,
     307},
    {"Control+Left", KC_VIRTUALKEY | KC_CTRL, 0, VK_LEFT, false, true, 1, 313},
    {"Shift+Up falls back to Up", KC_VIRTUALKEY | KC_SHIFT, 0, VK_UP, true, false, 1, 301},
    {"Page Down", KC_VIRTUALKEY, 0, VK_PAGEDOWN, false, false, 1, 306},
    {"F1 takes the first entry", KC_VIRTUALKEY, 0, VK_F1, false, false, 1, 331},
    {"F15", KC_VIRTUALKEY, 0, VK_F15, false, false, 1, 345},
    {"Delete", KC_VIRTUALKEY, 0, VK_DELETE, false, false, 1, 317},
    {"Shift+Delete", KC_VIRTUALKEY | KC_SHIFT, 0, VK_DELETE, true, false, 1, 127},
    {"Shift+back-tab", KC_VIRTUALKEY | KC_SHIFT, 0, VK_BACKTAB, true, false, 1, 315},
    {"Escape gives its character", KC_CHAR | KC_VIRTUALKEY, 27, VK_ESC, false, false, 1, 27},
    {"Tab gives its character", KC_CHAR | KC_VIRTUALKEY, 9, VK_TAB, false, false, 1, 9},
    {"Escape without a character", KC_VIRTUALKEY, 0, VK_ESC, false, false, 1, 27},
    {"a virtual key outside the table", KC_VIRTUALKEY, 0, VK_CAPSLOCK, false, false, 0, 0},
    {"Alt+a", KC_CHAR | KC_ALT, 'a', 0, false, false, 0, 0},
    {"Alt+F1", KC_VIRTUALKEY | KC_ALT, 0, VK_F1, false, false, 0, 0},
    {"release of a", KC_CHAR | KC_KEYUP, 'a', 0, false, false, 0, 0},
    {"release of Home", KC_VIRTUALKEY | KC_KEYUP, 0, VK_HOME, false, false, 0, 0},
    {"a scan code alone", KC_SCANCODE, 0, 0, false, false, 0, 0},
};

TEST(KeyHook, TranslatesEveryKeyOfTheTables) {
  // The hook asks for key states through this replaceable function, so the result does not depend
  // on the real keyboard. Both tests set it, so either can run alone.
  key_state = fake_key_state;
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.name);
    shift_down = c.shift;
    ctrl_down = c.ctrl;
    // Flags in the low byte, a repeat count of 1, a scan code above them.
    QAR_MPARAM mp1 = (QAR_MPARAM)(c.flags | (1u << 16) | (0x2Au << 24));
    // The character goes into the low word and the virtual key into the high word. As ch is an
    // unsigned byte, 0xE9 arrives as 233 and not as a negative number.
    QAR_MPARAM mp2 = MPFROM2SHORT(c.ch, c.vkey);
    // key_hook gets a pointer to mp1 and writes the code over it, so the original value has to be
    // saved for the cases it must leave alone.
    const QAR_MPARAM before = mp1;
    ASSERT_EQ(key_hook(0, 0, &mp1, &mp2), c.result);
    if (c.result) {
      EXPECT_EQ(mp1, (QAR_MPARAM)c.code);
    } else {
      EXPECT_EQ(mp1, before) << "a key left to default processing keeps its message";
    }
  }
}

TEST(KeyHook, VirtualKeysNeedTheKeyboardMessageArguments) {
  key_state = fake_key_state;
  shift_down = ctrl_down = false;
  QAR_MPARAM mp1 = KC_VIRTUALKEY, mp2 = MPFROM2SHORT(0, VK_HOME);
  // With 0 as the first argument, the Home key gives 307 in the table above; with 1 the hook
  // leaves the same key alone.
  EXPECT_EQ(key_hook(1, 0, &mp1, &mp2), 0);
}

}  // namespace
