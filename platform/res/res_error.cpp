// Resource failures go to the window manager's per-thread error record.
#include "platform/res/res_error.h"

#include "platform/pmwin.h"

void PmResFail(ULONG code, const char *text) { PmSetErrorInfo(code, text); }
