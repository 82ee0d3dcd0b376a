// The Qt scroll bar of a scroll-bar window.  Its mouse input is posted to
// the window; the class procedure hands the event back (deliver), and the
// scroll bar's actions become SB_ notifications to the owner.  Line and
// page actions leave the thumb where the owner put it.
#include <QMouseEvent>
#include <QWheelEvent>
#include <memory>

#include "platform/qt/widgets.h"

namespace {
// An action with no case here gives 0, which the action handler takes as nothing to report; Qt's
// jumps to the minimum or maximum end that way.
USHORT CodeOf(int action) {
  switch (action) {
  case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
  case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
  case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
  case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
  case QAbstractSlider::SliderMove: return SB_SLIDERTRACK;
  default: return 0;
  }
}
}  // namespace

ScrollBarWidget::ScrollBarWidget(Qt::Orientation o, QWidget *parent) : QScrollBar(o, parent) {
  setFocusPolicy(Qt::NoFocus);
  setRange(0, 0);
  // Qt emits actionTriggered after it has moved sliderPosition but before it takes that position
  // over as the value. A slider position set inside the handler therefore decides where the thumb
  // ends: with pos still 5 after the notification, a step to 6 is undone.
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
    WmWindow *w = WmGet(hwnd);
    USHORT code = CodeOf(action);
    if (!w || !w->sb || !code) return;
    w->sb->acted = true;
    if (code == SB_SLIDERTRACK) {
      WmScrollNotify(w, code, SHORT(sliderPosition()));
    } else {
      WmScrollNotify(w, code, w->sb->pos);
      setSliderPosition(w->sb->pos);
    }
  });
  connect(this, &QAbstractSlider::sliderReleased, this, [this]() {
    WmWindow *w = WmGet(hwnd);
    if (!w || !w->sb) return;
    w->sb->acted = true;
    WmScrollNotify(w, SB_SLIDERPOSITION, SHORT(sliderPosition()));
  });
}

// The original is const and the handlers want an event they can change, so they get a clone. The
// QScrollBar:: qualification matters: a virtual call would reach the overrides below, which would
// turn the event into window input again.
void ScrollBarWidget::deliver(const QEvent *original) {
  if (!original) return;
  std::unique_ptr<QEvent> e(original->clone());
  switch (e->type()) {
  case QEvent::MouseButtonPress:
    QScrollBar::mousePressEvent(static_cast<QMouseEvent *>(e.get()));
    break;
  case QEvent::MouseButtonRelease:
    QScrollBar::mouseReleaseEvent(static_cast<QMouseEvent *>(e.get()));
    break;
  // The second press of a quick pair arrives as a double click; handled as a press, it still steps
  // the bar.
  case QEvent::MouseButtonDblClick:
    QScrollBar::mousePressEvent(static_cast<QMouseEvent *>(e.get()));
    break;
  case QEvent::MouseMove: QScrollBar::mouseMoveEvent(static_cast<QMouseEvent *>(e.get())); break;
  default: break;
  }
}

void ScrollBarWidget::mousePressEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, true); }
void ScrollBarWidget::mouseReleaseEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, true); }
void ScrollBarWidget::mouseDoubleClickEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, true); }
void ScrollBarWidget::mouseMoveEvent(QMouseEvent *e) {
  if (e->buttons() != Qt::NoButton) QtMouseInput(this, hwnd, e, true);
}
void ScrollBarWidget::wheelEvent(QWheelEvent *e) {
  WmWindow *w = WmGet(hwnd);
  if (!w || !w->sb || !WmEnabledChain(w)) return;
  int d = e->angleDelta().y() ? e->angleDelta().y() : e->angleDelta().x();
  if (!d) return;
  // The size of the turn does not count, only its sign: deltas of 120 and 240 both give three line
  // notifications. pos is read anew for each.
  for (int i = 0; i < 3; i++) WmScrollNotify(w, d > 0 ? SB_LINEUP : SB_LINEDOWN, w->sb->pos);
  WmScrollNotify(w, SB_ENDSCROLL, w->sb->pos);
  e->accept();
}

void QtScrollSync(WmWindow *w) {
  ScrollBarWidget *s = dynamic_cast<ScrollBarWidget *>(w->widget.data());
  if (!s || !w->sb) return;
  const QSignalBlocker block(s);
  // The range goes first because setValue clamps to it: with an old range of 0 to 50, a pos of 80
  // would end at 50.
  s->setRange(w->sb->first, w->sb->last);
  int span = w->sb->last - w->sb->first;
  // A page is a tenth of the range but at least 1: 0 to 200 gives 20, 0 to 10 gives 1.
  s->setPageStep(span > 10 ? span / 10 : 1);
  s->setValue(w->sb->pos);
}

bool QtDeliverOriginal(WmWindow *w) {
  const QEvent *e = WmCurrentOriginal();
  if (!e) return false;
  if (ScrollBarWidget *s = dynamic_cast<ScrollBarWidget *>(w->widget.data())) {
    s->deliver(e);
    return true;
  }
  return false;
}
