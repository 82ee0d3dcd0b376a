// The Qt side of painting: the backing images of client windows, and the
// widget of a client window, which shows its image (only the damaged part
// is painted) and turns its input into messages.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/widgets.h"

namespace {
const qint64 kMaxSurfacePixels = qint64(1) << 26;  // 64 Mpixel: beyond, no image

// Whether outer contains inner.  Damage comes once per primitive, so two
// valid rectangles (the usual case) are compared inline: for them
// QRect::contains makes the same four comparisons after normalising.
bool within(const QRect &inner, const QRect &outer) {
  if (!inner.isValid() || !outer.isValid()) return outer.contains(inner);
  return inner.left() >= outer.left() && inner.right() <= outer.right() &&
         inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}
}  // namespace

QImage QtSurfaceImage(LONG cx, LONG cy, const QImage *keep) {
  if (cx <= 0 || cy <= 0 || qint64(cx) * cy > kMaxSurfacePixels) return QImage();
  QImage img(int(cx), int(cy), QImage::Format_RGB32);
  if (img.isNull()) return img;
  img.fill(0xFFFFFFFFu);
  if (keep && !keep->isNull()) {
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, int(cy) - keep->height(), *keep);
  }
  return img;
}

void QtRepaint(WmWindow *w, const QRect *rect) {
  QWidget *wid = w->widget.data();
  if (!wid) {
    // Nothing to ask: a widget made later is painted whole when shown.
    if (w->surface) w->surface->pending = QRect();
    return;
  }
  if (!rect) {
    wid->update();
    return;
  }
  // Between two paints the damage of a client window is kept as one
  // bounding rectangle: handed to Qt piece by piece, the damage of many
  // primitives (the handles of a whole selection) grows Qt's dirty region
  // by one rectangle each, at a cost that rises with every one before.
  // Damage inside what Qt was last asked to repaint needs no new request.
  // The rectangle is kept in the surface, where the graphics layer looks
  // before it calls here; the client widget's paint empties it.
  if (WmClassOf(w).kind == WK_CLIENT && w->surface) {
    QRect &pending = w->surface->pending;
    if (within(*rect, pending)) return;
    pending = pending.united(*rect);
    wid->update(pending);
  } else {
    wid->update(*rect);
  }
}

ClientWidget::ClientWidget(QWidget *parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);  // the program gives the focus, not a click
}

void ClientWidget::paintEvent(QPaintEvent *e) {
  QPainter p(this);
  WmWindow *w = WmGet(hwnd);
  if (w && w->surface) w->surface->pending = QRect();
  const QImage *img = (w && w->surface) ? &w->surface->image : nullptr;
  for (const QRect &r : e->region()) {
    if (img && !img->isNull()) {
      QRect inImage = r & img->rect();
      if (!inImage.isEmpty()) p.drawImage(inImage.topLeft(), *img, inImage);
      if (inImage != r) {
        QRegion rest = QRegion(r) - QRegion(inImage);
        for (const QRect &o : rest) p.fillRect(o, Qt::white);
      }
    } else {
      p.fillRect(r, Qt::white);
    }
  }
}

void ClientWidget::mousePressEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, false); }
void ClientWidget::mouseReleaseEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, false); }
void ClientWidget::mouseDoubleClickEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, false); }
void ClientWidget::mouseMoveEvent(QMouseEvent *e) { QtMouseInput(this, hwnd, e, false); }
void ClientWidget::wheelEvent(QWheelEvent *e) { QtWheelInput(hwnd, e); }
void ClientWidget::keyPressEvent(QKeyEvent *e) { QtKeyInput(hwnd, e, false); }
void ClientWidget::keyReleaseEvent(QKeyEvent *e) { QtKeyInput(hwnd, e, false); }
