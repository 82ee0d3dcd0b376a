// The verbs that type, click and scroll: key, type, mouse, scroll.
#include <QEvent>
#include <QScrollBar>
#include <QWidget>
#include "platform/pmwin.h"

#include "platform/auto/scn_keys.h"
#include "platform/auto/scn_run.h"
#include "platform/internal/cp850.h"
#include "platform/internal/wm_auto.h"

namespace {

// Qt's key code for a character typed as text.
int KeyForChar(QChar ch) {
  ushort u = ch.unicode();
  // Qt numbers letter keys by their capitals, so 'c' gives Key_C; a capital reaches the same code
  // through the ASCII case below.
  if (u >= 'a' && u <= 'z') return Qt::Key_A + (u - 'a');
  if (u == '\n' || u == '\r') return Qt::Key_Return;
  if (u == '\t') return Qt::Key_Tab;
  if (u >= 0x20 && u < 0x7F) return u;
  // Qt's codes for Latin-1 letters are those of the capitals: 0xE9, a small e acute, becomes 0xC9.
  // A letter whose capital lies outside the range, such as 0xFF with its capital at 0x178, gets
  // Key_unknown.
  QChar up = ch.toUpper();
  if (up.unicode() >= 0xA0 && up.unicode() <= 0xFF) return up.unicode();
  return Qt::Key_unknown;
}

// Button 2 is the right one and 3 the middle one; 1 and any other number give the left.
Qt::MouseButton QtButton(uint16_t button) {
  switch (button) {
  case 2: return Qt::RightButton;
  case 3: return Qt::MiddleButton;
  default: return Qt::LeftButton;
  }
}

}  // namespace

ScnOutcome ScnDoKey(ScnRunner *r, const ScnStep *st) {
  // Looked up once, so all keys of the step go to the same widget even if one of them moves the
  // focus.
  QWidget *target = ScnKeyTarget();
  if (!target) return ScnFail(r, st, "a window with the keyboard focus", "none");
  for (uint32_t i = 0; i < st->keyCount; i++) {
    const ScnKey &k = r->script.keys[st->keyFirst + i];
    ScnKeyInfo info;
    if (!ScnKeyDescribe(k.name, &info)) continue;  // the parser only stores known keys
    // Lets go only if something is held that this key does not want. Going from Shift (1) to
    // Shift+Ctrl (3), 1 & ~3 is 0 and Shift stays down; going back, 3 & ~1 is 2 and the modifiers
    // are released first.
    if (r->heldMods & ~k.mods) ScnReleaseMods(r);
    ScnHoldMods(r, target, k.mods);
    Qt::KeyboardModifiers mods = ScnQtMods(k.mods);
    // Keypad keys share their Qt codes with the main keyboard, and this flag is what tells them
    // apart.
    if (info.keypad) mods |= Qt::KeypadModifier;
    ScnSendKey(target, info.qtKey, char16_t(ScnKeyText(info, k.mods)), mods);
  }
  // The last key's modifiers are not released here, which is why other input verbs begin by
  // releasing or comparing the held ones.
  return SCN_YIELD;
}

ScnOutcome ScnDoType(ScnRunner *r, const ScnStep *st) {
  QWidget *target = ScnKeyTarget();
  if (!target) return ScnFail(r, st, "a window with the keyboard focus", "none");
  ScnReleaseMods(r);
  QString text = PmFromCp850(r->script.pool.data() + st->text.off, int(st->text.len));
  for (QChar ch : text) {
    // The Return key produces a carriage return as its text, so a line feed in the scenario is
    // sent as one.
    char16_t t = (ch == QChar('\n')) ? u'\r' : char16_t(ch.unicode());
    ScnSendKey(target, KeyForChar(ch), t, Qt::NoModifier);
  }
  return SCN_YIELD;
}

