// The records of a parsed scenario: one fixed record per step, every text in
// one pool, the keys of key steps in one array.  Internal to the automation.
#ifndef PM_AUTO_SCN_STEP_H
#define PM_AUTO_SCN_STEP_H

#include <stdint.h>

#include <string>
#include <vector>

enum ScnVerb : uint8_t {
  SCN_WAIT,              // n[0] idle rounds, or n[1] milliseconds
  SCN_WINDOWS,           // list the frames on standard error
  SCN_EXPECT_WINDOW,     // text = title pattern
  SCN_EXPECT_NO_WINDOW,  // text = title pattern
  SCN_CLOSE,             // text = title pattern
  SCN_ACTIVATE,          // text = title pattern
  SCN_MENU,              // n[0] = tag; mods
  SCN_EXPECT_MENU,       // n[0] = tag; expect bits; text = item text
  SCN_KEY,               // keys[keyFirst .. keyFirst + keyCount)
  SCN_TYPE,              // text = characters (code page 850)
  SCN_MOUSE,             // action; text = title; n[0] h, n[1] v; mods; button
  SCN_EXPECT_DIALOG,     // n[0] = template id
  SCN_EXPECT_NO_DIALOG,  // n[0] = template id, or -1 for any dialog
  SCN_DIALOG_PRESS,      // n[0] = item
  SCN_DIALOG_CHECK,      // n[0] = item, n[1] = 1 on, 0 off
  SCN_DIALOG_FILL,       // n[0] = item, text = new text (code page 850)
  SCN_DIALOG_SELECT,     // n[0] = item, n[1] = index; action SCN_SELECT_DOUBLE
  SCN_EXPECT_ITEM,       // n[0] = item; expect bits; text; n[1] = selected index;
                         // n[2] = entry count; n[3] = entry index, text2 = its text
  SCN_SNAPSHOT,          // text = title pattern, text2 = file (UTF-8, absolute)
  SCN_EXPECT_PIXEL,      // text = title pattern; n[0] h, n[1] v, n[2] 0xRRGGBB
  SCN_EXPECT_MSGBOX,     // text = pattern, text2 = caption pattern; n[0] = MBID_
  SCN_CLIPBOARD_SET,     // text (UTF-8)
  SCN_CLIPBOARD_CLEAR,   //
  SCN_EXPECT_CLIPBOARD,  // text (UTF-8)
  SCN_EXPECT_EXIT,       // n[0] = status
  SCN_TIMEOUT,           // n[0] = seconds
  SCN_SIGNAL,            // text = file to create (UTF-8, absolute)
  SCN_AWAIT,             // text = file to wait for (UTF-8, absolute)
  SCN_SCROLL,            // text = title pattern; n[0] 1 vertical, 0 horizontal;
                         // action; n[1] = thumb position
  SCN_RESIZE,            // text = title pattern; n[0] client width, n[1] height
  SCN_END,
  SCN_VERB_COUNT
};

// Mouse actions (ScnStep.action of SCN_MOUSE).
enum ScnMouseAction : uint8_t {
  SCN_MOUSE_DOWN,
  SCN_MOUSE_MOVE,
  SCN_MOUSE_UP,
  SCN_MOUSE_CLICK,
  SCN_MOUSE_DOUBLE
};
// Scroll-bar actions (ScnStep.action of SCN_SCROLL).
enum ScnScrollAction : uint8_t {
  SCN_SCROLL_LINE_UP,
  SCN_SCROLL_LINE_DOWN,
  SCN_SCROLL_PAGE_UP,
  SCN_SCROLL_PAGE_DOWN,
  SCN_SCROLL_THUMB
};
// ScnStep.action of SCN_DIALOG_SELECT.
enum : uint8_t { SCN_SELECT_SINGLE = 0, SCN_SELECT_DOUBLE = 1 };

// Modifier keys held during a step.
enum : uint16_t { SCN_MOD_SHIFT = 1, SCN_MOD_CTRL = 2, SCN_MOD_ALT = 4 };

// What expect-menu and expect-item check (ScnStep.expect).
enum : uint16_t {
  SCN_EXP_TEXT = 0x0001,
  SCN_EXP_ENABLED = 0x0002,
  SCN_EXP_DISABLED = 0x0004,
  SCN_EXP_CHECKED = 0x0008,
  SCN_EXP_UNCHECKED = 0x0010,
  SCN_EXP_ABSENT = 0x0020,
  SCN_EXP_SELECTED = 0x0040,
  SCN_EXP_ENTRIES = 0x0080,
  SCN_EXP_ENTRY = 0x0100
};

// A stretch of bytes of ScnScript.pool.
struct ScnText {
  uint32_t off = 0;
  uint32_t len = 0;
};

// One key of a key step: an entry of the key-name table and the modifiers
// held while it is pressed.
struct ScnKey {
  uint16_t name;  // index into the key-name table (scn_keys.h)
  uint16_t mods;
};

struct ScnStep {
  uint8_t verb = SCN_END;
  uint8_t action = 0;
  uint16_t mods = 0;
  uint16_t button = 1;  // mouse button 1..3
  uint16_t expect = 0;
  uint32_t line = 0;
  int32_t n[4] = {0, 0, 0, 0};
  ScnText text;
  ScnText text2;
  ScnText source;  // the step as written, for messages
  uint32_t keyFirst = 0;
  uint32_t keyCount = 0;
};

struct ScnScript {
  std::string name;  // the file name (or "(text)") used in messages
  std::string pool;
  std::vector<ScnStep> steps;
  std::vector<ScnKey> keys;
};

// The bytes of a pool text.
inline std::string ScnStr(const ScnScript &s, ScnText t) { return s.pool.substr(t.off, t.len); }

#endif
