// The Qt widgets that realise windows, and the helpers they share.  Each
// widget knows its window by handle, so a widget that outlives its window
// finds it missing and drops its input.
#ifndef PM_QT_WIDGETS_H
#define PM_QT_WIDGETS_H

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>

#include "platform/win/wm.h"

class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

struct PmWidgetTag {
  HWND hwnd = 0;
};

// Set while the layer itself moves widgets, so the resulting Qt events are
// not taken for a user's move.
extern int qtPlacing;
// The widget property of a top-level window of fixed size (dialogs).
extern const char *const kFixedSize;

// ---- input.cpp -----------------------------------------------------------
// A mouse event on the widget of window hwnd; keep: the message carries the
// original event for the window's class procedure (controls).
void QtMouseInput(QWidget *widget, HWND hwnd, QMouseEvent *e, bool keep);
void QtKeyInput(HWND hwnd, QKeyEvent *e, bool keep);
void QtWheelInput(HWND hwnd, QWheelEvent *e);
// Qt's widget coordinates to the window's bottom-up ones.
POINTL QtToWindow(const WmWindow *w, const QPointF &local);

// ---- paint.cpp ----------------------------------------------------------------
class ClientWidget : public QWidget, public PmWidgetTag {
 public:
  explicit ClientWidget(QWidget *parent);

 protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void keyReleaseEvent(QKeyEvent *e) override;
  bool focusNextPrevChild(bool) override { return false; }
};

// ---- frame.cpp ----------------------------------------------------------------
QWidget *QtMakeFrame(WmWindow *w, QWidget *parentWidget);

// ---- scrollbar.cpp ------------------------------------------------------------
class ScrollBarWidget : public QScrollBar, public PmWidgetTag {
 public:
  ScrollBarWidget(Qt::Orientation o, QWidget *parent);
  void deliver(const QEvent *original);  // the default handling of the event

 protected:
  void mousePressEvent(QMouseEvent *e) override;
  void mouseReleaseEvent(QMouseEvent *e) override;
  void mouseDoubleClickEvent(QMouseEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void wheelEvent(QWheelEvent *e) override;
};

// ---- menu.cpp -----------------------------------------------------------------
QWidget *QtMakeMenu(WmWindow *w, QWidget *parentWidget);
void QtMenuForget(WmWindow *w);  // drops the Qt record of a menu window

// ---- ctl_make.cpp ---------------------------------------------------------------
QWidget *QtMakeControl(WmWindow *w, QWidget *parent);  // buttons, entry fields, lists, statics

// ---- window.cpp ---------------------------------------------------------------
QWidget *QtParentWidget(const WmWindow *w);

#endif
