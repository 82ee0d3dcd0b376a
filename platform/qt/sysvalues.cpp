// The system values, measured from the running Qt style: the sizes frames
// really use (a probe sub-window gives the title bar and border, a probe
// menu bar its height), so a frame rectangle derived from a client
// rectangle with them is exact.
#include <QApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include "platform/qt/widgets.h"

void QtSysValues(LONG *v, int count) {
  if (count <= SV_CURSORRATE) return;
  QStyle *style = QApplication::style();
  QScreen *screen = QGuiApplication::primaryScreen();
  QRect sg = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  v[SV_CXSCREEN] = sg.width();
  v[SV_CYSCREEN] = sg.height();
  v[SV_CXBORDER] = v[SV_CYBORDER] = 1;
  LONG size = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  if (size < 2) size = 4;
  v[SV_CXSIZEBORDER] = v[SV_CYSIZEBORDER] = size;
  v[SV_CXDLGFRAME] = v[SV_CYDLGFRAME] = 2;
  {
    QWidget host;
    QMdiSubWindow probe(&host);
    probe.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    probe.resize(200, 100);
    probe.ensurePolished();
    LONG top = probe.contentsMargins().top();
    LONG title = top > size ? top - size : style->pixelMetric(QStyle::PM_TitleBarHeight);
    v[SV_CYTITLEBAR] = title;
  }
  {
    QWidget host;
    QMenuBar bar(&host);
    bar.setNativeMenuBar(false);
    bar.addAction(QStringLiteral("File"));
    v[SV_CYMENU] = bar.sizeHint().height();
  }
  LONG sb = style->pixelMetric(QStyle::PM_ScrollBarExtent);
  v[SV_CXVSCROLL] = v[SV_CYHSCROLL] = sb > 0 ? sb : 16;
  v[SV_CXICON] = v[SV_CYICON] = 32;
  v[SV_CXPOINTER] = v[SV_CYPOINTER] = 32;
  v[SV_DBLCLKTIME] = QApplication::doubleClickInterval();
  int flash = QApplication::cursorFlashTime();
  v[SV_CURSORRATE] = flash > 0 ? flash / 2 : 500;
}
