// The verbs about frames: windows, expect-window, expect-no-window, close,
// activate.
#include "platform/pmwin.h" // before Qt: its declarations use names Qt defines as macros
#include <stdio.h>

#include <QWidget>

#include "platform/auto/scn_run.h"
#include "platform/internal/wm_auto.h"

ScnOutcome ScnDoWindows(ScnRunner *r, const ScnStep *st) {
  fprintf(stderr, "scenario %s:%u: windows: %s\n", r->script.name.c_str(), st->line,
          ScnFrameList().c_str());
  return SCN_NEXT;
}

ScnOutcome ScnDoExpectWindow(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  if (!ScnFindFrame(title, nullptr))
    return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  return SCN_NEXT;
}

ScnOutcome ScnDoExpectNoWindow(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND f = ScnFindFrame(title, nullptr);
  if (f) return ScnFail(r, st, "no window titled " + ScnShow(title), ScnShow(ScnWindowText(f)));
  return SCN_NEXT;
}

// As the close item of the frame's system menu does.
ScnOutcome ScnDoClose(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND f = ScnFindFrame(title, nullptr);
  if (!f) return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  if (!ScnEnabledChain(f)) return ScnFail(r, st, "an enabled window", "it disabled");
  WinPostMsg(f, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, TRUE));
  return SCN_YIELD;
}

// As a click on the frame's title bar: a top-level frame is raised and
// activated by the desktop, a document frame by its own title bar.
ScnOutcome ScnDoActivate(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND f = ScnFindFrame(title, nullptr);
  if (!f) return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  if (!ScnEnabledChain(f)) return ScnFail(r, st, "an enabled window", "it disabled");
  if (WinQueryWindow(f, QW_PARENT, FALSE) == HWND_DESKTOP) {
    QWidget *w = PmWindowWidget(f);
    if (!w) return ScnFail(r, st, "a frame realised by a widget", "none");
    w->raise();
    w->activateWindow();
    return SCN_YIELD;
  }
  HWND bar = WinWindowFromID(f, FID_TITLEBAR);
  QWidget *w = bar ? PmWindowWidget(bar) : nullptr;
  if (!w) return ScnFail(r, st, "a frame with a title bar", "none");
  ScnClickWidget(w);
  return SCN_YIELD;
}
