// The Qt side of menu windows: a frame's menu bar is a QMenuBar, every
// other menu a QMenu.  Item texts: "~" marks the mnemonic (Qt's "&", a
// literal "&" is doubled), a tab starts the right-aligned shortcut text.
// Qt menus have no columns: an item that starts a new column
// (MIS_BREAK, MIS_BREAKSEPARATOR) starts a new section after a separator
// line instead.  A heading (MIS_STATIC) is a disabled item that cannot be
// chosen; button-separated items sit as flat buttons at the bar's right end.
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "platform/internal/cp850.h"
#include "platform/qt/widgets.h"

namespace {
class MenuBarWidget : public QMenuBar, public PmWidgetTag {
 public:
  explicit MenuBarWidget(QWidget *parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    setFocusPolicy(Qt::NoFocus);
  }
};

class PopupMenu : public QMenu, public PmWidgetTag {
 public:
  PopupMenu() : QMenu(nullptr) {}
};

// The Qt objects of a menu's items, by item index.
struct QtMenuRec {
  std::vector<QPointer<QObject>> objs;
  QPointer<QWidget> corner;
};

QtMenuRec *Rec(WmWindow *w) {
  if (!w->qtExtra) w->qtExtra = new QtMenuRec;
  return (QtMenuRec *)w->qtExtra;
}

QString ItemText(const std::string &t) {
  QString s = PmFromCp850(t.c_str(), int(t.size()));
  s.replace(QLatin1Char('&'), QLatin1String("&&"));
  s.replace(QLatin1Char('~'), QLatin1Char('&'));
  return s;
}

void Apply(QAction *a, const WmMenuItem &it) {
  a->setText(ItemText(it.text));
  a->setEnabled(!(it.attr & MIA_DISABLED) && !(it.style & MIS_STATIC));
  bool checked = it.attr & MIA_CHECKED;
  if (checked || a->isCheckable()) {
    a->setCheckable(checked);
    a->setChecked(checked);
  }
}

void ApplyButton(QToolButton *b, const WmMenuItem &it) {
  QString t = ItemText(it.text);
  t.replace(QLatin1String("&&"), QLatin1String("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QLatin1String("\x01"), QLatin1String("&"));
  b->setText(t.section(QLatin1Char('\t'), 0, 0));
  b->setEnabled(!(it.attr & MIA_DISABLED));
}

QAction *MakeAction(QWidget *owner, HWND menu, const WmMenuItem &it) {
  QAction *a = new QAction(owner);
  Apply(a, it);
  USHORT id = it.id;
  QObject::connect(a, &QAction::triggered, a, [a, menu, id]() {
    WmMenuChosen(menu, id);
    // Check marks are the program's: undo Qt's own toggling.
    WmWindow *m = WmGet(menu);
    if (!m || !m->menu) return;
    for (const WmMenuItem &i : m->menu->items)
      if (i.id == id) Apply(a, i);
  });
  return a;
}
}  // namespace

QWidget *QtMakeMenu(WmWindow *w, QWidget *parentWidget) {
  WmWindow *p = WmGet(w->parent);
  if (p && p->frame && w->id == FID_MENU) {
    if (!parentWidget) return nullptr;
    MenuBarWidget *bar = new MenuBarWidget(parentWidget);
    bar->hwnd = w->hwnd;
    return bar;
  }
  PopupMenu *m = new PopupMenu;
  m->hwnd = w->hwnd;
  HWND h = w->hwnd;
  QObject::connect(m, &QMenu::aboutToShow, m, [h]() { WmMenuDropping(h); });
  // A frame's system menu window keeps the items for the menu messages; the
  // menu a user sees is the title bar's own (the desktop's, or the
  // sub-window's, whose Close takes the close-request path).
  return m;
}

void QtMenuRebuild(WmWindow *w) {
  QWidget *wid = w->widget.data();
  if (!wid || !w->menu) return;
  QtMenuRec *rec = Rec(w);
  QMenuBar *bar = qobject_cast<QMenuBar *>(wid);
  QMenu *menu = qobject_cast<QMenu *>(wid);
  for (QAction *a : wid->actions()) {
    wid->removeAction(a);
    if (a->parent() == wid) delete a;
  }
  rec->objs.assign(w->menu->items.size(), nullptr);
  QWidget *corner = nullptr;
  QHBoxLayout *cornerLayout = nullptr;
  for (size_t i = 0; i < w->menu->items.size(); i++) {
    const WmMenuItem &it = w->menu->items[i];
    if (it.style & MIS_SEPARATOR) {
      if (menu) rec->objs[i] = menu->addSeparator();
      continue;
    }
    if (menu && (it.style & (MIS_BREAK | MIS_BREAKSEPARATOR)) && i > 0) menu->addSeparator();
    if (bar && (it.style & MIS_BUTTONSEPARATOR)) {
      if (!corner) {
        corner = new QWidget(bar);
        cornerLayout = new QHBoxLayout(corner);
        cornerLayout->setContentsMargins(0, 0, 0, 0);
        cornerLayout->setSpacing(0);
      }
      QToolButton *b = new QToolButton(corner);
      b->setAutoRaise(true);
      b->setFocusPolicy(Qt::NoFocus);
      ApplyButton(b, it);
      HWND h = w->hwnd;
      USHORT id = it.id;
      QObject::connect(b, &QToolButton::clicked, b, [h, id]() { WmMenuChosen(h, id); });
      cornerLayout->addWidget(b);
      rec->objs[i] = b;
      continue;
    }
    if ((it.style & MIS_SUBMENU) && it.submenu) {
      WmWindow *sub = WmGet(it.submenu);
      QMenu *qsub = sub ? qobject_cast<QMenu *>(sub->widget.data()) : nullptr;
      if (qsub) {
        QAction *a = qsub->menuAction();
        a->setText(ItemText(it.text));
        a->setEnabled(!(it.attr & MIA_DISABLED));
        wid->addAction(a);
        rec->objs[i] = a;
        continue;
      }
    }
    QAction *a = MakeAction(wid, w->hwnd, it);
    wid->addAction(a);
    rec->objs[i] = a;
  }
  if (bar) {
    QWidget *old = bar->cornerWidget(Qt::TopRightCorner);
    bar->setCornerWidget(corner, Qt::TopRightCorner);
    if (old && old != corner) old->deleteLater();
    if (corner) corner->show();
    rec->corner = corner;
  }
}

void QtMenuItemChanged(WmWindow *w, int index) {
  if (!w->menu || !w->widget || !w->qtExtra) return;
  QtMenuRec *rec = Rec(w);
  if (index < 0 || size_t(index) >= rec->objs.size() || size_t(index) >= w->menu->items.size()) {
    QtMenuRebuild(w);
    return;
  }
  const WmMenuItem &it = w->menu->items[size_t(index)];
  QObject *o = rec->objs[size_t(index)].data();
  if (QToolButton *b = qobject_cast<QToolButton *>(o))
    ApplyButton(b, it);
  else if (QAction *a = qobject_cast<QAction *>(o)) {
    if (a->menu()) {
      a->setText(ItemText(it.text));
      a->setEnabled(!(it.attr & MIA_DISABLED));
    } else {
      Apply(a, it);
    }
  } else {
    QtMenuRebuild(w);
  }
}

// The frame shows its current menu bar only.
void QtFrameMenuChanged(WmWindow *frame) {
  for (WmWindow *c = WmGet(frame->firstChild); c; c = WmGet(c->next))
    if (c->menu && c->id == FID_MENU && c->widget)
      c->widget->setVisible(c->hwnd == frame->frame->menu && (c->style & WS_VISIBLE));
}

void QtMenuForget(WmWindow *w) {
  delete (QtMenuRec *)w->qtExtra;
  w->qtExtra = nullptr;
}
