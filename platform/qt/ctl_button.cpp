// Push buttons, check boxes and radio buttons as Qt buttons.
#include "platform/qt/ctl_widgets.h"

QWidget *QtMakeButton(WmWindow *w, QWidget *parent) {
  QAbstractButton *b;
  switch (w->style & BS_TYPEMASK) {
  case BS_CHECKBOX:
  case BS_AUTOCHECKBOX: {
    auto *c = new CheckBoxWidget(parent);
    c->hwnd = w->hwnd;
    b = c;
    break;
  }
  case BS_RADIOBUTTON:
  case BS_AUTORADIOBUTTON: {
    auto *r = new RadioButtonWidget(parent);
    r->hwnd = w->hwnd;
    r->setAutoExclusive(false);
    b = r;
    break;
  }
  default: {
    auto *p = new PushButtonWidget(parent);
    p->hwnd = w->hwnd;
    p->setAutoDefault(false);
    p->setDefault(w->style & BS_DEFAULT);
    b = p;
    break;
  }
  }
  b->setFocusPolicy(Qt::NoFocus);  // the layer gives the focus
  // The connection captures the handle rather than w, so the lambda keeps no pointer to the
  // window's structure.
  HWND h = w->hwnd;
  QObject::connect(b, &QAbstractButton::clicked, b, [h]() { WmButtonClicked(h); });
  return b;
}

// A push button is not checkable and so gives 0, as does a window without a button widget.
int QtButtonChecked(WmWindow *w) {
  auto *b = qobject_cast<QAbstractButton *>(w->widget.data());
  return b && b->isCheckable() && b->isChecked() ? 1 : 0;
}

void QtButtonSetChecked(WmWindow *w, bool on) {
  auto *b = qobject_cast<QAbstractButton *>(w->widget.data());
  if (!b || !b->isCheckable()) return;
  const QSignalBlocker block(b);
  b->setChecked(on);
}

// click() takes the same path as a user's click: nextCheckState() of PmButtonWidget calls
// WmButtonAutoCheck, then the clicked signal calls WmButtonClicked. False means that the window
// has no button widget.
bool QtButtonClick(WmWindow *w) {
  auto *b = qobject_cast<QAbstractButton *>(w->widget.data());
  if (!b) return false;
  b->click();
  return true;
}
