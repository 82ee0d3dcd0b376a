// Menu windows: the items of a menu bar or drop-down menu, built from a
// parsed template, the MM_ messages, and what happens when a user chooses
// an item (WM_COMMAND, WM_SYSCOMMAND or WM_HELP posted to the frame).
#include <cstring>

#include "platform/pmres.h"
#include "platform/win/wm.h"

namespace {
// Bounds the nesting of templates, the search down through submenus and the walk up the owners, so
// a ring of menus cannot run on forever.
const int kMaxMenuDepth = 16;
// Nesting level of the menu being created. It carries the level through WinCreateWindow to Build,
// which runs inside the window procedure and gets no such parameter.
int g_depth = 0;

// Where an item was found: the menu that holds it, perhaps a submenu of the one asked, and its
// index there. It is good only until that menu's items change.
struct Hit {
  WmWindow *menu;
  int index;
};

// Looks through the menu's own items first and then, if deep, into each submenu in order. With
// duplicate ids, an item of the menu itself therefore wins over one in its submenus, and the
// earlier of two in the same menu wins.
bool Find(WmWindow *m, USHORT id, bool deep, Hit *hit, int depth = 0) {
  if (!m || !m->menu || depth > kMaxMenuDepth) return false;
  std::vector<WmMenuItem> &items = m->menu->items;
  for (size_t i = 0; i < items.size(); i++)
    if (items[i].id == id) {
      *hit = Hit{m, int(i)};
      return true;
    }
  if (!deep) return false;
  for (const WmMenuItem &it : items)
    if (it.submenu && Find(WmGet(it.submenu), id, true, hit, depth + 1)) return true;
  return false;
}

// All bits set, because 0 is a proper answer for a position: it means the first item.
MRESULT Fail(void) { return MRESULT(~uintptr_t(0)); }

// Copies the template into the window's items, so the template may be freed afterwards. Submenus
// are created on the way, each running Build for its own level; without a template the menu starts
// empty.
void Build(WmWindow *w, const PMMENUTPL *tpl) {
  if (!tpl || !tpl->items) return;
  for (USHORT i = 0; i < tpl->count; i++) {
    const PMMENUTPLITEM &t = tpl->items[i];
    WmMenuItem it;
    it.style = t.style;
    it.attr = t.attr;
    it.id = t.id;
    it.text = t.text ? t.text : "";
    // A submenu is no child of this menu but owned by it, and the owner link is what later leads
    // from it back up to the frame. If its creation fails the item stays, with no submenu.
    if ((t.style & MIS_SUBMENU) && t.submenu)
      it.submenu = WmCreateMenuTree(t.submenu, HWND_OBJECT, w->hwnd, t.id, g_depth);
    w->menu->items.push_back(std::move(it));
  }
}

MRESULT Insert(WmWindow *w, const MENUITEM *mi, const char *text) {
  if (!mi) return Fail();
  std::vector<WmMenuItem> &items = w->menu->items;
  // A negative position or one past the end appends: with three items, -1 and 7 both give 3.
  size_t pos = (mi->iPosition < 0 || size_t(mi->iPosition) > items.size()) ? items.size()
                                                                           : size_t(mi->iPosition);
  WmMenuItem it;
  it.style = mi->afStyle;
  it.attr = mi->afAttribute;
  it.id = mi->id;
  it.text = text ? text : "";
  if (mi->hwndSubMenu) {
    WmWindow *sub = WmGet(mi->hwndSubMenu);
    if (!sub || !sub->menu) {
      WmError(PMERR_INVALID_HWND, "MM_INSERTITEM: %#x is not a menu", (unsigned)mi->hwndSubMenu);
      return Fail();
    }
    // The submenu takes this menu as its owner, since commands chosen in it find their target
    // through the owners.
    sub->owner = w->hwnd;
    it.submenu = sub->hwnd;
  }
  items.insert(items.begin() + long(pos), std::move(it));
  QtMenuRebuild(w);
  return MRESULT(pos);
}
}  // namespace

