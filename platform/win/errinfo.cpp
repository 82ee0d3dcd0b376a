// Error information of the calling thread (WinGetErrorInfo, WinGetLastError)
// and the debug output channel.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/pmres.h"
#include "platform/win/wm.h"

namespace {
thread_local ULONG t_code = 0;
thread_local char t_text[128];
std::mutex g_debugLock;
}  // namespace

void WmError(ULONG code, const char *fmt, ...) {
  t_code = code;
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(t_text, sizeof t_text, fmt, ap);
  va_end(ap);
}

void WmErrorIn(const char *func, ULONG code, const char *fmt, ...) {
  t_code = code;
  int used = snprintf(t_text, sizeof t_text, "%s: ", func);
  if (used < 0 || (size_t)used >= sizeof t_text) return;
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(t_text + used, sizeof t_text - used, fmt, ap);
  va_end(ap);
}

void WmClearErrors(void) {
  t_code = 0;
  t_text[0] = 0;
}

extern "C" void PmSetErrorInfo(ULONG code, const char *text) {
  t_code = code;
  snprintf(t_text, sizeof t_text, "%s", text ? text : "");
}

extern "C" ERRINFO *WinGetErrorInfo(HAB hab) {
  if (!t_code) return nullptr;
  ERRINFO *e = (ERRINFO *)calloc(1, sizeof(ERRINFO));
  if (!e) return nullptr;
  e->code = t_code;
  memcpy(e->text, t_text, sizeof e->text);
  e->text[sizeof e->text - 1] = 0;
  return e;
}

extern "C" BOOL WinFreeErrorInfo(ERRINFO *perr) {
  if (!perr) return FALSE;
  free(perr);
  return TRUE;
}

// Answers the last error and forgets it, as the next failure replaces it.
extern "C" ULONG WinGetLastError(HAB hab) {
  ULONG code = t_code;
  t_code = 0;
  t_text[0] = 0;
  return code;
}

// Standard error, or the file named by QAR_DEBUG_OUTPUT (appended to).
extern "C" void PmDebugOutput(const char *text) {
  if (!text) return;
  std::lock_guard<std::mutex> lock(g_debugLock);
  const char *path = getenv("QAR_DEBUG_OUTPUT");
  FILE *f = (path && *path) ? fopen(path, "a") : nullptr;
  FILE *out = f ? f : stderr;
  fputs(text, out);
  fflush(out);
  if (f) fclose(f);
}
