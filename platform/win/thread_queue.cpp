// Anchors and message queues of threads other than the window system's
// own: a thread that calls WinInitialize while the layer runs elsewhere
// gets an anchor of its own, and WinCreateMsgQueue a queue that any thread
// may post to and only its thread reads.  Windows stay with the window
// system's thread, so posts to a window always go to its queue.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win/wm.h"

namespace {

// Thread anchors and queues are told from the window system's own by a
// bit its numbers never carry.
constexpr uint32_t kThreadBit = 0x40000000u;
constexpr uint32_t kQueueBit = 0x00800000u;
constexpr size_t kMaxPosted = 65536;

struct ThreadQueue {
  std::mutex lock;
  std::condition_variable arrived;
  std::deque<QMSG> posted;
};

struct Anchor {
  HAB hab = 0;
  std::shared_ptr<ThreadQueue> queue;  // null until WinCreateMsgQueue
};

std::mutex g_lock;
std::vector<Anchor> g_anchors;  // of the threads that have one
uint32_t g_serial = 0;
thread_local HAB t_hab = 0;

Anchor *AnchorOf(HAB hab) {
  for (Anchor &a : g_anchors)
    if (a.hab == hab) return &a;
  return nullptr;
}

// The queue of a handle, kept alive for the caller.
std::shared_ptr<ThreadQueue> QueueOf(HMQ hmq) {
  std::lock_guard<std::mutex> guard(g_lock);
  Anchor *a = AnchorOf(hmq & ~kQueueBit);
  return a ? a->queue : nullptr;
}

bool InRange(USHORT msg, USHORT first, USHORT last) {
  return (!first && !last) || (msg >= first && msg <= last);
}

}  // namespace

bool WmIsThreadAnchor(HAB hab) { return (hab & kThreadBit) && !(hab & kQueueBit); }
bool WmIsThreadQueue(HMQ hmq) { return (hmq & kThreadBit) && (hmq & kQueueBit); }

HAB WmThreadInitialize(void) {
  if (t_hab) return t_hab;
  std::lock_guard<std::mutex> guard(g_lock);
  g_serial = (g_serial + 1) & 0xFFFFu;
  if (!g_serial) g_serial = 1;
  Anchor a;
  a.hab = kThreadBit | g_serial;
  g_anchors.push_back(a);
  t_hab = a.hab;
  return t_hab;
}

BOOL WmThreadTerminate(HAB hab) {
  if (hab != t_hab) {
    WmError(PMERR_INVALID_HAB, "WinTerminate: no anchor block %u of this thread", (unsigned)hab);
    return FALSE;
  }
  std::lock_guard<std::mutex> guard(g_lock);
  for (size_t i = 0; i < g_anchors.size(); i++) {
    if (g_anchors[i].hab == hab) {
      g_anchors.erase(g_anchors.begin() + (long)i);
      break;
    }
  }
  t_hab = 0;
  return TRUE;
}

HMQ WmThreadCreateQueue(HAB hab) {
  if (hab != t_hab) {
    WmError(PMERR_INVALID_HAB, "WinCreateMsgQueue: no anchor block %u of this thread",
            (unsigned)hab);
    return 0;
  }
  std::lock_guard<std::mutex> guard(g_lock);
  Anchor *a = AnchorOf(hab);
  if (!a) return 0;
  if (!a->queue) a->queue = std::make_shared<ThreadQueue>();
  return hab | kQueueBit;
}

BOOL WmThreadDestroyQueue(HMQ hmq) {
  std::lock_guard<std::mutex> guard(g_lock);
  Anchor *a = AnchorOf(hmq & ~kQueueBit);
  if (!a || !a->queue || a->hab != t_hab) {
    WmError(PMERR_NO_QUEUE, "WinDestroyMsgQueue: no queue %u of this thread", (unsigned)hmq);
    return FALSE;
  }
  a->queue.reset();
  return TRUE;
}

BOOL WmThreadPost(HMQ hmq, USHORT msg, MPARAM mp1, MPARAM mp2) {
  std::shared_ptr<ThreadQueue> q = QueueOf(hmq);
  if (!q) {
    WmError(PMERR_NO_QUEUE, "WinPostQueueMsg: no queue %u", (unsigned)hmq);
    return FALSE;
  }
  {
    std::lock_guard<std::mutex> guard(q->lock);
    if (q->posted.size() >= kMaxPosted) {
      WmError(PMERR_NO_MEMORY, "WinPostQueueMsg: the queue is full");
      return FALSE;
    }
    QMSG m{};
    m.msg = msg;
    m.mp1 = mp1;
    m.mp2 = mp2;
    m.time = ULONG(WmNow());
    q->posted.push_back(m);
  }
  q->arrived.notify_all();
  return TRUE;
}

int WmThreadTake(HAB hab, QMSG *out, USHORT first, USHORT last, bool remove, bool wait) {
  *out = QMSG{};
  if (hab != t_hab) {
    WmError(PMERR_INVALID_HAB, "the anchor block %u is not this thread's", (unsigned)hab);
    return -1;
  }
  std::shared_ptr<ThreadQueue> q = QueueOf(hab | kQueueBit);
  if (!q) {
    WmError(PMERR_NO_QUEUE, "this thread has no message queue");
    return -1;
  }
  std::unique_lock<std::mutex> guard(q->lock);
  for (;;) {
    for (auto it = q->posted.begin(); it != q->posted.end(); ++it) {
      if (!InRange(it->msg, first, last)) continue;
      *out = *it;
      if (remove) q->posted.erase(it);
      return 1;
    }
    if (!wait) return 0;
    q->arrived.wait(guard);
  }
}
