// Accelerator tables.  When a key message is taken from the queue it is
// looked up in the tables of the frames around the focus window (innermost
// first), then in the queue's table, then in the system's own keys; a match
// becomes WM_COMMAND, WM_SYSCOMMAND or WM_HELP (source CMDSRC_ACCELERATOR)
// for that frame, whose procedure passes commands and help on to its client.
#include <cctype>

#include "platform/pmres.h"
#include "platform/win/wm.h"

namespace {
const USHORT kMaxEntries = 4096;

// The keys every frame understands.
const ACCEL kSystemKeys[] = {
    {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F4, SC_CLOSE},
    {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F5, SC_RESTORE},
    {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F7, SC_MOVE},
    {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F8, SC_SIZE},
    {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F9, SC_MINIMIZE},
    {AF_VIRTUALKEY | AF_ALT | AF_SYSCOMMAND, VK_F10, SC_MAXIMIZE},
    {AF_VIRTUALKEY | AF_HELP, VK_F1, 0},
};

WmAccelTable *Lookup(HACCEL h) {
  for (WmAccelTable *t : wm.accels)
    if (t->handle == h) return t;
  return nullptr;
}

int Upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Modifiers must be exactly those the entry names; for characters Shift
// counts only when the entry asks for it (the character already says it).
bool Matches(const ACCEL &a, USHORT fl, USHORT ch, USHORT vk, BYTE scan) {
  bool shift = fl & KC_SHIFT, ctrl = fl & KC_CTRL, alt = fl & KC_ALT;
  if (bool(a.fs & AF_CONTROL) != ctrl || bool(a.fs & AF_ALT) != alt) return false;
  if (a.fs & AF_VIRTUALKEY)
    return (fl & KC_VIRTUALKEY) && vk == a.key && bool(a.fs & AF_SHIFT) == shift;
  if (a.fs & AF_SCANCODE)
    return (fl & KC_SCANCODE) && scan == a.key && bool(a.fs & AF_SHIFT) == shift;
  if (!(fl & KC_CHAR)) return false;
  if ((a.fs & AF_SHIFT) && !shift) return false;
  int c = ch;
  if (ctrl && c > 0 && c < 32) c += '@';  // a control character is its letter
  return Upper(c) == Upper(a.key);
}

bool Translate(const ACCEL *e, size_t n, HWND target, QMSG *q) {
  USHORT fl = SHORT1FROMMP(q->mp1);
  if (fl & KC_KEYUP) return false;
  BYTE scan = CHAR4FROMMP(q->mp1);
  USHORT ch = SHORT1FROMMP(q->mp2), vk = SHORT2FROMMP(q->mp2);
  for (size_t i = 0; i < n; i++) {
    if (!Matches(e[i], fl, ch, vk, scan)) continue;
    // The shortcut of a greyed menu item does nothing: the key goes on as
    // an ordinary key.
    if (!(e[i].fs & (AF_SYSCOMMAND | AF_HELP)) && WmMenuCommandDisabled(target, e[i].cmd))
      return false;
    q->hwnd = target;
    q->msg = (e[i].fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (e[i].fs & AF_HELP) ? WM_HELP : WM_COMMAND;
    q->mp1 = MPFROMSHORT(e[i].cmd);
    q->mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, TRUE);
    return true;
  }
  return false;
}

bool TranslateWith(HACCEL h, HWND target, QMSG *q) {
  WmAccelTable *t = Lookup(h);
  return t && Translate(t->entries.data(), t->entries.size(), target, q);
}
}  // namespace

bool WmTranslateAccel(QMSG *q) {
  if (q->msg != WM_CHAR) return false;
  HWND innermost = 0, outermost = 0;
  for (WmWindow *w = WmGet(q->hwnd); w; w = WmGet(w->parent)) {
    if (!w->frame) continue;
    if (!innermost) innermost = w->hwnd;
    outermost = w->hwnd;
    if (w->frame->accel && TranslateWith(w->frame->accel, w->hwnd, q)) return true;
  }
  if (wm.queueAccel && outermost && TranslateWith(wm.queueAccel, outermost, q)) return true;
  if (innermost && Translate(kSystemKeys, sizeof kSystemKeys / sizeof kSystemKeys[0], innermost, q))
    return true;
  return false;
}

