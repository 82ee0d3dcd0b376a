// ACCELTABLE id { key [SHIFT] [CONTROL] [ALT] [LONEKEY] [HELP|SYSCOMMAND] command ... }
// where key is a virtual-key name (VK_DELETE) or a character ('a').
#include "tools/qarrc/rc_unit.h"

#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "tools/qarrc/rc_keys.h"

#include <set>

namespace {
struct AccelFlag {
  const char *word;
  unsigned fs;
};

const AccelFlag kAccelFlags[] = {
    {"SHIFT", AF_SHIFT},     {"CONTROL", AF_CONTROL}, {"ALT", AF_ALT},
    {"LONEKEY", AF_LONEKEY}, {"HELP", AF_HELP},       {"SYSCOMMAND", AF_SYSCOMMAND},
};

// Returns null for a word that is no flag, which is how ParseEntry knows that the flags have
// ended.
const AccelFlag *FindFlag(const std::string &word) {
  for (const AccelFlag &f : kAccelFlags)
    if (word == f.word) return &f;
  return nullptr;
}

// One entry from its key token on; *fs and *key get the key, its kind and
// its flags, *cmd the command.
bool ParseEntry(RcLexer *lx, const RcToken &keyTok, unsigned *fs, unsigned *key, unsigned *cmd) {
  // A character entry keeps the byte value of its literal as the key, so 'a' gives 97. A word must
  // be a known VK_ name, since RcVirtualKey returns 0 for an unknown one.
  if (keyTok.kind == TK_CHAR) {
    *fs = AF_CHAR;
    *key = (unsigned)keyTok.value;
  } else if (keyTok.kind == TK_WORD && (*key = RcVirtualKey(keyTok.text)) != 0) {
    *fs = AF_VIRTUALKEY;
  } else {
    RcError(lx->file, keyTok.line, "key name (VK_...), character or '}' expected, found %s",
            RcDescribe(keyTok).c_str());
    return false;
  }
  // Flags may come in any order. The loop only peeks, so the token that ends them is still there
  // for the command id below.
  for (;;) {
    RcToken tok;
    if (!RcPeek(lx, &tok)) return false;
    const AccelFlag *f = tok.kind == TK_WORD ? FindFlag(tok.text) : nullptr;
    if (!f) break;
    RcNext(lx, &tok);
    // Bits already in *fs show a repeated flag, so no separate record of the words is needed.
    if (*fs & f->fs) {
      RcError(lx->file, tok.line, "%s given twice", f->word);
      return false;
    }
    *fs |= f->fs;
    if ((*fs & AF_HELP) && (*fs & AF_SYSCOMMAND)) {
      RcError(lx->file, tok.line, "an accelerator cannot be both HELP and SYSCOMMAND");
      return false;
    }
  }
  unsigned long value;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "command id", &value)) return false;
  *cmd = (unsigned)value;
  return true;
}
}  // namespace

bool RcParseAccel(RcLexer *lx, const RcToken &keyword, RcUnit *unit) {
  unsigned long id;
  if (!RcExpectNumber(lx, 0, 0xFFFF, "accelerator table id", &id)) return false;
  RcToken brace;
  if (!RcExpect(lx, TK_LBRACE, "'{' opening the table", &brace)) return false;
  std::string bytes;
  // Holds the place of the entry count, which is patched in once the closing brace is reached.
  RcPut16(&bytes, 0);
  unsigned count = 0;
  // The key kind, key and the modifiers that pick an entry: one entry each.
  std::set<unsigned long> keys;
  for (;;) {
    RcToken tok;
    if (!RcNext(lx, &tok)) return false;
    if (tok.kind == TK_RBRACE) break;
    unsigned fs, key, cmd;
    if (!ParseEntry(lx, tok, &fs, &key, &cmd)) return false;
    // HELP and SYSCOMMAND are left out of the pick because they do not help to select an entry:
    // 'a' CONTROL 1 and 'a' CONTROL HELP 2 give the same pick, and the second is refused. The
    // flags sit above the low 16 bits, which hold the key.
    unsigned long pick = (unsigned long)(fs & (AF_CHAR | AF_VIRTUALKEY | AF_SHIFT | AF_CONTROL |
                                               AF_ALT | AF_LONEKEY))
                             << 16 |
                         key;
    if (!keys.insert(pick).second) {
      RcError(lx->file, tok.line, "this key is already in the table");
      return false;
    }
    // The count is stored in 16 bits, so one more entry would wrap it to 0.
    if (count == 0xFFFF) {
      RcError(lx->file, tok.line, "more than 65535 entries in one table");
      return false;
    }
    // Each entry is three 16-bit values in this order: flags, key, command.
    RcPut16(&bytes, fs);
    RcPut16(&bytes, key);
    RcPut16(&bytes, cmd);
    ++count;
  }
  RcPatch16(&bytes, 0, count);
  return RcAddResource(unit, RT_ACCELTABLE, (unsigned)id, std::move(bytes), lx->file, keyword.line);
}
