// Resource failures go to the window manager's per-thread error record and
// to the hook, if one is installed.
#include "platform/res/res_error.h"

#include "platform/pmres.h"
#include "platform/pmwin.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<PFNPMRESERROR> g_hook{nullptr};
}  // namespace

void PmResFail(ULONG code, const char *text) {
  PmSetErrorInfo(code, text);
  PFNPMRESERROR hook = g_hook.load();
  if (hook) hook(code, text);
}

void PmResFailIn(const char *func, ULONG code, const char *text) {
  char line[160];
  std::snprintf(line, sizeof line, "%s: %s", func, text);
  PmResFail(code, line);
}

extern "C" void PmResSetErrorHook(PFNPMRESERROR hook) { g_hook.store(hook); }
