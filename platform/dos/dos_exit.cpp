// Process exit: flushing, the automation's exit hook, platform cleanups.
#include "platform/pmdos.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <iostream>

namespace {
std::atomic<void (*)(USHORT)> g_exitHook{nullptr};

constexpr int kMaxCleanups = 8;
void (*g_cleanups[kMaxCleanups])(void);
std::atomic<int> g_cleanupCount{0};
std::atomic<bool> g_exiting{false};

bool OnFirstThread() { return (pid_t)syscall(SYS_gettid) == getpid(); }
}  // namespace

extern "C" void PmSetExitHook(void (*hook)(USHORT status)) { g_exitHook.store(hook); }

extern "C" BOOL PmAddExitCleanup(void (*cleanup)(void)) {
  if (!cleanup) return FALSE;
  int n = g_cleanupCount.load();
  if (n >= kMaxCleanups) return FALSE;
  g_cleanups[n] = cleanup;
  g_cleanupCount.store(n + 1);
  return TRUE;
}

// The process ends with _exit: static destructors would tear down Qt's
// global objects while windows, timers and the application object are
// still alive (and a print thread may still run), which crashes in no
// fixed order.  Everything worth keeping is flushed first; the operating
// system reclaims the rest.
extern "C" void DosExit(USHORT action, USHORT status) {
  if (action == EXIT_THREAD && !OnFirstThread()) pthread_exit(nullptr);
  // A cleanup or the hook that calls DosExit again ends the process at once
  // instead of running them a second time.
  if (!g_exiting.exchange(true)) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (void (*hook)(USHORT) = g_exitHook.load()) hook(status);
    for (int i = g_cleanupCount.load() - 1; i >= 0; --i) g_cleanups[i]();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
  }
  _exit(status);
}
