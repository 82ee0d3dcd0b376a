// The process's QApplication (made once, kept while the layer starts and
// stops again), the thread it runs on, and the desktop session's end.
#include <QApplication>
#include <QSessionManager>
#include <QThread>

#include "platform/qt/widgets.h"

namespace {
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

bool QtOnGuiThread(void) {
  QCoreApplication *app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}
