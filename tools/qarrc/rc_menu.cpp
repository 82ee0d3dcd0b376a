// MENU id { ITEM ... | SUBMENU ... { ... } | SEPARATOR [id] ... }
#include "tools/qarrc/rc_unit.h"

#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_format.h"

namespace {
// Compiles a MENU statement into one byte string by recursive descent. RcParseMenu reads the id
// and the opening brace, ParseItems writes a 16-bit item count and then the items, and
// ParseTextItem calls ParseItems again for a submenu, whose block follows directly after its
// item's text. All levels append to the same string, so an offset marks each count. When a step
// fails, false travels up through every level and no resource is added.
constexpr unsigned kSeparatorId = 0xFFFF;

struct MenuFlag {
  const char *word;
  unsigned style;  // MIS_ bits it adds
  unsigned attr;   // MIA_ bits it adds
};

const MenuFlag kMenuFlags[] = {
    {"DISABLED", 0, MIA_DISABLED}, {"CHECKED", 0, MIA_CHECKED},
    {"STATIC", MIS_STATIC, 0},     {"BUTTONSEPARATOR", MIS_BUTTONSEPARATOR, 0},
    {"BREAK", MIS_BREAK, 0},       {"BREAKSEPARATOR", MIS_BREAKSEPARATOR, 0},
    {"HELP", MIS_HELP, 0},         {"SYSCOMMAND", MIS_SYSCOMMAND, 0},
};

// Style bits of which an item may carry one at most, with their words.
struct MenuConflict {
  unsigned a, b;
  const char *words;
};
const MenuConflict kConflicts[] = {
    {MIS_HELP, MIS_SYSCOMMAND, "HELP and SYSCOMMAND"},
    {MIS_BREAK, MIS_BREAKSEPARATOR, "BREAK and BREAKSEPARATOR"},
};

const MenuFlag *FindFlag(const std::string &word) {
  for (const MenuFlag &f : kMenuFlags)
    if (word == f.word) return &f;
  return nullptr;
}

// Reads the style keywords after an item's text into *style and *attr.
bool ParseFlags(RcLexer *lx, unsigned *style, unsigned *attr) {
  for (;;) {
    RcToken tok;
    if (!RcPeek(lx, &tok)) return false;
    // Flags are peeked at, so the first token that is not one stays unread for the caller: the "{"
    // of a submenu, the next ITEM or the closing "}".
    const MenuFlag *f = tok.kind == TK_WORD ? FindFlag(tok.text) : nullptr;
    if (!f) break;
    RcNext(lx, &tok);
    // A table row fills either the style or the attribute bits; its zero half never matches here,
    // so the other half alone decides.
    if ((*style & f->style) || (*attr & f->attr)) {
      RcError(lx->file, tok.line, "%s given twice", f->word);
      return false;
    }
    *style |= f->style;
    *attr |= f->attr;
    // Tested after the new bits are merged, so HELP SYSCOMMAND and SYSCOMMAND HELP are both
    // refused, at the second word.
    for (const MenuConflict &c : kConflicts) {
      if ((*style & c.a) && (*style & c.b)) {
        RcError(lx->file, tok.line, "an item cannot be both %s", c.words);
        return false;
      }
    }
  }
  return true;
}

// An item is four 16-bit values and then its text without a terminator. "~File" takes 8 + 5 = 13
// bytes, with 5 as the fourth value.
void PutItem(std::string *out, unsigned style, unsigned attr, unsigned id,
             const std::string &text) {
  RcPut16(out, style);
  RcPut16(out, attr);
  RcPut16(out, id);
  RcPut16(out, (unsigned)text.size());
  *out += text;
}

bool ParseItems(RcLexer *lx, int depth, std::string *out);

// ITEM or SUBMENU after its keyword: id "text" flags [{ items }].
bool ParseTextItem(RcLexer *lx, bool submenu, int depth, std::string *out) {
  unsigned long id;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "item id", &id)) return false;
  RcToken text;
  if (!RcExpect(lx, TK_STRING, "item text", &text)) return false;
  if (text.text.size() > PMRES_MENU_TEXT_MAX) {
    RcError(lx->file, text.line, "item text longer than %d characters", PMRES_MENU_TEXT_MAX);
    return false;
  }
  unsigned style = MIS_TEXT | (submenu ? MIS_SUBMENU : 0), attr = 0;
  if (!ParseFlags(lx, &style, &attr)) return false;
  PutItem(out, style, attr, (unsigned)id, text.text);
  if (!submenu) return true;
  RcToken brace;
  if (!RcExpect(lx, TK_LBRACE, "'{' opening the submenu", &brace)) return false;
  // The outermost menu has depth 1. Checking before the call bounds the recursion as well as the
  // format.
  if (depth + 1 > PMRES_MENU_MAX_DEPTH) {
    RcError(lx->file, brace.line, "menus nest deeper than %d levels", PMRES_MENU_MAX_DEPTH);
    return false;
  }
  return ParseItems(lx, depth + 1, out);
}

// The items of one menu after its "{", up to and including the "}".
bool ParseItems(RcLexer *lx, int depth, std::string *out) {
  // The count is known only at the closing brace, so two bytes are reserved now and patched later.
  // An offset stays valid when the string grows and moves its storage; a pointer would not.
  size_t countAt = out->size();
  RcPut16(out, 0);
  unsigned count = 0;
  for (;;) {
    RcToken tok;
    if (!RcNext(lx, &tok)) return false;
    if (tok.kind == TK_RBRACE) break;
    // The count must fit its 16 bits: item 65535 is still accepted, and the start of another one
    // is refused.
    if (count == 0xFFFF) {
      RcError(lx->file, tok.line, "more than 65535 items in one menu");
      return false;
    }
    bool ok;
    if (tok.kind == TK_WORD && tok.text == "ITEM") {
      ok = ParseTextItem(lx, false, depth, out);
    } else if (tok.kind == TK_WORD && tok.text == "SUBMENU") {
      ok = ParseTextItem(lx, true, depth, out);
    } else if (tok.kind == TK_WORD && tok.text == "SEPARATOR") {
      unsigned long id = kSeparatorId;
      RcToken next;
      ok = RcPeek(lx, &next);
      // The id is optional, so the number is consumed only after the peek has shown one; otherwise
      // the next item's keyword would be lost.
      if (ok && next.kind == TK_NUMBER) ok = RcExpectNumber(lx, 0, 0xFFFF, "separator id", &id);
      if (ok) PutItem(out, MIS_SEPARATOR, 0, (unsigned)id, std::string());
    } else {
      // The end of the file also lands here, so a menu without its "}" ends in an error instead of
      // looping.
      RcError(lx->file, tok.line, "ITEM, SUBMENU, SEPARATOR or '}' expected, found %s",
              RcDescribe(tok).c_str());
      return false;
    }
    if (!ok) return false;
    ++count;
  }
  RcPatch16(out, countAt, count);
  return true;
}
}  // namespace

bool RcParseMenu(RcLexer *lx, const RcToken &keyword, RcUnit *unit) {
  unsigned long id;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "menu id", &id)) return false;
  RcToken brace;
  if (!RcExpect(lx, TK_LBRACE, "'{' opening the menu", &brace)) return false;
  std::string bytes;
  if (!ParseItems(lx, 1, &bytes)) return false;
  return RcAddResource(unit, RT_MENU, (unsigned)id, std::move(bytes), lx->file, keyword.line);
}
