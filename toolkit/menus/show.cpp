// menu_show: a MENU_ITEM tree turned into a window-system menu template and
// swapped in as the task frame's menu bar.
#include <string.h>

#include "platform/pmres.h"
#include "toolkit/menus/errors.h"
#include "toolkit/menus/internal.h"

namespace {

enum { MAX_SHOW_DEPTH = 8 };

// Layout bits of the fetched style that the new bar keeps.
constexpr USHORT KEPT_STYLE = MIS_BUTTONSEPARATOR | MIS_BREAK | MIS_BREAKSEPARATOR | MIS_STATIC;

size_t item_count(const MENU_ITEM *items) {
  size_t n = 0;
  while (items[n].tag != 0) n++;
  return n;
}

bool is_separator(const MENU_ITEM *it) { return (it->item_flags & MIF_SEPARATOR) != 0; }

// Every piece of the block starts aligned for the records' pointers.
constexpr size_t ALIGN = alignof(PMMENUTPLITEM);
size_t aligned(size_t n) { return (n + ALIGN - 1) & ~(ALIGN - 1); }

// Bytes the template of one menu and its submenus takes; 0 when the tree
// nests too deep or is too large for one block.
size_t template_size(const MENU_ITEM *items, int depth) {
  if (depth > MAX_SHOW_DEPTH) return 0;
  size_t n = item_count(items);
  size_t size = aligned(sizeof(PMMENUTPL)) + aligned(n * sizeof(PMMENUTPLITEM));
  for (size_t i = 0; i < n; i++) {
    const MENU_ITEM *it = &items[i];
    // Room for the text, a "~" and the NUL.
    size += aligned((!is_separator(it) && it->text ? strlen(it->text) : 0) + 2);
    if (it->child) {
      size_t sub = template_size(it->child, depth + 1);
      if (sub == 0) return 0;
      size += sub;
    }
    if (size > 0xFFF0u) return 0;
  }
  return size;
}

struct Bump {
  char *next;
  void *take(size_t n) {
    void *p = next;
    next += aligned(n);
    return p;
  }
};

int lower_ascii(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// Position of the character the "~" goes before: the first one equal to
// mkey, else the first equal ignoring case (so "Save ~As..." keeps its
// marker on the A of "As"); -1 when there is none.
long mnemonic_at(const char *t, int16_t mkey) {
  if (mkey == 0) return -1;
  for (long i = 0; t[i]; i++)
    if ((unsigned char)t[i] == (unsigned)mkey) return i;
  for (long i = 0; t[i]; i++)
    if (lower_ascii((unsigned char)t[i]) == lower_ascii(mkey)) return i;
  return -1;
}

// The text with "~" put back before its mnemonic character.
const char *marked_text(Bump *b, const MENU_ITEM *it) {
  const char *t = !is_separator(it) && it->text ? it->text : "";
  size_t n = strlen(t);
  char *out = (char *)b->take(n + 2);
  long at = mnemonic_at(t, it->mkey);
  size_t j = 0;
  for (size_t i = 0; i < n; i++) {
    if ((long)i == at) out[j++] = '~';
    out[j++] = t[i];
  }
  out[j] = 0;
  return out;
}

PMMENUTPL *build(Bump *b, const MENU_ITEM *items) {
  size_t n = item_count(items);
  auto *tpl = (PMMENUTPL *)b->take(sizeof(PMMENUTPL));
  tpl->count = (USHORT)n;
  tpl->items = (PMMENUTPLITEM *)b->take(n * sizeof(PMMENUTPLITEM));
  for (size_t i = 0; i < n; i++) {
    const MENU_ITEM *it = &items[i];
    PMMENUTPLITEM *t = &tpl->items[i];
    t->style = (USHORT)((is_separator(it) ? MIS_SEPARATOR : MIS_TEXT) | (it->style & KEPT_STYLE));
    // Separators cannot be chosen; they carry no attributes.
    t->attr = is_separator(it) ? 0
                               : (USHORT)(((it->item_flags & MIF_ENABLED) ? 0 : MIA_DISABLED) |
                                          ((it->item_flags & MIF_CHECKED) ? MIA_CHECKED : 0));
    t->id = it->tag;
    t->text = marked_text(b, it);
    t->submenu = nullptr;
    if (it->child) {
      t->style |= MIS_SUBMENU;
      t->submenu = build(b, it->child);
    }
  }
  return tpl;
}

}  // namespace

int16_t menu_show(void *selector, const MENU_ITEM *items) {
  if (selector) qar_interr(ERR_MENU_SHOW_SELECTOR);
  if (!items) {
    _QARERRNO = QERR_RANGE;
    return 0;
  }
  HWND old = menu_bar();
  if (!old) qar_interr(ERR_MENU_SHOW_NO_BAR);
  size_t size = template_size(items, 0);
  void *block = size ? qmem_alloc(size) : nullptr;
  if (!block) qar_interr(ERR_MENU_SHOW_TEMPLATE);
  Bump b{(char *)block};
  PMMENUTPL *tpl = build(&b, items);
  HWND bar = WinCreateMenu(qar_task_win->frame, tpl);
  qmem_free(block);
  if (!bar) qar_interr(ERR_MENU_SHOW_CREATE);
  if (!WinDestroyWindow(old)) qar_interr(ERR_MENU_SHOW_DESTROY);
  WinSendMsg(qar_task_win->frame, WM_UPDATEFRAME, MPFROMLONG(FCF_MENU), 0);
  return 1;
}
