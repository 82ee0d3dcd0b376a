// The recording window class and the started window system of the window
// manager's tests.
#include "wm_fixture.h"

#include "platform/internal/wm_auto.h"

// Records the messages that reach the test window class and starts and ends the window system
// around each test. RecordingProc adds rows to the global wmLog, which SetUp resets; tests run
// pending work with Settle or Drain and collect the rows with Take.
WmLog wmLog;
MRESULT wmCreateAnswer = 0;
static HAB g_hab = 0;

MRESULT RecordingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  const QMSG *cur = WinQueryCurrentMsg(g_hab);
  // A message is posted if it equals the one being dispatched and no handler is already running.
  // Without the depth check, an identical message sent from inside a handler would count as posted
  // too.
  bool posted = wmLog.depth == 0 && cur && cur->hwnd == hwnd && cur->msg == msg &&
                cur->mp1 == mp1 && cur->mp2 == mp2;
  if (wmLog.keep(msg)) wmLog.rows.push_back(MsgRow{hwnd, msg, posted, mp1, mp2});
  wmLog.depth++;
  MRESULT r = msg == WM_CREATE ? wmCreateAnswer : WinDefWindowProc(hwnd, msg, mp1, mp2);
  wmLog.depth--;
  return r;
}

void WmTest::SetUp() {
  wmLog = WmLog{};
  wmCreateAnswer = 0;
  hab = WinInitialize(0);
  ASSERT_NE(hab, 0u);
  g_hab = hab;
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, 0u);
  ASSERT_TRUE(WinRegisterClass(hab, kRecClass, RecordingProc, CS_SIZEREDRAW, 8));
}

void WmTest::TearDown() {
  wmLog.only.clear();
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  g_hab = 0;
}

HWND WmTest::Window(HWND parent, LONG x, LONG y, LONG cx, LONG cy, USHORT id, ULONG style) {
  return WinCreateWindow(parent, kRecClass, "", WS_VISIBLE | style, SHORT(x), SHORT(y), SHORT(cx),
                         SHORT(cy), 0, HWND_TOP, id, nullptr, nullptr);
}

void WmTest::Drain() {
  QMSG q;
  // The bound ends the loop even if handlers keep posting new messages.
  for (int i = 0; i < 10000 && WinPeekMsg(hab, &q, 0, 0, 0, PM_REMOVE); i++)
    WinDispatchMsg(hab, &q);
}

void WmTest::Settle() {
  PmProcessQtEvents();
  Drain();
}

std::vector<MsgRow> WmTest::Take() {
  std::vector<MsgRow> r = std::move(wmLog.rows);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  wmLog.rows.clear();
  return r;
}
