// The menu verbs: menu (choose an item as a user would) and expect-menu.
// Items are found in the menu bar of the active frame through the menu
// messages, submenus included.
#include "platform/auto/scn_run.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmwin.h"

namespace {

// Finds a menu item by its tag and either chooses it or checks its state. MenuFrame picks the
// frame, FindItem searches that frame's menu and its submenus and fills a MenuHit, and both verbs
// judge by that record. Choosing opens no menu but posts the item's message to the frame, so the
// tests that an open menu would make for a user are made here first.
const int kMaxMenuDepth = 8;
// Limits the positions tried in each menu: 999 is the last one looked at.
const SHORT kMaxItems = 1000;

// Filled only when FindItem returns true. The item is a copy taken during the search and does not
// follow later changes to the menu.
struct MenuHit {
  HWND menu;  // the menu window that holds the item
  MENUITEM item;
  bool reachable;  // every submenu on the way is enabled
};

// Searches depth first and stops at the first match. An item is compared before its submenu is
// entered, so the item that opens a submenu can itself be the hit.
bool FindItem(HWND menu, USHORT tag, bool reachable, int depth, MenuHit *hit) {
  SHORT count = SHORT(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0));
  if (count > kMaxItems) count = kMaxItems;
  for (SHORT pos = 0; pos < count; pos++) {
    USHORT id = USHORT(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(pos), 0));
    if (id == USHORT(MIT_ERROR)) continue;  // separators and errors
    MENUITEM mi = {};
    if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, FALSE), MPFROMP(&mi))) continue;
    if (id == tag && !(mi.afStyle & MIS_SEPARATOR)) {
      hit->menu = menu;
      hit->item = mi;
      hit->item.id = id;
      hit->reachable = reachable;
      return true;
    }
    // The menu bar is depth 0 and the deepest menu searched is depth 8. Below a disabled submenu
    // reachable becomes false and stays so, but the search goes on, so that ScnDoMenu can tell a
    // disabled menu from a missing item.
    if ((mi.afStyle & MIS_SUBMENU) && mi.hwndSubMenu && depth < kMaxMenuDepth &&
        FindItem(mi.hwndSubMenu, tag, reachable && !(mi.afAttribute & MIA_DISABLED), depth + 1,
                 hit))
      return true;
  }
  return false;
}

// The frame whose menu bar a user would use: the active window or the
// nearest of its parents that has a menu; with no active window, the
// frontmost top-level frame with a menu.
HWND MenuFrame(std::string *found) {
  HWND a = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
  for (HWND w = a; w && w != HWND_DESKTOP; w = WinQueryWindow(w, QW_PARENT, FALSE))
    if (WinWindowFromID(w, FID_MENU)) return w;
  // An active window without a menu ends the search; the frontmost frame is tried only when no
  // window is active.
  if (a) {
    *found = "the active window " + ScnShow(ScnWindowText(a)) + " without a menu";
    return 0;
  }
  HENUM e = WinBeginEnumWindows(HWND_DESKTOP);
  HWND frame = 0;
  if (e) {
    for (HWND w = WinGetNextWindow(e); w && !frame; w = WinGetNextWindow(e))
      if (WinIsWindowVisible(w) && WinWindowFromID(w, FID_MENU)) frame = w;
    // The loop ends by its condition and not by a return, so the enumeration is closed after a hit
    // as well.
    WinEndEnumWindows(e);
  }
  if (!frame) *found = "no window with a menu";
  return frame;
}

std::string ItemText(const MenuHit &hit) {
  char buf[256];
  SHORT n = SHORT(
      WinSendMsg(hit.menu, MM_QUERYITEMTEXT, MPFROM2SHORT(hit.item.id, sizeof buf), MPFROMP(buf)));
  if (n <= 0) return std::string();
  // A length of 256 or more is cut to 255, which leaves out the byte kept for the terminator.
  if (size_t(n) >= sizeof buf) n = SHORT(sizeof buf - 1);
  return std::string(buf, size_t(n));
}

