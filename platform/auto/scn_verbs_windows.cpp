// The verbs about frames: windows, expect-window, expect-no-window, close,
// activate, resize.
#include <stdio.h>
#include "platform/pmwin.h"

#include <QEvent>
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
// activated by the desktop; a document frame gets a click on its title bar
// (the strip of the frame above its client).
ScnOutcome ScnDoActivate(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND client = 0;
  HWND f = ScnFindFrame(title, &client);
  if (!f) return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  if (!ScnEnabledChain(f)) return ScnFail(r, st, "an enabled window", "it disabled");
  QWidget *w = PmWindowWidget(f);
  if (!w) return ScnFail(r, st, "a frame realised by a widget", "none");
  if (WinQueryWindow(f, QW_PARENT, FALSE) == HWND_DESKTOP) {
    w->raise();
    w->activateWindow();
    return SCN_YIELD;
  }
  QWidget *c = client ? PmWindowWidget(client) : nullptr;
  int top = c ? c->mapTo(w, QPoint(0, 0)).y() : 0;
  if (top < 2) return ScnFail(r, st, "a frame with a title bar", "none");
  int x = w->width() / 2, y = top / 2;
  ScnReleaseMods(r);
  ScnSendMouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  ScnSendMouse(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  return SCN_YIELD;
}

// As a user drags the frame's sizing border: the frame grows or shrinks
// until its client area has the size asked for.
ScnOutcome ScnDoResize(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND client = 0;
  HWND f = ScnFindFrame(title, &client);
  if (!f) return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  if (!client) return ScnFail(r, st, "a frame with a client window", "none");
  if (!ScnEnabledChain(f)) return ScnFail(r, st, "an enabled window", "it disabled");
  QWidget *w = PmWindowWidget(f), *c = PmWindowWidget(client);
  if (!w || !c) return ScnFail(r, st, "a frame realised by a widget", "none");
  ScnReleaseMods(r);
  w->resize(w->width() + st->n[0] - c->width(), w->height() + st->n[1] - c->height());
  return SCN_YIELD;
}
