// The scenario parser: one verb per line, each verb with its own argument
// rules, every failure in the runner's one message form.
#include "platform/auto/scn_parse.h"
#include "platform/pmwin.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <QList>
#include <QString>

#include "platform/auto/scn_keys.h"
#include "platform/auto/scn_lex.h"
#include "platform/internal/cp850.h"
#include "platform/internal/utf8.h"

namespace {

// The line being parsed.
struct Line {
  // Not owned. Texts and keys go into its pools as they are read, before the step that refers to
  // them is pushed.
  ScnScript *script;
  unsigned number;
  std::string source;  // trimmed, for messages
  std::vector<ScnToken> tokens;
  size_t pos;         // next token
  ScnStep step;       // the step being built
  std::string error;  // set by the first failure
};

std::string Quote(const std::string &s) { return "'" + s + "'"; }

// Returns false in each case, so a parser can report and leave in one statement. Only the first
// failure is kept: the innermost parser knows best what was missing, and a later call cannot
// overwrite its message.
bool Fail(Line *ln, const std::string &expected, const std::string &found) {
  if (ln->error.empty())
    ln->error = ScnMessage(ln->script->name, ln->number, ln->source, expected, found);
  return false;
}

// What the next token is, for messages.
std::string FoundNext(const Line *ln) {
  if (ln->pos >= ln->tokens.size()) return "the end of the line";
  return Quote(ln->tokens[ln->pos].text);
}

bool AtEnd(const Line *ln) { return ln->pos >= ln->tokens.size(); }

// Only looks; the caller advances pos. Quoted tokens do not match, so "on" in quotes is text and
// not a keyword, and the comparison is case-sensitive.
bool NextIs(const Line *ln, const char *word) {
  return !AtEnd(ln) && !ln->tokens[ln->pos].quoted && ln->tokens[ln->pos].text == word;
}

bool Expect(Line *ln, const char *word) {
  if (NextIs(ln, word)) {
    ln->pos++;
    return true;
  }
  return Fail(ln, Quote(word), FoundNext(ln));
}

bool NoMore(Line *ln) {
  if (AtEnd(ln)) return true;
  return Fail(ln, "the end of the line", FoundNext(ln));
}

// Takes an optional minus sign and decimal digits: no plus sign, blanks or other bases. The limit
// of 12 characters keeps the value inside a 64-bit long; the range itself is checked by Number.
bool ParseLong(const std::string &s, long *out) {
  if (s.empty() || s.size() > 12) return false;
  size_t i = (s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  long v = 0;
  for (; i < s.size(); i++) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  *out = (s[0] == '-') ? -v : v;
  return true;
}

// The range goes into the message, as in "a menu tag (1 to 65535)". Callers keep lo and hi within
// 32 bits, so the cast at the end loses nothing; on failure neither pos nor *out changes.
bool Number(Line *ln, const char *what, long lo, long hi, int32_t *out) {
  long v;
  char range[96];
  snprintf(range, sizeof range, "%s (%ld to %ld)", what, lo, hi);
  // AtEnd comes first because it guards the token index, and v is only set once ParseLong
  // succeeds.
  if (AtEnd(ln) || ln->tokens[ln->pos].quoted || !ParseLong(ln->tokens[ln->pos].text, &v) ||
      v < lo || v > hi)
    return Fail(ln, range, FoundNext(ln));
  ln->pos++;
  *out = int32_t(v);
  return true;
}

// Returns an offset and a length, not a pointer, because the pool may move as it grows. The bytes
// get no terminator, and equal texts are stored again.
ScnText AddPool(ScnScript *s, const std::string &bytes) {
  ScnText t;
  t.off = uint32_t(s->pool.size());
  t.len = uint32_t(bytes.size());
  s->pool += bytes;
  return t;
}

// A word or a quoted string, kept as UTF-8.
bool RawText(Line *ln, const char *what, std::string *out) {
  // Quoted and bare tokens are both accepted here, so a keyword in an argument's place is taken as
  // text.
  if (AtEnd(ln)) return Fail(ln, what, FoundNext(ln));
  *out = ln->tokens[ln->pos++].text;
  return true;
}

// A text the window system compares or shows: converted to code page 850.
bool Cp850Text(Line *ln, const char *what, ScnText *out) {
  std::string raw;
  if (!RawText(ln, what, &raw)) return false;
  QString u = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
  // Whole code points are tested, so a character outside the basic plane is checked and reported
  // as one character and not as two surrogates. The test comes before the conversion so that the
  // message can name the character that does not fit.
  const QList<uint> chars = u.toUcs4();
  for (uint uc : chars)
    if (PmCp850Char(char32_t(uc)) < 0) {
      char32_t one = char32_t(uc);
      return Fail(ln, "text that code page 850 can hold",
                  Quote(QString::fromUcs4(&one, 1).toStdString()));
    }
  QByteArray b = PmToCp850(u);
  *out = AddPool(ln->script, std::string(b.constData(), size_t(b.size())));
  return true;
}

bool Utf8Text(Line *ln, const char *what, ScnText *out) {
  std::string raw;
  if (!RawText(ln, what, &raw)) return false;
  *out = AddPool(ln->script, raw);
  return true;
}

// Modifier words that may follow the arguments of menu, key and mouse.
bool ModWord(Line *ln, uint16_t *mods) {
  static const struct {
    const char *word;
    uint16_t bit;
  } kMods[] = {{"shift", SCN_MOD_SHIFT},
               {"ctrl", SCN_MOD_CTRL},
               {"control", SCN_MOD_CTRL},
               {"alt", SCN_MOD_ALT}};
  // Consumes one word at most and returns false, with pos unchanged, when the next token is no
  // modifier; callers loop on it. Bits are or-ed in, so repeating a word is harmless.
  for (const auto &m : kMods)
    if (NextIs(ln, m.word)) {
      ln->pos++;
      *mods |= m.bit;
      return true;
    }
  return false;
}

bool Title(Line *ln) { return Cp850Text(ln, "a frame title", &ln->step.text); }

// ---- The verbs ---------------------------------------------------------

bool ParseWait(Line *ln) {
  // wait alone means one idle round. n[0] counts rounds and n[1] milliseconds; one of them is 0.
  ln->step.n[0] = 1;
  ln->step.n[1] = 0;
  if (AtEnd(ln)) return true;
  int32_t n;
  // The unit comes after the number, so the wider limit for milliseconds is checked first and the
  // one for rounds once ms is known to be absent: wait 200000 ms is accepted, wait 200000 is
  // refused.
  if (!Number(ln, "a number of idle rounds or milliseconds", 1, 600000, &n)) return false;
  if (NextIs(ln, "ms")) {
    ln->pos++;
    ln->step.n[0] = 0;
    ln->step.n[1] = n;
  } else {
    if (n > 100000) return Fail(ln, "at most 100000 idle rounds", Quote(std::to_string(n)));
    ln->step.n[0] = n;
  }
  return NoMore(ln);
}

bool ParseNothing(Line *ln) { return NoMore(ln); }

bool ParseTitleOnly(Line *ln) { return Title(ln) && NoMore(ln); }

bool ParseMenu(Line *ln) {
  if (!Number(ln, "a menu tag", 1, 65535, &ln->step.n[0])) return false;
  while (ModWord(ln, &ln->step.mods)) {}
  return NoMore(ln);
}

// Clauses of expect-menu and expect-item.
bool ParseClauses(Line *ln, bool item) {
  ScnStep &st = ln->step;
  if (AtEnd(ln))
    return Fail(ln,
                item ? "text, enabled, disabled, checked, unchecked, selected, entries or entry"
                     : "text, enabled, disabled, checked, unchecked or absent",
                FoundNext(ln));
  while (!AtEnd(ln)) {
    uint16_t bit = 0, clash = 0;
    if (NextIs(ln, "text")) {
      ln->pos++;
      if (!Cp850Text(ln, "the item text", &st.text)) return false;
      bit = SCN_EXP_TEXT;
    } else if (NextIs(ln, "enabled")) {
      ln->pos++, bit = SCN_EXP_ENABLED, clash = SCN_EXP_DISABLED;
    } else if (NextIs(ln, "disabled")) {
      ln->pos++, bit = SCN_EXP_DISABLED, clash = SCN_EXP_ENABLED;
    } else if (NextIs(ln, "checked")) {
      ln->pos++, bit = SCN_EXP_CHECKED, clash = SCN_EXP_UNCHECKED;
    } else if (NextIs(ln, "unchecked")) {
      ln->pos++, bit = SCN_EXP_UNCHECKED, clash = SCN_EXP_CHECKED;
    } else if (!item && NextIs(ln, "absent")) {
      // absent excludes every other clause: clash covers those before it, and the test of
      // SCN_EXP_ABSENT below those after it.
      ln->pos++, bit = SCN_EXP_ABSENT, clash = 0xFFFF;
    } else if (item && NextIs(ln, "selected")) {
      ln->pos++;
      if (!Number(ln, "a list index (-1 for none)", -1, 32767, &st.n[1])) return false;
      bit = SCN_EXP_SELECTED;
    } else if (item && NextIs(ln, "entries")) {
      ln->pos++;
      if (!Number(ln, "a number of list entries", 0, 32767, &st.n[2])) return false;
      bit = SCN_EXP_ENTRIES;
    } else if (item && NextIs(ln, "entry")) {
      ln->pos++;
      if (!Number(ln, "a list index", 0, 32767, &st.n[3])) return false;
      if (!Cp850Text(ln, "the entry text", &st.text2)) return false;
      bit = SCN_EXP_ENTRY;
    } else {
      return Fail(ln,
                  item ? "text, enabled, disabled, checked, unchecked, selected, entries or entry"
                       : "text, enabled, disabled, checked, unchecked or absent",
                  FoundNext(ln));
    }
    if ((st.expect & bit) || (st.expect & clash) || (st.expect & SCN_EXP_ABSENT))
      return Fail(ln, "clauses that do not repeat or contradict each other",
                  Quote(ln->tokens[ln->pos - 1].text));
    st.expect |= bit;
  }
  return true;
}

bool ParseExpectMenu(Line *ln) {
  return Number(ln, "a menu tag", 1, 65535, &ln->step.n[0]) && ParseClauses(ln, false);
}

// "shift+ctrl+home" and friends: modifier prefixes, then a key name.
bool KeySpec(Line *ln, ScnKey *key) {
  static const struct {
    const char *prefix;
    uint16_t bit;
  } kPrefixes[] = {{"shift+", SCN_MOD_SHIFT},
                   {"ctrl+", SCN_MOD_CTRL},
                   {"control+", SCN_MOD_CTRL},
                   {"alt+", SCN_MOD_ALT}};
  const std::string &s = ln->tokens[ln->pos].text;
  size_t at = 0;
  key->mods = 0;
  // Strips prefixes until a pass finds none, so they may come in any order. For shift+ctrl+home,
  // at moves to 6 and then 11, and home is left as the key name.
  for (bool more = true; more;) {
    more = false;
    for (const auto &p : kPrefixes) {
      size_t n = strlen(p.prefix);
      // A prefix needs at least one character after it, so in ctrl++ the second plus is the key,
      // and shift+ alone ends as an unknown name.
      if (s.size() - at > n && strncasecmp(s.c_str() + at, p.prefix, n) == 0) {
        key->mods |= p.bit;
        at += n;
        more = true;
      }
    }
  }
  int code = ScnFindKey(s.c_str() + at, s.size() - at);
  if (code < 0 || ln->tokens[ln->pos].quoted)
    return Fail(ln,
                "a key name (a character, f1..f24, home, end, pageup, pagedown, up, down, "
                "left, right, insert, delete, backspace, tab, backtab, enter, esc, space, "
                "kp0..kp9, kpdot, kpenter ...)",
                FoundNext(ln));
  key->name = uint16_t(code);
  ln->pos++;
  return true;
}

bool ParseKey(Line *ln) {
  ScnScript *s = ln->script;
  // The keys of all steps share one vector, and a step refers to its run by index and count. A
  // failure may leave keys behind, but the whole parse fails with it.
  ln->step.keyFirst = uint32_t(s->keys.size());
  uint16_t all = 0;
  while (!AtEnd(ln)) {
    // A bare modifier word applies to the whole line wherever it stands: key home end shift sets
    // Shift on both keys, while key shift+home end sets it on home alone.
    if (ModWord(ln, &all)) continue;
    ScnKey k;
    if (!KeySpec(ln, &k)) return false;
    s->keys.push_back(k);
  }
  ln->step.keyCount = uint32_t(s->keys.size()) - ln->step.keyFirst;
  // Modifier words alone are not enough, so key shift is refused.
  if (ln->step.keyCount == 0) return Fail(ln, "a key name", FoundNext(ln));
  for (uint32_t i = 0; i < ln->step.keyCount; i++) s->keys[ln->step.keyFirst + i].mods |= all;
  return true;
}

bool ParseType(Line *ln) {
  if (!Cp850Text(ln, "the text to type", &ln->step.text)) return false;
  if (ln->step.text.len == 0) return Fail(ln, "a text of one or more characters", "''");
  return NoMore(ln);
}

// Options after the coordinates of a mouse step.
bool MouseOptions(Line *ln) {
  bool buttonSeen = false;
  while (!AtEnd(ln)) {
    if (ModWord(ln, &ln->step.mods)) continue;
    const std::string &w = ln->tokens[ln->pos].text;
    // buttonSeen lets a second button word fall through to the error below, whereas modifier words
    // may repeat.
    if (!buttonSeen && !ln->tokens[ln->pos].quoted &&
        (w == "button1" || w == "button2" || w == "button3")) {
      // Character 6 is the digit: button2 gives 2.
      ln->step.button = uint16_t(w[6] - '0');
      buttonSeen = true;
      ln->pos++;
      continue;
    }
    return Fail(ln, "shift, ctrl, alt, button1, button2 or button3", FoundNext(ln));
  }
  return true;
}

const long kCoordMin = -32768, kCoordMax = 32767;

// "mouse drag" becomes a press, four moves along the way and a release,
// each a step of its own so the program sees every move.
bool ParseDrag(Line *ln) {
  int32_t h1, v1, h2, v2;
  if (!Title(ln) || !Number(ln, "a horizontal position", kCoordMin, kCoordMax, &h1) ||
      !Number(ln, "a vertical position", kCoordMin, kCoordMax, &v1) ||
      !Number(ln, "a horizontal position", kCoordMin, kCoordMax, &h2) ||
      !Number(ln, "a vertical position", kCoordMin, kCoordMax, &v2) || !MouseOptions(ln))
    return false;
  const int kMoves = 4;
  // The copy carries the verb, line, source, title, button and modifiers, so the parts of the drag
  // all refer to the same scenario line.
  ScnStep st = ln->step;
  st.action = SCN_MOUSE_DOWN;
  st.n[0] = h1, st.n[1] = v1;
  ln->script->steps.push_back(st);
  for (int i = 1; i <= kMoves; i++) {
    st.action = SCN_MOUSE_MOVE;
    // Multiplies before dividing, so rounding does not add up and the last move lands on the end
    // point. From 10 to 21 the moves go to 12, 15, 18 and 21; the coordinate range keeps the
    // product within 32 bits.
    st.n[0] = h1 + (h2 - h1) * i / kMoves;
    st.n[1] = v1 + (v2 - v1) * i / kMoves;
    ln->script->steps.push_back(st);
  }
  // The release is the line's own step, pushed by the caller.
  ln->step.action = SCN_MOUSE_UP;
  ln->step.n[0] = h2, ln->step.n[1] = v2;
  return true;
}

bool ParseMouse(Line *ln) {
  static const struct {
    const char *word;
    uint8_t action;
  } kActions[] = {{"down", SCN_MOUSE_DOWN},
                  {"move", SCN_MOUSE_MOVE},
                  {"up", SCN_MOUSE_UP},
                  {"click", SCN_MOUSE_CLICK},
                  {"double", SCN_MOUSE_DOUBLE}};
  if (NextIs(ln, "drag")) {
    ln->pos++;
    return ParseDrag(ln);
  }
  bool found = false;
  for (const auto &a : kActions)
    if (NextIs(ln, a.word)) {
      ln->step.action = a.action;
      ln->pos++;
      found = true;
      break;
    }
  if (!found) return Fail(ln, "down, move, up, click, double or drag", FoundNext(ln));
  return Title(ln) && Number(ln, "a horizontal position", kCoordMin, kCoordMax, &ln->step.n[0]) &&
         Number(ln, "a vertical position", kCoordMin, kCoordMax, &ln->step.n[1]) &&
         MouseOptions(ln);
}

// scroll TITLE vertical|horizontal line-up|line-down|page-up|page-down
// scroll TITLE vertical|horizontal thumb N
bool ParseScroll(Line *ln) {
  static const struct {
    const char *word;
    uint8_t action;
  } kActions[] = {{"line-up", SCN_SCROLL_LINE_UP},
                  {"line-down", SCN_SCROLL_LINE_DOWN},
                  {"page-up", SCN_SCROLL_PAGE_UP},
                  {"page-down", SCN_SCROLL_PAGE_DOWN},
                  {"thumb", SCN_SCROLL_THUMB}};
  ScnStep &st = ln->step;
  if (!Title(ln)) return false;
  if (NextIs(ln, "vertical") || NextIs(ln, "horizontal")) {
    // 1 for vertical, 0 for horizontal.
    st.n[0] = ln->tokens[ln->pos++].text == "vertical";
  } else {
    return Fail(ln, "vertical or horizontal", FoundNext(ln));
  }
  for (const auto &a : kActions)
    if (NextIs(ln, a.word)) {
      ln->pos++;
      st.action = a.action;
      if (a.action == SCN_SCROLL_THUMB && !Number(ln, "a thumb position", -32768, 32767, &st.n[1]))
        return false;
      return NoMore(ln);
    }
  return Fail(ln, "line-up, line-down, page-up, page-down or thumb", FoundNext(ln));
}

bool ParseResize(Line *ln) {
  return Title(ln) && Number(ln, "a client width", 1, kCoordMax, &ln->step.n[0]) &&
         Number(ln, "a client height", 1, kCoordMax, &ln->step.n[1]) && NoMore(ln);
}

bool ParseExpectDialog(Line *ln) {
  return Number(ln, "a dialog template id", 0, 65535, &ln->step.n[0]) && NoMore(ln);
}

bool ParseExpectNoDialog(Line *ln) {
  // No id given. Real ids start at 0, so -1 cannot be taken for one.
  ln->step.n[0] = -1;
  if (AtEnd(ln)) return true;
  return ParseExpectDialog(ln);
}

bool Item(Line *ln) { return Number(ln, "a dialog item id", 0, 65535, &ln->step.n[0]); }

bool ParseDialog(Line *ln) {
  // The table enters dialog as SCN_DIALOG_PRESS; the next word replaces it with the verb that the
  // step really has.
  ScnStep &st = ln->step;
  if (NextIs(ln, "press")) {
    ln->pos++;
    st.verb = SCN_DIALOG_PRESS;
    return Item(ln) && NoMore(ln);
  }
  if (NextIs(ln, "check")) {
    ln->pos++;
    st.verb = SCN_DIALOG_CHECK;
    if (!Item(ln)) return false;
    if (NextIs(ln, "on") || NextIs(ln, "off")) {
      st.n[1] = ln->tokens[ln->pos++].text == "on";
      return NoMore(ln);
    }
    return Fail(ln, "on or off", FoundNext(ln));
  }
  if (NextIs(ln, "fill")) {
    ln->pos++;
    st.verb = SCN_DIALOG_FILL;
    return Item(ln) && Cp850Text(ln, "the text to fill in", &st.text) && NoMore(ln);
  }
  if (NextIs(ln, "select")) {
    ln->pos++;
    st.verb = SCN_DIALOG_SELECT;
    if (!Item(ln) || !Number(ln, "a list index", 0, 32767, &st.n[1])) return false;
    if (NextIs(ln, "double")) {
      ln->pos++;
      st.action = SCN_SELECT_DOUBLE;
    }
    return NoMore(ln);
  }
  return Fail(ln, "press, check, fill or select", FoundNext(ln));
}

bool ParseExpectItem(Line *ln) { return Item(ln) && ParseClauses(ln, true); }

bool EndsWithPng(const std::string &s) {
  // Needs a name before the extension, so .png alone fails while plot.PNG passes.
  return s.size() > 4 && strcasecmp(s.c_str() + s.size() - 4, ".png") == 0;
}

// The title goes to text in code page 850 and the path to text2 in UTF-8. EndsWithPng has already
// ruled out an empty name when file[0] is read.
bool ParseSnapshot(Line *ln, const std::string &baseDir) {
  std::string file;
  if (!Title(ln) || !RawText(ln, "a file name ending in .png", &file)) return false;
  if (!EndsWithPng(file)) return Fail(ln, "a file name ending in .png", Quote(file));
  if (file.find('\0') != std::string::npos) return Fail(ln, "a file name", "a NUL character");
  // Absolute paths stay as written; others are joined to the base directory.
  if (file[0] != '/') file = baseDir + "/" + file;
  ln->step.text2 = AddPool(ln->script, file);
  return NoMore(ln);
}

// signal FILE, await FILE: a file shared with a test outside the process.
bool ParseSyncFile(Line *ln, const std::string &baseDir) {
  std::string file;
  if (!RawText(ln, "a file name", &file)) return false;
  // An empty name would otherwise turn into the base directory itself.
  if (file.empty()) return Fail(ln, "a file name", "an empty text");
  if (file.find('\0') != std::string::npos) return Fail(ln, "a file name", "a NUL character");
  if (file[0] != '/') file = baseDir + "/" + file;
  ln->step.text = AddPool(ln->script, file);
  return NoMore(ln);
}

// The verbs whose file names are taken from the scenario's directory.
bool ParseWithBase(Line *ln, const std::string &baseDir) {
  if (ln->step.verb == SCN_SNAPSHOT) return ParseSnapshot(ln, baseDir);
  return ParseSyncFile(ln, baseDir);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseExpectPixel(Line *ln) {
  if (!Title(ln) || !Number(ln, "a horizontal position", 0, kCoordMax, &ln->step.n[0]) ||
      !Number(ln, "a vertical position", 0, kCoordMax, &ln->step.n[1]))
    return false;
  const char *what = "a colour #RRGGBB";
  if (AtEnd(ln)) return Fail(ln, what, FoundNext(ln));
  const std::string &c = ln->tokens[ln->pos].text;
  if (c.size() != 7 || c[0] != '#') return Fail(ln, what, FoundNext(ln));
  int32_t rgb = 0;
  for (size_t i = 1; i < 7; i++) {
    int d = HexDigit(c[i]);
    if (d < 0) return Fail(ln, what, FoundNext(ln));
    // Builds 0xRRGGBB from the left: #FF8000 becomes 0xFF8000, or 16744448, and six digits stay
    // well inside int32_t.
    rgb = rgb * 16 + d;
  }
  ln->pos++;
  ln->step.n[2] = rgb;
  return NoMore(ln);
}

bool ParseExpectMsgbox(Line *ln) {
  static const struct {
    const char *word;
    int id;
  } kAnswers[] = {{"ok", MBID_OK},
                  {"cancel", MBID_CANCEL},
                  {"yes", MBID_YES},
                  {"no", MBID_NO},
                  {"retry", MBID_RETRY}};
  ScnStep &st = ln->step;
  if (!Cp850Text(ln, "the message text", &st.text)) return false;
  st.text2.len = 0;
  st.n[1] = 0;  // no caption given
  // The flag in n[1], not the length of text2, tells whether a caption was given, so caption ""
  // demands an empty caption while leaving the clause out accepts any.
  if (NextIs(ln, "caption")) {
    ln->pos++;
    if (!Cp850Text(ln, "the caption", &st.text2)) return false;
    st.n[1] = 1;
  }
  if (!Expect(ln, "answer")) return false;
  for (const auto &a : kAnswers)
    if (NextIs(ln, a.word)) {
      ln->pos++;
      st.n[0] = a.id;
      return NoMore(ln);
    }
  return Fail(ln, "ok, cancel, yes, no or retry", FoundNext(ln));
}

bool ParseClipboard(Line *ln) {
  if (NextIs(ln, "set")) {
    ln->pos++;
    ln->step.verb = SCN_CLIPBOARD_SET;
    return Utf8Text(ln, "the clipboard text", &ln->step.text) && NoMore(ln);
  }
  if (NextIs(ln, "clear")) {
    ln->pos++;
    ln->step.verb = SCN_CLIPBOARD_CLEAR;
    return NoMore(ln);
  }
  return Fail(ln, "set or clear", FoundNext(ln));
}

bool ParseExpectClipboard(Line *ln) {
  return Utf8Text(ln, "the clipboard text", &ln->step.text) && NoMore(ln);
}

bool ParseExpectExit(Line *ln) {
  return Number(ln, "an exit status", 0, 255, &ln->step.n[0]) && NoMore(ln);
}

bool ParseTimeout(Line *ln) {
  return Number(ln, "a number of seconds", 1, 3600, &ln->step.n[0]) && NoMore(ln);
}

// Ties a verb's word to the code its step starts with and to the function that reads the
// arguments. That function finds the step with verb, line and source filled in, and may change the
// verb. A null parse sends the line to ParseWithBase, so a new null entry needs a branch there.
struct VerbEntry {
  const char *name;
  uint8_t verb;
  bool (*parse)(Line *ln);
};

const VerbEntry kVerbs[] = {
    {"wait", SCN_WAIT, ParseWait},
    {"windows", SCN_WINDOWS, ParseNothing},
    {"expect-window", SCN_EXPECT_WINDOW, ParseTitleOnly},
    {"expect-no-window", SCN_EXPECT_NO_WINDOW, ParseTitleOnly},
    {"close", SCN_CLOSE, ParseTitleOnly},
    {"activate", SCN_ACTIVATE, ParseTitleOnly},
    {"resize", SCN_RESIZE, ParseResize},
    {"menu", SCN_MENU, ParseMenu},
    {"expect-menu", SCN_EXPECT_MENU, ParseExpectMenu},
    {"key", SCN_KEY, ParseKey},
    {"type", SCN_TYPE, ParseType},
    {"mouse", SCN_MOUSE, ParseMouse},
    {"scroll", SCN_SCROLL, ParseScroll},
    {"expect-dialog", SCN_EXPECT_DIALOG, ParseExpectDialog},
    {"expect-no-dialog", SCN_EXPECT_NO_DIALOG, ParseExpectNoDialog},
    {"dialog", SCN_DIALOG_PRESS, ParseDialog},
    {"expect-item", SCN_EXPECT_ITEM, ParseExpectItem},
    {"snapshot", SCN_SNAPSHOT, nullptr},  // needs the base directory
    {"expect-pixel", SCN_EXPECT_PIXEL, ParseExpectPixel},
    {"expect-msgbox", SCN_EXPECT_MSGBOX, ParseExpectMsgbox},
    {"clipboard", SCN_CLIPBOARD_SET, ParseClipboard},
    {"expect-clipboard", SCN_EXPECT_CLIPBOARD, ParseExpectClipboard},
    {"expect-exit", SCN_EXPECT_EXIT, ParseExpectExit},
    {"timeout", SCN_TIMEOUT, ParseTimeout},
    {"signal", SCN_SIGNAL, nullptr},  // needs the base directory
    {"await", SCN_AWAIT, nullptr},    // needs the base directory
    {"end", SCN_END, ParseNothing},
};

// What an unknown verb was expected to be: the verbs of the table, in order.
std::string VerbList() {
  std::string list = "a verb (";
  for (const VerbEntry &v : kVerbs) {
    if (&v != kVerbs) list += ", ";
    list += v.name;
  }
  return list + ")";
}

std::string Trim(const char *s, size_t len) {
  size_t a = 0, b = len;
  while (a < b && (s[a] == ' ' || s[a] == '\t')) a++;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) b--;
  return std::string(s + a, b - a);
}

}  // namespace

std::string ScnMessage(const std::string &name, unsigned line, const std::string &step,
                       const std::string &expected, const std::string &found) {
  if (line == 0) return "scenario " + name + ": expected " + expected + ", found " + found;
  return "scenario " + name + ":" + std::to_string(line) + ": step '" + step + "': expected " +
         expected + ", found " + found;
}

bool ScnMatch(const std::string &pattern, const std::string &text) {
  // Greedy matching with one backtrack point: the last "*" seen.
  size_t p = 0, t = 0, star = std::string::npos, mark = 0;
  while (t < text.size()) {
    // The star is tested before the literal comparison, so a * in the pattern is a wildcard even
    // where the text has a * too. It first matches nothing, and mark remembers where the text
    // after it began.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      p++, t++;
    } else if (star != std::string::npos) {
      // Lets the last star swallow one more character and tries again. With *ab against aab, the b
      // fails at index 1, mark moves to 1, and ab then matches to the end. Earlier stars need no
      // retry, because the last one can take up anything they could.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') p++;
  return p == pattern.size();
}

// Takes the text line by line: checks, lexing, verb lookup, then the verb's parser. The first
// failure ends the parse with *error set, and *out then holds whatever was read up to there, so
// callers must use it only after true.
bool ScnParse(const char *text, size_t len, const std::string &name, const std::string &baseDir,
              ScnScript *out, std::string *error) {
  out->name = name;
  // Clearing first lets a script object be reused, and step offsets then count from the start of
  // empty pools.
  out->pool.clear();
  out->steps.clear();
  out->keys.clear();
  if (len > SCN_MAX_TEXT) {
    *error =
        ScnMessage(name, 0, "", "a scenario of at most " + std::to_string(SCN_MAX_TEXT) + " bytes",
                   std::to_string(len) + " bytes");
    return false;
  }
  Line ln;
  ln.script = out;
  ln.number = 0;
  bool ended = false, exitSeen = false;
  size_t at = 0;
  while (at < len) {
    // The last line may lack its newline: eol then stops at len and the next round ends the loop.
    size_t eol = at;
    while (eol < len && text[eol] != '\n') eol++;
    size_t lineLen = eol - at;
    // Drops one carriage return, so files with CR LF line ends parse alike.
    if (lineLen > 0 && text[at + lineLen - 1] == '\r') lineLen--;
    const char *s = text + at;
    at = eol + 1;
    ln.number++;
    ln.source = Trim(s, lineLen);
    ln.error.clear();
    ln.pos = 0;
    ln.step = ScnStep();
    if (lineLen > SCN_MAX_LINE) {
      ln.source = ln.source.substr(0, 40) + "...";
      Fail(&ln, "a line of at most " + std::to_string(SCN_MAX_LINE) + " bytes",
           std::to_string(lineLen) + " bytes");
      *error = ln.error;
      return false;
    }
    if (memchr(s, 0, lineLen) || !PmUtf8Valid(s, lineLen)) {
      ln.source = "";
      Fail(&ln, "UTF-8 text", "bytes that are not");
      *error = ln.error;
      return false;
    }
    std::string expected, found;
    if (!ScnLexLine(s, lineLen, &ln.tokens, &expected, &found)) {
      Fail(&ln, expected, found);
      *error = ln.error;
      return false;
    }
    // Empty and comment lines are counted in the line number, yet add no step, and they may follow
    // end.
    if (ln.tokens.empty()) continue;
    if (ended) {
      Fail(&ln, "nothing after 'end'", Quote(ln.tokens[0].text));
      *error = ln.error;
      return false;
    }
    const VerbEntry *verb = nullptr;
    // A quoted first word is never a verb, so "wait" in quotes fails as an unknown one.
    if (!ln.tokens[0].quoted)
      for (const VerbEntry &v : kVerbs)
        if (ln.tokens[0].text == v.name) verb = &v;
    if (!verb) {
      Fail(&ln, VerbList(), Quote(ln.tokens[0].text));
      *error = ln.error;
      return false;
    }
    ln.pos = 1;
    // Filled in before the parser runs: ParseWithBase chooses by the verb, and ParseDrag copies
    // line and source into the steps it adds.
    ln.step.verb = verb->verb;
    ln.step.line = ln.number;
    ln.step.source = AddPool(out, ln.source);
    bool ok = verb->parse ? verb->parse(&ln) : ParseWithBase(&ln, baseDir);
    if (ok && ln.step.verb == SCN_EXPECT_EXIT) {
      if (exitSeen) ok = Fail(&ln, "one expect-exit in a scenario", "a second one");
      exitSeen = true;
    }
    if (!ok) {
      *error = ln.error;
      return false;
    }
    ended = ln.step.verb == SCN_END;
    // Pushed after parsing, so the press and moves of a drag come before its release.
    out->steps.push_back(ln.step);
  }
  // end is optional: a text that runs out without it is still a complete scenario, and so is an
  // empty one.
  return true;
}
