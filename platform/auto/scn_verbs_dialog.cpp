// The dialog verbs: expect-dialog, expect-no-dialog, dialog press, check,
// fill and select, expect-item.  They act on the frontmost dialog and reach
// its items by id; input goes to the items' widgets as a user's would.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include "platform/pmdlg.h"
#include "platform/pmwin.h"

#include "platform/auto/scn_run.h"
#include "platform/internal/cp850.h"
#include "platform/internal/wm_auto.h"

namespace {

// Works and checks the items of the frontmost dialog. FindItem turns a step's item id into a
// window and its Qt widget, and Usable then turns away hidden or disabled items for the verbs that
// give input; both leave a failure in an outcome that the caller returns. The widget's Qt class
// decides whether a verb fits the item. The input verbs let go of held modifiers before they click
// or type, while the expect verbs only read.
std::string ItemName(const ScnStep *st) { return "item " + std::to_string(st->n[0]); }

// The frontmost dialog and its item; on failure the outcome is recorded.
bool FindItem(ScnRunner *r, const ScnStep *st, HWND *item, QWidget **widget, ScnOutcome *out) {
  HWND dlg = ScnFrontDialog();
  if (!dlg) {
    *out = ScnFail(r, st, "an open dialog", "no dialog (windows: " + ScnFrameList() + ")");
    return false;
  }
  *item = ScnDialogItem(dlg, USHORT(st->n[0]));
  if (!*item) {
    *out = ScnFail(r, st,
                   ItemName(st) + " in dialog " + std::to_string(WinQueryWindowUShort(dlg, QWS_ID)),
                   "none");
    return false;
  }
  *widget = PmWindowWidget(*item);
  // The input verbs hand this widget on to be clicked or typed into, so a missing one has to end
  // the step here.
  if (!*widget) {
    *out = ScnFail(r, st, ItemName(st) + " realised by a widget", "none");
    return false;
  }
  return true;
}

// An item a user can operate: visible and enabled.
bool Usable(ScnRunner *r, const ScnStep *st, HWND item, ScnOutcome *out) {
  // Tested before the enabled state, so an item both hidden and disabled is reported as hidden.
  if (!WinIsWindowVisible(item)) {
    *out = ScnFail(r, st, ItemName(st) + " visible", "hidden");
    return false;
  }
  if (!ScnEnabledChain(item)) {
    *out = ScnFail(r, st, ItemName(st) + " enabled", "disabled");
    return false;
  }
  return true;
}

// The order of the tests matters: radio buttons and check boxes are QAbstractButtons too, and
// would be named push buttons if that test came first.
const char *Kind(QWidget *w) {
  if (qobject_cast<QRadioButton *>(w)) return "a radio button";
  if (qobject_cast<QCheckBox *>(w)) return "a check box";
  if (qobject_cast<QAbstractButton *>(w)) return "a push button";
  if (qobject_cast<QLineEdit *>(w)) return "an entry field";
  if (qobject_cast<QAbstractItemView *>(w)) return "a list box";
  return "another kind of item";
}

}  // namespace

ScnOutcome ScnDoExpectDialog(ScnRunner *r, const ScnStep *st) {
  HWND front = ScnFrontDialog();
  USHORT id = USHORT(st->n[0]);
  // Only the frontmost dialog is compared, so one with the right id that lies behind another does
  // not pass.
  if (!front || WinQueryWindowUShort(front, QWS_ID) != id)
    return ScnFail(r, st, "dialog " + std::to_string(id) + " in front", ScnDialogList());
  return SCN_NEXT;
}

ScnOutcome ScnDoExpectNoDialog(ScnRunner *r, const ScnStep *st) {
  // A negative id asks for no dialog at all; any other id rules out just that dialog and lets
  // others stay open.
  if (st->n[0] < 0) {
    if (ScnFrontDialog()) return ScnFail(r, st, "no dialog", ScnDialogList());
  } else if (ScnFindDialog(USHORT(st->n[0]))) {
    return ScnFail(r, st, "no dialog " + std::to_string(st->n[0]), ScnDialogList());
  }
  return SCN_NEXT;
}

ScnOutcome ScnDoDialogPress(ScnRunner *r, const ScnStep *st) {
  HWND item;
  QWidget *w;
  ScnOutcome out;
  // The order matters: item is a usable handle only once FindItem has succeeded, and out is set by
  // whichever of the two failed.
  if (!FindItem(r, st, &item, &w, &out) || !Usable(r, st, item, &out)) return out;
  // Check boxes and radio buttons pass as well, since they derive from QAbstractButton.
  if (!qobject_cast<QAbstractButton *>(w))
    return ScnFail(r, st, ItemName(st) + " that is a button", Kind(w));
  ScnReleaseMods(r);
  ScnClickWidget(w);
  return SCN_YIELD;
}

