// The frame and logging client of the in-process runner tests.
#include "runner_fixture.h"

#include "platform/pmgpi.h"

// The client's fill colour as 0xRRGGBB. A change shows only after the next WM_PAINT.
LONG g_clientColor = 0xFFFFFF;
// Called from inside the client's window procedure, after the message is logged; null turns it
// off.
void (*g_onInput)(HWND, USHORT, MPARAM, MPARAM) = nullptr;
std::vector<LoggedMsg> g_log;

namespace {

// Paint, size and focus messages are left out, so the log holds input, commands, timers, scrolling
// and everything from WM_USER up.
bool Logs(USHORT msg) {
  return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_CHAR || msg == WM_COMMAND ||
         msg == WM_SYSCOMMAND || msg == WM_HELP || msg == WM_CLOSE || msg == WM_TIMER ||
         msg == WM_VSCROLL || msg == WM_HSCROLL || msg >= WM_USER;
}

MRESULT ClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (Logs(msg)) {
    // The modifiers are read while the message is being handled, not later when a test inspects
    // the log. The bit 0x8000 means that the key is down.
    g_log.push_back(LoggedMsg{msg, mp1, mp2, (WinGetKeyState(HWND_DESKTOP, VK_SHIFT) & 0x8000) != 0,
                              (WinGetKeyState(HWND_DESKTOP, VK_CTRL) & 0x8000) != 0});
    if (g_onInput) g_onInput(hwnd, msg, mp1, mp2);
  }
  switch (msg) {
  case WM_PAINT: {
    RECTL box;
    HPS hps = WinBeginPaint(hwnd, 0, &box);
    // Switches the presentation space to RGB values; without it the colour would be taken as an
    // index.
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    WinFillRect(hps, &box, g_clientColor);
    WinEndPaint(hps);
    return 0;
  }
  // The default procedure would answer WM_CLOSE by posting WM_QUIT.
  case WM_CLOSE: return 0;  // logged; the tests decide
  case WM_CHAR: return 1;
  case WM_COMMAND: return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void RunnerTest::SetUp() {
  // The globals outlive a test and are reset before the window exists, as creating it can already
  // send messages to ClientProc.
  g_log.clear();
  g_onInput = nullptr;
  g_clientColor = 0xFFFFFF;
  hab = WinInitialize(0);
  ASSERT_NE(hab, 0u);
  hmq = WinCreateMsgQueue(hab, 0);
  ASSERT_NE(hmq, 0u);
  ASSERT_TRUE(WinRegisterClass(hab, "RunnerClient", ClientProc, CS_SIZEREDRAW, 0));
  ULONG fl = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
  frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fl, "RunnerClient", "Runner", 0, 0, 0, &client);
  ASSERT_NE(frame, 0u);
  ASSERT_NE(client, 0u);
  WinSetWindowPos(frame, HWND_TOP, 40, 40, 240, 200,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  WinSetFocus(HWND_DESKTOP, client);
  RECTL r;
  ASSERT_TRUE(WinQueryWindowRect(client, &r));
  cx = r.xRight - r.xLeft;
  // Presentation Manager counts upwards from the bottom left, so the top is the larger value.
  cy = r.yTop - r.yBottom;
  ASSERT_GT(cx, 100);
  ASSERT_GT(cy, 100);
}

void RunnerTest::TearDown() {
  // Cleared first, so that messages sent during destruction no longer reach a test's function.
  g_onInput = nullptr;
  if (frame) WinDestroyWindow(frame);
  if (hmq) WinDestroyMsgQueue(hmq);
  if (hab) WinTerminate(hab);
}

bool RunnerTest::Run(const std::string &text) { return PmAutoRunText(text.c_str()) != FALSE; }

// Returns copies in order of arrival.
std::vector<LoggedMsg> RunnerTest::Logged(USHORT msg) const {
  std::vector<LoggedMsg> out;
  for (const LoggedMsg &m : g_log)
    if (m.msg == msg) out.push_back(m);
  return out;
}
