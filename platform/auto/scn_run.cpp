// The scenario runner: loads the scenario, runs its steps whenever the
// message queue is idle, checks how the program ends, and reports the first
// failure.  Started by WinInitialize (PmAutoStart) or in-process by tests.
#include "platform/auto/scn_run.h"
#include "platform/pmwin.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/auto/scn_parse.h"
#include "platform/internal/cp850.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmdos.h"

namespace {

ScnRunner g_runner;
HAB g_hab = 0;
QTimer *g_watchdog = nullptr;
QTimer *g_waker = nullptr;
bool g_atexitDone = false;
const char kWakeClass[] = "#scnwake";

ScnOutcome DoWait(ScnRunner *r, const ScnStep *st) {
  if (st->n[1] > 0) {  // milliseconds
    if (r->phase == 0) r->waitUntil = ScnNow() + st->n[1];
    long long left = r->waitUntil - ScnNow();
    if (left <= 0) {
      ScnWake(r);
      return SCN_YIELD;
    }
    // Let timers run; a single-shot wake ends the wait on time.
    if (g_watchdog) g_watchdog->start(int(left) + r->timeoutSeconds * 1000);
    if (g_waker) g_waker->start(int(left) + 1);
    return SCN_STAY;
  }
  ScnWake(r);
  return (int32_t(r->phase) + 1 < st->n[0]) ? SCN_STAY : SCN_YIELD;
}

ScnOutcome DoExpectExit(ScnRunner *r, const ScnStep *st) {
  r->expectExit = st->n[0];
  r->exitStep = r->next;
  return SCN_NEXT;
}

ScnOutcome DoTimeout(ScnRunner *r, const ScnStep *st) {
  r->timeoutSeconds = st->n[0];
  if (g_watchdog) g_watchdog->start(r->timeoutSeconds * 1000);
  return SCN_NEXT;
}

// signal: the file appears (empty), so a test outside the process knows
// the steps before it are done.
ScnOutcome DoSignal(ScnRunner *r, const ScnStep *st) {
  std::string file = ScnStr(r->script, st->text);
  FILE *f = fopen(file.c_str(), "wb");
  if (!f || fclose(f) != 0) return ScnFail(r, st, "a file " + file + " made", strerror(errno));
  return SCN_NEXT;
}

// await: the program runs until the file exists (a test outside the
// process made its move), at most the scenario's timeout.
ScnOutcome DoAwait(ScnRunner *r, const ScnStep *st) {
  std::string file = ScnStr(r->script, st->text);
  if (r->phase == 0) r->waitUntil = ScnNow() + r->timeoutSeconds * 1000LL;
  if (access(file.c_str(), F_OK) == 0) return SCN_YIELD;
  if (ScnNow() >= r->waitUntil)
    return ScnFail(
        r, st, "the file " + file + " within " + std::to_string(r->timeoutSeconds) + " s", "none");
  if (g_waker) g_waker->start(20);  // look again soon; input keeps coming meanwhile
  return SCN_STAY;
}

ScnOutcome DoEnd(ScnRunner *, const ScnStep *) { return SCN_NEXT; }  // handled by the driver

const ScnVerbFn kVerbFns[SCN_VERB_COUNT] = {
    DoWait,                // SCN_WAIT
    ScnDoWindows,          // SCN_WINDOWS
    ScnDoExpectWindow,     // SCN_EXPECT_WINDOW
    ScnDoExpectNoWindow,   // SCN_EXPECT_NO_WINDOW
    ScnDoClose,            // SCN_CLOSE
    ScnDoActivate,         // SCN_ACTIVATE
    ScnDoMenu,             // SCN_MENU
    ScnDoExpectMenu,       // SCN_EXPECT_MENU
    ScnDoKey,              // SCN_KEY
    ScnDoType,             // SCN_TYPE
    ScnDoMouse,            // SCN_MOUSE
    ScnDoExpectDialog,     // SCN_EXPECT_DIALOG
    ScnDoExpectNoDialog,   // SCN_EXPECT_NO_DIALOG
    ScnDoDialogPress,      // SCN_DIALOG_PRESS
    ScnDoDialogCheck,      // SCN_DIALOG_CHECK
    ScnDoDialogFill,       // SCN_DIALOG_FILL
    ScnDoDialogSelect,     // SCN_DIALOG_SELECT
    ScnDoExpectItem,       // SCN_EXPECT_ITEM
    ScnDoSnapshot,         // SCN_SNAPSHOT
    ScnDoExpectPixel,      // SCN_EXPECT_PIXEL
    ScnDoExpectMsgbox,     // SCN_EXPECT_MSGBOX
    ScnDoClipboardSet,     // SCN_CLIPBOARD_SET
    ScnDoClipboardClear,   // SCN_CLIPBOARD_CLEAR
    ScnDoExpectClipboard,  // SCN_EXPECT_CLIPBOARD
    DoExpectExit,          // SCN_EXPECT_EXIT
    DoTimeout,             // SCN_TIMEOUT
    DoSignal,              // SCN_SIGNAL
    DoAwait,               // SCN_AWAIT
    ScnDoScroll,           // SCN_SCROLL
    ScnDoResize,           // SCN_RESIZE
    DoEnd,                 // SCN_END
};

MRESULT WakeProc(HWND, USHORT, MPARAM, MPARAM) { return 0; }

// The object window that receives the runner's wake-up messages, so that
// they never reach the program's own procedures.  Made at the first round,
// when the queue exists.
void MakeWakeWindow(ScnRunner *r) {
  if (r->wake && WinIsWindow(r->hab, r->wake)) return;
  WinRegisterClass(r->hab, kWakeClass, WakeProc, 0, 0);
  r->wake =
      WinCreateWindow(HWND_OBJECT, kWakeClass, "", 0, 0, 0, 0, 0, 0, HWND_TOP, 0, nullptr, nullptr);
}

// A step that is not SCN_END remains.
bool StepsRemain(const ScnRunner *r) {
  for (size_t i = r->next; i < r->script.steps.size(); i++)
    if (r->script.steps[i].verb != SCN_END) return true;
  return false;
}

const ScnStep *StepForMessage(const ScnRunner *r) {
  const auto &steps = r->script.steps;
  if (r->next < steps.size()) return &steps[r->next];
  if (!steps.empty()) return &steps.back();
  return nullptr;
}

void Uninstall(ScnRunner *r) {
  PmSetIdleHook(nullptr);
  PmSetExitHook(nullptr);
  ScnInstallMsgBoxHook(false);
  if (g_watchdog) g_watchdog->stop();
  if (g_waker) g_waker->stop();
  (void)r;
}

// The runner ends the process itself: through DosExit, so that the
// platform's cleanups run (the exit hook ignores a scenario that is over);
// inside DosExit (from the exit hook) that ends the process at once.
[[noreturn]] void EndProcess(int status) {
  g_runner.state = SCN_DONE;
  fflush(stdout);
  fflush(stderr);
  DosExit(EXIT_PROCESS, USHORT(status));
}

// A failure found while the process is ending: report it and end with 99.
[[noreturn]] void FailAndEnd(ScnRunner *r, const ScnStep *st, const std::string &expected,
                             const std::string &found) {
  ScnFail(r, st, expected, found);  // a run from the environment ends here
  fprintf(stderr, "%s\n", r->result.message);
  EndProcess(PMAUTO_FAILED);
}

// The scenario is over and passed.
void Passed(ScnRunner *r) {
  r->result.status = PMAUTO_PASSED;
  r->result.line = 0;
  r->result.message[0] = 0;
  if (!r->inProcess) EndProcess(0);
  r->state = SCN_DONE;
  Uninstall(r);
}

// All steps ran: end, or wait for the exit the scenario expects.
void Finish(ScnRunner *r) {
  if (r->expectExit >= 0) {
    r->state = SCN_WAIT_EXIT;
    if (g_watchdog) g_watchdog->start(r->timeoutSeconds * 1000);
    return;
  }
  Passed(r);
}

void Round(ScnRunner *r) {
  if (r->state != SCN_RUNNING) return;
  if (g_watchdog) g_watchdog->start(r->timeoutSeconds * 1000);
  MakeWakeWindow(r);
  // The caller found the queue empty: nothing is pumped or peeked here, so
  // no procedure of the program runs inside the round but through a step.
  if (ScnReleaseMods(r)) {
    ScnWake(r);
    return;
  }
  ScnOutcome box = ScnHandleQtMsgBox(r);
  if (box != SCN_NEXT) return;
  while (r->state == SCN_RUNNING) {
    if (r->next >= r->script.steps.size() || r->script.steps[r->next].verb == SCN_END) {
      Finish(r);
      return;
    }
    const ScnStep *st = &r->script.steps[r->next];
    r->skipAfter = 0;
    r->inStep = true;
    ScnOutcome out = kVerbFns[st->verb](r, st);
    r->inStep = false;
    if (out == SCN_FAIL) return;
    if (out == SCN_STAY) {
      r->phase++;
      return;
    }
    r->next += 1 + r->skipAfter;
    r->phase = 0;
    if (out == SCN_YIELD) {
      ScnWake(r);
      return;
    }
  }
}

void RunRound(bool nested) {
  ScnRunner *r = &g_runner;
  if (r->busy) return;
  r->busy = true;
  r->nested = nested;
  Round(r);
  r->busy = false;
}

void IdleHook(void) { RunRound(true); }

// DosExit is ending the process with status.
void ExitHook(USHORT status) {
  ScnRunner *r = &g_runner;
  if (r->state != SCN_RUNNING && r->state != SCN_WAIT_EXIT) return;
  r->exitSeen = true;
  char found[64];
  snprintf(found, sizeof found, "the program ended with status %u", unsigned(status));
  if (r->expectExit >= 0 && (r->state == SCN_WAIT_EXIT || !StepsRemain(r))) {
    if (int(status) == r->expectExit) {
      r->state = SCN_DONE;  // the process ends with the expected status
      return;
    }
    char expected[48];
    snprintf(expected, sizeof expected, "exit status %d", r->expectExit);
    FailAndEnd(r, &r->script.steps[r->exitStep], expected, found);
  }
  FailAndEnd(r, StepForMessage(r), "the program to run this step", found);
}

void AtExit(void) {
  ScnRunner *r = &g_runner;
  if (g_atexitDone || r->exitSeen || (r->state != SCN_RUNNING && r->state != SCN_WAIT_EXIT)) return;
  g_atexitDone = true;
  if (r->state == SCN_WAIT_EXIT) {
    char expected[64];
    snprintf(expected, sizeof expected, "exit status %d through DosExit", r->expectExit);
    FailAndEnd(r, &r->script.steps[r->exitStep], expected, "the program ended without it");
  }
  FailAndEnd(r, StepForMessage(r), "the program to run this step",
             "the program ended without DosExit");
}

void WatchdogFired(void) {
  ScnRunner *r = &g_runner;
  r->nested = true;  // it fires inside whatever loop is waiting
  char expected[96];
  if (r->state == SCN_WAIT_EXIT) {
    snprintf(expected, sizeof expected, "exit status %d within %d s", r->expectExit,
             r->timeoutSeconds);
    ScnFail(r, &r->script.steps[r->exitStep], expected, "the program still running");
  } else if (r->state == SCN_RUNNING) {
    snprintf(expected, sizeof expected, "the program to wait for input within %d s",
             r->timeoutSeconds);
    ScnFail(r, StepForMessage(r), expected,
            "no idle round (busy, or in a loop that does not run the queue)");
  }
}

void MakeTimers(void) {
  if (g_watchdog) return;
  g_watchdog = new QTimer();
  g_watchdog->setSingleShot(true);
  QObject::connect(g_watchdog, &QTimer::timeout, [] { WatchdogFired(); });
  g_waker = new QTimer();
  g_waker->setSingleShot(true);
  QObject::connect(g_waker, &QTimer::timeout, [] { ScnWake(&g_runner); });
}

void ResetRunner(ScnRunner *r) {
  r->script = ScnScript();
  r->hab = g_hab;
  r->state = SCN_OFF;
  r->next = 0;
  r->phase = 0;
  r->expectExit = -1;
  r->exitStep = 0;
  r->busy = false;
  r->inStep = false;
  r->nested = false;
  r->skipAfter = 0;
  r->exitSeen = false;
  r->quitPosted = false;
  r->timeoutSeconds = 60;
  r->heldMods = 0;
  r->buttons = Qt::NoButton;
  r->waitUntil = 0;
  r->result.status = PMAUTO_PASSED;
  r->result.line = 0;
  r->result.message[0] = 0;
}

// Reads a scenario file; false with the reason in *why.
bool ReadFile(const char *path, std::string *text, std::string *why) {
  FILE *f = fopen(path, "rb");
  if (!f) {
    *why = strerror(errno);
    return false;
  }
  text->clear();
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
    text->append(buf, n);
    if (text->size() > SCN_MAX_TEXT) break;  // the parser reports the size
  }
  bool bad = ferror(f);
  fclose(f);
  if (bad) {
    *why = "a read error";
    return false;
  }
  return true;
}

