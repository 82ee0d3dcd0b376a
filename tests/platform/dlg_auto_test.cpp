// The automation's dialog verbs on a real modal dialog: a scenario run in
// this process fills, checks, selects and presses its items.
#include "dlg_fixture.h"
#include "platform/pmauto.h"

namespace {
// Opens a modal dialog from inside the owner's message handling while a text scenario operates it.
// Each test registers template 300, subclasses the owner with Opener and posts kOpen, which waits
// in the queue until PmAutoRunText gets it dispatched. Opener then stays in WinProcessDlg while
// the scenario's steps run, and leaves the outcome in the two globals.
const USHORT kOpen = WM_USER + 1;
USHORT g_result = 0;
std::string g_typed;

// Anything but kOpen goes on to the recording procedure the owner had. Item 5 is read after the
// loop ends but before the dialog is destroyed, while its text can still be queried.
MRESULT Opener(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  if (msg != kOpen) return RecordingProc(hwnd, msg, mp1, mp2);
  HWND dlg = WinLoadDlg(HWND_DESKTOP, hwnd, RecordingDlgProc, kDlgModule, 300, nullptr);
  if (!dlg) return 0;
  WinSendDlgItemMsg(dlg, 7, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("first"));
  WinSendDlgItemMsg(dlg, 7, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("second"));
  g_result = WinProcessDlg(dlg);
  char buf[64];
  WinQueryDlgItemText(dlg, 5, sizeof buf, buf);
  g_typed = buf;
  WinDestroyWindow(dlg);
  return 0;
}

TEST_F(DlgTest, ScenarioVerbsOperateTheItemsOfARealDialog) {
  DlgBytes d(200, 100, kDlgFrame, "Auto", 5);
  d.item(5, PMRES_DLG_ENTRYFIELD, WS_TABSTOP | ES_MARGIN, 5, 80, 100, 12, "old");
  d.item(4, PMRES_DLG_BUTTON, BS_AUTOCHECKBOX | WS_TABSTOP, 5, 60, 100, 12, "Fresh");
  d.item(7, PMRES_DLG_LISTBOX, WS_TABSTOP, 5, 5, 100, 50);
  d.item(1, PMRES_DLG_BUTTON, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 150, 30, 40, 12, "OK");
  d.item(2, PMRES_DLG_BUTTON, BS_PUSHBUTTON | WS_TABSTOP, 150, 10, 40, 12, "Cancel");
  Templates({{300, d}});
  WinSubclassWindow(owner, Opener);
  WinPostMsg(owner, kOpen, 0, 0);
  // The message above is only queued, so this reset still comes before Opener runs.
  g_result = 0;
  BOOL ok = PmAutoRunText(
      "expect-dialog 300\n"
      "expect-item 5 text \"old\" enabled\n"
      "dialog fill 5 \"new text\"\n"
      "expect-item 5 text \"new text\"\n"
      "dialog check 4 on\n"
      "expect-item 4 checked\n"
      "dialog select 7 1\n"
      "expect-item 7 selected 1\n"
      "dialog press 1\n"
      "expect-no-dialog\n");
  EXPECT_TRUE(ok) << PmAutoResult()->line << ": " << PmAutoResult()->message;
  EXPECT_EQ(g_result, 1);
  EXPECT_EQ(g_typed, "new text");
}

TEST_F(DlgTest, AScenarioStepOnAMissingItemFailsWithItsLine) {
  DlgBytes d(100, 50, kDlgFrame, "Auto", 1);
  d.item(1, PMRES_DLG_BUTTON, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 50, 10, 40, 12, "OK");
  Templates({{300, d}});
  WinSubclassWindow(owner, Opener);
  WinPostMsg(owner, kOpen, 0, 0);
  EXPECT_FALSE(
      PmAutoRunText("expect-dialog 300\n"
                    "dialog press 9\n"));
  // Lines count from 1: the first step finds the dialog, and the second names item 9, which the
  // template does not have.
  EXPECT_EQ(PmAutoResult()->line, 2);
}
}  // namespace
