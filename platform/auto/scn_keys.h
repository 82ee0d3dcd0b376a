// Key names of scenario files: what each name stands for on the keyboard
// (a Qt key code, the character it types, whether it sits on the keypad).
#ifndef PM_AUTO_SCN_KEYS_H
#define PM_AUTO_SCN_KEYS_H

#include <stddef.h>
#include <stdint.h>

// A key code of a scenario: 0x20..0x7E a printable character key,
// SCN_KEY_NAMED + i entry i of the named keys, SCN_KEY_F + n function key n.
enum : uint16_t { SCN_KEY_NAMED = 0x100, SCN_KEY_F = 0x200 };

struct ScnKeyInfo {
  int qtKey;      // Qt::Key
  uint16_t text;  // the character it types without modifiers, 0 for none
  bool keypad;    // the key is on the numeric keypad
};

// The key code of a name (case-insensitive), or -1 when there is none.
int ScnFindKey(const char *name, size_t len);
// What a key code stands for; false for a code that names no key.
bool ScnKeyDescribe(uint16_t code, ScnKeyInfo *info);
// The character a key types with the modifiers held (SCN_MOD_ bits), 0 for
// none: Shift gives capitals, Ctrl turns a letter into its control code.
uint16_t ScnKeyText(const ScnKeyInfo &info, uint16_t mods);

#endif
