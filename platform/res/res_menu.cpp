// Menu templates: checking the compiled bytes and turning them into one
// allocation holding the whole item tree.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_error.h"
#include "platform/res/res_format.h"
#include "platform/res/res_read.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr ULONG kMinItemBytes = 8;  // style, attr, id, text length

struct MenuCounts {
  ULONG menus;
  ULONG items;
  ULONG textBytes;  // every text with its NUL
};

// The checks of one item's header and text; the submenu follows separately.
bool ItemIsValid(USHORT style, USHORT attr, USHORT textLen, const BYTE *text) {
  if (style & ~PMRES_MENU_STYLE_BITS) return false;
  if (attr & ~PMRES_MENU_ATTR_BITS) return false;
  bool isText = style & MIS_TEXT, isSep = style & MIS_SEPARATOR;
  if (isText == isSep) return false;  // exactly one kind
  if (isSep && (textLen || (style & MIS_SUBMENU))) return false;
  if (textLen > PMRES_MENU_TEXT_MAX || std::memchr(text, 0, textLen)) return false;
  return true;
}

// First pass: checks one menu and everything under it and counts what the
// tree will need.  depth is the level of this menu (the bar is 1).
bool MeasureMenu(PmResReader *r, int depth, MenuCounts *c) {
  if (depth > PMRES_MENU_MAX_DEPTH) return false;
  USHORT count = PmResU16(r);
  if (!r->ok || count > r->left / kMinItemBytes) return false;
  c->menus++;
  c->items += count;
  for (USHORT i = 0; i < count; ++i) {
    USHORT style = PmResU16(r), attr = PmResU16(r);
    PmResU16(r);  // id: any value
    USHORT textLen = PmResU16(r);
    const BYTE *text = PmResBytes(r, textLen);
    if (!r->ok || !ItemIsValid(style, attr, textLen, text)) return false;
    c->textBytes += textLen + 1u;
    if ((style & MIS_SUBMENU) && !MeasureMenu(r, depth + 1, c)) return false;
  }
  return true;
}

struct MenuBuild {
  PMMENUTPL *nextMenu;
  PMMENUTPLITEM *nextItem;
  char *nextText;
};

// Second pass over bytes MeasureMenu accepted: fills the next menu record.
PMMENUTPL *BuildMenu(PmResReader *r, MenuBuild *b) {
  PMMENUTPL *menu = b->nextMenu++;
  menu->count = PmResU16(r);
  menu->items = b->nextItem;
  b->nextItem += menu->count;
  for (USHORT i = 0; i < menu->count; ++i) {
    PMMENUTPLITEM *item = &menu->items[i];
    item->style = PmResU16(r);
    item->attr = PmResU16(r);
    item->id = PmResU16(r);
    USHORT textLen = PmResU16(r);
    const BYTE *text = PmResBytes(r, textLen);
    if (textLen) std::memcpy(b->nextText, text, textLen);
    b->nextText[textLen] = '\0';
    item->text = b->nextText;
    b->nextText += textLen + 1u;
    item->submenu = (item->style & MIS_SUBMENU) ? BuildMenu(r, b) : nullptr;
  }
  return menu;
}
}  // namespace

extern "C" PMMENUTPL *PmResParseMenu(const BYTE *data, ULONG size) {
  PmResReader r = PmResReaderOf(data, size);
  MenuCounts c = {0, 0, 0};
  if (!MeasureMenu(&r, 1, &c) || r.left != 0) {
    PmResFail(PMERR_RESOURCE_MALFORMED, "malformed menu resource");
    return nullptr;
  }
  size_t bytes = c.menus * sizeof(PMMENUTPL) + c.items * sizeof(PMMENUTPLITEM) + c.textBytes;
  void *block = std::calloc(1, bytes);
  if (!block) {
    PmResFail(PMERR_NO_MEMORY, "no memory for a menu template");
    return nullptr;
  }
  // Menus, then items, then texts: the records first keep their alignment.
  MenuBuild b;
  b.nextMenu = static_cast<PMMENUTPL *>(block);
  b.nextItem = reinterpret_cast<PMMENUTPLITEM *>(b.nextMenu + c.menus);
  b.nextText = reinterpret_cast<char *>(b.nextItem + c.items);
  r = PmResReaderOf(data, size);
  return BuildMenu(&r, &b);
}

extern "C" PMMENUTPL *PmResLoadMenu(HMODULE mod, USHORT id) {
  return PmResLoadParsed(mod, RT_MENU, id, PmResParseMenu);
}

extern "C" void PmResFreeMenu(PMMENUTPL *menu) { std::free(menu); }
