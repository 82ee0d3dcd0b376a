// The logging dialog procedure of the dialog tests.
#include "dlg_fixture.h"

WmLog dlgLog;

MRESULT RecordingDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (dlgLog.keep(msg)) dlgLog.rows.push_back(MsgRow{hwnd, msg, false, mp1, mp2});
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
