// List boxes as Qt list widgets: the LM_ messages on their items and the
// LN_SELECT / LN_ENTER notifications.  Texts are code page 850 outside.
#include <algorithm>
#include <cstring>

#include "platform/internal/cp850.h"
#include "platform/qt/ctl_widgets.h"

namespace {
// Null when the widget is gone or of another kind, so callers test the result.
ListBoxWidget *List(WmWindow *w) { return dynamic_cast<ListBoxWidget *>(w->widget.data()); }

// The items' order for LIT_SORTASCENDING: code page 850 bytes, letters
// compared without case.
int CompareNoCase(const QByteArray &a, const QByteArray &b) {
  int n = int(std::min(a.size(), b.size()));
  for (int i = 0; i < n; i++) {
    // Unsigned values put bytes above 127 after the ASCII ones. Only a to z are folded, so
    // accented letters compare by their byte.
    int ca = (unsigned char)a[i], cb = (unsigned char)b[i];
    if (ca >= 'a' && ca <= 'z') ca -= 32;
    if (cb >= 'a' && cb <= 'z') cb -= 32;
    if (ca != cb) return ca - cb;
  }
  return int(a.size()) - int(b.size());
}

// Binary search for the place after the last item that is not greater, so equal texts keep their
// order of insertion. It relies on the items already being in CompareNoCase order. With "Ant",
// "bee", "Cat" and the new text "BEE", mid 1 is equal and moves lo to 2, mid 2 is greater and
// moves hi to 2, and the result is 2.
int SortedPlace(QListWidget *l, const QByteArray &text) {
  int lo = 0, hi = l->count();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (CompareNoCase(PmToCp850(l->item(mid)->text()), text) <= 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

MRESULT Insert(ListBoxWidget *l, SHORT index, const char *text) {
  if (!text) return MRESULT(ULONG(USHORT(LIT_ERROR)));
  int count = l->count();
  // Positions travel as 16-bit SHORTs; with at most 32767 items the last index is 32766 and stays
  // positive.
  if (count >= 32767) return MRESULT(ULONG(USHORT(LIT_MEMERROR)));
  QByteArray bytes(text, int(strnlen(text, 32767)));
  int at;
  if (index == LIT_END)
    at = count;
  else if (index == LIT_SORTASCENDING)
    at = SortedPlace(l, bytes);
  else if (index >= 0 && index <= count)
    at = index;
  else
    return MRESULT(ULONG(USHORT(LIT_ERROR)));
  l->quiet++;
  l->insertItem(at, PmFromCp850(bytes.constData(), int(bytes.size())));
  l->quiet--;
  return MRESULT(ULONG(USHORT(at)));
}

// mp1 LIT_NONE deselects everything; otherwise the item is selected or
// deselected (a single-selection list keeps only the new one).
MRESULT Select(ListBoxWidget *l, SHORT index, bool on) {
  // Quiet is not raised here, so a selection that really changes sends LN_SELECT, unlike changes
  // made by inserting or deleting.
  QItemSelectionModel *sm = l->selectionModel();
  if (index == LIT_NONE) {
    sm->clearSelection();
    return TRUE;
  }
  if (index < 0 || index >= l->count()) return FALSE;
  QModelIndex mi = l->model()->index(index, 0);
  bool multi = l->selectionMode() == QAbstractItemView::MultiSelection;
  if (!on)
    sm->select(mi, QItemSelectionModel::Deselect);
  else
    sm->setCurrentIndex(mi,
                        multi ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
  return TRUE;
}

// The first selected item after index (LIT_FIRST: from the start).
MRESULT NextSelected(ListBoxWidget *l, SHORT after) {
  int from = after == LIT_FIRST ? 0 : after + 1;
  if (after < LIT_FIRST) return MRESULT(ULONG(USHORT(LIT_NONE)));
  // selectedIndexes() promises no order, so the smallest row at or past from is searched for. With
  // rows 9, 2 and 5 selected, after = 2 gives from = 3 and the answer 5.
  int best = -1;
  for (const QModelIndex &mi : l->selectionModel()->selectedIndexes())
    if (mi.row() >= from && (best < 0 || mi.row() < best)) best = mi.row();
  return MRESULT(ULONG(USHORT(best < 0 ? LIT_NONE : best)));
}
}  // namespace

QWidget *QtMakeListBox(WmWindow *w, QWidget *parent) {
  auto *l = new ListBoxWidget(parent);
  l->hwnd = w->hwnd;
  l->setFocusPolicy(Qt::NoFocus);  // the layer gives the focus
  l->setSelectionMode((w->style & LS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                  : QAbstractItemView::SingleSelection);
  l->setUniformItemSizes(true);
  HWND h = w->hwnd;
  QObject::connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, l,
                   [l, h](const QItemSelection &, const QItemSelection &) {
                     if (!l->quiet) WmCtlNotify(h, LN_SELECT);
                   });
  QObject::connect(l, &QAbstractItemView::doubleClicked, l,
                   [h](const QModelIndex &) { WmCtlNotify(h, LN_ENTER); });
  return l;
}

MRESULT QtListMsg(WmWindow *w, USHORT msg, MPARAM mp1, MPARAM mp2) {
  ListBoxWidget *l = List(w);
  // Without a list the answer must be LIT_NONE for a selection query, since 0 would name the first
  // item.
  if (!l) return msg == LM_QUERYSELECTION ? MRESULT(ULONG(USHORT(LIT_NONE))) : 0;
  SHORT index = SHORT(SHORT1FROMMP(mp1));
  switch (msg) {
  case LM_QUERYITEMCOUNT: return MRESULT(ULONG(l->count()));
  case LM_INSERTITEM: return Insert(l, index, reinterpret_cast<const char *>(mp2));
  case LM_DELETEITEM:
    if (index >= 0 && index < l->count()) {
      // Removing a selected item changes the selection, and quiet keeps that from reaching the
      // program as LN_SELECT. takeItem() hands over ownership, hence the delete.
      l->quiet++;
      delete l->takeItem(index);
      l->quiet--;
    }
    return MRESULT(ULONG(l->count()));
  case LM_DELETEALL:
    l->quiet++;
    l->clear();
    l->quiet--;
    return TRUE;
  case LM_SELECTITEM: return Select(l, index, mp2 != 0);
  case LM_QUERYSELECTION: return NextSelected(l, index);
  case LM_QUERYITEMTEXT: {
    char *buf = reinterpret_cast<char *>(mp2);
    int max = SHORT2FROMMP(mp1);
    if (!buf || max <= 0) return 0;
    // The buffer is emptied before the index is checked, so a bad index leaves an empty string.
    buf[0] = 0;
    if (index < 0 || index >= l->count()) return 0;
    QByteArray b = PmToCp850(l->item(index)->text());
    // max counts the closing null: with max 5, "Hello" gives n = 4 and the buffer holds "Hell" and
    // the null.
    int n = std::min(int(b.size()), max - 1);
    memcpy(buf, b.constData(), size_t(n));
    buf[n] = 0;
    return MRESULT(ULONG(n));
  }
  case LM_QUERYITEMTEXTLENGTH:
    if (index < 0 || index >= l->count()) return MRESULT(ULONG(USHORT(LIT_ERROR)));
    // Counts code page 850 bytes without the closing null; a buffer for the whole text needs one
    // more.
    return MRESULT(ULONG(PmToCp850(l->item(index)->text()).size()));
  case LM_SETTOPINDEX:
    if (index < 0 || index >= l->count()) return FALSE;
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
    return TRUE;
  default: return 0;
  }
}
