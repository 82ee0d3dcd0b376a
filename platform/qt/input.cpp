// Qt input to the layer's messages: mouse events (window coordinates
// bottom-up, to the capture window while there is one), keys (WM_CHAR to
// the focus window with KC_ flags, code page 850 character and virtual
// key) and the wheel (scroll notifications of the frame's scroll bar).
// Everything is posted; the key state follows what the events say.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "platform/internal/cp850.h"
#include "platform/qt/widgets.h"

namespace {
const struct {
  int qt;
  USHORT vk;
} kVirtualKeys[] = {
    {Qt::Key_Backspace, VK_BACKSPACE},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_BACKTAB},
    {Qt::Key_Return, VK_NEWLINE},
    {Qt::Key_Enter, VK_ENTER},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CTRL},
    {Qt::Key_Alt, VK_ALT},
    {Qt::Key_AltGr, VK_ALTGRAF},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPSLOCK},
    {Qt::Key_Escape, VK_ESC},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PAGEUP},
    {Qt::Key_PageDown, VK_PAGEDOWN},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_PRINTSCRN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_ScrollLock, VK_SCRLLOCK},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_SysReq, VK_SYSRQ},
    {Qt::Key_Cancel, VK_BREAK},
};

// The character a key has without Qt's text (events made by programs).
// Back-tab has none: it is a virtual key only, so programs tell it from Tab.
const struct {
  USHORT vk;
  BYTE ch;
} kVkChars[] = {{VK_BACKSPACE, 8}, {VK_TAB, 9},  {VK_NEWLINE, 13},
                {VK_ENTER, 13},    {VK_ESC, 27}, {VK_SPACE, 32}};

// Keypad keys as cursor keys (Num Lock off) and the digits they carry.
const struct {
  int qt;
  BYTE ch;
} kKeypad[] = {{Qt::Key_Up, '8'},     {Qt::Key_Down, '2'},   {Qt::Key_Left, '4'},
               {Qt::Key_Right, '6'},  {Qt::Key_PageUp, '9'}, {Qt::Key_PageDown, '3'},
               {Qt::Key_Home, '7'},   {Qt::Key_End, '1'},    {Qt::Key_Insert, '0'},
               {Qt::Key_Delete, '.'}, {Qt::Key_Clear, '5'}};

USHORT VirtualKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return USHORT(VK_F1 + (key - Qt::Key_F1));
  for (const auto &k : kVirtualKeys)
    if (k.qt == key) return k.vk;
  return 0;
}

USHORT KcMods(Qt::KeyboardModifiers m) {
  USHORT f = 0;
  if (m & Qt::ShiftModifier) f |= KC_SHIFT;
  if (m & Qt::ControlModifier) f |= KC_CTRL;
  if (m & Qt::AltModifier) f |= KC_ALT;
  return f;
}

void TrackModifiers(Qt::KeyboardModifiers m) {
  WmModifiers(m & Qt::ShiftModifier, m & Qt::ControlModifier, m & Qt::AltModifier);
}

POINTL ScreenPoint(const WmWindow *w, POINTL local) {
  LONG ox, oy;
  WmScreenOrigin(w, &ox, &oy);
  return POINTL{ox + local.x, oy + local.y};
}

bool NeedsKeep(const WmWindow *w) { return WmClassOf(w).kind != WK_CLIENT; }
}  // namespace

POINTL QtToWindow(const WmWindow *w, const QPointF &local) {
  LONG l = 0, t = 0, r, b;
  WmFrameInsets(w, &l, &t, &r, &b);
  LONG x = LONG(std::floor(local.x())) + l, y = LONG(std::floor(local.y())) + t;
  return POINTL{x, w->cy - 1 - y};
}

void QtMouseInput(QWidget *widget, HWND hwnd, QMouseEvent *e, bool keep) {
  WmWindow *w = WmGet(hwnd);
  if (!w || w->destroying) return;
  TrackModifiers(e->modifiers());
  Qt::MouseButtons b = e->buttons();
  WmKeyEvent(VK_BUTTON1, b & Qt::LeftButton, false);
  WmKeyEvent(VK_BUTTON2, b & Qt::RightButton, false);
  WmKeyEvent(VK_BUTTON3, b & Qt::MiddleButton, false);
  WmWindow *target = w;
  QPointF local = e->position();
  WmWindow *cap = WmGet(wm.capture);
  if (cap && cap != w && cap->widget) {
    // Captured: the capture window gets it, in its own coordinates.
    QPoint global = widget->mapToGlobal(local.toPoint());
    local = QPointF(cap->widget->mapFromGlobal(global));
    target = cap;
    keep = NeedsKeep(cap);
  } else if (!cap && !WmEnabledChain(w)) {
    return;  // disabled windows get no input
  }
  int base;
  switch (e->button() == Qt::NoButton ? Qt::LeftButton : e->button()) {
  case Qt::RightButton: base = WM_BUTTON2DOWN; break;
  case Qt::MiddleButton: base = WM_BUTTON3DOWN; break;
  case Qt::LeftButton: base = WM_BUTTON1DOWN; break;
  default: return;  // other buttons have no messages
  }
  USHORT msg;
  switch (e->type()) {
  case QEvent::MouseButtonPress: msg = USHORT(base); break;
  case QEvent::MouseButtonRelease: msg = USHORT(base + 1); break;
  case QEvent::MouseButtonDblClick: msg = USHORT(base + 2); break;
  case QEvent::MouseMove: msg = WM_MOUSEMOVE; break;
  default: return;
  }
  POINTL p = QtToWindow(target, local);
  WmPostInput(target->hwnd, msg, MPFROM2SHORT(SHORT(p.x), SHORT(p.y)),
              MPFROMSHORT(KcMods(e->modifiers())), keep ? e : nullptr, ScreenPoint(target, p));
}

