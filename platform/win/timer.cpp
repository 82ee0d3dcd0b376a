// Window timers.  A timer's WM_TIMER is made when the queue is asked for a
// message and the timer is due; it never piles up: one at a time, and the
// next one is due a full period after it was taken.
#include "platform/win/wm.h"

namespace {
const USHORT kFirstQueueTimerId = 0x7F00;  // ids handed out for queue timers
const size_t kMaxTimers = 1024;

bool IsIn(HWND hwnd, HWND filter) {
  return !filter || hwnd == filter || WmIsAncestor(filter, hwnd);
}
}  // namespace

// A timer of no window (hwnd 0) with id 0 gets an id of its own; its
// WM_TIMER has no window and is only seen by the message loop.
extern "C" USHORT WinStartTimer(HAB hab, HWND hwnd, USHORT id, USHORT timeout) {
  if (!wm.up || hab != wm.hab) {
    WM_ERROR(PMERR_INVALID_HAB, "no anchor block %u", (unsigned)hab);
    return 0;
  }
  if (hwnd && !WmCheck(hwnd, "WinStartTimer")) return 0;
  if (!hwnd && !id) {
    for (USHORT cand = kFirstQueueTimerId; cand; cand++) {
      bool used = false;
      for (const WmTimer &t : wm.timers) used |= (!t.hwnd && t.id == cand);
      if (!used) {
        id = cand;
        break;
      }
    }
  }
  ULONG period = timeout ? timeout : 1;
  for (WmTimer &t : wm.timers)
    if (t.hwnd == hwnd && t.id == id) {
      t.timeout = period;
      t.due = WmNow() + period;
      return id ? id : TRUE;
    }
  if (wm.timers.size() >= kMaxTimers) {
    WM_ERROR(PMERR_NO_MEMORY, "too many timers");
    return 0;
  }
  wm.timers.push_back(WmTimer{hwnd, id, period, WmNow() + period});
  return id ? id : TRUE;
}

extern "C" BOOL WinStopTimer(HAB hab, HWND hwnd, USHORT id) {
  for (size_t i = 0; i < wm.timers.size(); i++)
    if (wm.timers[i].hwnd == hwnd && wm.timers[i].id == id) {
      wm.timers.erase(wm.timers.begin() + long(i));
      return TRUE;
    }
  WM_ERROR(PMERR_ITEM_NOT_FOUND, "no timer %u of window %#x", id, (unsigned)hwnd);
  return FALSE;
}

bool WmTakeTimer(HWND filter, USHORT first, USHORT last, bool remove, QMSG *out) {
  if ((first || last) && (WM_TIMER < first || WM_TIMER > last)) return false;
  qint64 now = WmNow();
  WmTimer *best = nullptr;
  for (WmTimer &t : wm.timers)
    if (t.due <= now && IsIn(t.hwnd, filter) && (!best || t.due < best->due)) best = &t;
  if (!best) return false;
  out->hwnd = best->hwnd;
  out->msg = WM_TIMER;
  out->mp1 = MPFROMSHORT(best->id);
  out->mp2 = 0;
  out->time = ULONG(now);
  out->ptl = wm.pointer;
  if (remove) best->due = now + best->timeout;
  return true;
}

qint64 WmNextTimerDue(void) {
  qint64 due = -1;
  for (const WmTimer &t : wm.timers)
    if (due < 0 || t.due < due) due = t.due;
  return due;
}

void WmDropTimers(HWND hwnd) {
  for (size_t i = wm.timers.size(); i-- > 0;)
    if (wm.timers[i].hwnd == hwnd) wm.timers.erase(wm.timers.begin() + long(i));
}
