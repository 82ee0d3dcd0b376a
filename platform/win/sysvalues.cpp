// System values: measured once from the Qt style when the layer starts, so
// that they are exactly the sizes the frames use.
#include "platform/win/wm.h"

namespace {
LONG g_values[SV_CURSORRATE + 1];
}

void WmLoadSysValues(void) {
  for (LONG &v : g_values) v = 0;
  QtSysValues(g_values, SV_CURSORRATE + 1);
}

extern "C" LONG WinQuerySysValue(HWND hwndDesktop, SHORT index) {
  if (index <= 0 || index > SV_CURSORRATE) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no system value %d", index);
    return 0;
  }
  return g_values[index];
}
