// The message queue: posted messages (any thread), then due timers, then
// the paint message of an invalid window; get, peek, wait, dispatch, send.
#include <QEvent>

#include "platform/internal/wm_auto.h"
#include "platform/win/wm.h"

namespace {
const size_t kMaxPosted = 65536;  // a queue this long means a runaway poster

// Two zeros mean no limit. A first above 0 with last 0 matches nothing.
bool InRange(USHORT msg, USHORT first, USHORT last) {
  if (!first && !last) return true;
  return msg >= first && msg <= last;
}

bool IsButtonDown(USHORT msg) {
  return msg == WM_BUTTON1DOWN || msg == WM_BUTTON2DOWN || msg == WM_BUTTON3DOWN;
}

bool ForFilter(HWND hwnd, HWND filter) {
  return !filter || hwnd == filter || WmIsAncestor(filter, hwnd);
}

// Takes the next message that matches; false when there is none.
bool Take(QMSG *out, HWND filter, USHORT first, USHORT last, bool remove) {
  bool found = false;
  {
    // The lock covers only the search and the copy. It is released before the accelerator and
    // activation steps below, since Post takes the same non-recursive mutex and a post made from
    // there would deadlock.
    std::lock_guard<std::mutex> lock(wm.postLock);
    for (auto it = wm.posted.begin(); it != wm.posted.end(); ++it) {
      if (!InRange(it->q.msg, first, last) || !ForFilter(it->q.hwnd, filter)) continue;
      *out = it->q;
      found = true;
      if (remove) {
        // Remembered so that WinDispatchMsg can recognise the message and find its Qt event again.
        wm.lastGot = it->q;
        wm.lastGotOriginal = it->original;
        wm.posted.erase(it);
      }
      break;
    }
  }
  if (found) {
    // A key translated by an accelerator is a different message, so the record is updated and the
    // Qt event, which no longer fits, is dropped. This happens only on removal; a peek shows the
    // key as posted.
    if (remove && out->msg == WM_CHAR && WmTranslateAccel(out)) {
      wm.lastGot = *out;
      wm.lastGotOriginal.reset();
    }
    if (remove && IsButtonDown(out->msg)) WmActivateOnPress(out->hwnd);
    return true;
  }
  // Posted messages come before timers, and a paint is looked for only when no timer is due.
  // WmTakePaint isn't told about removal, since a paint message lasts until its area is validated.
  if (WmTakeTimer(filter, first, last, remove, out) || WmTakePaint(filter, first, last, out)) {
    if (remove) {
      wm.lastGot = *out;
      wm.lastGotOriginal.reset();
    }
    return true;
  }
  return false;
}

bool TakeAfterPump(QMSG *out, HWND filter, USHORT first, USHORT last, bool remove) {
  *out = QMSG{};
  // Lets waiting Qt input become posted messages first, so that Take can find it in the same call.
  QtPump(false, 0);
  if (Take(out, filter, first, last, remove)) return true;
  *out = QMSG{};
  return false;
}

void RunIdleHook(void) {
  // The flag stops a hook that itself fetches messages from being entered again.
  if (!wm.idleHook || wm.inIdle) return;
  wm.inIdle = true;
  wm.idleHook();
  wm.inIdle = false;
}

// Blocks in Qt's event loop until something may have arrived: Qt input, a
// post from another thread, or the next timer.
void Block(void) {
  qint64 due = WmNextTimerDue();
  // -1 waits without limit when no timer is set. A timer due at 1500 with the clock at 1200 gives
  // 300; an overdue one gives 0, so the wait ends at once.
  qint64 timeout = -1;
  if (due >= 0) {
    timeout = due - WmNow();
    if (timeout < 0) timeout = 0;
  }
  QtPump(true, timeout);
}

// Guards the calls that must run on the GUI thread with the anchor block of the running window
// system; who names the caller in the error.
bool Usable(HAB hab, const char *who) {
  if (!wm.up || hab != wm.hab) {
    WmError(PMERR_INVALID_HAB, "%s: no anchor block %u", who, (unsigned)hab);
    return false;
  }
  if (!QtOnGuiThread()) {
    WmError(PMERR_WRONG_THREAD, "%s: called on another thread", who);
    return false;
  }
  return true;
}

bool Post(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, std::shared_ptr<QEvent> original,
          const POINTL *pt) {
  bool onGui = QtOnGuiThread();
  {
    // Held while wm.pointer is read as well, because WmPostInput writes it under the same lock.
    std::lock_guard<std::mutex> lock(wm.postLock);
    // A full queue refuses the new message and keeps the old ones, so callers must expect a post
    // to fail.
    if (wm.posted.size() >= kMaxPosted) {
      WmError(PMERR_NO_MEMORY, "WinPostMsg: the queue is full");
      return false;
    }
    WmPosted p;
    p.q.hwnd = hwnd;
    p.q.msg = msg;
    p.q.mp1 = mp1;
    p.q.mp2 = mp2;
    p.q.time = ULONG(WmNow());
    p.q.ptl = pt ? *pt : wm.pointer;
    p.original = std::move(original);
    wm.posted.push_back(std::move(p));
  }
  // Another thread's post has to wake the event loop in which Block may be waiting; otherwise the
  // message could lie there until the next timer or input.
  if (!onGui) QtWake();
  return true;
}
}  // namespace

