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

// A top-level dialog frame is a Qt dialog window, so the desktop keeps it
// above the other windows and gives it no task-bar entry of its own; its
// items are laid out for one size, so the desktop is asked not to resize it.
void QtDialogFrame(WmWindow *frame, WmWindow *) {
  QWidget *wid = frame->widget.data();
  if (!wid || !wid->isWindow()) return;
  Qt::WindowFlags fl = wid->windowFlags();
  wid->setWindowFlags((fl & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
}
