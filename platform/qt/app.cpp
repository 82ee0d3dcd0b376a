// The process's QApplication and the pump of Qt events: processing what is
// pending, waiting for more (with a time-out for the next timer), waking a
// waiting pump from another thread, and the session's end.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include "platform/qt/widgets.h"

namespace {
QTimer *g_wake = nullptr;  // ends a wait when the next timer is due

void SessionEnding(QSessionManager &) {
  // The desktop session ends: the program gets WM_QUIT and decides.
  if (wm.up && wm.hmq && !wm.shutdownCancelled) WinPostQueueMsg(wm.hmq, WM_QUIT, MPFROMSHORT(1), 0);
}
}  // namespace

void QtInitApp(void) {
  if (!QCoreApplication::instance()) {
    // One layer pixel is one device pixel.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
      qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    static int argc = 1;
    static char name[] = "qardraw";
    static char *argv[] = {name, nullptr};
    QApplication *app = new QApplication(argc, argv);
    QObject::connect(app, &QGuiApplication::commitDataRequest, app, SessionEnding);
  }
  if (QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
    app->setQuitOnLastWindowClosed(false);
}

bool QtInitOk(void) {
  return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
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

void QtBeep(void) { QApplication::beep(); }
