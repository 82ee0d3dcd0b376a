// Windows to widgets: creating and dropping the widget of a window,
// geometry (bottom-up positions to Qt's top-down ones), visibility,
// enabling, texts, Qt focus, mouse grab and stacking.
#include <QApplication>
#include <QLabel>
#include <QWindow>

#include "platform/internal/cp850.h"
#include "platform/internal/wm_auto.h"
#include "platform/qt/widgets.h"
#include "platform/win/ctl_wm.h"

int qtPlacing = 0;
const char *const kFixedSize = "qarFixedSize";

namespace {
// The Qt rectangle of a window inside its parent's widget.
QRect QtRect(const WmWindow *w) {
  if (w->parent == HWND_DESKTOP) {
    LONG l, t, r, b;
    WmFrameInsets(w, &l, &t, &r, &b);
    LONG sh = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    LONG qw = w->cx - l - r, qh = w->cy - t - b;
    return QRect(int(w->x + l), int(sh - (w->y + w->cy) + t), int(qw > 1 ? qw : 1),
                 int(qh > 1 ? qh : 1));
  }
  const WmWindow *p = WmGet(w->parent);
  LONG pl = 0, pt = 0, pr, pb;
  if (p) WmFrameInsets(p, &pl, &pt, &pr, &pb);
  LONG ph = p ? p->cy : 0;
  return QRect(int(w->x - pl), int(ph - (w->y + w->cy) - pt), int(w->cx), int(w->cy));
}
}  // namespace

QWidget *QtParentWidget(const WmWindow *w) {
  const WmWindow *p = WmGet(w->parent);
  return p ? p->widget.data() : nullptr;
}

