// menu_fetch and menu_free: the menu bar read into a tree of MENU_ITEM
// records, and the tree's release.
#include <string.h>

#include "toolkit/menus/errors.h"
#include "toolkit/menus/internal.h"

// Submenus nest at most this deep (the window system's own menus are
// shallow; the limit keeps a corrupt tree from recursing without end).
enum { MAX_MENU_DEPTH = 8, MAX_ITEM_TEXT = 99 };

void menu_free(MENU_ITEM *items) {
  if (!items) return;
  for (MENU_ITEM *it = items; it->tag != 0; it++) {
    if (it->text) qmem_free(it->text);
    if (it->child) menu_free(it->child);
  }
  qmem_free(items);
}

// Copies the text without its "~" markers; the character after the last
// marker is the mnemonic.  NULL when out of memory.
static char *strip_text(const char *raw, int16_t *mkey) {
  size_t n = strlen(raw);
  char *t = (char *)qmem_alloc(n + 1);
  if (!t) return nullptr;
  size_t j = 0;
  *mkey = 0;
  for (size_t i = 0; i < n; i++) {
    if (raw[i] == '~') {
      if (i + 1 < n) *mkey = (int16_t)(unsigned char)raw[i + 1];
      continue;
    }
    t[j++] = raw[i];
  }
  t[j] = 0;
  return t;
}

// One menu window, recursively; NULL with _QARERRNO set on failure.
static MENU_ITEM *read_menu(HWND menu, int depth) {
  LONG count = (LONG)(SHORT)SHORT1FROMMP(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0));
  if (count <= 0 || depth > MAX_MENU_DEPTH) {
    _QARERRNO = QERR_NOT_FOUND;
    return nullptr;
  }
  auto *items = (MENU_ITEM *)qmem_alloc(sizeof(MENU_ITEM) * (size_t)(count + 1));
  if (!items) {
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  memset(items, 0, sizeof(MENU_ITEM) * (size_t)(count + 1));
  for (LONG pos = 0; pos < count; pos++) {
    MRESULT r = WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(pos), 0);
    MENUITEM mi{};
    if (r > 0xFFFFu || !WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(r, FALSE), MPFROMP(&mi))) {
      _QARERRNO = QERR_NOT_FOUND;
      menu_free(items);
      return nullptr;
    }
    MENU_ITEM *it = &items[pos];
    USHORT id = (USHORT)r;
    it->tag = id == 0 ? (MENU_TAG)0xFFFFu : id;
    it->style = mi.afStyle;
    it->attrib = mi.afAttribute;
    if (mi.afStyle & MIS_SEPARATOR) {
      it->item_flags = MIF_SEPARATOR;
      continue;
    }
    if (mi.hwndSubMenu) {
      it->child = read_menu(mi.hwndSubMenu, depth + 1);
      if (!it->child) {
        menu_free(items);
        return nullptr;
      }
    }
    // The text of this very item: ids repeat (the font menu's heading has
    // the font menu's own tag), so it is read through the item's own menu.
    char raw[MAX_ITEM_TEXT + 1];
    WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(id, sizeof raw), MPFROMP(raw));
    it->text = strip_text(raw, &it->mkey);
    if (!it->text) {
      _QARERRNO = QERR_MEMORY;
      menu_free(items);
      return nullptr;
    }
    if (mi.afAttribute & MIA_CHECKED) it->item_flags |= MIF_CHECKED;
    if (!(mi.afAttribute & MIA_DISABLED)) it->item_flags |= MIF_ENABLED | MIF_ENABLED_COPY;
  }
  return items;
}

MENU_ITEM *menu_fetch(void *selector) {
  if (selector) qar_interr(ERR_MENU_FETCH_SELECTOR);
  _QARERRNO = QERR_NONE;
  HWND bar = menu_bar();
  if (!bar) {
    _QARERRNO = QERR_NOT_FOUND;
    return nullptr;
  }
  return read_menu(bar, 0);
}
