// A small program on the platform layer for the scenario runner's own
// tests: one frame "Demo" whose client paints a 10 x 10 square where the
// first mouse button goes down.
//   - colour red, blue while Shift is held, green after "g" or File > Green;
//   - Ctrl+Home or File > Clear clears; "m" asks first in a message box;
//   - File > Exit and closing the frame end with status 0, File > Exit 3
//     ends at once with status 3; File > Disabled is never enabled.
#include "platform/pmdos.h"
#include "platform/pmgpi.h"
#include "platform/pmres.h"
#include "platform/pmwin.h"

namespace {

enum : USHORT {
  ID_FILE = 100,
  ID_CLEAR = 101,
  ID_GREEN = 102,
  ID_EXIT = 103,
  ID_DISABLED = 104,
  ID_EXIT3 = 105
};

const LONG kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

struct Square {
  LONG x, y;  // centre, bottom-up client coordinates
  LONG color;
};

// The squares drawn so far: a ring, the oldest overwritten first.
const int kMaxSquares = 256;
Square g_squares[kMaxSquares];
int g_count = 0, g_first = 0;
bool g_green = false;

RECTL SquareRect(const Square &s) { return RECTL{s.x - 5, s.y - 5, s.x + 5, s.y + 5}; }

void AddSquare(HWND hwnd, LONG x, LONG y, LONG color) {
  int at = (g_first + g_count) % kMaxSquares;
  if (g_count == kMaxSquares)
    g_first = (g_first + 1) % kMaxSquares;
  else
    g_count++;
  g_squares[at] = Square{x, y, color};
  RECTL r = SquareRect(g_squares[at]);
  WinInvalidateRect(hwnd, &r, FALSE);
}

void Clear(HWND hwnd) {
  g_count = g_first = 0;
  WinInvalidateRect(hwnd, nullptr, FALSE);
}

void SetGreen(HWND hwnd, bool on) {
  g_green = on;
  HWND menu = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), FID_MENU);
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(ID_GREEN, TRUE),
             MPFROM2SHORT(MIA_CHECKED, on ? MIA_CHECKED : 0));
}

void Paint(HWND hwnd) {
  RECTL box;
  HPS hps = WinBeginPaint(hwnd, 0, &box);
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  WinFillRect(hps, &box, kWhite);
  for (int i = 0; i < g_count; i++) {
    const Square &s = g_squares[(g_first + i) % kMaxSquares];
    RECTL r = SquareRect(s);
    WinFillRect(hps, &r, s.color);
  }
  WinEndPaint(hps);
}

void Char(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  USHORT flags = SHORT1FROMMP(mp1);
  if (flags & KC_KEYUP) return;
  if ((flags & KC_VIRTUALKEY) && SHORT2FROMMP(mp2) == VK_HOME && (flags & KC_CTRL)) {
    Clear(hwnd);
    return;
  }
  if (!(flags & KC_CHAR)) return;
  switch (CHAR1FROMMP(mp2)) {
  case 'g': SetGreen(hwnd, true); break;
  case 'm':
    if (WinMessageBox(HWND_DESKTOP, hwnd, "Clear the drawing?", "Demo", 0,
                      MB_YESNO | MB_ICONQUESTION) == MBID_YES)
      Clear(hwnd);
    break;
  }
}

MRESULT ClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
  case WM_PAINT: Paint(hwnd); return 0;
  case WM_BUTTON1DOWN: {
    LONG x = (SHORT)SHORT1FROMMP(mp1), y = (SHORT)SHORT2FROMMP(mp1);
    bool shift = WinGetKeyState(HWND_DESKTOP, VK_SHIFT) & 0x8000;
    AddSquare(hwnd, x, y, shift ? kBlue : g_green ? kGreen : kRed);
    break;  // the default processing gives the focus
  }
  case WM_CHAR: Char(hwnd, mp1, mp2); return 1;
  case WM_COMMAND:
    switch (SHORT1FROMMP(mp1)) {
    case ID_CLEAR: Clear(hwnd); break;
    case ID_GREEN: SetGreen(hwnd, !g_green); break;
    case ID_EXIT: WinPostMsg(hwnd, WM_QUIT, 0, 0); break;
    case ID_EXIT3: DosExit(EXIT_PROCESS, 3);
    }
    return 0;
  case WM_CLOSE: WinPostMsg(hwnd, WM_QUIT, 0, 0); return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

PMMENUTPLITEM g_fileItems[] = {
    {MIS_TEXT, 0, ID_CLEAR, "~Clear", nullptr},
    {MIS_TEXT, 0, ID_GREEN, "~Green", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, nullptr, nullptr},
    {MIS_TEXT, MIA_DISABLED, ID_DISABLED, "~Disabled", nullptr},
    {MIS_TEXT, 0, ID_EXIT, "E~xit", nullptr},
    {MIS_TEXT, 0, ID_EXIT3, "Exit ~3", nullptr},
};
PMMENUTPL g_fileMenu = {sizeof g_fileItems / sizeof g_fileItems[0], g_fileItems};
PMMENUTPLITEM g_barItems[] = {{MIS_TEXT | MIS_SUBMENU, 0, ID_FILE, "~File", &g_fileMenu}};
PMMENUTPL g_bar = {1, g_barItems};

}  // namespace

int main() {
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  if (!hab || !hmq || !WinRegisterClass(hab, "DemoClient", ClientProc, CS_SIZEREDRAW, 0))
    DosExit(EXIT_PROCESS, 2);
  ULONG fl = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_TASKLIST;
  HWND client = 0;
  HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fl, "DemoClient", "Demo", 0, 0, 0, &client);
  if (!frame || !client || !WinCreateMenu(frame, &g_bar)) DosExit(EXIT_PROCESS, 2);
  WinSetWindowPos(frame, HWND_TOP, 50, 50, 360, 300,
                  SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
  WinSetFocus(HWND_DESKTOP, client);
  QMSG q;
  while (WinGetMsg(hab, &q, 0, 0, 0)) WinDispatchMsg(hab, &q);
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  DosExit(EXIT_PROCESS, 0);
}