ScnOutcome ScnDoDialogCheck(ScnRunner *r, const ScnStep *st) {
  HWND item;
  QWidget *w;
  ScnOutcome out;
  if (!FindItem(r, st, &item, &w, &out) || !Usable(r, st, item, &out)) return out;
  auto *b = qobject_cast<QAbstractButton *>(w);
  // An ordinary push button passes the cast but is not checkable, so it is turned away here.
  if (!b || !b->isCheckable())
    return ScnFail(r, st, ItemName(st) + " that is a check box or radio button", Kind(w));
  bool on = st->n[1] != 0;
  // This comes before the comparison of states, so turning off a radio button fails even when it
  // is off already.
  if (!on && qobject_cast<QRadioButton *>(w))
    return ScnFail(r, st, "a check box to turn off", "a radio button (choose another one)");
  if (b->isChecked() == on) return SCN_NEXT;  // nothing to click
  ScnReleaseMods(r);
  ScnClickWidget(w);
  return SCN_YIELD;
}

// In three rounds: a click into the field, then Home and Shift+End to select
// its text, then the new text typed over the selection.
ScnOutcome ScnDoDialogFill(ScnRunner *r, const ScnStep *st) {
  HWND item;
  QWidget *w;
  ScnOutcome out;
  // Looked up and tested anew in each round, as nothing but r->phase carries over; an item that
  // disappears or is disabled halfway fails the step.
  if (!FindItem(r, st, &item, &w, &out) || !Usable(r, st, item, &out)) return out;
  if (!qobject_cast<QLineEdit *>(w))
    return ScnFail(r, st, ItemName(st) + " that is an entry field", Kind(w));
  // Runs in each round. In the last one it lets go of the Shift that phase 1 put down, so the text
  // is typed without it.
  ScnReleaseMods(r);
  // Nothing here changes r->phase, so the steps move on only if the caller advances it after
  // SCN_STAY. Any value other than 0 and 1 types the text.
  switch (r->phase) {
  case 0:
    ScnClickWidget(w);
    ScnWake(r);
    return SCN_STAY;
  case 1:
    ScnSendKey(w, Qt::Key_Home, 0, Qt::NoModifier);
    // Shift goes down only after Home: Home must move the cursor without selecting, and End with
    // Shift then extends the selection over the whole text.
    ScnHoldMods(r, w, SCN_MOD_SHIFT);
    ScnSendKey(w, Qt::Key_End, 0, Qt::ShiftModifier);
    ScnWake(r);
    return SCN_STAY;
  default: {
    QString text = PmFromCp850(r->script.pool.data() + st->text.off, int(st->text.len));
    // With no character to replace the selection, the old text has to be deleted explicitly.
    if (text.isEmpty()) ScnSendKey(w, Qt::Key_Delete, 0, Qt::NoModifier);
    for (QChar ch : text) {
      ushort u = ch.unicode();
      // Qt numbers letter keys by their capitals: 'c' gives Key_A + 2, which is Key_C. Other
      // printable ASCII characters equal their key code. The rest have no key here and depend on
      // the character sent with the event.
      int key = (u >= 'a' && u <= 'z')    ? Qt::Key_A + (u - 'a')
                : (u >= 0x20 && u < 0x7F) ? int(u)
                                          : int(Qt::Key_unknown);
      ScnSendKey(w, key, char16_t(u), Qt::NoModifier);
    }
    return SCN_YIELD;
  }
  }
}