// Milliseconds on the layer's own clock, or 0 before it is started. Message times and timer due
// times are compared on this scale.
qint64 WmNow(void) { return wm.clock.isValid() ? wm.clock.elapsed() : 0; }

// Besides the messages this drops the remembered Qt event and the raw pointer to the current one,
// so neither outlives the reset.
void WmResetQueue(void) {
  std::lock_guard<std::mutex> lock(wm.postLock);
  wm.posted.clear();
  wm.lastGot = QMSG{};
  wm.lastGotOriginal.reset();
  wm.haveCurrent = false;
  wm.curOriginal = nullptr;
}

void WmPostInput(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, const QEvent *original,
                 POINTL screenPt) {
  std::shared_ptr<QEvent> kept;
  // Qt's event lives only while it is being delivered, but the message is dispatched later, so a
  // copy is kept.
  if (original) kept.reset(original->clone());
  {
    std::lock_guard<std::mutex> lock(wm.postLock);
    wm.pointer = screenPt;
  }
  // The point travels with the message, which therefore keeps its own position even if wm.pointer
  // has moved on by the time it is fetched.
  Post(hwnd, msg, mp1, mp2, std::move(kept), &screenPt);
}

// Valid only during the dispatch that set it, and null when the message has no Qt event.
const QEvent *WmCurrentOriginal(void) { return wm.curOriginal; }

extern "C" BOOL WinGetMsg(HAB hab, QMSG *pqmsg, HWND filter, USHORT first, USHORT last) {
  if (!pqmsg) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no message record");
    return FALSE;
  }
  *pqmsg = QMSG{};
  if (WmIsThreadAnchor(hab))
    return WmThreadTake(hab, pqmsg, first, last, true, true) == 1 && pqmsg->msg != WM_QUIT;
  if (!Usable(hab, "WinGetMsg")) return FALSE;
  for (;;) {
    // WM_QUIT is removed and stored in the caller's record like any other message; only the result
    // FALSE ends the loop.
    if (TakeAfterPump(pqmsg, filter, first, last, true)) return pqmsg->msg != WM_QUIT;
    RunIdleHook();
    if (!wm.up) return FALSE;  // the hook ended the layer
    // Looks again before blocking, because the idle hook may have posted something.
    if (TakeAfterPump(pqmsg, filter, first, last, true)) return pqmsg->msg != WM_QUIT;
    Block();
  }
}

extern "C" BOOL WinPeekMsg(HAB hab, QMSG *pqmsg, HWND filter, USHORT first, USHORT last,
                           USHORT fl) {
  if (!pqmsg) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no message record");
    return FALSE;
  }
  *pqmsg = QMSG{};
  if (WmIsThreadAnchor(hab))
    return WmThreadTake(hab, pqmsg, first, last, (fl & PM_REMOVE) != 0, false) == 1;
  if (!Usable(hab, "WinPeekMsg")) return FALSE;
  // Unlike WinGetMsg this never waits, runs no idle hook and returns TRUE for WM_QUIT too. Without
  // PM_REMOVE a posted message stays in the queue.
  return TakeAfterPump(pqmsg, filter, first, last, (fl & PM_REMOVE) != 0);
}

// Returns once a matching message is there but leaves it in place; the caller fetches it
// afterwards.
extern "C" BOOL WinWaitMsg(HAB hab, USHORT first, USHORT last) {
  if (!Usable(hab, "WinWaitMsg")) return FALSE;
  QMSG q;
  for (;;) {
    if (TakeAfterPump(&q, 0, first, last, false)) return TRUE;
    RunIdleHook();
    if (!wm.up) return FALSE;
    if (TakeAfterPump(&q, 0, first, last, false)) return TRUE;
    Block();
  }
}