ScnOutcome ScnDoMouse(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND client = 0;
  HWND frame = ScnFindFrame(title, &client);
  if (!frame) return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  if (!client) return ScnFail(r, st, "a frame with a client window", "none");
  QWidget *w = PmWindowWidget(client);
  if (!w) return ScnFail(r, st, "a client window realised by a widget", "none");
  int h = st->n[0], v = st->n[1];
  bool press = st->action == SCN_MOUSE_DOWN || st->action == SCN_MOUSE_CLICK ||
               st->action == SCN_MOUSE_DOUBLE;
  // Only presses have to land inside. Moves and releases may lie outside, as when a drag leaves
  // the window and ends there.
  if (press && (h < 0 || v < 0 || h >= w->width() || v >= w->height()))
    return ScnFail(r, st,
                   "a point inside the client (" + std::to_string(w->width()) + " x " +
                       std::to_string(w->height()) + ")",
                   std::to_string(h) + " " + std::to_string(v));
  // A disabled window gets no input from a user either.
  if (!ScnEnabledChain(client)) return SCN_YIELD;
  if (r->heldMods & ~st->mods) ScnReleaseMods(r);
  QWidget *keys = ScnKeyTarget();
  // Modifiers go where keys would go, and to the client's widget only when nothing has the focus.
  ScnHoldMods(r, keys ? keys : w, st->mods);
  Qt::KeyboardModifiers mods = ScnQtMods(st->mods);
  Qt::MouseButton b = QtButton(st->button);
  switch (st->action) {
  case SCN_MOUSE_DOWN:
    // r->buttons carries the held buttons from one mouse step to the next. Qt counts a button as
    // held in its press event but no longer in its release event, so the set is changed before
    // either is sent.
    r->buttons |= b;
    ScnSendMouse(w, QEvent::MouseButtonPress, h, v, b, r->buttons, mods);
    break;
  case SCN_MOUSE_MOVE:
    ScnSendMouse(w, QEvent::MouseMove, h, v, Qt::NoButton, r->buttons, mods);
    break;
  case SCN_MOUSE_UP:
    r->buttons &= ~Qt::MouseButtons(b);
    ScnSendMouse(w, QEvent::MouseButtonRelease, h, v, b, r->buttons, mods);
    break;
  // A click or double click adds its button only to the events and not to r->buttons, so buttons
  // held by an earlier step stay as they were.
  case SCN_MOUSE_CLICK:
    ScnSendMouse(w, QEvent::MouseButtonPress, h, v, b, r->buttons | b, mods);
    ScnSendMouse(w, QEvent::MouseButtonRelease, h, v, b, r->buttons, mods);
    break;
  case SCN_MOUSE_DOUBLE:
    ScnSendMouse(w, QEvent::MouseButtonPress, h, v, b, r->buttons | b, mods);
    ScnSendMouse(w, QEvent::MouseButtonRelease, h, v, b, r->buttons, mods);
    ScnSendMouse(w, QEvent::MouseButtonDblClick, h, v, b, r->buttons | b, mods);
    ScnSendMouse(w, QEvent::MouseButtonRelease, h, v, b, r->buttons, mods);
    break;
  }
  return SCN_YIELD;
}

// As a user works a frame's scroll bar: an arrow or the trough triggers
// the bar's own action; the thumb is pressed, dragged to the position (the
// bar keeps it within its range) and let go.
ScnOutcome ScnDoScroll(ScnRunner *r, const ScnStep *st) {
  std::string title = ScnStr(r->script, st->text);
  HWND frame = ScnFindFrame(title, nullptr);
  if (!frame) return ScnFail(r, st, "a window titled " + ScnShow(title), ScnFrameList());
  const bool vertical = st->n[0] != 0;
  // The scroll bars are children of the frame under fixed ids, so no client window is needed.
  HWND bar = WinWindowFromID(frame, vertical ? FID_VERTSCROLL : FID_HORZSCROLL);
  QScrollBar *s = bar ? qobject_cast<QScrollBar *>(PmWindowWidget(bar)) : nullptr;
  if (!s)
    return ScnFail(
        r, st,
        std::string("a frame with a ") + (vertical ? "vertical" : "horizontal") + " scroll bar",
        "none");
  if (!ScnEnabledChain(bar)) return SCN_YIELD;  // dropped, as a user's click would be
  ScnReleaseMods(r);
  switch (st->action) {
  case SCN_SCROLL_LINE_UP: s->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
  case SCN_SCROLL_LINE_DOWN: s->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
  case SCN_SCROLL_PAGE_UP: s->triggerAction(QAbstractSlider::SliderPageStepSub); break;
  case SCN_SCROLL_PAGE_DOWN: s->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
  default:
    // The order makes it a drag: while the slider is down, a new position emits sliderMoved, and
    // letting go emits sliderReleased and applies the position if tracking had held it back.
    s->setSliderDown(true);
    s->setSliderPosition(st->n[1]);
    s->setSliderDown(false);
    break;
  }
  return SCN_YIELD;
}
