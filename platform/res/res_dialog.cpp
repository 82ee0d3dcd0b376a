// Dialog templates: checking the compiled bytes and turning them into one
// allocation holding the dialog, its items and their texts.
#include "platform/pmdlg.h"
#include "platform/pmres.h"
#include "platform/res/res_error.h"
#include "platform/res/res_format.h"
#include "platform/res/res_read.h"

#include <cstdlib>
#include <cstring>

namespace {
// That is 2 + 2 + 4 + 8 + 2 bytes, the size of an item whose text is empty.
constexpr ULONG kItemFixedBytes = 18;  // id, class, style, position, size, text length

const char *ClassName(USHORT code) {
  switch (code) {
  case PMRES_DLG_BUTTON: return WC_BUTTON;
  case PMRES_DLG_ENTRYFIELD: return WC_ENTRYFIELD;
  case PMRES_DLG_LISTBOX: return WC_LISTBOX;
  case PMRES_DLG_STATIC: return WC_STATIC;
  case PMRES_DLG_SCROLLBAR: return WC_SCROLLBAR;
  default: return nullptr;
  }
}

// The halves are read in separate statements because C++ does not fix the order in which the
// operands of | are evaluated, and the low half comes first.
ULONG U32(PmResReader *r) {
  ULONG lo = PmResU16(r);
  ULONG hi = PmResU16(r);
  return lo | hi << 16;
}

// A text of at most PMRES_DIALOG_TEXT_MAX bytes without NUL; NULL on a fault.
const BYTE *Text(PmResReader *r, USHORT *len) {
  *len = PmResU16(r);
  // The length is checked before memchr runs, so a text cut short is not scanned. Clearing ok also
  // makes the parser's final check fail.
  const BYTE *t = PmResBytes(r, *len);
  if (!r->ok || *len > PMRES_DIALOG_TEXT_MAX || std::memchr(t, 0, *len)) {
    r->ok = false;
    return nullptr;
  }
  return t;
}

struct Rect {
  SHORT x, y, cx, cy;
};
// Positions may be negative but sizes may not: a cx of 0xFFFF becomes -1 and is refused.
bool ReadRect(PmResReader *r, Rect *out) {
  out->x = SHORT(PmResU16(r));
  out->y = SHORT(PmResU16(r));
  out->cx = SHORT(PmResU16(r));
  out->cy = SHORT(PmResU16(r));
  return r->ok && out->cx >= 0 && out->cy >= 0;
}

// Takes len + 1 bytes at *next and moves it past them, so "OK" uses 3. There is no bounds check
// here: the caller must have counted the same bytes when sizing the block.
char *CopyText(char **next, const BYTE *t, USHORT len) {
  char *at = *next;
  if (len) std::memcpy(at, t, len);
  at[len] = 0;
  *next += len + 1u;
  return at;
}
}  // namespace

extern "C" PMDLGTPL *PmResParseDialog(const BYTE *data, ULONG size) {
  // First pass: check everything and count the text bytes.
  PmResReader r = PmResReaderOf(data, size);
  Rect frame;
  bool ok = ReadRect(&r, &frame);
  ULONG fcf = U32(&r);
  U32(&r);  // style: any WS_ bits
  USHORT titleLen = 0;
  ok = ok && Text(&r, &titleLen) && !(fcf & ~ULONG(PMRES_DIALOG_FCF_BITS));
  USHORT count = PmResU16(&r);
  // The count is held against the bytes left before the loop starts: 3 items need at least 54.
  ok = ok && r.ok && count <= PMRES_DIALOG_MAX_ITEMS && count <= r.left / kItemFixedBytes;
  ULONG textBytes = titleLen + 1u;
  for (USHORT i = 0; ok && i < count; i++) {
    PmResU16(&r);  // id
    USHORT cls = PmResU16(&r);
    U32(&r);
    Rect rc;
    USHORT len = 0;
    ok = ClassName(cls) && ReadRect(&r, &rc) && Text(&r, &len);
    // Each text counts with its NUL: a title "Hi" and items "OK" and "" make 3 + 3 + 1 = 7 bytes.
    textBytes += len + 1u;
  }
  if (!ok || !r.ok || r.left != 0) {
    PmResFail(PMERR_RESOURCE_MALFORMED, "malformed dialog resource");
    return nullptr;
  }
  size_t bytes = sizeof(PMDLGTPL) + count * sizeof(PMDLGITEMTPL) + textBytes;
  void *block = std::calloc(1, bytes);
  if (!block) {
    PmResFail(PMERR_NO_MEMORY, "no memory for a dialog template");
    return nullptr;
  }
  // Second pass over accepted bytes: the records first keep their alignment.
  PMDLGTPL *dlg = static_cast<PMDLGTPL *>(block);
  dlg->items = reinterpret_cast<PMDLGITEMTPL *>(dlg + 1);
  char *next = reinterpret_cast<char *>(dlg->items + count);
  r = PmResReaderOf(data, size);
  ReadRect(&r, &frame);
  dlg->x = frame.x;
  dlg->y = frame.y;
  dlg->cx = frame.cx;
  dlg->cy = frame.cy;
  dlg->flCreate = U32(&r);
  dlg->style = U32(&r);
  // The results of this pass are not tested again, since the same bytes passed the first one. A
  // new field or check must go into both passes in the same order, or the texts may outgrow the
  // block.
  const BYTE *t = Text(&r, &titleLen);
  dlg->title = CopyText(&next, t, titleLen);
  dlg->count = PmResU16(&r);
  for (USHORT i = 0; i < count; i++) {
    PMDLGITEMTPL *it = &dlg->items[i];
    it->id = PmResU16(&r);
    it->cls = ClassName(PmResU16(&r));
    it->style = U32(&r);
    Rect rc;
    ReadRect(&r, &rc);
    it->x = rc.x;
    it->y = rc.y;
    it->cx = rc.cx;
    it->cy = rc.cy;
    USHORT len;
    t = Text(&r, &len);
    it->text = CopyText(&next, t, len);
  }
  return dlg;
}

extern "C" PMDLGTPL *PmResLoadDialog(HMODULE mod, USHORT id) {
  PMDLGTPL *dlg = PmResLoadParsed(mod, RT_DIALOG, id, PmResParseDialog);
  // The compiled bytes hold no dialog id; a template straight from PmResParseDialog has the 0 left
  // by calloc.
  if (dlg) dlg->id = id;
  return dlg;
}

// Items, title and texts all lie in this one block and go with it.
extern "C" void PmResFreeDialog(PMDLGTPL *dlg) { std::free(dlg); }