// A WM_PAINT whose procedure left the invalid area untouched would come
// back at once for ever; such an area is validated after the dispatch.
extern "C" MRESULT WinDispatchMsg(HAB hab, QMSG *pqmsg) {
  if (!pqmsg) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no message record");
    return 0;
  }
  if (!Usable(hab, "WinDispatchMsg")) return 0;
  WmWindow *w = WmGet(pqmsg->hwnd);
  if (!w || w->destroying) return 0;  // the window went away meanwhile
  // A shared reference of this call's own keeps the event alive even if the procedure fetches
  // further messages, which replaces wm.lastGotOriginal.
  std::shared_ptr<QEvent> original;
  // The caller may pass a changed or entirely different message, so the Qt event is attached only
  // if window, message, both parameters and time agree with the last one fetched.
  if (wm.lastGotOriginal && pqmsg->hwnd == wm.lastGot.hwnd && pqmsg->msg == wm.lastGot.msg &&
      pqmsg->mp1 == wm.lastGot.mp1 && pqmsg->mp2 == wm.lastGot.mp2 &&
      pqmsg->time == wm.lastGot.time)
    original = wm.lastGotOriginal;
  // A procedure may run its own message loop, so dispatches nest; the outer message is put back
  // when the inner one returns.
  QMSG savedCurrent = wm.current;
  bool savedHave = wm.haveCurrent;
  const QEvent *savedOriginal = wm.curOriginal;
  wm.current = *pqmsg;
  wm.haveCurrent = true;
  wm.curOriginal = original.get();
  QRegion before;
  if (pqmsg->msg == WM_PAINT) before = w->invalid;
  HWND h = w->hwnd;
  MRESULT r = WmSend(w, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
  if (pqmsg->msg == WM_PAINT) {
    WmWindow *again = WmGet(h);
    // Only an area equal to the one before counts as untouched. If the procedure validated part of
    // it or new damage was added, the rest stays and brings another WM_PAINT.
    if (again && !again->invalid.isEmpty() && again->invalid == before) again->invalid = QRegion();
  }
  wm.current = savedCurrent;
  wm.haveCurrent = savedHave;
  wm.curOriginal = savedOriginal;
  return r;
}

// On the thread of WinInitialize the window must exist; other threads may
// post to any handle (a message for a window that is gone is dropped).
extern "C" BOOL WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (!wm.up) {
    WM_ERROR(PMERR_NOT_INITIALIZED, "the window system is not initialised");
    return FALSE;
  }
  if (hwnd && QtOnGuiThread() && !WmGet(hwnd)) {
    WM_ERROR(PMERR_INVALID_HWND, "no window %#x", (unsigned)hwnd);
    return FALSE;
  }
  // With no point given, the message carries the pointer position at the time of posting.
  return Post(hwnd, msg, mp1, mp2, nullptr, nullptr);
}

extern "C" BOOL WinPostQueueMsg(HMQ hmq, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (WmIsThreadQueue(hmq)) return WmThreadPost(hmq, msg, mp1, mp2);
  if (!wm.up || !hmq || hmq != wm.hmq) {
    WM_ERROR(PMERR_NO_QUEUE, "no queue %u", (unsigned)hmq);
    return FALSE;
  }
  // The message has no window, so WinDispatchMsg finds nothing to call and returns 0; the
  // program's own loop must handle it.
  return Post(0, msg, mp1, mp2, nullptr, nullptr);
}

extern "C" MRESULT WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmCheck(hwnd, "WinSendMsg");
  if (!w) return 0;
  if (!QtOnGuiThread()) {
    WM_ERROR(PMERR_WRONG_THREAD, "called on another thread");
    return 0;
  }
  // Calls the window at once, bypassing the queue, so messages already posted are overtaken and
  // WinQueryCurrentMsg still reports the message being dispatched.
  return WmSend(w, msg, mp1, mp2);
}

// Points at shared state that a nested dispatch overwrites for its duration, so a caller that
// needs the values for longer must copy them. Outside a dispatch the result is null.
extern "C" const QMSG *WinQueryCurrentMsg(HAB hab) {
  return (wm.up && wm.haveCurrent) ? &wm.current : nullptr;
}

// Qt events only: input becomes posted messages, nothing is dispatched.
void PmProcessQtEvents(void) {
  if (!QtOnGuiThread()) return;
  QtPump(false, 0);
}
