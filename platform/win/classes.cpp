// Window classes (the system's and the program's), WinDefWindowProc and
// the window words.
#include <cstring>

#include "platform/win/ctl_wm.h"
#include "platform/win/wm.h"

namespace {
// The system classes.  The controls realised by a Qt widget without a
// record of the window manager (buttons, entry fields, list boxes, statics)
// are of kind WK_STATIC; their widgets keep their state.
struct SystemClass {
  const char *name;
  PFNWP proc;
  ULONG style;
  WmKind kind;
};
const SystemClass kSystemClasses[] = {
    {WC_FRAME, WmFrameProc, CS_MOVENOTIFY, WK_FRAME},
    {WC_SCROLLBAR, WmScrollBarProc, 0, WK_SCROLLBAR},
    {WC_MENU, WmMenuProc, 0, WK_MENU},
    {WC_STATIC, WmStaticProc, 0, WK_STATIC},
    {WC_BUTTON, WmButtonProc, 0, WK_STATIC},
    {WC_ENTRYFIELD, WmEntryProc, 0, WK_STATIC},
    {WC_LISTBOX, WmListBoxProc, 0, WK_STATIC},
    {WC_TITLEBAR, WmPartProc, 0, WK_TITLEBAR},
    {"#minmax", WmPartProc, 0, WK_MINMAX},
};

const int kMaxOwnerChain = 32;

// Passes a message up the owner chain (keys, help and system commands a
// window does not handle itself).
MRESULT ToOwner(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  static int depth = 0;
  WmWindow *w = WmGet(hwnd);
  if (!w || depth >= kMaxOwnerChain) return 0;
  WmWindow *o = WmGet(w->owner);
  if (!o || o->destroying) return 0;
  depth++;
  MRESULT r = WmSend(o, msg, mp1, mp2);
  depth--;
  return r;
}

bool WordRange(HWND hwnd, SHORT index, size_t size, const char *who, WmWindow **pw) {
  WmWindow *w = WmCheck(hwnd, who);
  if (!w) return false;
  if (index < 0 || size_t(index) + size > w->words.size()) {
    WmError(PMERR_INVALID_PARAMETER, "%s: index %d outside the window words", who, index);
    return false;
  }
  *pw = w;
  return true;
}
}  // namespace

void WmRegisterSystemClasses(void) {
  wm.classes.clear();
  for (const SystemClass &s : kSystemClasses) {
    WmClass c;
    c.name = s.name;
    c.proc = s.proc;
    c.style = s.style;
    c.kind = s.kind;
    c.system = true;
    wm.classes.push_back(c);
  }
}

// A program class registered again takes the new procedure, style and
// window-word size for windows created from then on.
extern "C" BOOL WinRegisterClass(HAB hab, const char *cls, PFNWP proc, ULONG style,
                                 USHORT cbWindowData) {
  if (!wm.up || hab != wm.hab) {
    WM_ERROR(PMERR_INVALID_HAB, "no anchor block %u", (unsigned)hab);
    return FALSE;
  }
  if (!cls || !*cls || !proc || strlen(cls) > 63) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no class name or procedure");
    return FALSE;
  }
  int i = WmFindClass(cls);
  if (i >= 0 && wm.classes[size_t(i)].system) {
    WM_ERROR(PMERR_CLASS_EXISTS, "%s is a system class", cls);
    return FALSE;
  }
  if (i < 0) {
    wm.classes.emplace_back();
    i = int(wm.classes.size() - 1);
  }
  WmClass &c = wm.classes[size_t(i)];
  c.name = cls;
  c.proc = proc;
  c.style = style & (CS_MOVENOTIFY | CS_SIZEREDRAW);
  c.cbData = cbWindowData;
  c.kind = WK_CLIENT;
  c.system = false;
  return TRUE;
}

