// Mouse pointers: the three system pointers, pointers loaded from the
// program's pointer resources, the pointer put up and its hiding.
#include "platform/pmres.h"
#include "platform/win/wm.h"

namespace {

// Handles: system pointers SYS_BASE + SPTR_ id, loaded ones LOAD_BASE +
// slot, so a stale or made-up handle is found missing.
constexpr HPOINTER SYS_BASE = 0x00010000u;
constexpr HPOINTER LOAD_BASE = 0x00020000u;
constexpr size_t MAX_LOADED = 4096;

WmPointer sysPointers[4];
std::vector<std::unique_ptr<WmPointer>> loaded;  // by slot; null = free
HPOINTER current = SYS_BASE + SPTR_ARROW;
bool hidden = false;

const WmPointer *find_pointer(HPOINTER h) {
  if (h > SYS_BASE && h <= SYS_BASE + SPTR_WAIT) {
    WmPointer *p = &sysPointers[h - SYS_BASE];
    p->sys = (SHORT)(h - SYS_BASE);
    return p;
  }
  if (h >= LOAD_BASE && h - LOAD_BASE < loaded.size()) return loaded[h - LOAD_BASE].get();
  return nullptr;
}

// The window the pointer belongs to: that of the mouse message being
// dispatched, else the window holding the capture, else none.
HWND pointer_target(void) {
  if (wm.haveCurrent && wm.current.msg >= WM_MOUSEFIRST && wm.current.msg <= WM_MOUSELAST)
    return wm.current.hwnd;
  return wm.capture;
}

void apply(void) {
  const WmPointer *p = find_pointer(current);
  if (!p) p = find_pointer(SYS_BASE + SPTR_ARROW);
  QtPointerApply(p, p->sys == SPTR_WAIT ? 0 : pointer_target(), hidden);
}

}  // namespace

extern "C" HPOINTER WinQuerySysPointer(HWND, SHORT id, BOOL) {
  if (id < SPTR_ARROW || id > SPTR_WAIT) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no system pointer %d", id);
    return 0;
  }
  return SYS_BASE + (HPOINTER)id;
}

extern "C" HPOINTER WinLoadPointer(HWND, HMODULE mod, USHORT id) {
  PMIMAGETPL *img = PmResLoadImage(mod, RT_POINTER, id);
  if (!img) return 0;  // the reader recorded why
  auto p = std::make_unique<WmPointer>();
  p->cx = img->cx;
  p->cy = img->cy;
  p->hotx = img->hotx;
  p->hoty = img->hoty;
  p->pixels.assign(img->pixels, img->pixels + (size_t)img->cx * img->cy);
  PmResFreeImage(img);
  size_t slot = 0;
  while (slot < loaded.size() && loaded[slot]) slot++;
  if (slot >= MAX_LOADED) {
    WM_ERROR(PMERR_NO_MEMORY, "too many pointers");
    return 0;
  }
  if (slot == loaded.size()) loaded.push_back(nullptr);
  loaded[slot] = std::move(p);
  return LOAD_BASE + (HPOINTER)slot;
}

extern "C" BOOL WinDestroyPointer(HPOINTER hptr) {
  if (hptr < LOAD_BASE || hptr - LOAD_BASE >= loaded.size() || !loaded[hptr - LOAD_BASE]) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "%#x is no loaded pointer", (unsigned)hptr);
    return FALSE;
  }
  std::unique_ptr<WmPointer> p = std::move(loaded[hptr - LOAD_BASE]);
  if (current == hptr) {
    current = SYS_BASE + SPTR_ARROW;
    apply();
  }
  QtPointerForget(p.get());
  return TRUE;
}

extern "C" BOOL WinSetPointer(HWND, HPOINTER hptr) {
  if (!find_pointer(hptr)) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no pointer %#x", (unsigned)hptr);
    return FALSE;
  }
  current = hptr;
  apply();
  return TRUE;
}

extern "C" HPOINTER WinQueryPointer(HWND) { return current; }

extern "C" BOOL WinShowPointer(HWND, BOOL show) {
  hidden = !show;
  apply();
  return TRUE;
}

extern "C" BOOL WinIsPointerHidden(HWND) { return hidden; }

void WmResetPointers(void) {
  for (std::unique_ptr<WmPointer> &p : loaded)
    if (p) QtPointerForget(p.get());
  loaded.clear();
  current = SYS_BASE + SPTR_ARROW;
  hidden = false;
}
