// A started window system with one recording window class: every message
// a window of it receives is logged with whether it came from the queue
// (posted) or was sent, so tests compare logs against tables of rows.
#ifndef TESTS_WM_FIXTURE_H
#define TESTS_WM_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pmwin.h"

struct MsgRow {
  HWND hwnd;
  USHORT msg;
  bool posted;
  MPARAM mp1, mp2;
};

inline bool operator==(const MsgRow &a, const MsgRow &b) {
  return a.hwnd == b.hwnd && a.msg == b.msg && a.posted == b.posted && a.mp1 == b.mp1 &&
         a.mp2 == b.mp2;
}
inline std::ostream &operator<<(std::ostream &os, const MsgRow &r) {
  return os << "{hwnd " << std::hex << r.hwnd << ", msg " << r.msg
            << (r.posted ? " posted" : " sent") << ", mp1 " << r.mp1 << ", mp2 " << r.mp2
            << std::dec << "}";
}

// The messages the log keeps (others, like mouse moves, would only be noise
// unless a test asks for them).
struct WmLog {
  std::vector<MsgRow> rows;
  std::vector<USHORT> only;  // empty: everything
  int depth = 0;
  bool keep(USHORT msg) const {
    if (only.empty()) return true;
    for (USHORT m : only)
      if (m == msg) return true;
    return false;
  }
};
extern WmLog wmLog;
// The answer the recording procedure gives to WM_CREATE (TRUE refuses).
extern MRESULT wmCreateAnswer;

MRESULT RecordingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

class WmTest : public ::testing::Test {
 protected:
  HAB hab = 0;
  HMQ hmq = 0;
  void SetUp() override;
  void TearDown() override;
  // A visible window of the recording class, a child of parent.
  HWND Window(HWND parent, LONG x, LONG y, LONG cx, LONG cy, USHORT id = 0, ULONG style = 0);
  // Dispatches everything that is queued now (posted, due timers, paints).
  void Drain();
  // Lets Qt deliver what it has, then drains the queue.
  void Settle();
  std::vector<MsgRow> Take();  // the log so far, cleared
  // From now on only these messages are logged; the log starts empty.
  void Only(std::vector<USHORT> msgs) {
    wmLog.only = std::move(msgs);
    wmLog.rows.clear();
  }
};

const char *const kRecClass = "WmTestRecording";

#endif