std::string Tag(const ScnStep *st) { return "menu item " + std::to_string(st->n[0]); }

}  // namespace

ScnOutcome ScnDoMenu(ScnRunner *r, const ScnStep *st) {
  std::string found;
  HWND frame = MenuFrame(&found);
  if (!frame) return ScnFail(r, st, "a window with a menu", found);
  if (!ScnEnabledChain(frame))
    return ScnFail(r, st, "an enabled window with a menu",
                   ScnShow(ScnWindowText(frame)) + " disabled");
  MenuHit hit;
  if (!FindItem(WinWindowFromID(frame, FID_MENU), USHORT(st->n[0]), true, 0, &hit))
    return ScnFail(r, st, Tag(st), "none in the menu of " + ScnShow(ScnWindowText(frame)));
  USHORT style = hit.item.afStyle;
  // The search also returns submenus and headings, and neither is a command that can be posted.
  if (style & (MIS_SUBMENU | MIS_STATIC))
    return ScnFail(r, st, Tag(st) + " that is a command",
                   (style & MIS_SUBMENU) ? "a submenu" : "a heading");
  if (hit.item.afAttribute & MIA_DISABLED) return ScnFail(r, st, Tag(st) + " enabled", "disabled");
  // Covers only the submenus above the item; its own disabled bit was tested just before.
  if (!hit.reachable) return ScnFail(r, st, Tag(st) + " in an enabled menu", "its menu disabled");
  if (r->heldMods & ~st->mods) ScnReleaseMods(r);
  QWidget *keys = ScnKeyTarget();
  if (!keys) keys = PmWindowWidget(frame);
  ScnHoldMods(r, keys, st->mods);
  // The item's style picks the message, and the system command wins if the help bit is set too.
  USHORT msg = (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : (style & MIS_HELP) ? WM_HELP : WM_COMMAND;
  // Posted and not sent, so the frame has not handled it yet when this step returns. TRUE says
  // that the pointer was used.
  WinPostMsg(frame, msg, MPFROMSHORT(hit.item.id), MPFROM2SHORT(CMDSRC_MENU, TRUE));
  return SCN_YIELD;
}

ScnOutcome ScnDoExpectMenu(ScnRunner *r, const ScnStep *st) {
  std::string found;
  HWND frame = MenuFrame(&found);
  if (!frame) return ScnFail(r, st, "a window with a menu", found);
  MenuHit hit;
  bool present = FindItem(WinWindowFromID(frame, FID_MENU), USHORT(st->n[0]), true, 0, &hit);
  // Settled first, because hit holds nothing to read when the item was not found; any other expect
  // bits are then ignored.
  if (st->expect & SCN_EXP_ABSENT) {
    if (present) return ScnFail(r, st, "no " + Tag(st), "one, " + ScnShow(ItemText(hit)));
    return SCN_NEXT;
  }
  if (!present) return ScnFail(r, st, Tag(st), "none");
  if (st->expect & SCN_EXP_TEXT) {
    std::string want = ScnStr(r->script, st->text), have = ItemText(hit);
    if (want != have) return ScnFail(r, st, Tag(st) + " with text " + ScnShow(want), ScnShow(have));
  }
  // Only the item's own bit counts here: unlike in ScnDoMenu, a disabled submenu above it has no
  // effect.
  bool disabled = hit.item.afAttribute & MIA_DISABLED;
  bool checked = hit.item.afAttribute & MIA_CHECKED;
  if ((st->expect & SCN_EXP_ENABLED) && disabled)
    return ScnFail(r, st, Tag(st) + " enabled", "disabled");
  if ((st->expect & SCN_EXP_DISABLED) && !disabled)
    return ScnFail(r, st, Tag(st) + " disabled", "enabled");
  if ((st->expect & SCN_EXP_CHECKED) && !checked)
    return ScnFail(r, st, Tag(st) + " checked", "unchecked");
  if ((st->expect & SCN_EXP_UNCHECKED) && checked)
    return ScnFail(r, st, Tag(st) + " unchecked", "checked");
  return SCN_NEXT;
}