extern "C" PFNWP WinQueryClassProc(HAB hab, const char *cls) {
  int i = WmFindClass(cls);
  if (i < 0) {
    WM_ERROR(PMERR_INVALID_CLASS, "class %.60s not registered", cls ? cls : "(null)");
    return nullptr;
  }
  return wm.classes[size_t(i)].proc;
}

// The defaults of a window that does not handle a message itself:
// - WM_PAINT validates the invalid area (nothing is drawn);
// - WM_CLOSE does nothing (a window is closed only by its program);
// - WM_CHAR, WM_HELP and WM_SYSCOMMAND go to the owner (a client's owner is
//   its frame, which acts on system commands);
// - WM_SETFOCUS, WM_ACTIVATE, WM_SIZE, WM_MOVE, mouse messages and the rest
//   answer 0.
extern "C" MRESULT WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w) return 0;
  switch (msg) {
  case WM_PAINT: WinValidateRect(hwnd, nullptr, FALSE); return 0;
  case WM_CHAR:
  case WM_HELP:
  case WM_SYSCOMMAND: return ToOwner(hwnd, msg, mp1, mp2);
  default: return 0;
  }
}

extern "C" USHORT WinQueryWindowUShort(HWND hwnd, SHORT index) {
  if (index == QWS_ID) {
    WmWindow *w = WmCheck(hwnd, "WinQueryWindowUShort");
    return w ? w->id : 0;
  }
  WmWindow *w;
  if (!WordRange(hwnd, index, 2, "WinQueryWindowUShort", &w)) return 0;
  USHORT v;
  memcpy(&v, &w->words[size_t(index)], 2);
  return v;
}

extern "C" ULONG WinQueryWindowULong(HWND hwnd, SHORT index) {
  if (index == QWL_STYLE) {
    WmWindow *w = WmCheck(hwnd, "WinQueryWindowULong");
    return w ? w->style : 0;
  }
  WmWindow *w;
  if (!WordRange(hwnd, index, 4, "WinQueryWindowULong", &w)) return 0;
  ULONG v;
  memcpy(&v, &w->words[size_t(index)], 4);
  return v;
}

extern "C" BOOL WinSetWindowUShort(HWND hwnd, SHORT index, USHORT value) {
  if (index == QWS_ID) {
    WmWindow *w = WmCheck(hwnd, "WinSetWindowUShort");
    if (w) w->id = value;
    return w != nullptr;
  }
  WmWindow *w;
  if (!WordRange(hwnd, index, 2, "WinSetWindowUShort", &w)) return FALSE;
  memcpy(&w->words[size_t(index)], &value, 2);
  return TRUE;
}

// QWL_STYLE changes only the class-specific low word and the group/tab
// bits; visibility and enabling have their own calls.
extern "C" BOOL WinSetWindowULong(HWND hwnd, SHORT index, ULONG value) {
  if (index == QWL_STYLE) {
    WmWindow *w = WmCheck(hwnd, "WinSetWindowULong");
    if (!w) return FALSE;
    const ULONG keep = WS_VISIBLE | WS_DISABLED;
    w->style = (w->style & keep) | (value & ~keep);
    return TRUE;
  }
  WmWindow *w;
  if (!WordRange(hwnd, index, 4, "WinSetWindowULong", &w)) return FALSE;
  memcpy(&w->words[size_t(index)], &value, 4);
  return TRUE;
}

extern "C" void *WinQueryWindowPtr(HWND hwnd, SHORT index) {
  WmWindow *w;
  if (!WordRange(hwnd, index, sizeof(void *), "WinQueryWindowPtr", &w)) return nullptr;
  void *p;
  memcpy(&p, &w->words[size_t(index)], sizeof p);
  return p;
}

extern "C" BOOL WinSetWindowPtr(HWND hwnd, SHORT index, void *p) {
  WmWindow *w;
  if (!WordRange(hwnd, index, sizeof(void *), "WinSetWindowPtr", &w)) return FALSE;
  memcpy(&w->words[size_t(index)], &p, sizeof p);
  return TRUE;
}
