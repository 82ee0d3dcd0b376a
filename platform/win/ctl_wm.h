// The window manager's private interface of the standard controls (buttons,
// entry fields, list boxes, static items) and of dialogs: the class
// procedures, the notifications to the owner, and the Qt side that keeps a
// control's state in its widget.
#ifndef PM_WIN_CTL_WM_H
#define PM_WIN_CTL_WM_H

#include "platform/pmdlg.h"
#include "platform/win/wm.h"

// ---- platform/win: class procedures and notifications ------------------------
MRESULT WmButtonProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WmEntryProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT WmListBoxProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// The window a control notifies: its owner, else its parent (0: none).
HWND WmCtlTarget(const WmWindow *w);
// Sends WM_CONTROL (mp1 = id | code << 16, mp2 = the control) to the target.
void WmCtlNotify(HWND control, USHORT code);
// A button was clicked (by the user or BM_CLICK): push buttons post
// WM_COMMAND (CMDSRC_PUSHBUTTON), the others send BN_CLICKED.
void WmButtonClicked(HWND button);
// The check change of an automatic check box or radio button on a click.
void WmButtonAutoCheck(HWND button);
bool WmIsClass(const WmWindow *w, const char *cls);
// The class procedure's share of WM_CHAR: true when the key belongs to the
// dialog (passed to the owner), false when the control handles it.
bool WmCtlKeyForOwner(MPARAM mp1, MPARAM mp2, bool arrowsToo);
bool WmCtlLetter(MPARAM mp1, MPARAM mp2);  // a letter a button leaves to its dialog (mnemonics)
// The class procedures' share of the mouse (button 1 and moves): a press or
// double click focuses the control when takesFocus says it may, then the
// message's kept Qt event goes back to the control's widget.
MRESULT WmCtlMouse(HWND hwnd, USHORT msg, bool (*takesFocus)(const WmWindow *w));

// ---- platform/win: dialogs ----------------------------------------------------
// The state of a dialog window made by WinLoadDlg.
struct WmDlg {
  HWND hwnd = 0;
  HWND focus = 0;               // the item to focus when the dialog is shown
  HWND prevFocus = 0;           // the focus before the dialog, given back after its loop
  LONG cxChar = 0, cyChar = 0;  // the dialog font's average width and height
  USHORT result = 0;
  bool dismissed = false;
};
WmDlg *WmDlgOf(HWND hwnd);  // null when hwnd is no (live) dialog
WmDlg *WmDlgAdd(HWND hwnd);
void WmDlgDrop(HWND hwnd);
HWND WmDlgDefaultButton(HWND dlg);  // the first push button with BS_DEFAULT, or 0

// ---- platform/qt: the control widgets -------------------------------------
// Applies the window's text to its control widget; false when it has none.
// initial: the widget is being made (no EN_CHANGE).
bool QtCtlText(WmWindow *w, bool initial);
// Gives the kept Qt event of the message being dispatched back to the
// control's widget; false when there is none.
bool QtCtlDeliver(WmWindow *w);
void QtCtlStyle(WmWindow *w);  // the style bits changed (default button, read-only)

int QtButtonChecked(WmWindow *w);               // 0 or 1
void QtButtonSetChecked(WmWindow *w, bool on);  // no notification
bool QtButtonClick(WmWindow *w);                // as a user's click; false without widget

void QtEntrySetLimit(WmWindow *w, int limit);
void QtEntrySetSel(WmWindow *w, int first, int end);
ULONG QtEntryQuerySel(WmWindow *w);  // first | end << 16
void QtEntryPullText(WmWindow *w);   // the window's text from the widget

MRESULT QtListMsg(WmWindow *w, USHORT msg, MPARAM mp1, MPARAM mp2);

void QtDialogBaseUnits(LONG *cxChar, LONG *cyChar);  // the dialog font's average width, height
void QtEnableUpdates(WmWindow *w, bool enable);
// A top-level dialog frame: a Qt dialog window kept above its owner's window.
void QtDialogFrame(WmWindow *frame, WmWindow *owner);

#endif
