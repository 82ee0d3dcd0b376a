// The control widgets by class, their texts, and handing kept input back.
#include "platform/internal/cp850.h"
#include "platform/qt/ctl_widgets.h"

// "~Save & exit" becomes "&Save && exit": the doubled mark shows as one "&" and takes no mnemonic.
QString QtMnemonicText(const std::string &cp850) {
  QString t = PmFromCp850(cp850.c_str(), int(cp850.size())), out;
  out.reserve(t.size() + 2);
  for (QChar c : t) {
    if (c == QLatin1Char('&'))
      out += QLatin1String("&&");
    else if (c == QLatin1Char('~'))
      out += QLatin1Char('&');
    else
      out += c;
  }
  return out;
}

QString QtPlainText(const std::string &cp850) {
  QString t = PmFromCp850(cp850.c_str(), int(cp850.size()));
  t.remove(QLatin1Char('~'));
  return t;
}

QWidget *QtMakeControl(WmWindow *w, QWidget *parent) {
  if (!parent) return nullptr;
  if (WmIsClass(w, WC_BUTTON)) return QtMakeButton(w, parent);
  if (WmIsClass(w, WC_ENTRYFIELD)) return QtMakeEntry(w, parent);
  if (WmIsClass(w, WC_LISTBOX)) return QtMakeListBox(w, parent);
  if (WmIsClass(w, WC_STATIC)) return QtMakeStatic(w, parent);
  return nullptr;
}

// True means that the widget took the text or, for a list box, that there is nothing to show. A
// first text (initial) sends no EN_CHANGE.
bool QtCtlText(WmWindow *w, bool initial) {
  QWidget *wid = w->widget.data();
  if (!wid) return false;
  if (auto *b = qobject_cast<QAbstractButton *>(wid)) {
    b->setText(QtMnemonicText(w->text));
    return true;
  }
  if (auto *e = qobject_cast<QLineEdit *>(wid)) {
    {
      const QSignalBlocker block(e);
      e->setText(PmFromCp850(w->text.c_str(), int(w->text.size())));
      // Setting the text leaves the cursor at its end; moving it to 0 shows the start of a long
      // text.
      e->setCursorPosition(0);
    }
    QtEntryPullText(w);  // the limit may have cut it
    if (!initial) WmCtlNotify(w->hwnd, EN_CHANGE);
    return true;
  }
  if (WmIsClass(w, WC_STATIC)) {
    QtStaticText(w);
    return true;
  }
  return qobject_cast<QListWidget *>(wid) != nullptr;  // a list box has no text to show
}

// Gives the input event now being handled back to the control's own Qt handler. False when there
// is no kept event or the widget is no PmDeliver, as with statics.
bool QtCtlDeliver(WmWindow *w) {
  const QEvent *e = WmCurrentOriginal();
  PmDeliver *d = dynamic_cast<PmDeliver *>(w->widget.data());
  if (!e || !d) return false;
  d->deliver(e);
  return true;
}

// Only the default mark and the read-only state are carried over here; for a widget of another
// kind both casts give null and nothing happens.
void QtCtlStyle(WmWindow *w) {
  QWidget *wid = w->widget.data();
  if (auto *b = qobject_cast<QPushButton *>(wid)) b->setDefault(w->style & BS_DEFAULT);
  if (auto *e = qobject_cast<QLineEdit *>(wid)) e->setReadOnly(w->style & ES_READONLY);
}

void QtEnableUpdates(WmWindow *w, bool enable) {
  QWidget *wid = w->widget.data();
  if (!wid) return;
  wid->setUpdatesEnabled(enable);
  // Nothing was painted while updates were off, so the whole widget is asked to repaint.
  if (enable) wid->update();
}
