// Resource failures go to the window manager's per-thread error record and
// to the hook, if one is installed.
#include "platform/res/res_error.h"

#include "platform/pmres.h"
#include "platform/pmwin.h"

#include <atomic>

namespace {
std::atomic<PFNPMRESERROR> g_hook{nullptr};
}  // namespace

void PmResFail(ULONG code, const char *text) {
  PmSetErrorInfo(code, text);
  PFNPMRESERROR hook = g_hook.load();
  if (hook) hook(code, text);
}

extern "C" void PmResSetErrorHook(PFNPMRESERROR hook) { g_hook.store(hook); }
