// The process's QApplication (made once, kept while the layer starts and
// stops again), the thread it runs on, and the desktop session's end.
#include <QApplication>
#include <QSessionManager>
#include <QThread>

#include "platform/qt/widgets.h"

namespace {
// A headless run answers on standard error in lines of its own: Qt's
// notes and warnings (an unset runtime directory, a missing font) are not
// passed on; its critical and fatal messages are.
QtMessageHandler qtDefaultHandler = nullptr;
void HeadlessMessages(QtMsgType type, const QMessageLogContext &ctx, const QString &text) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && qtDefaultHandler)
    qtDefaultHandler(type, ctx, text);
}

void SessionEnding(QSessionManager &) {
  // The desktop session ends: the program gets WM_QUIT and decides.
  if (wm.up && wm.hmq && !wm.shutdownCancelled) WinPostQueueMsg(wm.hmq, WM_QUIT, MPFROMSHORT(1), 0);
}
}  // namespace

void QtInitApp(void) {
  if (!QCoreApplication::instance()) {
    if (WmIsHeadless()) qtDefaultHandler = qInstallMessageHandler(HeadlessMessages);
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