void QtKeyInput(HWND hwnd, QKeyEvent *e, bool keep) {
  bool down = e->type() == QEvent::KeyPress;
  Qt::KeyboardModifiers mods = e->modifiers();
  TrackModifiers(mods);
  int key = e->key();
  // Shift+Tab is back-tab, whether Qt reports it so or as Tab with Shift.
  bool backTab = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (mods & Qt::ShiftModifier));
  USHORT vk = backTab ? USHORT(VK_BACKTAB) : VirtualKey(key);
  if (vk == VK_SHIFT || vk == VK_CTRL || vk == VK_ALT)
    WmKeyEvent(vk, down, false);
  else if (vk == VK_CAPSLOCK || vk == VK_NUMLOCK || vk == VK_SCRLLOCK)
    WmKeyEvent(vk, down, true);
  USHORT fl = KcMods(mods);
  if (vk == VK_SHIFT) fl = down ? (fl | KC_SHIFT) : (fl & ~KC_SHIFT);
  if (vk == VK_CTRL) fl = down ? (fl | KC_CTRL) : (fl & ~KC_CTRL);
  if (vk == VK_ALT) fl = down ? (fl | KC_ALT) : (fl & ~KC_ALT);
  int ch = 0;
  QString text = e->text();
  if (!text.isEmpty() && !backTab) {
    int c = PmCp850Char(text.toUcs4().value(0));
    if (c > 0) ch = c;
  }
  if (!ch)
    for (const auto &k : kVkChars)
      if (k.vk == vk) ch = k.ch;
  if (mods & Qt::KeypadModifier) {
    // The keypad: its digits are characters; with Shift held its cursor
    // keys give their digits too (the program maps them back).
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
      ch = '0' + (key - Qt::Key_0);
      vk = 0;
    } else if (key == Qt::Key_Period) {
      ch = '.';
      vk = 0;
    } else if (mods & Qt::ShiftModifier) {
      for (const auto &k : kKeypad)
        if (k.qt == key) {
          ch = k.ch;
          vk = 0;
        }
    }
  }
  if ((fl & KC_CTRL) && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) ch &= 0x1F;
  if (ch) fl |= KC_CHAR;
  if (vk) fl |= KC_VIRTUALKEY;
  ULONG scan = e->nativeScanCode() & 0xFFu;
  if (scan) fl |= KC_SCANCODE;
  if (!down)
    fl |= KC_KEYUP | KC_PREVDOWN;
  else if (e->isAutoRepeat())
    fl |= KC_PREVDOWN;
  if (!(fl & (KC_CHAR | KC_VIRTUALKEY | KC_SCANCODE))) return;  // nothing a program can use
  int count = e->count() > 0 ? e->count() : 1;
  if (count > 255) count = 255;
  HWND target = WmGet(wm.focus) ? wm.focus : hwnd;
  WmWindow *t = WmGet(target);
  if (!t || t->destroying || !WmEnabledChain(t)) return;
  MPARAM mp1 = MPARAM(ULONG(fl) | (ULONG(count) << 16) | (scan << 24));
  MPARAM mp2 = MPFROM2SHORT(ch, vk);
  WmPostInput(target, WM_CHAR, mp1, mp2, (keep && NeedsKeep(t)) ? e : nullptr, wm.pointer);
}

// The wheel scrolls through the frame's scroll bar, three lines a notch
// (Shift: the horizontal one).
void QtWheelInput(HWND hwnd, QWheelEvent *e) {
  WmWindow *w = WmGet(hwnd);
  if (!w || !WmEnabledChain(w)) return;
  int dy = e->angleDelta().y(), dx = e->angleDelta().x();
  bool horz = dx != 0 && dy == 0;
  if (e->modifiers() & Qt::ShiftModifier) {
    horz = true;
    if (!dx) dx = dy;
  }
  int delta = horz ? dx : dy;
  if (!delta) return;
  HWND frame = WmFrameOf(w->parent);
  WmWindow *sb =
      frame ? WmGet(WinWindowFromID(frame, horz ? FID_HORZSCROLL : FID_VERTSCROLL)) : nullptr;
  if (!sb || !sb->sb) return;
  int notches = std::abs(delta) / 120;
  if (!notches) notches = 1;
  USHORT code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
  for (int i = 0; i < notches * 3; i++) WmScrollNotify(sb, code, sb->sb->pos);
  WmScrollNotify(sb, SB_ENDSCROLL, sb->sb->pos);
  e->accept();
}