void QtRealize(WmWindow *w) {
  QWidget *pw = QtParentWidget(w);
  bool topLevel = w->parent == HWND_DESKTOP;
  bool reachable = topLevel || pw;  // object windows and their children have none
  QWidget *made = nullptr;
  switch (WmClassOf(w).kind) {
  case WK_CLIENT:
    if (reachable) {
      ClientWidget *c = new ClientWidget(pw);
      c->hwnd = w->hwnd;
      if (topLevel) c->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
      made = c;
    }
    break;
  case WK_FRAME:
    if (reachable) made = QtMakeFrame(w, pw);
    break;
  case WK_SCROLLBAR:
    if (pw) {
      ScrollBarWidget *s =
          new ScrollBarWidget((w->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, pw);
      s->hwnd = w->hwnd;
      made = s;
    }
    break;
  case WK_MENU: made = QtMakeMenu(w, pw); break;
  case WK_STATIC:  // the controls (ctl_*.cpp)
    made = QtMakeControl(w, pw);
    break;
  case WK_TITLEBAR:
  case WK_MINMAX: break;
  }
  w->widget = made;
  if (!made) return;
  if (!qobject_cast<QMenu *>(made)) made->hide();
  made->setEnabled(!(w->style & WS_DISABLED));
  if (!QtCtlText(w, true)) QtText(w);
}

void QtUnrealize(WmWindow *w) {
  QtMenuForget(w);
  QWidget *wid = w->widget.data();
  w->widget = nullptr;
  if (!wid) return;
  if (PmWidgetTag *t = dynamic_cast<PmWidgetTag *>(wid)) t->hwnd = 0;
  if (QWidget::mouseGrabber() == wid) wid->releaseMouse();
  qtPlacing++;
  wid->hide();
  qtPlacing--;
  wid->deleteLater();
}

void QtPlace(WmWindow *w) {
  QWidget *wid = w->widget.data();
  if (!wid || qobject_cast<QMenu *>(wid)) return;
  QRect r = QtRect(w);
  if (wid->geometry() == r) return;
  qtPlacing++;
  // A dialog's items are laid out for one size: its minimum and maximum are
  // that size, so window managers offer neither resizing nor maximising.
  if (wid->property(kFixedSize).toBool()) wid->setFixedSize(r.size());
  wid->setGeometry(r);
  qtPlacing--;
}

void QtPlaceChildren(WmWindow *w) {
  for (WmWindow *c = WmGet(w->firstChild); c; c = WmGet(c->next)) QtPlace(c);
}

// A top-level window with an owner is transient for the owner's top-level
// window, so window managers keep it above that window.  It is no Qt child
// of it: disabling the owner (a modal dialog's loop does) would grey it.
static void TransientFor(WmWindow *w) {
  QWidget *wid = w->widget.data();
  if (!wid || !wid->isWindow() || qobject_cast<QMenu *>(wid)) return;
  WmWindow *top = WmGet(WmTopLevelOf(w->owner));
  QWidget *ownerWid = top && top != w ? top->widget.data() : nullptr;
  QWindow *parent = nullptr;
  if (ownerWid && ownerWid->isWindow()) {
    ownerWid->winId();
    parent = ownerWid->windowHandle();
  }
  if (!parent && !wid->windowHandle()) return;  // nothing to set, nothing to clear
  wid->winId();
  if (QWindow *h = wid->windowHandle(); h && h->transientParent() != parent)
    h->setTransientParent(parent);
}

void QtOwnerChanged(WmWindow *w) {
  if (w->parent == HWND_DESKTOP) TransientFor(w);
}

void QtShow(WmWindow *w, bool show) {
  QWidget *wid = w->widget.data();
  if (!wid || qobject_cast<QMenu *>(wid)) return;
  if (show && w->parent == HWND_DESKTOP) TransientFor(w);
  if (w->id == FID_MENU && w->menu) {
    // Only the frame's current menu bar is shown.
    WmWindow *f = WmGet(w->parent);
    if (f && f->frame && f->frame->menu && f->frame->menu != w->hwnd) show = false;
  }
  qtPlacing++;
  wid->setVisible(show);
  qtPlacing--;
}

void QtEnable(WmWindow *w, bool enable) {
  if (QWidget *wid = w->widget.data()) wid->setEnabled(enable);
}

void QtText(WmWindow *w) {
  QWidget *wid = w->widget.data();
  if (!wid) return;
  if (!w->frame && QtCtlText(w, false)) return;
  QString t = PmFromCp850(w->text.c_str(), int(w->text.size()));
  if (w->frame)
    wid->setWindowTitle(t);
  else if (QLabel *l = qobject_cast<QLabel *>(wid))
    l->setText(t);
}

void QtFocus(WmWindow *w) {
  QWidget *wid = w ? w->widget.data() : nullptr;
  if (!wid || qobject_cast<QMenu *>(wid)) return;
  // A focus move made while a key is handled (Tab, the arrows, a mnemonic)
  // is the keyboard's: Qt then draws the focus mark, as for its own widgets.
  const QMSG *current = WinQueryCurrentMsg(wm.hab);
  if (current && current->msg == WM_CHAR) {
    if (QWidget *top = wid->window()) top->setAttribute(Qt::WA_KeyboardFocusChange);
    wid->setFocus(Qt::TabFocusReason);
  } else {
    wid->setFocus(Qt::OtherFocusReason);
  }
  QWidget *top = wid->window();
  if (top && top->isVisible() && !top->isActiveWindow()) top->activateWindow();
}

void QtCapture(WmWindow *w) {
  QWidget *grabber = QWidget::mouseGrabber();
  QWidget *wid = w ? w->widget.data() : nullptr;
  if (grabber && grabber != wid && dynamic_cast<PmWidgetTag *>(grabber)) grabber->releaseMouse();
  if (wid && wid->isVisible()) wid->grabMouse();
}

// Raising from the back to the front leaves the first child on top.  Of
// top-level windows only the frontmost is raised: the desktop keeps the
// order of the others.
void QtRestack(WmWindow *parent) {
  if (!parent) {
    WmWindow *front = WmGet(wm.desktopFirst);
    if (front && front->widget && front->widget->isVisible()) front->widget->raise();
    return;
  }
  for (WmWindow *c = WmGet(parent->lastChild); c; c = WmGet(c->prev))
    if (c->widget && !qobject_cast<QMenu *>(c->widget.data())) c->widget->raise();
}

QWidget *PmWindowWidget(HWND hwnd) {
  WmWindow *w = WmGet(hwnd);
  return w ? w->widget.data() : nullptr;
}

PmSurface *PmWindowSurface(HWND hwnd) {
  WmWindow *w = WmGet(hwnd);
  return w ? w->surface : nullptr;
}

HWND PmWidgetWindow(const QWidget *widget) {
  const PmWidgetTag *t = dynamic_cast<const PmWidgetTag *>(widget);
  return (t && WmGet(t->hwnd)) ? t->hwnd : 0;
}