ScnOutcome ScnDoDialogSelect(ScnRunner *r, const ScnStep *st) {
  HWND item;
  QWidget *w;
  ScnOutcome out;
  if (!FindItem(r, st, &item, &w, &out) || !Usable(r, st, item, &out)) return out;
  auto *view = qobject_cast<QAbstractItemView *>(w);
  if (!view || !view->model()) return ScnFail(r, st, ItemName(st) + " that is a list box", Kind(w));
  int rows = view->model()->rowCount(view->rootIndex());
  // Indexes count from 0: with 3 rows, 2 is the last one accepted and 3 fails.
  if (st->n[1] >= rows)
    return ScnFail(r, st, "list index " + std::to_string(st->n[1]),
                   std::to_string(rows) + " entries");
  QModelIndex index = view->model()->index(st->n[1], 0, view->rootIndex());
  view->scrollTo(index);  // as the user scrolls the entry into sight
  // Has to follow scrollTo, because the rectangle is in viewport coordinates and moves as the view
  // scrolls.
  QRect rect = view->visualRect(index);
  // An item view takes its mouse events on the viewport, which is also what the rectangle is
  // measured in.
  QWidget *port = view->viewport();
  int x = rect.center().x(), y = rect.center().y();
  ScnReleaseMods(r);
  ScnSendMouse(port, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton,
               Qt::NoModifier);
  ScnSendMouse(port, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton,
               Qt::NoModifier);
  // Completes the sequence Qt delivers for a double click: press, release, then a double-click
  // event in place of the second press, then release.
  if (st->action == SCN_SELECT_DOUBLE) {
    ScnSendMouse(port, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton,
                 Qt::NoModifier);
    ScnSendMouse(port, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  }
  return SCN_YIELD;
}

ScnOutcome ScnDoExpectItem(ScnRunner *r, const ScnStep *st) {
  HWND item;
  QWidget *w;
  ScnOutcome out;
  // Usable is not called, so hidden and disabled items can be checked too; the test for a disabled
  // item depends on that.
  if (!FindItem(r, st, &item, &w, &out)) return out;
  std::string name = ItemName(st);
  // Only the properties whose bits are set are compared, and the first mismatch ends the step.
  if (st->expect & SCN_EXP_TEXT) {
    std::string want = ScnStr(r->script, st->text), have = ScnWindowText(item);
    if (want != have) return ScnFail(r, st, name + " with text " + ScnShow(want), ScnShow(have));
  }
  bool enabled = ScnEnabledChain(item);
  if ((st->expect & SCN_EXP_ENABLED) && !enabled)
    return ScnFail(r, st, name + " enabled", "disabled");
  if ((st->expect & SCN_EXP_DISABLED) && enabled)
    return ScnFail(r, st, name + " disabled", "enabled");
  if (st->expect & (SCN_EXP_CHECKED | SCN_EXP_UNCHECKED)) {
    auto *b = qobject_cast<QAbstractButton *>(w);
    if (!b || !b->isCheckable())
      return ScnFail(r, st, name + " that is a check box or radio button", Kind(w));
    bool want = (st->expect & SCN_EXP_CHECKED) != 0;
    if (b->isChecked() != want)
      return ScnFail(r, st, name + (want ? " checked" : " unchecked"),
                     b->isChecked() ? "checked" : "unchecked");
  }
  if (st->expect & SCN_EXP_SELECTED) {
    auto *view = qobject_cast<QAbstractItemView *>(w);
    if (!view) return ScnFail(r, st, name + " that is a list box", Kind(w));
    QModelIndex cur =
        view->selectionModel() ? view->selectionModel()->currentIndex() : QModelIndex();
    // Qt keeps the current entry and the selection apart, so an entry can be current without being
    // selected. Such an entry counts as -1, which is also the n[1] that expects no selection.
    bool selected = cur.isValid() && view->selectionModel()->isSelected(cur);
    int have = selected ? cur.row() : -1;
    if (have != st->n[1])
      return ScnFail(r, st, name + " with entry " + std::to_string(st->n[1]) + " selected",
                     have < 0 ? std::string("none selected") : "entry " + std::to_string(have));
  }
  if (st->expect & (SCN_EXP_ENTRIES | SCN_EXP_ENTRY)) {
    if (!qobject_cast<QAbstractItemView *>(w))
      return ScnFail(r, st, name + " that is a list box", Kind(w));
    // The count comes from the item's window by message and not from the Qt model. Its low 16 bits
    // are read as signed, so 0xFFFF becomes -1 and not 65535.
    int rows = SHORT(USHORT(WinSendMsg(item, LM_QUERYITEMCOUNT, 0, 0)));
    if ((st->expect & SCN_EXP_ENTRIES) && rows != st->n[2])
      return ScnFail(r, st, name + " with " + std::to_string(st->n[2]) + " entries",
                     std::to_string(rows) + " entries");
    if (st->expect & SCN_EXP_ENTRY) {
      std::string want = ScnStr(r->script, st->text2);
      // Tested before the text is asked for, so that an index past the end is reported with the
      // number of entries.
      if (st->n[3] >= rows)
        return ScnFail(r, st,
                       name + " with entry " + std::to_string(st->n[3]) + " " + ScnShow(want),
                       std::to_string(rows) + " entries");
      char buf[512];
      SHORT n = SHORT(USHORT(
          WinSendMsg(item, LM_QUERYITEMTEXT, MPFROM2SHORT(st->n[3], sizeof buf), MPFROMP(buf))));
      // The length is kept inside the buffer: a result of 600 is cut to 511. Zero or a negative
      // result reads as empty text.
      std::string have = n > 0
                             ? std::string(buf, size_t(n < SHORT(sizeof buf) ? n : sizeof buf - 1))
                             : std::string();
      if (want != have)
        return ScnFail(r, st,
                       name + " with entry " + std::to_string(st->n[3]) + " " + ScnShow(want),
                       ScnShow(have));
    }
  }
  return SCN_NEXT;
}
