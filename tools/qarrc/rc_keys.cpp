// Virtual-key names: the keys of pmwin.h by name; the function keys by
// number, VK_F1 .. VK_F24.
#include "tools/qarrc/rc_keys.h"

#include "platform/pmwin.h"

#include <cstdlib>

namespace {
struct KeyName {
  const char *name;
  unsigned vk;
};

// The # operator takes the name as written, before the macro is expanded, so the text and the VK_
// value come from the same word and cannot drift apart.
#define KEY(name) \
  { #name, name }
const KeyName kKeys[] = {
    KEY(VK_BREAK),    KEY(VK_BACKSPACE), KEY(VK_TAB),    KEY(VK_BACKTAB), KEY(VK_NEWLINE),
    KEY(VK_SHIFT),    KEY(VK_CTRL),      KEY(VK_ALT),    KEY(VK_ALTGRAF), KEY(VK_PAUSE),
    KEY(VK_CAPSLOCK), KEY(VK_ESC),       KEY(VK_SPACE),  KEY(VK_PAGEUP),  KEY(VK_PAGEDOWN),
    KEY(VK_END),      KEY(VK_HOME),      KEY(VK_LEFT),   KEY(VK_UP),      KEY(VK_RIGHT),
    KEY(VK_DOWN),     KEY(VK_PRINTSCRN), KEY(VK_INSERT), KEY(VK_DELETE),  KEY(VK_SCRLLOCK),
    KEY(VK_NUMLOCK),  KEY(VK_ENTER),     KEY(VK_SYSRQ),
};
#undef KEY
}  // namespace

unsigned RcVirtualKey(const std::string &name) {
  for (const KeyName &k : kKeys)
    if (name == k.name) return k.vk;
  // VK_F1 .. VK_F24, written without leading zeros.
  if (name.size() >= 5 && name.size() <= 6 && name.compare(0, 4, "VK_F") == 0 && name[4] != '0') {
    char *end;
    long n = std::strtol(name.c_str() + 4, &end, 10);
    // The whole rest of the name must be digits, so VK_F1x is refused, and so is VK_F25. The
    // function keys have consecutive values: VK_F12 becomes VK_F1 + 11.
    if (*end == '\0' && n >= 1 && n <= 24) return VK_F1 + (unsigned)n - 1;
  }
  return 0;
}
