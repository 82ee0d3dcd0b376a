// Input as a user makes it: Qt mouse and key events sent to the widgets
// that realise the windows, so they take the window manager's input path.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include "platform/pmwin.h"

#include "platform/auto/scn_run.h"
#include "platform/internal/wm_auto.h"

namespace {

// Where the held modifier keys were pressed, to release them there.
QPointer<QWidget> g_heldTarget;

// Modifier keys in the order a user presses them.
const struct {
  uint16_t bit;
  Qt::Key key;
  Qt::KeyboardModifier mod;
} kModKeys[] = {{SCN_MOD_SHIFT, Qt::Key_Shift, Qt::ShiftModifier},
                {SCN_MOD_CTRL, Qt::Key_Control, Qt::ControlModifier},
                {SCN_MOD_ALT, Qt::Key_Alt, Qt::AltModifier}};

ulong EventTime(void) { return ulong(ScnNow()); }

// The event can live on the stack because sendEvent runs the receiver's handlers before it returns
// and takes no ownership. Whatever they do has happened by the time the next event is sent.
void SendKeyEvent(QWidget *target, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                  const QString &text) {
  QKeyEvent ev(type, key, mods, text);
  ev.setTimestamp(EventTime());
  QApplication::sendEvent(target, &ev);
}

}  // namespace

Qt::KeyboardModifiers ScnQtMods(uint16_t mods) {
  Qt::KeyboardModifiers m = Qt::NoModifier;
  for (const auto &k : kModKeys)
    if (mods & k.bit) m |= k.mod;
  return m;
}

// The window manager's focus window comes first; Qt's own focus widget is asked when there is no
// such window or it has no widget. The result can still be null.
QWidget *ScnKeyTarget(void) {
  HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
  QWidget *w = focus ? PmWindowWidget(focus) : nullptr;
  if (!w) w = QApplication::focusWidget();
  return w;
}

void ScnHoldMods(ScnRunner *r, QWidget *target, uint16_t mods) {
  if (!target) return;
  // Modifiers held on another widget are released there first, so the new target gets its own key
  // presses. ScnReleaseMods clears heldMods, which is why the next line reads it only afterwards.
  if (r->heldMods && g_heldTarget != target) ScnReleaseMods(r);
  Qt::KeyboardModifiers now = ScnQtMods(r->heldMods);
  for (const auto &k : kModKeys) {
    // Keys already down are skipped, so a repeated call sends no second press; held bits missing
    // from mods stay held.
    if (!(mods & k.bit) || (r->heldMods & k.bit)) continue;
    now |= k.mod;
    SendKeyEvent(target, QEvent::KeyPress, k.key, now, QString());
    r->heldMods |= k.bit;
  }
  g_heldTarget = target;
}

// Returns whether modifiers were held, even if their widget has since been destroyed: the QPointer
// is then null, no event goes out, and the state is still cleared.
bool ScnReleaseMods(ScnRunner *r) {
  if (!r->heldMods) return false;
  QWidget *target = g_heldTarget.data();
  Qt::KeyboardModifiers now = ScnQtMods(r->heldMods);
  // Walks the table backwards: with Shift and Ctrl held, Ctrl goes up first while its event still
  // reports Shift, then Shift goes up with no modifiers.
  for (int i = int(sizeof kModKeys / sizeof kModKeys[0]) - 1; i >= 0; i--) {
    if (!(r->heldMods & kModKeys[i].bit)) continue;
    now &= ~Qt::KeyboardModifiers(kModKeys[i].mod);
    if (target) SendKeyEvent(target, QEvent::KeyRelease, kModKeys[i].key, now, QString());
  }
  r->heldMods = 0;
  g_heldTarget = nullptr;
  return true;
}

void ScnSendMouse(QWidget *widget, int type, int x, int y, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  QPointF local(x, y);
  QPointF scene = widget->window() ? QPointF(widget->mapTo(widget->window(), QPoint(x, y))) : local;
  QPointF global = QPointF(widget->mapToGlobal(QPoint(x, y)));
  QMouseEvent ev(QEvent::Type(type), local, scene, global, button, buttons, mods);
  ev.setTimestamp(EventTime());
  QApplication::sendEvent(widget, &ev);
}

void ScnClickWidget(QWidget *widget) {
  int x = widget->width() / 2, y = widget->height() / 2;
  ScnSendMouse(widget, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton,
               Qt::NoModifier);
  // Qt's buttons argument is the state after the event, so the release names the left button but
  // reports none down.
  ScnSendMouse(widget, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton,
               Qt::NoModifier);
}

void ScnSendKey(QWidget *target, int qtKey, char16_t text, Qt::KeyboardModifiers mods) {
  QString t = text ? QString(QChar(text)) : QString();
  SendKeyEvent(target, QEvent::KeyPress, qtKey, mods, t);
  SendKeyEvent(target, QEvent::KeyRelease, qtKey, mods, t);
}
