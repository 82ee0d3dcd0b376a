// Controls under a recording owner, and Qt input sent to their widgets as
// a user's would arrive.
#ifndef TESTS_CTL_FIXTURE_H
#define TESTS_CTL_FIXTURE_H

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "platform/internal/wm_auto.h"
#include "platform/pmdlg.h"
#include "wm_fixture.h"

inline void SendMouse(QWidget *w, QEvent::Type t, QPoint p, Qt::MouseButtons bs) {
  QMouseEvent e(t, QPointF(p), QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, bs,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// Press and release in the middle of the widget.
inline void ClickWidget(QWidget *w, QPoint p = QPoint(-1, -1)) {
  if (p.x() < 0) p = QPoint(w->width() / 2, w->height() / 2);
  SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
  SendMouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

inline void SendKey(QWidget *w, int key, const QString &text = QString(),
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &up);
}

class CtlTest : public WmTest {
 protected:
  HWND owner = 0;
  void SetUp() override {
    WmTest::SetUp();
    owner = Window(HWND_DESKTOP, 10, 10, 300, 200, 77);
    ASSERT_NE(owner, 0u);
  }
  // A control of owner, behind the ones made before (so the window order
  // is the order of making, as in a dialog).
  HWND Control(const char *cls, ULONG style, USHORT id, const char *text = "", LONG x = 10,
               LONG y = 10, LONG cx = 120, LONG cy = 24) {
    return WinCreateWindow(owner, cls, text, WS_VISIBLE | style, SHORT(x), SHORT(y), SHORT(cx),
                           SHORT(cy), owner, HWND_BOTTOM, id, nullptr, nullptr);
  }
  // Sends the Qt event, then lets the queue dispatch what it made.
  void Click(HWND hwnd) {
    ClickWidget(PmWindowWidget(hwnd));
    Settle();
  }
};

#endif
