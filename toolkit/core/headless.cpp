// A headless run, for a program working from its command line: the
// platform shows nothing, and the toolkit's alerts and fatal messages hand
// their texts to the program's sink instead of putting up dialogs.
#include "toolkit/core/internal.h"

// Message boxes the platform is asked for directly (none of the toolkit's
// own once headless) reach the sink too.
static void platform_box(const char *caption, const char *text) {
  (void)caption;
  qar_headless_alert(text, false);
}

void set_headless(int16_t dpi, ALERT_SINK sink) {
  qar_ev.headless = true;
  qar_ev.headless_sink = sink;
  PmSetHeadless(dpi, platform_box);
}

bool qar_headless_alert(const char *text, bool ending) {
  if (!qar_ev.headless) return false;
  if (qar_ev.headless_sink) qar_ev.headless_sink(text ? text : "", ending ? 1 : 0);
  return true;
}
