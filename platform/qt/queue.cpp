// The pump of Qt events under the layer's queue: processing what is
// pending, waiting for more (with a time-out for the next timer), and
// waking a waiting pump from another thread.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include "platform/qt/widgets.h"

namespace {
QTimer *g_wake = nullptr;  // ends a wait when the next timer is due
}

void QtPump(bool wait, qint64 timeoutMs) {
  if (!QCoreApplication::instance()) return;
  if (wait) {
    if (!g_wake) {
      g_wake = new QTimer;
      g_wake->setSingleShot(true);
    }
    if (timeoutMs >= 0) g_wake->start(int(timeoutMs > 0x7FFFFFFF ? 0x7FFFFFFF : timeoutMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    g_wake->stop();
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtWake(void) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app) return;
  if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance(app->thread())) d->wakeUp();
}
