// The Qt side of dialogs: the dialog font's units and the dialog window.
#include <QApplication>
#include <QFontMetrics>

#include "platform/qt/widgets.h"
#include "platform/win/ctl_wm.h"

void QtDialogBaseUnits(LONG *cxChar, LONG *cyChar) {
  QFontMetrics fm(QApplication::font());
  int cx = fm.averageCharWidth(), cy = fm.height();
  *cxChar = cx > 0 ? cx : 8;  // a font without metrics: a usual size
  *cyChar = cy > 0 ? cy : 16;
}

// A top-level dialog frame is a Qt dialog window (transient for its owner's
// window once shown), so the desktop keeps it above that window and gives it
// no task-bar entry of its own.  Its items are laid out for one size: its
// size is fixed, and it has no minimise or maximise button.
void QtDialogFrame(WmWindow *frame, WmWindow *) {
  QWidget *wid = frame->widget.data();
  if (!wid || !wid->isWindow()) return;
  Qt::WindowFlags fl = wid->windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowMinMaxButtonsHint);
  wid->setWindowFlags(fl | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  wid->setProperty(kFixedSize, true);
  wid->setFixedSize(wid->size());
}
