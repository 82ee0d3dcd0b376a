// The scenario runner's state and the interface between its parts: the
// idle-time driver (scn_run.cpp) and the verbs (scn_verbs_*.cpp).
#ifndef PM_AUTO_SCN_RUN_H
#define PM_AUTO_SCN_RUN_H

#include "platform/pmauto.h"
#include "platform/pmwin.h"

#include <string>

#include <Qt>

#include "platform/auto/scn_step.h"

class QWidget;

enum ScnState : uint8_t {
  SCN_OFF,        // no scenario
  SCN_RUNNING,    // steps are being run
  SCN_WAIT_EXIT,  // all steps done; the program must end with the expected status
  SCN_DONE        // over (in-process runs)
};

// What a verb tells the driver.
enum ScnOutcome : uint8_t {
  SCN_NEXT,   // done; the next step may run at once (nothing was injected)
  SCN_YIELD,  // done; the next step runs when the queue is idle again
  SCN_STAY,   // not done; run the same step again at the next idle round
  SCN_FAIL    // failed; the message is recorded (a process run has ended)
};

struct ScnRunner {
  ScnScript script;
  HAB hab = 0;
  bool inProcess = false;
  uint8_t state = SCN_OFF;
  size_t next = 0;        // the step being run or to run next
  uint32_t phase = 0;     // rounds the current step has stayed
  int expectExit = -1;    // status the program must end with, or -1
  size_t exitStep = 0;    // the expect-exit step, for messages
  bool busy = false;      // a round is running (the idle hook is not re-entered)
  bool inStep = false;    // a verb is running (the step at next has begun)
  bool nested = false;    // the round was started by the idle hook
  size_t skipAfter = 0;   // steps the message-box hook answered during a busy round
  bool exitSeen = false;  // DosExit was called
  bool quitPosted = false;
  int timeoutSeconds = 60;
  HWND wake = 0;                            // the runner's object window for wake-up messages
  uint16_t heldMods = 0;                    // modifier keys pressed and not yet released
  Qt::MouseButtons buttons = Qt::NoButton;  // mouse buttons held between steps
  long long waitUntil = 0;                  // wait N ms: deadline on the runner's clock
  PMAUTORESULT result;
};

// The one runner of the process.
ScnRunner *ScnCurrent(void);

// Records a failure of step st ("expected X, found Y").  A run from the
// environment prints it and ends the process with status 99; an in-process
// run stops.  Returns SCN_FAIL.
ScnOutcome ScnFail(ScnRunner *r, const ScnStep *st, const std::string &expected,
                   const std::string &found);
// Milliseconds on the runner's clock.
long long ScnNow(void);
// Makes sure the queue is woken for another idle round.
void ScnWake(ScnRunner *r);

// Code page 850 text shown in messages (UTF-8, quoted).
std::string ScnShow(const std::string &cp850);

// ---- Windows (scn_windows.cpp) ----------------------------------------
// The frontmost visible frame whose title matches pattern (code page 850),
// or 0; *client gets its client (0 when it has none).
HWND ScnFindFrame(const std::string &pattern, HWND *client);
// The titles of the visible frames for messages: 'A', 'B' or "no window".
std::string ScnFrameList(void);
// The title of a window (code page 850).
std::string ScnWindowText(HWND hwnd);
// Whether the window and all its parents are enabled.
bool ScnEnabledChain(HWND hwnd);
// The frontmost dialog: a visible top-level frame without a client.  0 if none.
HWND ScnFrontDialog(void);
// A dialog with template id, or 0.
HWND ScnFindDialog(USHORT id);
// The ids of the open dialogs for messages: "888, 9050" or "no dialog".
std::string ScnDialogList(void);
// An item of a dialog by id (searched among its descendants), or 0.
HWND ScnDialogItem(HWND dialog, USHORT id);

// ---- Input (scn_input.cpp) --------------------------------------------
// The widget that receives keys: the focus window's, or Qt's focus widget.
QWidget *ScnKeyTarget(void);
// Presses the modifier keys of mods that are not held yet (key events to
// target); they are released at the start of the next idle round.
void ScnHoldMods(ScnRunner *r, QWidget *target, uint16_t mods);
// Releases the held modifier keys; true when there were any.
bool ScnReleaseMods(ScnRunner *r);
Qt::KeyboardModifiers ScnQtMods(uint16_t mods);
// One mouse event to widget at pos (widget coordinates).
void ScnSendMouse(QWidget *widget, int type, int x, int y, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
// A press and release of the first button at the centre of widget.
void ScnClickWidget(QWidget *widget);
// One key press and release with the character it types (0 for none).
void ScnSendKey(QWidget *target, int qtKey, char16_t text, Qt::KeyboardModifiers mods);

// ---- Verbs ------------------------------------------------------------
typedef ScnOutcome (*ScnVerbFn)(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoWindows(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectWindow(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectNoWindow(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoClose(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoActivate(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoMenu(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectMenu(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoKey(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoType(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoMouse(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectDialog(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectNoDialog(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoDialogPress(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoDialogCheck(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoDialogFill(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoDialogSelect(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectItem(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoSnapshot(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectPixel(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectMsgbox(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoClipboardSet(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoClipboardClear(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoExpectClipboard(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoScroll(ScnRunner *r, const ScnStep *st);
ScnOutcome ScnDoResize(ScnRunner *r, const ScnStep *st);

// ---- Message boxes (scn_msgbox.cpp) -----------------------------------
// Installs or removes the window manager's message-box hook (when the
// window manager has one).
void ScnInstallMsgBoxHook(bool on);
// A message box the window manager shows as a Qt dialog while our queue
// runs: answers it when the next step expects it.  SCN_NEXT when there is
// none, else the outcome of the round.
ScnOutcome ScnHandleQtMsgBox(ScnRunner *r);

#endif