// While the window is created g_depth stands one above the given depth, and Build passes it on for
// the submenus. The bar runs with 1, its submenus with 2; sixteen levels can be built, and the
// seventeenth is refused with an error.
HWND WmCreateMenuTree(const PMMENUTPL *tpl, HWND parent, HWND owner, USHORT id, int depth) {
  if (g_depth >= kMaxMenuDepth) {
    WmError(PMERR_INVALID_PARAMETER, "menu template nested too deeply");
    return 0;
  }
  int saved = g_depth;
  g_depth = depth + 1;
  // A menu placed on a frame is visible from the start; one under HWND_OBJECT is not.
  ULONG style = parent == HWND_OBJECT ? 0 : WS_VISIBLE;
  HWND h = WinCreateWindow(parent, WC_MENU, nullptr, style, 0, 0, 0, 0, owner, HWND_TOP, id,
                           (void *)tpl, nullptr);
  g_depth = saved;
  return h;
}

MRESULT WmMenuProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
  WmWindow *w = WmGet(hwnd);
  if (!w || !w->menu) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  std::vector<WmMenuItem> &items = w->menu->items;
  // The upper half of mp1 asks for the search to include submenus. The text messages do not use
  // it, as MM_QUERYITEMTEXT carries the buffer size there.
  bool deep = SHORT2FROMMP(mp1) != 0;
  Hit hit{nullptr, 0};
  switch (msg) {
  case WM_CREATE:
    Build(w, (const PMMENUTPL *)PVOIDFROMMP(mp1));
    QtMenuRebuild(w);
    return 0;
  case WM_DESTROY: {
    // The submenus are owned, not children, so they are destroyed here by hand. Their handles are
    // copied first, so the loop does not depend on the item list while windows are going away.
    std::vector<HWND> subs;
    for (const WmMenuItem &it : items)
      if (it.submenu) subs.push_back(it.submenu);
    for (HWND s : subs)
      if (WmGet(s)) WinDestroyWindow(s);
    return 0;
  }
  case MM_INSERTITEM:
    return Insert(w, (const MENUITEM *)PVOIDFROMMP(mp1), (const char *)PVOIDFROMMP(mp2));
  case MM_DELETEITEM: {
    // An unknown id is no failure: the answer is the unchanged count of this menu.
    if (!Find(w, SHORT1FROMMP(mp1), deep, &hit)) return MRESULT(items.size());
    std::vector<WmMenuItem> &from = hit.menu->menu->items;
    HWND sub = from[size_t(hit.index)].submenu;
    from.erase(from.begin() + hit.index);
    size_t left = from.size();
    // The item is gone from the list and from Qt's menu before its submenu is destroyed, so
    // neither refers to a dead window.
    QtMenuRebuild(hit.menu);
    if (sub && WmGet(sub)) WinDestroyWindow(sub);
    return MRESULT(left);  // the items left in the menu that held it
  }
  case MM_QUERYITEM: {
    MENUITEM *mi = (MENUITEM *)PVOIDFROMMP(mp2);
    if (!mi || !Find(w, SHORT1FROMMP(mp1), deep, &hit)) return FALSE;
    const WmMenuItem &it = hit.menu->menu->items[size_t(hit.index)];
    mi->iPosition = SHORT(hit.index);
    mi->afStyle = it.style;
    mi->afAttribute = it.attr;
    mi->id = it.id;
    mi->hwndSubMenu = it.submenu;
    mi->hItem = 0;
    return TRUE;
  }
  case MM_SETITEM: {
    const MENUITEM *mi = (const MENUITEM *)PVOIDFROMMP(mp2);
    // The item is found by the id in the structure. Style, attributes and submenu are replaced;
    // text and position stay as they are.
    if (!mi || !Find(w, mi->id, deep, &hit)) return FALSE;
    WmMenuItem &it = hit.menu->menu->items[size_t(hit.index)];
    // A new submenu is checked before anything is changed, so a refusal leaves the item as it was.
    if (mi->hwndSubMenu && mi->hwndSubMenu != it.submenu) {
      WmWindow *sub = WmGet(mi->hwndSubMenu);
      if (!sub || !sub->menu) return FALSE;
      sub->owner = hit.menu->hwnd;
    }
    it.style = mi->afStyle;
    it.attr = mi->afAttribute;
    it.submenu = mi->hwndSubMenu;
    QtMenuRebuild(hit.menu);
    return TRUE;
  }
  case MM_QUERYITEMCOUNT: return MRESULT(items.size());
  case MM_ITEMIDFROMPOSITION: {
    // Read as signed, so 0xFFFF is -1 and fails instead of counting as a large position.
    SHORT pos = SHORT(SHORT1FROMMP(mp1));
    if (pos < 0 || size_t(pos) >= items.size()) return Fail();
    return MRESULT(items[size_t(pos)].id);
  }
  case MM_ITEMPOSITIONFROMID:
    if (!Find(w, SHORT1FROMMP(mp1), deep, &hit)) return Fail();
    return MRESULT(hit.index);
  case MM_QUERYITEMTEXT: {
    // Texts are looked up in submenus too.
    char *buf = (char *)PVOIDFROMMP(mp2);
    SHORT max = SHORT(SHORT2FROMMP(mp1));
    if (!Find(w, SHORT1FROMMP(mp1), true, &hit)) {
      if (buf && max > 0) buf[0] = 0;
      return 0;
    }
    if (!buf || max <= 0) return 0;
    const std::string &t = hit.menu->menu->items[size_t(hit.index)].text;
    // The size includes the closing zero: "Open" with a size of 3 gives "Op" and the answer 2.
    size_t len = t.size() < size_t(max - 1) ? t.size() : size_t(max - 1);
    memcpy(buf, t.data(), len);
    buf[len] = 0;
    return MRESULT(len);
  }
  case MM_QUERYITEMTEXTLENGTH:
    if (!Find(w, SHORT1FROMMP(mp1), true, &hit)) return 0;
    // Counted without the closing zero, so a buffer for MM_QUERYITEMTEXT needs one more.
    return MRESULT(hit.menu->menu->items[size_t(hit.index)].text.size());
  case MM_SETITEMTEXT: {
    if (!Find(w, SHORT1FROMMP(mp1), true, &hit)) return FALSE;
    const char *text = (const char *)PVOIDFROMMP(mp2);
    hit.menu->menu->items[size_t(hit.index)].text = text ? text : "";
    QtMenuItemChanged(hit.menu, hit.index);
    return TRUE;
  }
  case MM_QUERYITEMATTR:
    if (!Find(w, SHORT1FROMMP(mp1), deep, &hit)) return 0;
    return MRESULT(hit.menu->menu->items[size_t(hit.index)].attr & SHORT1FROMMP(mp2));
  case MM_SETITEMATTR: {
    if (!Find(w, SHORT1FROMMP(mp1), deep, &hit)) return FALSE;
    USHORT mask = SHORT1FROMMP(mp2), data = SHORT2FROMMP(mp2);
    WmMenuItem &it = hit.menu->menu->items[size_t(hit.index)];
    // Only bits in the mask change: attributes 6 with mask 3 and data 1 become 5.
    it.attr = USHORT((it.attr & ~mask) | (data & mask));
    QtMenuItemChanged(hit.menu, hit.index);
    return TRUE;
  }
  default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

// The owner alone is not enough: it must be a menu with an item that opens this submenu. A bar or
// pop-up owned by a frame gives 0, and itemId is then left untouched.
HWND WmMenuParent(HWND submenu, USHORT *itemId) {
  WmWindow *s = WmGet(submenu);
  WmWindow *m = s ? WmGet(s->owner) : nullptr;
  if (!m || !m->menu) return 0;
  for (const WmMenuItem &it : m->menu->items)
    if (it.submenu == submenu) {
      if (itemId) *itemId = it.id;
      return m->hwnd;
    }
  return 0;
}

// Up the owner chain past the menus: the frame (or window) that owns the
// menu bar or the pop-up.
HWND WmMenuCommandTarget(HWND menu) {
  WmWindow *m = WmGet(menu);
  for (int i = 0; m && i < kMaxMenuDepth; i++) {
    WmWindow *o = WmGet(m->owner);
    // A menu without an owner falls back on its parent, unless that is HWND_OBJECT; then there is
    // nobody to command.
    if (!o) return m->parent != HWND_OBJECT && WmGet(m->parent) ? m->parent : 0;
    if (!o->menu) return o->hwnd;
    m = o;
  }
  return 0;
}

// True when a menu holding the item (directly or further up) is disabled:
// nothing can be chosen from it.
static bool InDisabledMenu(HWND menu) {
  // Each step looks at the item through which the menu is opened, then moves up to the menu
  // holding that item. The chosen item's own attributes are not looked at; the callers test them.
  for (HWND up = menu; up;) {
    USHORT parentId = 0;
    HWND parent = WmMenuParent(up, &parentId);
    if (!parent) break;
    Hit ph{nullptr, 0};
    if (Find(WmGet(parent), parentId, false, &ph) &&
        (ph.menu->menu->items[size_t(ph.index)].attr & MIA_DISABLED))
      return true;
    up = parent;
  }
  return false;
}

// Searches the frame's menu bar with all its submenus. An id that is not in the menu counts as not
// disabled.
bool WmMenuCommandDisabled(HWND frame, USHORT id) {
  WmWindow *bar = WmGet(WinWindowFromID(frame, FID_MENU));
  Hit hit{nullptr, 0};
  if (!bar || !bar->menu || !Find(bar, id, true, &hit)) return false;
  return (hit.menu->menu->items[size_t(hit.index)].attr & MIA_DISABLED) ||
         InDisabledMenu(hit.menu->hwnd);
}

void WmMenuChosen(HWND menu, USHORT id) {
  WmWindow *m = WmGet(menu);
  Hit hit{nullptr, 0};
  // The search stays in this menu, as the caller names the menu that directly holds the item.
  if (!m || !Find(m, id, false, &hit)) return;
  const WmMenuItem &it = m->menu->items[size_t(hit.index)];
  if (it.attr & MIA_DISABLED) return;
  if (it.style & (MIS_STATIC | MIS_SEPARATOR | MIS_SUBMENU)) return;
  if (InDisabledMenu(menu)) return;
  HWND target = WmMenuCommandTarget(menu);
  if (!target) return;
  // An item with both styles sends WM_SYSCOMMAND, as that is tested first.
  USHORT msg = (it.style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND
               : (it.style & MIS_HELP)     ? WM_HELP
                                           : WM_COMMAND;
  WinPostMsg(target, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

// Sent rather than posted, so the target has handled WM_INITMENU by the time this returns. The id
// is that of the item opening the menu, or 0 for a menu not opened from another.
void WmMenuDropping(HWND menu) {
  USHORT id = 0;
  HWND parent = WmMenuParent(menu, &id);
  HWND target = WmMenuCommandTarget(menu);
  if (WmWindow *t = WmGet(target))
    WmSend(t, WM_INITMENU, MPFROMSHORT(parent ? id : 0), MPFROMLONG(menu));
}

extern "C" HWND WinCreateMenu(HWND hwndFrame, const PMMENUTPL *tpl) {
  if (!tpl) {
    WM_ERROR(PMERR_INVALID_PARAMETER, "no template");
    return 0;
  }
  // Without a frame the menu gets no owner and stands alone until MM_INSERTITEM or MM_SETITEM
  // attaches it to another.
  if (!hwndFrame) return WmCreateMenuTree(tpl, HWND_OBJECT, 0, 0, 0);
  WmWindow *f = WmCheck(hwndFrame, "WinCreateMenu");
  if (!f) return 0;
  if (!f->frame) {
    WM_ERROR(PMERR_INVALID_HWND, "%#x is not a frame", (unsigned)hwndFrame);
    return 0;
  }
  HWND h = WmCreateMenuTree(tpl, hwndFrame, hwndFrame, FID_MENU, 0);
  // Creating the menu runs window procedures, so the frame is looked up anew before it is touched.
  if (!h || !(f = WmGet(hwndFrame))) return 0;
  // Must be set before the layout, which takes the recorded window as the menu bar.
  f->frame->menu = h;
  f->frame->fcf |= FCF_MENU;
  QtFrameMenuChanged(f);
  WmFrameLayout(f);
  return h;
}

extern "C" HWND WinLoadMenu(HWND hwndFrame, HMODULE mod, USHORT resId) {
  PMMENUTPL *tpl = PmResLoadMenu(mod, resId);
  if (!tpl) {
    WM_ERROR(PMERR_RESOURCE_NOT_FOUND, "no menu %u in module %u", resId, (unsigned)mod);
    return 0;
  }
  HWND h = WinCreateMenu(hwndFrame, tpl);
  // The items hold copies by now, so the template is freed whether or not the menu was made.
  PmResFreeMenu(tpl);
  return h;
}