std::string CurrentDir(void) {
  char buf[4096];
  if (!getcwd(buf, sizeof buf)) return ".";
  return buf;
}

void SetResultMessage(ScnRunner *r, unsigned line, const std::string &msg) {
  r->result.status = PMAUTO_FAILED;
  r->result.line = USHORT(line > 0xFFFF ? 0xFFFF : line);
  snprintf(r->result.message, sizeof r->result.message, "%s", msg.c_str());
}

// Loads and parses; on failure the result holds the message.
bool Load(ScnRunner *r, const char *text, size_t len, const std::string &name) {
  std::string error;
  if (!ScnParse(text, len, name, CurrentDir(), &r->script, &error)) {
    SetResultMessage(r, 0, error);
    return false;
  }
  return true;
}

void Install(ScnRunner *r) {
  MakeTimers();
  r->state = SCN_RUNNING;
  // A timeout that opens the scenario covers the program's start too (a
  // program that reads a large file before its first idle round).
  if (!r->script.steps.empty() && r->script.steps[0].verb == SCN_TIMEOUT)
    r->timeoutSeconds = r->script.steps[0].n[0];
  PmSetIdleHook(IdleHook);
  PmSetExitHook(ExitHook);
  ScnInstallMsgBoxHook(true);
  g_watchdog->start(r->timeoutSeconds * 1000);
}

