// Tests of the key names of scenarios: which key each name presses and the
// character it types under modifiers.
#include <gtest/gtest.h>

#include <string.h>

#include <Qt>

#include "platform/auto/scn_keys.h"
#include "platform/auto/scn_step.h"

namespace {

// When qtKey is 0, the test wants -1 from ScnFindKey and skips the rest, so text and keypad of
// such a row are not compared.
struct KeyCase {
  const char *name;
  int qtKey;  // 0: the name is no key
  // The character typed with no modifier held; 0 for a key that types none, such as F1 or Home.
  uint16_t text;
  bool keypad;
};

// The F rows probe both ends of the range: F1 and F24 are keys, while F0, F25 and F05 with its
// leading zero are not. Enter and kpenter both type '\r' and differ only in Qt key and keypad
// flag.
const KeyCase kKeys[] = {
    {"a", Qt::Key_A, 'a', false},
    {"A", Qt::Key_A, 'a', false},  // names ignore case; Shift makes capitals
    {"7", Qt::Key_7, '7', false},
    {"+", Qt::Key_Plus, '+', false},
    {"F1", Qt::Key_F1, 0, false},
    {"f5", Qt::Key_F5, 0, false},
    {"F24", Qt::Key_F24, 0, false},
    {"F25", 0, 0, false},
    {"F0", 0, 0, false},
    {"F05", 0, 0, false},
    {"Home", Qt::Key_Home, 0, false},
    {"PGDN", Qt::Key_PageDown, 0, false},
    {"del", Qt::Key_Delete, 0, false},
    {"Enter", Qt::Key_Return, '\r', false},
    {"kpenter", Qt::Key_Enter, '\r', true},
    {"esc", Qt::Key_Escape, 0x1B, false},
    {"backspace", Qt::Key_Backspace, '\b', false},
    {"kp8", Qt::Key_8, '8', true},
    {"KP0", Qt::Key_0, '0', true},
    {"kpdot", Qt::Key_Period, '.', true},
    {"homer", 0, 0, false},
    {"", 0, 0, false},
};

TEST(ScenarioKeys, NamesStandForKeys) {
  for (const KeyCase &c : kKeys) {
    SCOPED_TRACE(c.name);
    int code = ScnFindKey(c.name, strlen(c.name));
    if (c.qtKey == 0) {
      EXPECT_EQ(code, -1);
      continue;
    }
    // Stops at -1, since the cast below would turn it into 0xFFFF and describe some other code.
    ASSERT_GE(code, 0);
    ScnKeyInfo info;
    ASSERT_TRUE(ScnKeyDescribe(uint16_t(code), &info));
    EXPECT_EQ(info.qtKey, c.qtKey);
    EXPECT_EQ(info.text, c.text);
    EXPECT_EQ(info.keypad, c.keypad);
  }
}

TEST(ScenarioKeys, NamesMatchWholly) {
  // A prefix of a name is not the name.
  EXPECT_EQ(ScnFindKey("hom", 3), -1);
  // The length bounds the name, not the terminating zero: three characters of "home" are read as
  // "hom", and four of "homeX" as "home".
  EXPECT_EQ(ScnFindKey("home", 3), -1);
  EXPECT_GE(ScnFindKey("homeX", 4), 0);
}

TEST(ScenarioKeys, CodesThatNameNoKey) {
  ScnKeyInfo info;
  EXPECT_FALSE(ScnKeyDescribe(0x7F, &info));
  // Function key n has the code SCN_KEY_F + n for n from 1 to 24, so 0 and 25 lie just outside.
  EXPECT_FALSE(ScnKeyDescribe(SCN_KEY_F, &info));
  EXPECT_FALSE(ScnKeyDescribe(SCN_KEY_F + 25, &info));
  EXPECT_FALSE(ScnKeyDescribe(0xFFFF, &info));
}

struct TextCase {
  const char *name;
  uint16_t mods;
  uint16_t text;
};

// Ctrl turns a letter into its control code, with or without Shift: 'a' gives 0x01 and 'z' gives
// 0x1A. Shift capitalises letters but leaves digits as they are, and Alt changes nothing.
const TextCase kTexts[] = {
    {"a", 0, 'a'},
    {"a", SCN_MOD_SHIFT, 'A'},
    {"a", SCN_MOD_CTRL, 0x01},
    {"z", SCN_MOD_CTRL | SCN_MOD_SHIFT, 0x1A},
    {"a", SCN_MOD_ALT, 'a'},
    {"5", SCN_MOD_SHIFT, '5'},
    {"kp8", SCN_MOD_SHIFT, '8'},  // the keypad digit arrives with Shift held
    {"f5", SCN_MOD_SHIFT, 0},
};

TEST(ScenarioKeys, TextUnderModifiers) {
  for (const TextCase &c : kTexts) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.mods));
    ScnKeyInfo info;
    ASSERT_TRUE(ScnKeyDescribe(uint16_t(ScnFindKey(c.name, strlen(c.name))), &info));
    EXPECT_EQ(ScnKeyText(info, c.mods), c.text);
  }
}

}  // namespace
