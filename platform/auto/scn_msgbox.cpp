// Message boxes in scenarios: expect-msgbox checks the box the program asks
// for and answers it.  The window manager's message-box hook hands each box
// to the runner before it is shown; without the hook the runner finds the
// box among Qt's dialogs at the next idle round and presses its button.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include "platform/pmwin.h"

#include "platform/auto/scn_parse.h"
#include "platform/auto/scn_run.h"
#include "platform/internal/cp850.h"
#include "platform/internal/wm_auto.h"

namespace {

struct Answer {
  USHORT id;
  const char *word;
  QMessageBox::StandardButton qt;
};
const Answer kAnswers[] = {{MBID_OK, "ok", QMessageBox::Ok},
                           {MBID_CANCEL, "cancel", QMessageBox::Cancel},
                           {MBID_YES, "yes", QMessageBox::Yes},
                           {MBID_NO, "no", QMessageBox::No},
                           {MBID_RETRY, "retry", QMessageBox::Retry}};

const Answer *FindAnswer(int id) {
  for (const Answer &a : kAnswers)
    if (a.id == id) return &a;
  return nullptr;
}

// The buttons of each MB_ button style, first the one a box answers with
// when the scenario has failed and only needs it gone.
const struct {
  USHORT style;
  USHORT ids[3];
} kStyles[] = {{MB_OK, {MBID_OK, 0, 0}},
               {MB_OKCANCEL, {MBID_CANCEL, MBID_OK, 0}},
               {MB_YESNO, {MBID_NO, MBID_YES, 0}},
               {MB_YESNOCANCEL, {MBID_CANCEL, MBID_YES, MBID_NO}},
               {MB_RETRYCANCEL, {MBID_CANCEL, MBID_RETRY, 0}}};

const USHORT *StyleIds(USHORT style) {
  for (const auto &s : kStyles)
    if (s.style == (style & 0x000F)) return s.ids;
  return kStyles[0].ids;
}

std::string ButtonList(const USHORT *ids) {
  std::string list;
  for (int i = 0; i < 3 && ids[i]; i++) {
    if (!list.empty()) list += ", ";
    list += FindAnswer(ids[i])->word;
  }
  return list;
}

// Checks a message box against step st; returns the answer or 0 after a
// failure.
USHORT Check(ScnRunner *r, const ScnStep *st, const std::string &text, const std::string &caption,
             const USHORT *ids) {
  std::string shown = "a message box " + ScnShow(text);
  if (st->verb != SCN_EXPECT_MSGBOX) {
    ScnFail(r, st, "the program to wait for this step", shown + " waiting for an answer");
    return 0;
  }
  std::string want = ScnStr(r->script, st->text);
  if (!ScnMatch(want, text)) {
    ScnFail(r, st, "a message box " + ScnShow(want), shown);
    return 0;
  }
  std::string wantCaption = ScnStr(r->script, st->text2);
  if (st->n[1] && !ScnMatch(wantCaption, caption)) {
    ScnFail(r, st, "the caption " + ScnShow(wantCaption), ScnShow(caption));
    return 0;
  }
  for (int i = 0; i < 3 && ids[i]; i++)
    if (ids[i] == st->n[0]) return ids[i];
  ScnFail(r, st, std::string("a message box with the button ") + FindAnswer(st->n[0])->word,
          "the buttons " + ButtonList(ids));
  return 0;
}

USHORT MsgBoxHook(const char *text, const char *caption, USHORT style) {
  ScnRunner *r = ScnCurrent();
  const USHORT *ids = StyleIds(style);
  if (r->state != SCN_RUNNING && r->state != SCN_WAIT_EXIT) return ids[0];  // a run is over
  std::string t = text ? text : "", c = caption ? caption : "";
  if (r->state == SCN_WAIT_EXIT) {
    r->nested = true;
    ScnFail(r, &r->script.steps[r->exitStep], "exit status " + std::to_string(r->expectExit),
            "a message box " + ScnShow(t) + " waiting for an answer");
    return ids[0];
  }
  // While a verb runs, the step at r->next is the one running.
  size_t at = r->next + (r->inStep ? 1 + r->skipAfter : 0);
  if (at >= r->script.steps.size() || r->script.steps[at].verb == SCN_END) {
    r->nested = true;
    ScnFail(r, r->script.steps.empty() ? nullptr : &r->script.steps.back(),
            "the end of the scenario", "a message box " + ScnShow(t));
    return ids[0];
  }
  bool wasNested = r->nested;
  r->nested = true;  // a failure here sits inside the box's caller
  USHORT answer = Check(r, &r->script.steps[at], t, c, ids);
  r->nested = wasNested;
  if (!answer) return ids[0];
  if (r->inStep) {
    r->skipAfter++;
  } else {
    r->next++;
    r->phase = 0;
  }
  return answer;
}

QMessageBox *VisibleMessageBox(void) {
  if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) return m;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *m = qobject_cast<QMessageBox *>(w))
      if (m->isVisible()) return m;
  return nullptr;
}

}  // namespace

void ScnInstallMsgBoxHook(bool on) { PmSetMsgBoxHook(on ? MsgBoxHook : nullptr); }

ScnOutcome ScnHandleQtMsgBox(ScnRunner *r) {
  QMessageBox *box = VisibleMessageBox();
  if (!box) return SCN_NEXT;
  std::string text = PmToCp850(box->text()).toStdString();
  std::string caption = PmToCp850(box->windowTitle()).toStdString();
  USHORT ids[3] = {0, 0, 0};
  int n = 0;
  for (const Answer &a : kAnswers)
    if (box->button(a.qt) && n < 3) ids[n++] = a.id;
  if (r->next >= r->script.steps.size() || r->script.steps[r->next].verb == SCN_END)
    return ScnFail(r, r->script.steps.empty() ? nullptr : &r->script.steps.back(),
                   "the end of the scenario", "a message box " + ScnShow(text));
  USHORT answer = Check(r, &r->script.steps[r->next], text, caption, ids);
  if (!answer) return SCN_FAIL;
  QAbstractButton *b = box->button(FindAnswer(answer)->qt);
  r->next++;
  r->phase = 0;
  ScnClickWidget(b);
  ScnWake(r);
  return SCN_YIELD;
}

ScnOutcome ScnDoExpectMsgbox(ScnRunner *r, const ScnStep *st) {
  return ScnFail(r, st, "a message box " + ScnShow(ScnStr(r->script, st->text)), "none");
}
