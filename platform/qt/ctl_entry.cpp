// Entry fields as Qt line edits: the text limit, the selection, and the
// window's text kept equal to what the user typed.
#include "platform/internal/cp850.h"
#include "platform/qt/ctl_widgets.h"

namespace {
const int kDefaultLimit = 32;  // characters, until EM_SETTEXTLIMIT

QLineEdit *Edit(WmWindow *w) { return qobject_cast<QLineEdit *>(w->widget.data()); }
}  // namespace

QWidget *QtMakeEntry(WmWindow *w, QWidget *parent) {
  auto *e = new EntryWidget(parent);
  e->hwnd = w->hwnd;
  e->setFocusPolicy(Qt::NoFocus);  // the layer gives the focus
  e->setMaxLength(kDefaultLimit);
  e->setFrame(w->style & ES_MARGIN);
  e->setReadOnly(w->style & ES_READONLY);
  HWND h = w->hwnd;
  QObject::connect(e, &QLineEdit::textEdited, e, [h](const QString &) {
    WmWindow *win = WmGet(h);
    if (!win) return;
    QtEntryPullText(win);
    WmCtlNotify(h, EN_CHANGE);
  });
  return e;
}

void QtEntryPullText(WmWindow *w) {
  if (QLineEdit *e = Edit(w)) {
    QByteArray b = PmToCp850(e->text());
    w->text.assign(b.constData(), size_t(b.size()));
  }
}

void QtEntrySetLimit(WmWindow *w, int limit) {
  QLineEdit *e = Edit(w);
  if (!e) return;
  const QSignalBlocker block(e);
  e->setMaxLength(limit > 0 ? limit : 1);
  QtEntryPullText(w);
}

// end is one past the last selected character; both are clamped to the text.
void QtEntrySetSel(WmWindow *w, int first, int end) {
  QLineEdit *e = Edit(w);
  if (!e) return;
  int len = int(e->text().size());
  if (first > len) first = len;
  if (end > len) end = len;
  if (end < first) std::swap(first, end);
  e->setSelection(first, end - first);
}

ULONG QtEntryQuerySel(WmWindow *w) {
  QLineEdit *e = Edit(w);
  if (!e) return 0;
  int first = e->cursorPosition(), end = first;
  if (e->hasSelectedText()) {
    first = e->selectionStart();
    end = e->selectionEnd();
  }
  return ULONG(USHORT(first)) | ULONG(USHORT(end)) << 16;
}