BOOL RunInProcess(const char *text, size_t len, const std::string &name) {
  ScnRunner *r = &g_runner;
  if (r->state == SCN_RUNNING || r->state == SCN_WAIT_EXIT) return FALSE;
  ResetRunner(r);
  r->inProcess = true;
  if (!g_hab) {
    SetResultMessage(r, 0,
                     ScnMessage(name, 0, "", "an initialised window system", "no WinInitialize"));
    return FALSE;
  }
  if (!Load(r, text, len, name)) return FALSE;
  Install(r);
  while (r->state == SCN_RUNNING || r->state == SCN_WAIT_EXIT) {
    PmProcessQtEvents();
    QMSG q;
    if (WinPeekMsg(r->hab, &q, 0, 0, 0, PM_REMOVE)) {
      if (q.msg == WM_QUIT) {
        // The program's loop would end here: the end of the program.
        if (r->expectExit >= 0 && (r->state == SCN_WAIT_EXIT || !StepsRemain(r))) {
          if (r->expectExit == 0) {
            Passed(r);
          } else {
            char expected[48];
            snprintf(expected, sizeof expected, "exit status %d", r->expectExit);
            ScnFail(r, &r->script.steps[r->exitStep], expected, "WM_QUIT (status 0)");
          }
        } else if (r->state == SCN_WAIT_EXIT || !StepsRemain(r)) {
          Passed(r);
        } else {
          ScnFail(r, StepForMessage(r), "the program to run this step", "WM_QUIT");
        }
        continue;
      }
      WinDispatchMsg(r->hab, &q);
      continue;
    }
    if (r->state == SCN_RUNNING) RunRound(false);  // the queue is empty here
    // Nothing was posted (waiting for a timer, or for the quit): sleep
    // until the queue has something; the watchdog ends a wait that lasts.
    if ((r->state == SCN_RUNNING || r->state == SCN_WAIT_EXIT) &&
        !WinPeekMsg(r->hab, &q, 0, 0, 0, PM_NOREMOVE))
      WinWaitMsg(r->hab, 0, 0);
  }
  if (r->quitPosted) {
    // Take back the quit message that ended the modal loops.
    QMSG q;
    while (WinPeekMsg(r->hab, &q, 0, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
  }
  Uninstall(r);
  r->state = SCN_DONE;
  return r->result.status == PMAUTO_PASSED;
}

}  // namespace

ScnRunner *ScnCurrent(void) { return &g_runner; }

long long ScnNow(void) {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}

void ScnWake(ScnRunner *r) {
  if (r->wake && WinPostMsg(r->wake, WM_NULL, 0, 0)) return;
  WinPostMsg(NULLHANDLE, WM_NULL, 0, 0);
}

std::string ScnShow(const std::string &cp850) {
  return "'" + PmFromCp850(cp850.data(), int(cp850.size())).toStdString() + "'";
}

ScnOutcome ScnFail(ScnRunner *r, const ScnStep *st, const std::string &expected,
                   const std::string &found) {
  std::string msg;
  unsigned line = 0;
  if (st) {
    line = st->line;
    msg = ScnMessage(r->script.name, line, ScnStr(r->script, st->source), expected, found);
  } else {
    msg = ScnMessage(r->script.name, 0, "", expected, found);
  }
  SetResultMessage(r, line, msg);
  if (!r->inProcess) {
    fprintf(stderr, "%s\n", msg.c_str());
    EndProcess(PMAUTO_FAILED);
  }
  r->state = SCN_DONE;
  if (r->nested && !r->quitPosted) {
    // The failure happened inside a modal loop of the test: end it.
    r->quitPosted = true;
    if (!r->wake || !WinPostMsg(r->wake, WM_QUIT, 0, 0)) WinPostMsg(NULLHANDLE, WM_QUIT, 0, 0);
  }
  return SCN_FAIL;
}

void PmAutoStart(HAB hab) {
  g_hab = hab;
  g_runner.hab = hab;
  const char *path = getenv("QAR_SCENARIO");
  if (!path || !*path) return;
  ScnRunner *r = &g_runner;
  ResetRunner(r);
  r->inProcess = false;
  std::string text, why;
  if (!ReadFile(path, &text, &why)) {
    fprintf(stderr, "%s\n", ScnMessage(path, 0, "", "a readable scenario file", why).c_str());
    EndProcess(PMAUTO_FAILED);
  }
  if (!Load(r, text.data(), text.size(), path)) {
    fprintf(stderr, "%s\n", r->result.message);
    EndProcess(PMAUTO_FAILED);
  }
  atexit(AtExit);
  Install(r);
}

extern "C" BOOL PmAutoRunText(const char *text) {
  if (!text) text = "";
  return RunInProcess(text, strlen(text), "(text)");
}

extern "C" BOOL PmAutoRunFile(const char *path) {
  ScnRunner *r = &g_runner;
  if (r->state == SCN_RUNNING || r->state == SCN_WAIT_EXIT) return FALSE;
  std::string text, why;
  if (!path || !ReadFile(path, &text, &why)) {
    ResetRunner(r);
    SetResultMessage(r, 0,
                     ScnMessage(path ? path : "(null)", 0, "", "a readable scenario file",
                                path ? why : "no file name"));
    return FALSE;
  }
  return RunInProcess(text.data(), text.size(), path);
}

extern "C" const PMAUTORESULT *PmAutoResult(void) { return &g_runner.result; }
