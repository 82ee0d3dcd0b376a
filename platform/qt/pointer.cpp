// Mouse pointers on screen: Qt cursors made from pointer images, put on the
// widget of the window under the mouse or, for the hourglass, the hidden
// pointer and pointers set outside mouse input, over the whole application.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <unordered_map>

#include "platform/pmres.h"
#include "platform/qt/widgets.h"

namespace {

std::unordered_map<const WmPointer *, QCursor> made;
bool overriding = false;

QCursor cursor_of(const WmPointer *p) {
  switch (p->sys) {
  case SPTR_ARROW: return QCursor(Qt::ArrowCursor);
  case SPTR_TEXT: return QCursor(Qt::IBeamCursor);
  case SPTR_WAIT: return QCursor(Qt::WaitCursor);
  default: break;
  }
  auto it = made.find(p);
  if (it != made.end()) return it->second;
  QImage img(p->cx, p->cy, QImage::Format_ARGB32);
  for (int y = 0; y < p->cy; y++)
    for (int x = 0; x < p->cx; x++) {
      BYTE px = p->pixels[(size_t)y * p->cx + x];
      // Qt has no portable screen inversion: inverting pixels are drawn black.
      QRgb c = px == PMPIX_WHITE         ? qRgba(255, 255, 255, 255)
               : px == PMPIX_TRANSPARENT ? qRgba(0, 0, 0, 0)
                                         : qRgba(0, 0, 0, 255);
      img.setPixel(x, y, c);
    }
  QCursor c(QPixmap::fromImage(img), p->hotx, p->hoty);
  made.emplace(p, c);
  return c;
}

void set_override(const QCursor &c) {
  if (overriding)
    QApplication::changeOverrideCursor(c);
  else
    QApplication::setOverrideCursor(c);
  overriding = true;
}

void clear_override(void) {
  if (overriding) QApplication::restoreOverrideCursor();
  overriding = false;
}

}  // namespace

void QtPointerApply(const WmPointer *ptr, HWND target, bool hidden) {
  if (!QtInitOk()) return;
  if (hidden) {
    set_override(QCursor(Qt::BlankCursor));
    return;
  }
  QCursor c = cursor_of(ptr);
  WmWindow *w = target ? WmGet(target) : nullptr;
  if (w && w->widget) {
    w->widget->setCursor(c);
    clear_override();
  } else if (ptr->sys == SPTR_ARROW) {
    clear_override();
  } else {
    set_override(c);
  }
}

void QtPointerForget(const WmPointer *ptr) { made.erase(ptr); }
