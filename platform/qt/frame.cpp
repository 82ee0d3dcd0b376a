// The widgets of frames.  A top-level frame is a Qt window (the desktop
// draws its title bar and border, which the layer counts as the frame's
// outer parts); a frame inside a client is a QMdiSubWindow (title bar with
// system menu, minimise and maximise, sizing border) whose border and title
// bar are made exactly the system values; a frame without a title bar is a
// QFrame with the border line.  Moves and sizes made by the user become the
// frame's new position; a close request becomes SC_CLOSE.
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <map>

#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "platform/qt/widgets.h"

namespace {
LONG Sv(SHORT i) { return WinQuerySysValue(HWND_DESKTOP, i); }

// The user's new geometry of a frame widget, as the frame's position.
void TakeGeometry(WmWindow *w, const QRect &g) {
  LONG l, t, r, b;
  WmFrameInsets(w, &l, &t, &r, &b);
  LONG x, y;
  if (w->parent == HWND_DESKTOP) {
    LONG sh = Sv(SV_CYSCREEN);
    x = g.x() - l;
    y = sh - (g.y() - t) - (g.height() + t + b);
  } else {
    WmWindow *p = WmGet(w->parent);
    LONG pl = 0, pt = 0, pr, pb;
    if (p) WmFrameInsets(p, &pl, &pt, &pr, &pb);
    x = g.x() + pl;
    y = (p ? p->cy : 0) - (g.y() + pt) - g.height();
  }
  WmMovedByUser(w, x, y, g.width() + l + r, g.height() + t + b);
}

void Geometry(HWND hwnd, QWidget *self) {
  if (qtPlacing) return;
  WmWindow *w = WmGet(hwnd);
  if (!w || w->destroying) return;
  TakeGeometry(w, self->geometry());
}

void CloseRequest(HWND hwnd, QCloseEvent *e) {
  e->ignore();  // the program decides
  if (WmGet(hwnd))
    WinPostMsg(hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

void StateChanged(HWND hwnd, QWidget *self) {
  WmWindow *w = WmGet(hwnd);
  if (!w || !w->frame) return;
  w->frame->minimized = self->isMinimized();
  w->frame->maximized = self->isMaximized();
}

class TopFrame : public QWidget, public PmWidgetTag {
 public:
  TopFrame() : QWidget(nullptr, Qt::Window) { setFocusPolicy(Qt::NoFocus); }

 protected:
  void moveEvent(QMoveEvent *) override { Geometry(hwnd, this); }
  void resizeEvent(QResizeEvent *) override { Geometry(hwnd, this); }
  void closeEvent(QCloseEvent *e) override { CloseRequest(hwnd, e); }
  void changeEvent(QEvent *e) override {
    if (e->type() == QEvent::WindowStateChange) StateChanged(hwnd, this);
    if (e->type() == QEvent::ActivationChange && !qtPlacing && WmGet(hwnd)) {
      // Deactivated in favour of another of this program's windows: that
      // one's activation moves the focus; only losing to the rest of the
      // desktop drops it here.
      QWidget *now = QApplication::activeWindow();
      if (isActiveWindow())
        WmTopLevelActivated(hwnd, true);
      else if (!now || !PmWidgetWindow(now))
        WmTopLevelActivated(hwnd, false);
    }
    QWidget::changeEvent(e);
  }
  void mousePressEvent(QMouseEvent *) override { WmActivateFrame(hwnd); }
  void keyPressEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, false); }
  void keyReleaseEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, false); }
  bool focusNextPrevChild(bool) override { return false; }
};

// The sub-window's border and title bar made the layer's sizes: the title
// bar height Qt adds to PM_TitleBarHeight is kept, the difference to the
// sizing border made up.
class FrameStyle : public QProxyStyle {
 public:
  FrameStyle(int border, int titleDelta)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())),
        border_(border),
        titleDelta_(titleDelta) {}
  int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override {
    if (m == PM_MdiSubWindowFrameWidth) return border_;
    int v = QProxyStyle::pixelMetric(m, o, w);
    if (m == PM_TitleBarHeight) v += titleDelta_;
    return v;
  }

 private:
  int border_, titleDelta_;
};

QStyle *StyleFor(int border) {
  static std::map<int, QStyle *> styles;  // one per border width, for the process
  auto it = styles.find(border);
  if (it != styles.end()) return it->second;
  QStyle *s = new FrameStyle(border, border - int(Sv(SV_CXSIZEBORDER)));
  styles[border] = s;
  return s;
}

// A frame acts on keys only through the accelerator tables and the
// system keys of the window manager: Qt's own shortcuts of a sub-window's
// system menu (Ctrl+W and Ctrl+F4 close it, Ctrl+F5 to Ctrl+F10 restore,
// move, size, minimise, maximise) would act behind the program's back.
void DropShortcuts(QWidget *w) {
  for (QAction *a : w->actions()) a->setShortcuts({});
  if (QMdiSubWindow *s = qobject_cast<QMdiSubWindow *>(w))
    if (QMenu *m = s->systemMenu())
      for (QAction *a : m->actions()) a->setShortcuts({});
}

class SubFrame : public QMdiSubWindow, public PmWidgetTag {
 public:
  explicit SubFrame(QWidget *parent) : QMdiSubWindow(parent) { setFocusPolicy(Qt::NoFocus); }
  // The title bar is drawn active only while the layer's focus is inside
  // the frame and its window is the active one.
  void setLayerActive(bool on) {
    layerActive_ = on;
    applyActive();
  }

