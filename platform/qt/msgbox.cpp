// Message boxes are QMessageBoxes, and the alarm is Qt's beep.  While a
// box is open the layer's own queue keeps running (posted messages, timers
// and paints are dispatched), the other windows being blocked by Qt's
// modality; a WM_QUIT that arrives meanwhile is posted again once the box
// is closed.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "platform/internal/cp850.h"
#include "platform/qt/widgets.h"

namespace {
const struct {
  USHORT mb;
  QMessageBox::Icon icon;
} kIcons[] = {{MB_ICONQUESTION, QMessageBox::Question},
              {MB_ICONEXCLAMATION, QMessageBox::Warning},
              {MB_ICONASTERISK, QMessageBox::Information},
              {MB_ICONHAND, QMessageBox::Critical}};

const struct {
  QMessageBox::StandardButton qt;
  USHORT id;
} kIds[] = {{QMessageBox::Ok, MBID_OK},
            {QMessageBox::Cancel, MBID_CANCEL},
            {QMessageBox::Yes, MBID_YES},
            {QMessageBox::No, MBID_NO},
            {QMessageBox::Retry, MBID_RETRY}};

QMessageBox::StandardButtons ButtonsOf(USHORT style) {
  switch (style & 0x000F) {
  case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
  case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
  case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
  default: return QMessageBox::Ok;
  }
}

// The window a box belongs to: the owner's top-level window, or for a box
// without an owner the program's frontmost visible window.
QWidget *BoxWindow(HWND owner) {
  WmWindow *top = WmGet(WmTopLevelOf(owner));
  if (!top)
    for (WmWindow *t = WmGet(wm.desktopFirst); t && !top; t = WmGet(t->next))
      if (t->frame && (t->style & WS_VISIBLE) && t->widget) top = t;
  QWidget *w = top ? top->widget.data() : nullptr;
  return w && w->isWindow() && w->isVisible() ? w : nullptr;
}
}  // namespace

USHORT QtMessageBox(HWND owner, const char *text, const char *caption, USHORT style) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  for (const auto &i : kIcons)
    if (style & i.mb) {
      icon = i.icon;
      break;
    }
  // No Qt parent: a disabled owner would grey the box.  The box is
  // transient for its window instead, so window managers keep it above it,
  // and it is centred over that window.
  QMessageBox box(icon, PmFromCp850(caption), PmFromCp850(text), ButtonsOf(style), nullptr);
  bool owned = WmGet(owner) != nullptr;
  box.setWindowModality((style & MB_SYSTEMMODAL) || !owned ? Qt::ApplicationModal
                                                           : Qt::WindowModal);
  if (QWidget *over = BoxWindow(owner)) {
    over->winId();
    box.winId();
    if (QWindow *h = box.windowHandle()) h->setTransientParent(over->windowHandle());
    box.adjustSize();
    box.move(over->geometry().center() - box.rect().center());
  }
  bool done = false;
  QObject::connect(&box, &QMessageBox::finished, &box, [&done]() {
    done = true;
    WinPostMsg(0, WM_NULL, 0, 0);  // wakes the loop below
  });
  box.show();
  bool quit = false;
  QMSG q, quitMsg{};
  while (!done && wm.up) {
    if (WinGetMsg(wm.hab, &q, 0, 0, 0))
      WinDispatchMsg(wm.hab, &q);
    else if (q.msg == WM_QUIT) {
      quit = true;
      quitMsg = q;
    } else
      break;  // the layer is gone
  }
  if (!done) box.hide();
  USHORT result = MBID_CANCEL;
  QAbstractButton *clicked = box.clickedButton();
  for (const auto &b : kIds)
    if (clicked && clicked == box.button(b.qt)) result = b.id;
  if (!clicked && (style & 0x000F) == MB_OK) result = MBID_OK;
  if (quit) WinPostMsg(WmGet(quitMsg.hwnd) ? quitMsg.hwnd : 0, WM_QUIT, quitMsg.mp1, quitMsg.mp2);
  return result;
}

void QtBeep(void) { QApplication::beep(); }
