// The clipboard verbs: clipboard set, clipboard clear, expect-clipboard.
// They use the system clipboard as another program would.
#include <QClipboard>
#include <QGuiApplication>
#include "platform/pmwin.h"

#include "platform/auto/scn_run.h"

namespace {

// Sets, clears or compares the text on Qt's clipboard, taking the text of a step from the
// scenario's pool.
std::string Show(const QString &s) { return "'" + s.toStdString() + "'"; }

}  // namespace

ScnOutcome ScnDoClipboardSet(ScnRunner *r, const ScnStep *st) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(ScnStr(r->script, st->text)));
  return SCN_YIELD;
}

ScnOutcome ScnDoClipboardClear(ScnRunner *, const ScnStep *) {
  QGuiApplication::clipboard()->clear();
  return SCN_YIELD;
}

ScnOutcome ScnDoExpectClipboard(ScnRunner *r, const ScnStep *st) {
  QString want = QString::fromStdString(ScnStr(r->script, st->text));
  QString have = QGuiApplication::clipboard()->text();
  // The match is exact, case and white space included. A clipboard without text reads as an empty
  // string, so it equals an expected empty text.
  if (want != have)
    return ScnFail(r, st, "the clipboard text " + Show(want),
                   have.isEmpty() ? std::string("no text") : Show(have));
  return SCN_NEXT;
}