 protected:
  // Qt activates every sub-window of a window that becomes active (there is
  // no QMdiArea to choose one): each takes the layer's state instead.
  bool event(QEvent *e) override {
    if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) &&
        !applying_) {
      applyActive();
      return true;
    }
    return QMdiSubWindow::event(e);
  }
  void moveEvent(QMoveEvent *e) override {
    QMdiSubWindow::moveEvent(e);
    Geometry(hwnd, this);
  }
  void resizeEvent(QResizeEvent *e) override {
    QMdiSubWindow::resizeEvent(e);
    Geometry(hwnd, this);
  }
  void closeEvent(QCloseEvent *e) override { CloseRequest(hwnd, e); }
  void changeEvent(QEvent *e) override {
    QMdiSubWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) StateChanged(hwnd, this);
  }
  // A press on the title bar or border (children take their own) activates
  // the frame and gives its client the focus; dragging stays Qt's.
  void mousePressEvent(QMouseEvent *e) override {
    WmActivateFrame(hwnd);
    QMdiSubWindow::mousePressEvent(e);
  }
  void keyPressEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, false); }
  void keyReleaseEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, false); }
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void applyActive() {
    bool on = layerActive_ && isActiveWindow();
    QEvent state(on ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    applying_ = true;
    QMdiSubWindow::event(&state);
    applying_ = false;
    update();
  }
  bool layerActive_ = false, applying_ = false;
};

class BoxFrame : public QFrame, public PmWidgetTag {
 public:
  explicit BoxFrame(QWidget *parent) : QFrame(parent) { setFocusPolicy(Qt::NoFocus); }

 protected:
  void mousePressEvent(QMouseEvent *) override { WmActivateFrame(hwnd); }
  void keyPressEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, false); }
  void keyReleaseEvent(QKeyEvent *e) override { QtKeyInput(hwnd, e, false); }
  bool focusNextPrevChild(bool) override { return false; }
};
}  // namespace

QWidget *QtMakeFrame(WmWindow *w, QWidget *parentWidget) {
  ULONG fcf = w->frame->fcf;
  int border = int(WmFrameBorder(fcf));
  if (w->parent == HWND_DESKTOP) {
    TopFrame *t = new TopFrame;
    t->hwnd = w->hwnd;
    Qt::WindowFlags fl = Qt::Window;
    if (!(fcf & FCF_TITLEBAR))
      fl |= Qt::FramelessWindowHint;
    else {
      fl |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (fcf & FCF_SYSMENU) fl |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (fcf & FCF_MINBUTTON) fl |= Qt::WindowMinimizeButtonHint;
      if (fcf & FCF_MAXBUTTON) fl |= Qt::WindowMaximizeButtonHint;
    }
    t->setWindowFlags(fl);
    DropShortcuts(t);
    return t;
  }
  if (!parentWidget) return nullptr;
  if (fcf & FCF_TITLEBAR) {
    SubFrame *s = new SubFrame(parentWidget);
    s->hwnd = w->hwnd;
    s->setStyle(StyleFor(border));
    Qt::WindowFlags fl = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (fcf & FCF_SYSMENU) fl |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (fcf & FCF_MINBUTTON) fl |= Qt::WindowMinimizeButtonHint;
    if (fcf & FCF_MAXBUTTON) fl |= Qt::WindowMaximizeButtonHint;
    s->setWindowFlags(fl);
    if (!(fcf & FCF_SIZEBORDER)) s->setOption(QMdiSubWindow::RubberBandResize, false);
    DropShortcuts(s);
    return s;
  }
  BoxFrame *b = new BoxFrame(parentWidget);
  b->hwnd = w->hwnd;
  if (border > 0) {
    b->setFrameStyle((fcf & (FCF_DLGBORDER | FCF_SIZEBORDER)) ? (QFrame::Panel | QFrame::Raised)
                                                              : (QFrame::Box | QFrame::Plain));
    b->setLineWidth(border);
    b->setMidLineWidth(0);
  } else {
    b->setFrameStyle(QFrame::NoFrame);
  }
  return b;
}

void QtFrameActive(WmWindow *frame, bool active) {
  if (SubFrame *s = dynamic_cast<SubFrame *>(frame->widget.data())) s->setLayerActive(active);
}

void QtApplicationClass(const char *cls) {
  if (cls && *cls) QCoreApplication::setApplicationName(QString::fromLatin1(cls));
}

void QtFrameState(WmWindow *frame, USHORT sc) {
  QWidget *wid = frame->widget.data();
  if (!wid) return;
  switch (sc) {
  case SC_MINIMIZE: wid->showMinimized(); break;
  case SC_MAXIMIZE: wid->showMaximized(); break;
  case SC_RESTORE: wid->showNormal(); break;
  default: break;  // moving and sizing by keys are the desktop's
  }
  StateChanged(frame->hwnd, wid);
}

void QtSetIcon(WmWindow *frame, const PMIMAGETPL *icon) {
  QWidget *wid = frame->widget.data();
  if (!wid || !icon || !icon->pixels || !icon->cx || !icon->cy) return;
  QImage img(icon->cx, icon->cy, QImage::Format_ARGB32);
  for (int y = 0; y < icon->cy; y++)
    for (int x = 0; x < icon->cx; x++) {
      BYTE p = icon->pixels[size_t(y) * icon->cx + size_t(x)];
      QRgb c = p == PMPIX_WHITE         ? qRgba(255, 255, 255, 255)
               : p == PMPIX_TRANSPARENT ? qRgba(0, 0, 0, 0)
                                        : qRgba(0, 0, 0, 255);
      img.setPixel(x, y, c);
    }
  QIcon qicon(QPixmap::fromImage(img));
  wid->setWindowIcon(qicon);
  // Child frames show the program's icon in their title bars.
  if (frame->parent == HWND_DESKTOP) QApplication::setWindowIcon(qicon);
}
