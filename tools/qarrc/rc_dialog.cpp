// DIALOG id "title" cx cy [AT x y] frame-flags { items }
// item := PUSHBUTTON|CHECKBOX|RADIOBUTTON|TEXT|GROUPBOX|ENTRYFIELD id "text" x y cx cy flags
//       | LISTBOX|SCROLLBAR id x y cx cy flags
//       | ICON id system-icon x y cx cy flags
// Positions and sizes are dialog units, y from the bottom of the dialog.
#include "tools/qarrc/rc_unit.h"

#include "platform/pmdlg.h"
#include "platform/pmres.h"
#include "platform/res/res_format.h"

#include <set>

namespace {
// The largest signed 16-bit value; positions and sizes are each written as 16 bits.
constexpr unsigned long kMaxUnits = 32767;
constexpr unsigned long kNoId = 0xFFFF;  // items nobody addresses may share it

struct RcFlag {
  const char *word;
  unsigned long bits;
};

const RcFlag kFrameFlags[] = {
    {"TITLEBAR", FCF_TITLEBAR}, {"SYSMENU", FCF_SYSMENU},   {"DLGBORDER", FCF_DLGBORDER},
    {"BORDER", FCF_BORDER},     {"NOBORDER", FCF_NOBORDER},
};

// Flags every item may carry.
const RcFlag kCommonFlags[] = {
    {"TABSTOP", WS_TABSTOP}, {"GROUP", WS_GROUP}, {"DISABLED", WS_DISABLED}};
const RcFlag kPushFlags[] = {{"DEFAULT", BS_DEFAULT}};
const RcFlag kCheckFlags[] = {{"AUTOCHECK", 0}};  // the automatic kind, one above the type
const RcFlag kTextFlags[] = {
    {"WORDBREAK", DT_WORDBREAK}, {"CENTER", DT_CENTER}, {"RIGHT", DT_RIGHT}};
const RcFlag kEntryFlags[] = {
    {"MARGIN", ES_MARGIN}, {"AUTOSCROLL", ES_AUTOSCROLL}, {"READONLY", ES_READONLY}};
const RcFlag kListFlags[] = {{"MULTIPLESEL", LS_MULTIPLESEL}};
const RcFlag kScrollFlags[] = {{"VERTICAL", SBS_VERT}};

// Says what stands between an item's id and its rectangle: nothing, a quoted string, or the number
// of a system icon.
enum TextKind { NO_TEXT, TEXT, SYSTEM_ICON };

struct ItemKind {
  const char *word;
  unsigned cls;        // PMRES_DLG_
  unsigned long base;  // class style bits
  TextKind text;
  const RcFlag *flags;
  size_t nFlags;
};

// Expands to two initialisers, the table and its length, which fill flags and nFlags together. It
// needs a real array, so kinds without flags of their own write nullptr, 0 instead.
#define FLAGS(a) a, sizeof(a) / sizeof(a[0])
const ItemKind kItems[] = {
    {"PUSHBUTTON", PMRES_DLG_BUTTON, BS_PUSHBUTTON, TEXT, FLAGS(kPushFlags)},
    {"CHECKBOX", PMRES_DLG_BUTTON, BS_CHECKBOX, TEXT, FLAGS(kCheckFlags)},
    {"RADIOBUTTON", PMRES_DLG_BUTTON, BS_RADIOBUTTON, TEXT, FLAGS(kCheckFlags)},
    {"TEXT", PMRES_DLG_STATIC, SS_TEXT, TEXT, FLAGS(kTextFlags)},
    {"GROUPBOX", PMRES_DLG_STATIC, SS_GROUPBOX, TEXT, nullptr, 0},
    {"ICON", PMRES_DLG_STATIC, SS_ICON, SYSTEM_ICON, nullptr, 0},
    {"ENTRYFIELD", PMRES_DLG_ENTRYFIELD, ES_LEFT, TEXT, FLAGS(kEntryFlags)},
    {"LISTBOX", PMRES_DLG_LISTBOX, 0, NO_TEXT, FLAGS(kListFlags)},
    {"SCROLLBAR", PMRES_DLG_SCROLLBAR, SBS_HORZ, NO_TEXT, FLAGS(kScrollFlags)},
};

const RcFlag *Find(const RcFlag *flags, size_t n, const std::string &word) {
  for (size_t i = 0; i < n; i++)
    if (word == flags[i].word) return &flags[i];
  return nullptr;
}

// Writes the low 16 bits first, then the high ones.
void Put32(std::string *out, unsigned long v) {
  RcPut16(out, unsigned(v & 0xFFFF));
  RcPut16(out, unsigned(v >> 16));
}

// Reads a quoted string and checks its length; what names the text in both error messages. *text
// is set only on success.
bool Text(RcLexer *lx, const char *what, std::string *text) {
  RcToken tok;
  if (!RcExpect(lx, TK_STRING, what, &tok)) return false;
  if (tok.text.size() > PMRES_DIALOG_TEXT_MAX) {
    RcError(lx->file, tok.line, "%s longer than %d characters", what, PMRES_DIALOG_TEXT_MAX);
    return false;
  }
  *text = tok.text;
  return true;
}

// Fills v in the order x, y, width, height. Without a position v[0] and v[1] are left untouched,
// so the caller must have set them.
bool Rect(RcLexer *lx, bool withPosition, unsigned long v[4]) {
  static const char *const kNames[] = {"x", "y", "width", "height"};
  for (int i = withPosition ? 0 : 2; i < 4; i++)
    if (!RcExpectNumber(lx, 0, kMaxUnits, kNames[i], &v[i])) return false;
  return true;
}

// Words of the given tables after an item or the frame, each at most once.
bool Flags(RcLexer *lx, const RcFlag *a, size_t na, const RcFlag *b, size_t nb, unsigned long *bits,
           std::set<std::string> *seen) {
  for (;;) {
    RcToken tok;
    if (!RcPeek(lx, &tok)) return false;
    // Anything but a word, such as a brace, ends the flags and stays unread for the caller.
    if (tok.kind != TK_WORD) return true;
    const RcFlag *f = Find(a, na, tok.text);
    if (!f && b) f = Find(b, nb, tok.text);
    if (!f) return true;  // the next item's keyword, or an error found by the caller
    RcNext(lx, &tok);
    // The words are recorded rather than their bits, because AUTOCHECK has no bits: this catches
    // its repetition and lets ParseItem find it afterwards.
    if (!seen->insert(tok.text).second) {
      RcError(lx->file, tok.line, "%s given twice", f->word);
      return false;
    }
    *bits |= f->bits;
  }
}

// Reads one item whose keyword the caller has already consumed, and appends its record to *out.
// Nothing is appended until the whole item has passed its checks.
bool ParseItem(RcLexer *lx, const ItemKind &k, std::string *out, std::set<unsigned> *ids) {
  unsigned long id;
  int line;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "item id", &id, &line)) return false;
  // Ids must differ within one dialog, except kNoId, which is not entered in the set and so may
  // occur many times.
  if (id != kNoId && !ids->insert(unsigned(id)).second) {
    RcError(lx->file, line, "item id %lu used twice in the dialog", id);
    return false;
  }
  std::string text;
  if (k.text == TEXT && !Text(lx, "item text", &text)) return false;
  if (k.text == SYSTEM_ICON) {
    unsigned long icon;
    if (!RcExpectNumber(lx, SPTR_ICONQUESTION, SPTR_ICONINFORMATION, "system icon", &icon))
      return false;
    // The icon travels in the item's text field as "#" and its decimal number, so the record has
    // the same layout as that of other items.
    text = "#" + std::to_string(icon);
  }
  unsigned long r[4];
  if (!Rect(lx, true, r)) return false;
  unsigned long style = k.base | WS_VISIBLE;
  std::set<std::string> seen;
  // Flag bits are gathered apart from the base style, so the check below sees only what the source
  // asked for.
  unsigned long own = 0;
  if (!Flags(lx, kCommonFlags, sizeof kCommonFlags / sizeof kCommonFlags[0], k.flags, k.nFlags,
             &own, &seen))
    return false;
  // The class test matters because the DT_ bits have this meaning only for static items; in
  // another class the same bits would belong to other styles.
  if ((own & DT_CENTER) && (own & DT_RIGHT) && k.cls == PMRES_DLG_STATIC) {
    RcError(lx->file, line, "a text cannot be both CENTER and RIGHT");
    return false;
  }
  // BS_AUTOCHECKBOX and BS_AUTORADIOBUTTON follow their manual kinds.
  if (seen.count("AUTOCHECK")) style += 1;
  // The flags join after the AUTOCHECK step, so that adding 1 acts on the button kind and cannot
  // carry into flag bits.
  style |= own;
  // The record is id, class, 32-bit style, x, y, width, height, text length and the text without a
  // closing NUL. An item with the text "OK" thus takes 2 + 2 + 4 + 8 + 2 + 2 = 20 bytes.
  RcPut16(out, unsigned(id));
  RcPut16(out, k.cls);
  Put32(out, style);
  for (unsigned long v : r) RcPut16(out, unsigned(v));
  RcPut16(out, unsigned(text.size()));
  *out += text;
  return true;
}
}  // namespace

