// The Qt widgets of the standard controls.  Each posts its mouse and key
// input to its window with the Qt event kept; the class procedure gives the
// event back through deliver(), so a subclass that swallows a message stops
// the control's own reaction.
#ifndef PM_QT_CTL_WIDGETS_H
#define PM_QT_CTL_WIDGETS_H

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "platform/qt/widgets.h"
#include "platform/win/ctl_wm.h"

// A widget whose kept input can be handed back to its own Qt handling.
struct PmDeliver {
  virtual ~PmDeliver() = default;
  virtual void deliver(const QEvent *original) = 0;
};

// Calls the Qt handler of widget class Base for a copy of the event.
template <class Base>
struct PmBaseHandlers : Base {
  using Base::Base;
  void baseDeliver(const QEvent *original) {
    std::unique_ptr<QEvent> e(original->clone());
    switch (e->type()) {
    case QEvent::MouseButtonPress:
      Base::mousePressEvent(static_cast<QMouseEvent *>(e.get()));
      break;
    case QEvent::MouseButtonRelease:
      Base::mouseReleaseEvent(static_cast<QMouseEvent *>(e.get()));
      break;
    case QEvent::MouseButtonDblClick:
      Base::mouseDoubleClickEvent(static_cast<QMouseEvent *>(e.get()));
      break;
    case QEvent::MouseMove: Base::mouseMoveEvent(static_cast<QMouseEvent *>(e.get())); break;
    case QEvent::KeyPress: Base::keyPressEvent(static_cast<QKeyEvent *>(e.get())); break;
    case QEvent::KeyRelease: Base::keyReleaseEvent(static_cast<QKeyEvent *>(e.get())); break;
    default: break;
    }
  }
};

// Input of a control widget goes to the layer first.  Mouse events of
// scroll areas arrive in the viewport's coordinates.
template <class Base>
class PmControl : public PmBaseHandlers<Base>, public PmWidgetTag, public PmDeliver {
 public:
  using PmBaseHandlers<Base>::PmBaseHandlers;
  void deliver(const QEvent *original) override { this->baseDeliver(original); }

 protected:
  void mousePressEvent(QMouseEvent *e) override { QtMouseInput(this, hwnd, e, true); }
  void mouseReleaseEvent(QMouseEvent *e) override { QtMouseInput(this, hwnd, e, true); }
  void mouseDoubleClickEvent(QMouseEvent *e) override { QtMouseInput(this, hwnd, e, true); }
  void mouseMoveEvent(QMouseEvent *e) override {
    if (e->buttons() != Qt::NoButton) QtMouseInput(this, hwnd, e, true);
  }
  void keyPressEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, true); }
  void keyReleaseEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, true); }
  bool focusNextPrevChild(bool) override { return false; }  // Tab is the dialog's
};

// Buttons: a click checks automatic buttons through the layer (Qt's own
// toggling and radio exclusivity are off, groups are the dialog's).
template <class Base>
class PmButtonWidget : public PmControl<Base> {
 public:
  using PmControl<Base>::PmControl;

 protected:
  void nextCheckState() override { WmButtonAutoCheck(this->hwnd); }
  // The whole item is the button, not only its indicator and label.
  bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

using PushButtonWidget = PmButtonWidget<QPushButton>;
using CheckBoxWidget = PmButtonWidget<QCheckBox>;
using RadioButtonWidget = PmButtonWidget<QRadioButton>;
using EntryWidget = PmControl<QLineEdit>;

class ListBoxWidget : public PmControl<QListWidget> {
 public:
  explicit ListBoxWidget(QWidget *parent) : PmControl<QListWidget>(parent) {}
  int quiet = 0;  // while the layer changes the items: no LN_SELECT
};

// The widgets of each kind (ctl_button.cpp, ctl_entry.cpp, ctl_listbox.cpp,
// ctl_static.cpp).
QWidget *QtMakeButton(WmWindow *w, QWidget *parent);
QWidget *QtMakeEntry(WmWindow *w, QWidget *parent);
QWidget *QtMakeListBox(WmWindow *w, QWidget *parent);
QWidget *QtMakeStatic(WmWindow *w, QWidget *parent);
void QtStaticText(WmWindow *w);
// "~x" (the mnemonic) as Qt's "&x", a literal "&" doubled.
QString QtMnemonicText(const std::string &cp850);
// The text without its mnemonic mark.
QString QtPlainText(const std::string &cp850);

#endif
