// Threads of the kernel view: made on host threads of their own stack,
// numbered from 2 (the process's first thread is 1), waited for, and their
// priorities moved through the host's niceness.
#include <errno.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "platform/dos/dos_internal.h"

namespace {

constexpr TID kFirstThread = 1;
constexpr TID kForeignThread = 0xFFFF;  // a host thread the layer did not make
constexpr int kNiceMin = -20, kNiceMax = 19;

struct Thread {
  std::thread host;
  pid_t kernelId = 0;  // set by the thread itself once it runs
};

std::mutex g_lock;
std::map<TID, Thread> g_threads;
TID g_next = 2;
thread_local TID t_self = 0;  // 0: not known yet

pid_t KernelId() { return (pid_t)syscall(SYS_gettid); }

TID Self() {
  if (t_self == 0) t_self = KernelId() == getpid() ? kFirstThread : kForeignThread;
  return t_self;
}

// The next free number, skipping the ones in use and the reserved ones.
TID NextId() {
  for (int tries = 0; tries < 0x10000; tries++) {
    TID id = g_next++;
    if (g_next == kForeignThread) g_next = 2;
    if (id >= 2 && id != kForeignThread && !g_threads.count(id)) return id;
  }
  return 0;
}

// The kernel's id of thread tid (0 when it is not running yet or unknown).
pid_t KernelIdOf(TID tid) {
  if (tid == 0 || tid == Self()) return KernelId();
  if (tid == kFirstThread) return getpid();
  std::lock_guard<std::mutex> guard(g_lock);
  auto it = g_threads.find(tid);
  return it == g_threads.end() ? 0 : it->second.kernelId;
}

std::atomic<bool> g_failThreads{false};

}  // namespace

void PmDosFailThreads(bool fail) { g_failThreads.store(fail); }

extern "C" USHORT DosCreateThread(PFNTHREAD fn, TID *ptid, void *stackTop) {
  (void)stackTop;  // the host thread has a stack of its own (see pmdos.h)
  if (!fn || !ptid) return DOSERR_INVALID_PARAMETER;
  if (g_failThreads.load()) return DOSERR_NO_MORE_THREADS;
  std::lock_guard<std::mutex> guard(g_lock);
  TID id = NextId();
  if (id == 0) return DOSERR_NO_MORE_THREADS;
  Thread &t = g_threads[id];
  try {
    t.host = std::thread([fn, id] {
      t_self = id;
      {
        std::lock_guard<std::mutex> inner(g_lock);
        auto it = g_threads.find(id);  // gone when waited for before it ran
        if (it != g_threads.end()) it->second.kernelId = KernelId();
      }
      fn();
    });
  } catch (...) {
    g_threads.erase(id);
    return DOSERR_NO_MORE_THREADS;
  }
  *ptid = id;
  return DOSERR_NONE;
}

extern "C" USHORT DosQueryThreadId(TID *ptid) {
  if (!ptid) return DOSERR_INVALID_PARAMETER;
  *ptid = Self();
  return DOSERR_NONE;
}

extern "C" USHORT DosWaitThread(TID tid) {
  std::thread host;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_threads.find(tid);
    if (it == g_threads.end() || tid == Self()) return DOSERR_INVALID_PARAMETER;
    host = std::move(it->second.host);
    g_threads.erase(it);
  }
  if (host.joinable()) host.join();
  return DOSERR_NONE;
}

extern "C" USHORT DosSetPrty(USHORT scope, USHORT prtyClass, SHORT delta, USHORT id) {
  if ((scope != PRTYS_PROCESS && scope != PRTYS_THREAD) || prtyClass != PRTYC_NOCHANGE)
    return DOSERR_INVALID_PARAMETER;
  // A thread's niceness is set through its kernel id; the process's is
  // its first thread's (new threads start from it).
  pid_t who = scope == PRTYS_PROCESS ? getpid() : KernelIdOf(id);
  if (who == 0) return DOSERR_INVALID_PARAMETER;
  errno = 0;
  int nice = getpriority(PRIO_PROCESS, (id_t)who);
  if (nice == -1 && errno != 0) return PmDosErrno(errno);
  int wanted = nice - delta;  // a higher priority is a lower niceness
  if (wanted < kNiceMin) wanted = kNiceMin;
  if (wanted > kNiceMax) wanted = kNiceMax;
  if (wanted == nice) return DOSERR_NONE;
  if (setpriority(PRIO_PROCESS, (id_t)who, wanted) != 0)
    return errno == EPERM || errno == EACCES ? DOSERR_ACCESS_DENIED : PmDosErrno(errno);
  return DOSERR_NONE;
}

extern "C" USHORT DosR2StackRealloc(USHORT bytes) {
  return bytes == 0 ? DOSERR_INVALID_PARAMETER : DOSERR_NONE;
}
