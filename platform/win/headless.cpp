// Working without a screen: a process that works from its command line
// (exporting drawings) shows nothing.  Qt's offscreen platform serves when
// no display is named, the screen's resolution may be chosen, and message
// boxes are answered without being shown.
#include <stdlib.h>

#include "platform/internal/surface.h"
#include "platform/win/wm.h"

namespace {
bool headless = false;
void (*headlessSink)(const char *caption, const char *text) = nullptr;

bool IsSet(const char *name) {
  const char *v = getenv(name);
  return v && *v;
}
}  // namespace

extern "C" void PmSetHeadless(LONG dpi, void (*sink)(const char *caption, const char *text)) {
  headless = true;
  headlessSink = sink;
  // A platform the user chose, or a display to reach, is kept: nothing is
  // shown on it anyway, and its fonts are the ones the window would use.
  if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (dpi) PmGpiSetScreenDpi((int)dpi);
}

bool WmIsHeadless(void) { return headless; }

bool WmHeadlessBox(const char *caption, const char *text) {
  if (!headless) return false;
  if (headlessSink) headlessSink(caption, text);
  return true;
}
