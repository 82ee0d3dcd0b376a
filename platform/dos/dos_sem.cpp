// System semaphores: set or clear, waited for by any thread, named or
// not, looked up by handles with a generation.
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/pmdos.h"

namespace {

constexpr size_t kMaxName = 255;
constexpr uint32_t kSlotLimit = 0xFFFF;

struct Sem {
  std::mutex lock;
  std::condition_variable cleared;
  bool set = false;
  std::string name;  // empty: none
  int openings = 1;
};

struct Slot {
  std::shared_ptr<Sem> sem;
  uint16_t gen = 1;
};

std::mutex g_tableLock;
std::vector<Slot> g_slots(1);  // slot 0 unused

HSYSSEM HandleOf(uint32_t index) { return (HSYSSEM)g_slots[index].gen << 16 | index; }

// The semaphore of a handle, kept alive for the caller while it waits.
std::shared_ptr<Sem> Find(HSYSSEM h) {
  std::lock_guard<std::mutex> guard(g_tableLock);
  uint32_t index = h & 0xFFFF;
  if (index == 0 || index >= g_slots.size()) return nullptr;
  Slot &s = g_slots[index];
  if (!s.sem || s.gen != (h >> 16)) return nullptr;
  return s.sem;
}

// Waits until the semaphore is clear; with take, sets it again in the same
// step.  The lock is held from the test to the set.
USHORT WaitClear(HSYSSEM h, LONG timeout, bool take) {
  std::shared_ptr<Sem> sem = Find(h);
  if (!sem) return DOSERR_INVALID_HANDLE;
  if (timeout < SEM_INDEFINITE_WAIT) return DOSERR_INVALID_PARAMETER;
  std::unique_lock<std::mutex> guard(sem->lock);
  auto clear = [&sem] { return !sem->set; };
  if (timeout == SEM_INDEFINITE_WAIT)
    sem->cleared.wait(guard, clear);
  else if (!sem->cleared.wait_for(guard, std::chrono::milliseconds(timeout), clear))
    return DOSERR_SEM_TIMEOUT;
  if (take) sem->set = true;
  return DOSERR_NONE;
}

}  // namespace

extern "C" USHORT DosCreateSem(HSYSSEM *phsem, const char *name) {
  if (!phsem || (name && (!*name || std::strlen(name) > kMaxName))) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(g_tableLock);
  if (name)
    for (const Slot &s : g_slots)
      if (s.sem && s.sem->name == name) return DOSERR_ALREADY_EXISTS;
  uint32_t index = 1;
  while (index < g_slots.size() && g_slots[index].sem) index++;
  if (index == g_slots.size()) {
    if (index > kSlotLimit) return DOSERR_NOT_ENOUGH_MEMORY;
    g_slots.push_back(Slot{});
  }
  g_slots[index].sem = std::make_shared<Sem>();
  if (name) g_slots[index].sem->name = name;
  *phsem = HandleOf(index);
  return DOSERR_NONE;
}

extern "C" USHORT DosOpenSem(HSYSSEM *phsem, const char *name) {
  if (!phsem || !name) return DOSERR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> guard(g_tableLock);
  for (uint32_t i = 1; i < g_slots.size(); i++) {
    if (g_slots[i].sem && g_slots[i].sem->name == name) {
      g_slots[i].sem->openings++;
      *phsem = HandleOf(i);
      return DOSERR_NONE;
    }
  }
  return DOSERR_FILE_NOT_FOUND;
}

extern "C" USHORT DosCloseSem(HSYSSEM hsem) {
  std::lock_guard<std::mutex> guard(g_tableLock);
  uint32_t index = hsem & 0xFFFF;
  if (index == 0 || index >= g_slots.size()) return DOSERR_INVALID_HANDLE;
  Slot &s = g_slots[index];
  if (!s.sem || s.gen != (hsem >> 16)) return DOSERR_INVALID_HANDLE;
  if (--s.sem->openings > 0) return DOSERR_NONE;
  // A thread still waiting keeps the record alive through its own
  // reference; the handle is dead from here on.
  s.sem.reset();
  s.gen = (uint16_t)(s.gen == 0xFFFF ? 1 : s.gen + 1);
  return DOSERR_NONE;
}

extern "C" USHORT DosSemSet(HSYSSEM hsem) {
  std::shared_ptr<Sem> sem = Find(hsem);
  if (!sem) return DOSERR_INVALID_HANDLE;
  std::lock_guard<std::mutex> guard(sem->lock);
  sem->set = true;
  return DOSERR_NONE;
}

extern "C" USHORT DosSemClear(HSYSSEM hsem) {
  std::shared_ptr<Sem> sem = Find(hsem);
  if (!sem) return DOSERR_INVALID_HANDLE;
  {
    std::lock_guard<std::mutex> guard(sem->lock);
    sem->set = false;
  }
  sem->cleared.notify_all();
  return DOSERR_NONE;
}

extern "C" USHORT DosSemWait(HSYSSEM hsem, LONG timeout) { return WaitClear(hsem, timeout, false); }

extern "C" USHORT DosSemRequest(HSYSSEM hsem, LONG timeout) {
  return WaitClear(hsem, timeout, true);
}