bool RcParseDialog(RcLexer *lx, const RcToken &keyword, RcUnit *unit) {
  unsigned long id;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "dialog id", &id)) return false;
  std::string title;
  if (!Text(lx, "dialog title", &title)) return false;
  // The zeros are the position of a dialog without AT, since Rect reads only the width and height
  // here.
  unsigned long r[4] = {0, 0, 0, 0};
  if (!Rect(lx, false, r)) return false;
  RcToken tok;
  // AT must be handled before the frame flags, which do not know the word. Any other token stays
  // peeked for Flags.
  if (!RcPeek(lx, &tok)) return false;
  if (tok.kind == TK_WORD && tok.text == "AT") {
    RcNext(lx, &tok);
    if (!RcExpectNumber(lx, 0, kMaxUnits, "x", &r[0]) ||
        !RcExpectNumber(lx, 0, kMaxUnits, "y", &r[1]))
      return false;
  }
  unsigned long fcf = 0;
  std::set<std::string> seen;
  if (!Flags(lx, kFrameFlags, sizeof kFrameFlags / sizeof kFrameFlags[0], nullptr, 0, &fcf, &seen))
    return false;
  // Each border flag counts as 0 or 1. Naming none of them is allowed; only two or more are an
  // error.
  int borders = !!(fcf & FCF_DLGBORDER) + !!(fcf & FCF_BORDER) + !!(fcf & FCF_NOBORDER);
  if (borders > 1) {
    RcError(lx->file, keyword.line, "a dialog has one of DLGBORDER, BORDER and NOBORDER");
    return false;
  }
  if ((fcf & FCF_SYSMENU) && !(fcf & FCF_TITLEBAR)) {
    RcError(lx->file, keyword.line, "SYSMENU needs TITLEBAR");
    return false;
  }
  RcToken brace;
  if (!RcExpect(lx, TK_LBRACE, "'{' opening the items", &brace)) return false;
  std::string bytes;
  // The header is x, y, width, height, the 32-bit frame flags and frame style, then the title with
  // its length in front. The item count and the items follow.
  for (unsigned long v : r) RcPut16(&bytes, unsigned(v));
  Put32(&bytes, fcf);
  Put32(&bytes, 0);  // frame style: dialogs are shown by their program
  RcPut16(&bytes, unsigned(title.size()));
  bytes += title;
  // The count's offset depends on the title, so it is remembered for the patch at the end: with a
  // five-letter title it is 8 + 4 + 4 + 2 + 5 = 23.
  size_t countAt = bytes.size();
  RcPut16(&bytes, 0);
  unsigned count = 0;
  std::set<unsigned> ids;
  for (;;) {
    if (!RcNext(lx, &tok)) return false;
    if (tok.kind == TK_RBRACE) break;
    const ItemKind *k = nullptr;
    if (tok.kind == TK_WORD)
      for (const ItemKind &i : kItems)
        if (tok.text == i.word) k = &i;
    if (!k) {
      RcError(lx->file, tok.line,
              "item (PUSHBUTTON, CHECKBOX, RADIOBUTTON, TEXT, GROUPBOX, ICON, ENTRYFIELD, "
              "LISTBOX, SCROLLBAR) or '}' expected, found %s",
              RcDescribe(tok).c_str());
      return false;
    }
    // Checked before the item is parsed, so exactly PMRES_DIALOG_MAX_ITEMS items are accepted and
    // the next one is reported at its keyword.
    if (count == PMRES_DIALOG_MAX_ITEMS) {
      RcError(lx->file, tok.line, "more than %d items in one dialog", PMRES_DIALOG_MAX_ITEMS);
      return false;
    }
    if (!ParseItem(lx, *k, &bytes, &ids)) return false;
    count++;
  }
  RcPatch16(&bytes, countAt, count);
  // The keyword's line is passed on, not that of the closing brace, so the resource is tied to the
  // place where the dialog starts.
  return RcAddResource(unit, RT_DIALOG, unsigned(id), std::move(bytes), lx->file, keyword.line);
}
