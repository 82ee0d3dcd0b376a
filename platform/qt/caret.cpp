// The caret on screen: a black bar widget over the client widget of the
// caret's window, blinking with a timer at the system's cursor rate.
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "platform/qt/widgets.h"

namespace {

class CaretWidget : public QWidget {
 public:
  explicit CaretWidget(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    blink.setSingleShot(false);
    QObject::connect(&blink, &QTimer::timeout, this, [this] { setVisible(!isVisible()); });
  }
  QTimer blink;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
  }
};

QPointer<CaretWidget> caret;

}  // namespace

void QtCaretSync(void) {
  WmWindow *w = wmCaret.hwnd ? WmGet(wmCaret.hwnd) : nullptr;
  QWidget *host = w ? w->widget.data() : nullptr;
  if (caret && caret->parentWidget() != host) {
    caret->blink.stop();
    caret->hide();
    caret->deleteLater();
    caret = nullptr;
  }
  if (!host) return;
  if (!caret) caret = new CaretWidget(host);
  // Bottom-up window coordinates to the widget's top-down ones.
  int top = (int)(w->cy - wmCaret.y - wmCaret.cy);
  caret->setGeometry((int)wmCaret.x, top, (int)wmCaret.cx, (int)wmCaret.cy);
  caret->raise();
  if (!wmCaret.visible) {
    caret->blink.stop();
    caret->hide();
    return;
  }
  caret->show();
  if (wmCaret.fs & CURSOR_FLASH) {
    LONG rate = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
    caret->blink.start(rate > 0 ? (int)rate : 500);
  } else {
    caret->blink.stop();
  }
}
