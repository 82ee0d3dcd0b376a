// The key names of scenario files and what each stands for.
#include "platform/auto/scn_keys.h"

#include <Qt>

#include "platform/auto/scn_step.h"

namespace {

struct NamedKey {
  const char *name;
  int qtKey;
  uint16_t text;
  // Tells keypad keys from main ones that share a Qt code: kp5 and 5 both have Qt::Key_5.
  bool keypad;
};

// Names users know from key caps; several keys have two spellings.
const NamedKey kNamedKeys[] = {
    {"home", Qt::Key_Home, 0, false},
    {"end", Qt::Key_End, 0, false},
    {"pageup", Qt::Key_PageUp, 0, false},
    {"pgup", Qt::Key_PageUp, 0, false},
    {"pagedown", Qt::Key_PageDown, 0, false},
    {"pgdn", Qt::Key_PageDown, 0, false},
    {"up", Qt::Key_Up, 0, false},
    {"down", Qt::Key_Down, 0, false},
    {"left", Qt::Key_Left, 0, false},
    {"right", Qt::Key_Right, 0, false},
    {"insert", Qt::Key_Insert, 0, false},
    {"ins", Qt::Key_Insert, 0, false},
    {"delete", Qt::Key_Delete, 0, false},
    {"del", Qt::Key_Delete, 0, false},
    {"backspace", Qt::Key_Backspace, '\b', false},
    {"tab", Qt::Key_Tab, '\t', false},
    {"backtab", Qt::Key_Backtab, 0, false},
    {"enter", Qt::Key_Return, '\r', false},
    {"return", Qt::Key_Return, '\r', false},
    {"esc", Qt::Key_Escape, 0x1B, false},
    {"escape", Qt::Key_Escape, 0x1B, false},
    {"space", Qt::Key_Space, ' ', false},
    {"pause", Qt::Key_Pause, 0, false},
    {"capslock", Qt::Key_CapsLock, 0, false},
    {"numlock", Qt::Key_NumLock, 0, false},
    {"scrolllock", Qt::Key_ScrollLock, 0, false},
    {"printscreen", Qt::Key_Print, 0, false},
    {"kp0", Qt::Key_0, '0', true},
    {"kp1", Qt::Key_1, '1', true},
    {"kp2", Qt::Key_2, '2', true},
    {"kp3", Qt::Key_3, '3', true},
    {"kp4", Qt::Key_4, '4', true},
    {"kp5", Qt::Key_5, '5', true},
    {"kp6", Qt::Key_6, '6', true},
    {"kp7", Qt::Key_7, '7', true},
    {"kp8", Qt::Key_8, '8', true},
    {"kp9", Qt::Key_9, '9', true},
    {"kpdot", Qt::Key_Period, '.', true},
    {"kpplus", Qt::Key_Plus, '+', true},
    {"kpminus", Qt::Key_Minus, '-', true},
    {"kpstar", Qt::Key_Asterisk, '*', true},
    {"kpslash", Qt::Key_Slash, '/', true},
    {"kpenter", Qt::Key_Enter, '\r', true},
};
const int kNamedCount = int(sizeof kNamedKeys / sizeof kNamedKeys[0]);
const int kLastFunctionKey = 24;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// known must be lower case, since only name is folded. name needs no terminator: len bounds it,
// and testing known[i] for 0 stops at the end of a shorter table name.
bool SameName(const char *name, size_t len, const char *known) {
  size_t i = 0;
  for (; i < len; i++)
    if (known[i] == 0 || Lower(name[i]) != known[i]) return false;
  // A match must use up the whole table name, otherwise pag would pass for pageup.
  return known[i] == 0;
}

}  // namespace

int ScnFindKey(const char *name, size_t len) {
  if (len == 1) {
    unsigned char c = (unsigned char)name[0];
    if (c < 0x20 || c > 0x7E) return -1;
    // Capitals fold to the small letter, so A and a are the same key, 0x61; a capital is typed by
    // holding Shift.
    return Lower(char(c));
  }
  // The position in the table becomes the code, so home, the first entry, is 0x100 and
  // ScnKeyDescribe can index the table with it.
  for (int i = 0; i < kNamedCount; i++)
    if (SameName(name, len, kNamedKeys[i].name)) return SCN_KEY_NAMED + i;
  // F1 .. F24
  if (len >= 2 && len <= 3 && Lower(name[0]) == 'f') {
    int n = 0;
    for (size_t i = 1; i < len; i++) {
      if (name[i] < '0' || name[i] > '9') return -1;
      n = n * 10 + (name[i] - '0');
    }
    // A leading zero is refused, so f05 is no key, while f12 gives 0x200 + 12 = 0x20C.
    if (name[1] != '0' && n >= 1 && n <= kLastFunctionKey) return SCN_KEY_F + n;
  }
  return -1;
}

bool ScnKeyDescribe(uint16_t code, ScnKeyInfo *info) {
  // For 'a' (0x61) qtKey becomes Qt::Key_A and text stays 'a'; for '5' both are 0x35.
  if (code >= 0x20 && code <= 0x7E) {
    char c = char(code);
    // Qt's codes of character keys are the upper-case characters.
    info->qtKey = (c >= 'a' && c <= 'z') ? Qt::Key_A + (c - 'a') : int(code);
    info->text = code;
    info->keypad = false;
    return true;
  }
  if (code >= SCN_KEY_NAMED && code < SCN_KEY_NAMED + kNamedCount) {
    const NamedKey &k = kNamedKeys[code - SCN_KEY_NAMED];
    info->qtKey = k.qtKey;
    info->text = k.text;
    info->keypad = k.keypad;
    return true;
  }
  // SCN_KEY_F itself names no key, as numbering starts at 1: f1 is 0x201, and subtracting 1 makes
  // it Qt::Key_F1 + 0.
  if (code > SCN_KEY_F && code <= SCN_KEY_F + kLastFunctionKey) {
    info->qtKey = Qt::Key_F1 + (code - SCN_KEY_F - 1);
    info->text = 0;
    info->keypad = false;
    return true;
  }
  return false;
}

uint16_t ScnKeyText(const ScnKeyInfo &info, uint16_t mods) {
  uint16_t t = info.text;
  bool letter = t >= 'a' && t <= 'z';
  // Ctrl is tested before Shift, so Ctrl+Shift+c types the control code 3 ('c' - 'a' + 1) and not
  // a capital. Alt changes nothing, and Shift leaves digits and signs as they are.
  if ((mods & SCN_MOD_CTRL) && letter) return uint16_t(t - 'a' + 1);
  if ((mods & SCN_MOD_SHIFT) && letter) return uint16_t(t - 'a' + 'A');
  return t;
}