void WmResetAccels(void) {
  for (WmAccelTable *t : wm.accels) delete t;
  wm.accels.clear();
  wm.queueAccel = 0;
}

extern "C" HACCEL WinCreateAccelTable(HAB hab, const ACCEL *entries, USHORT count) {
  if (!wm.up) {
    WM_ERROR(PMERR_NOT_INITIALIZED, "the window system is not initialised");
    return 0;
  }
  if ((count && !entries) || count > kMaxEntries) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "bad entries");
    return 0;
  }
  WmAccelTable *t = new WmAccelTable;
  wm.accelSerial++;
  if (!wm.accelSerial) wm.accelSerial = 1;
  t->handle = 0xAC000000u | (wm.accelSerial & 0xFFFFFFu);
  t->entries.assign(entries, entries + count);
  wm.accels.push_back(t);
  return t->handle;
}

extern "C" HACCEL WinLoadAccelTable(HAB hab, HMODULE mod, USHORT resId) {
  PMACCELTPL *tpl = PmResLoadAccel(mod, resId);
  if (!tpl) {
    WM_ERROR(PMERR_RESOURCE_NOT_FOUND, "no table %u in module %u", resId, (unsigned)mod);
    return 0;
  }
  HACCEL h = WinCreateAccelTable(hab, tpl->entries, tpl->count);
  PmResFreeAccel(tpl);
  return h;
}

// Frame 0 means the queue's table.
extern "C" BOOL WinSetAccelTable(HAB hab, HACCEL haccel, HWND hwndFrame) {
  if (haccel && !Lookup(haccel)) {
    WM_ERROR(PMERR_INVALID_HACCEL, "no table %#x", (unsigned)haccel);
    return FALSE;
  }
  if (!hwndFrame) {
    wm.queueAccel = haccel;
    return TRUE;
  }
  WmWindow *f = WmCheck(hwndFrame, "WinSetAccelTable");
  if (!f) return FALSE;
  if (!f->frame) {
    WM_ERROR(PMERR_INVALID_HWND, "%#x is not a frame", (unsigned)hwndFrame);
    return FALSE;
  }
  f->frame->accel = haccel;
  return TRUE;
}

extern "C" HACCEL WinQueryAccelTable(HAB hab, HWND hwndFrame) {
  if (!hwndFrame) return wm.queueAccel;
  WmWindow *f = WmCheck(hwndFrame, "WinQueryAccelTable");
  return (f && f->frame) ? f->frame->accel : 0;
}

extern "C" BOOL WinDestroyAccelTable(HACCEL haccel) {
  for (size_t i = 0; i < wm.accels.size(); i++) {
    if (wm.accels[i]->handle != haccel) continue;
    delete wm.accels[i];
    wm.accels.erase(wm.accels.begin() + long(i));
    if (wm.queueAccel == haccel) wm.queueAccel = 0;
    for (WmWindow *w : wm.windows)
      if (w && w->frame && w->frame->accel == haccel) w->frame->accel = 0;
    return TRUE;
  }
  WM_ERROR(PMERR_INVALID_HACCEL, "no table %#x", (unsigned)haccel);
  return FALSE;
}

extern "C" BOOL WinTranslateAccel(HAB hab, HWND hwnd, HACCEL haccel, QMSG *pqmsg) {
  if (!pqmsg || pqmsg->msg != WM_CHAR) return FALSE;
  if (!Lookup(haccel)) {
    WM_ERROR(PMERR_INVALID_HACCEL, "no table %#x", (unsigned)haccel);
    return FALSE;
  }
  return TranslateWith(haccel, hwnd, pqmsg) ? TRUE : FALSE;
}
