// key_hook: turns the window system's key message into one key code --
// characters pass through, cursor, editing and function keys become codes
// above 256.
#include "drawprog/skmain.h"
#include "platform/pmwin.h"

static int16_t system_key_state(int16_t vkey) { return WinGetKeyState(HWND_DESKTOP, vkey); }
int16_t (*key_state)(int16_t vkey) = system_key_state;

// A key of the virtual-key table: the virtual key, plus SHIFT_HELD when
// Shift must be held and CTRL_HELD when Control must be held.
enum { SHIFT_HELD = 1000, CTRL_HELD = 2000 };

typedef struct KEY_CODE {
  int16_t code;
  int16_t key;  // 0 ends the table
} KEY_CODE;

static const KEY_CODE vkey_table[] = {
    {331, VK_F1},
    {332, VK_F2},
    {333, VK_F3},
    {334, VK_F4},
    {335, VK_F5},
    {336, VK_F6},
    {337, VK_F7},
    {338, VK_F8},
    {339, VK_F9},
    {340, VK_F10},
    {341, VK_F11},
    {342, VK_F12},
    {343, VK_F13},
    {344, VK_F14},
    {345, VK_F15},
    {KEY_UP, VK_UP},
    {KEY_DOWN, VK_DOWN},
    {KEY_RIGHT, VK_RIGHT},
    {KEY_LEFT, VK_LEFT},
    {KEY_PAGE_UP, VK_PAGEUP},
    {KEY_PAGE_DOWN, VK_PAGEDOWN},
    {KEY_HOME, VK_HOME},
    {KEY_END, VK_END},
    {KEY_CTRL_HOME, VK_HOME + CTRL_HELD},
    {KEY_CTRL_END, VK_END + CTRL_HELD},
    {KEY_INSERT, VK_INSERT},
    {KEY_CTRL_LEFT, VK_LEFT + CTRL_HELD},
    {KEY_CTRL_RIGHT, VK_RIGHT + CTRL_HELD},
    {KEY_BACK_TAB, VK_TAB + SHIFT_HELD},
    // The window system reports Shift+Tab as the back-tab key.
    {KEY_BACK_TAB, VK_BACKTAB + SHIFT_HELD},
    {316, VK_F1},  // a second F1, never reached: the first entry wins
    {KEY_DELETE, VK_DELETE},
    {127, VK_DELETE + SHIFT_HELD},
    {27, VK_ESC},
    {0, 0}};

// With Shift held the keypad's digits act as its cursor keys.
typedef struct KEYPAD_CODE {
  int16_t code;
  char ch;  // 0 ends the table
} KEYPAD_CODE;

static const KEYPAD_CODE keypad_table[] = {{KEY_UP, '8'},
                                           {KEY_DOWN, '2'},
                                           {KEY_RIGHT, '6'},
                                           {KEY_LEFT, '4'},
                                           {KEY_PAGE_UP, '9'},
                                           {KEY_PAGE_DOWN, '3'},
                                           {KEY_HOME, '7'},
                                           {KEY_END, '1'},
                                           {KEY_INSERT, '0'},
                                           {127, '.'},
                                           {0, 0}};

static int16_t held(int16_t vkey) { return key_state(vkey) < 0; }

static int16_t find_vkey(int16_t key, int16_t *code) {
  for (const KEY_CODE *k = vkey_table; k->key != 0; k++) {
    if (k->key == key) {
      *code = k->code;
      return 1;
    }
  }
  return 0;
}

int16_t key_hook(int16_t a, int16_t b, QAR_MPARAM *mp1, QAR_MPARAM *mp2) {
  USHORT flags = SHORT1FROMMP(*mp1) & 0xFF;
  if (flags & (KC_KEYUP | KC_ALT)) return 0;

  // The character comes first: Tab, Enter, Backspace, Escape and Space
  // arrive with a virtual key too and give their character.
  if (flags & KC_CHAR) {
    BYTE ch = CHAR1FROMMP(*mp2);
    if (held(VK_SHIFT)) {
      for (const KEYPAD_CODE *k = keypad_table; k->ch != 0; k++) {
        if ((BYTE)k->ch == ch) {
          *mp1 = (QAR_MPARAM)(ULONG)k->code;
          return 1;
        }
      }
    }
    *mp1 = (QAR_MPARAM)ch;
    return 1;
  }

  if ((flags & KC_VIRTUALKEY) && a == 0) {
    int16_t k = (int16_t)SHORT2FROMMP(*mp2);
    int16_t k2 = k;
    if (held(VK_SHIFT)) k2 += SHIFT_HELD;
    if (held(VK_CTRL)) k2 += CTRL_HELD;
    int16_t code = 0;
    // A modified key missing from the table falls back to its plain entry.
    if ((k2 != k && find_vkey(k2, &code)) || find_vkey(k, &code)) {
      *mp1 = (QAR_MPARAM)(ULONG)code;
      return 1;
    }
  }
  return 0;
}
