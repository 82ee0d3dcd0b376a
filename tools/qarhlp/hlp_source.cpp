// Parsing the help source: UTF-8 into code page 850, topics, paragraphs
// joined and wrapped, and every check with the line it concerns.
#include "tools/qarhlp/hlp_source.h"

#include <cstdint>
#include <cstdio>

#include "platform/internal/cp850.h"
#include "platform/internal/utf8.h"

namespace {

// Carries the state of one parse: the topics so far, the open paragraph and a blank line still
// owed. HlpParse cuts the source into lines, converts each one and hands it to Header or BodyLine.
// Plain lines gather in para, and FlushParagraph wraps them once a header, blank line, indented
// line, list item or the end of the source closes the paragraph. Lines go to the last topic, so
// the flush must come before a new topic is added. Errors go through Fail, whose false result
// travels up to HlpParse.
struct Parser {
  const std::string &file;
  int width;
  std::vector<HlpTopic> *topics;
  std::string *err;
  // The paragraph being collected, and the line it started on.
  std::string para;
  int para_line = 0;
  // Set by a blank line and paid only when more text follows, so blanks at the end of a topic
  // vanish.
  bool blank_pending = false;

  bool Fail(int line, const std::string &message) {
    *err = file + ":" + std::to_string(line) + ": " + message;
    return false;
  }
};

// One source line from UTF-8 into code page 850.
bool ToCp850(Parser &p, int line, const std::string &in, std::string *out) {
  out->clear();
  const unsigned char *bytes = (const unsigned char *)in.data();
  for (size_t i = 0; i < in.size();) {
    char32_t uc;
    size_t n = PmUtf8Decode(bytes, in.size(), i, &uc);
    if (n == 0) return p.Fail(line, "the text is not UTF-8");
    // Tabs pass here because their position is judged later, in Header and BodyLine.
    if (uc < 0x20 && uc != '\t') return p.Fail(line, "a control character in the text");
    int b = PmCp850Char(uc);
    if (b < 0) {
      char hex[16];
      snprintf(hex, sizeof hex, "U+%04X", (unsigned)uc);
      return p.Fail(line, std::string("the character ") + hex + " is not in code page 850");
    }
    // Each character becomes one byte, which is why later width and title checks can use size().
    out->push_back((char)b);
    i += n;
  }
  return true;
}

// A shown line; one beginning with "@" would read as the next topic.
bool AddLine(Parser &p, int line, const std::string &text) {
  if (!text.empty() && text[0] == '@') return p.Fail(line, "a shown line may not begin with \"@\"");
  p.topics->back().lines.push_back(text);
  return true;
}

// A blank line between two parts of a body, never at its start or twice.
void EmitBlankIfPending(Parser &p) {
  if (p.blank_pending && !p.topics->back().lines.empty()) p.topics->back().lines.push_back("");
  p.blank_pending = false;
}

// The collected paragraph wrapped to the width, words kept whole.
bool FlushParagraph(Parser &p) {
  // Returns before touching the last topic, since at the first header there is none yet.
  if (p.para.empty()) return true;
  EmitBlankIfPending(p);
  bool item = p.para.compare(0, 2, "- ") == 0;
  const std::string indent = item ? "  " : "";
  std::string line;
  size_t i = 0;
  while (i < p.para.size()) {
    while (i < p.para.size() && p.para[i] == ' ') i++;
    size_t end = p.para.find(' ', i);
    if (end == std::string::npos) end = p.para.size();
    if (end == i) break;
    // At width 10, "- red green blue" gives "- red", then "  green", then "  blue": "- red green"
    // would take 11, and later lines of an item are indented by two.
    std::string word = p.para.substr(i, end - i);
    i = end;
    std::string candidate = line.empty() ? word : line + " " + word;
    if ((int)candidate.size() <= p.width) {
      line = candidate;
      continue;
    }
    if (line.empty() || line == indent)
      return p.Fail(p.para_line, "the word \"" + word + "\" is longer than a line");
    if (!AddLine(p, p.para_line, line)) return false;
    line = indent + word;
    // A word that fits alone may still be too long behind the indent: 9 letters at width 10 make
    // 11.
    if ((int)line.size() > p.width)
      return p.Fail(p.para_line, "the word \"" + word + "\" is longer than a line");
  }
  p.para.clear();
  return line.empty() || AddLine(p, p.para_line, line);
}

bool Header(Parser &p, int line, const std::string &text) {
  if (!FlushParagraph(p)) return false;
  HlpTopic t;
  t.title = text.substr(1);
  t.line = line;
  size_t lead = t.title.find_first_not_of('\t');
  // Leading tabs are allowed as indentation, but something other than blanks must follow them.
  if (lead == std::string::npos || t.title.find_first_not_of(" \t") == std::string::npos)
    return p.Fail(line, "a topic without a title");
  if (t.title.find('\t', lead) != std::string::npos) return p.Fail(line, "a tab inside the title");
  if (t.title.size() > kHlpTitleMax)
    return p.Fail(line, "the title has " + std::to_string(t.title.size()) +
                            " characters, at most " + std::to_string(kHlpTitleMax) + " fit");
  p.topics->push_back(t);
  // A blank line owed to the previous topic must not appear at the start of this one.
  p.blank_pending = false;
  return true;
}

bool BodyLine(Parser &p, int line, const std::string &text) {
  size_t lead = 0;
  while (lead < text.size() && text[lead] == '\t') lead++;
  // Tested before the blank check, so a line of only tabs or only spaces counts as blank, but a
  // space followed by a tab is an error.
  if (text.find('\t', lead) != std::string::npos) return p.Fail(line, "a tab inside a line");
  if (text.find_first_not_of(" \t") == std::string::npos) {  // blank
    if (p.topics->empty()) return true;
    if (!FlushParagraph(p)) return false;
    p.blank_pending = true;
    return true;
  }
  if (p.topics->empty()) return p.Fail(line, "text before the first topic");
  if (text[0] == '\t' || text[0] == ' ') {  // kept as it is
    if (!FlushParagraph(p)) return false;
    // Trailing spaces go before the width is measured, so they can't make a line too wide.
    std::string kept = text.substr(0, text.find_last_not_of(' ') + 1);
    if (HlpShownWidth(kept) > p.width)
      return p.Fail(line, "the line is " + std::to_string(HlpShownWidth(kept)) +
                              " characters wide, at most " + std::to_string(p.width) + " fit");
    EmitBlankIfPending(p);
    return AddLine(p, line, kept);
  }
  // An item closes the paragraph before it, and plain lines after it join the item until something
  // closes it.
  if (text.compare(0, 2, "- ") == 0 && !FlushParagraph(p)) return false;
  // Must be noted before the text is appended, as wrapping errors report the paragraph's first
  // line.
  if (p.para.empty()) p.para_line = line;
  if (!p.para.empty()) p.para += ' ';
  p.para += text;
  return true;
}

}  // namespace

int HlpShownWidth(const std::string &line) {
  size_t lead = 0;
  while (lead < line.size() && line[lead] == '\t') lead++;
  // Only leading tabs are widened: two tabs and five characters measure 2 * kHlpTabWidth + 5.
  return int(lead) * kHlpTabWidth + int(line.size() - lead);
}

bool HlpParse(const std::string &src, const std::string &file, int width,
              std::vector<HlpTopic> *topics, std::string *err) {
  topics->clear();
  Parser p{file, width, topics, err, std::string(), 0, false};
  int line = 0;
  for (size_t at = 0; at < src.size() || line == 0;) {
    size_t end = src.find('\n', at);
    if (end == std::string::npos) end = src.size();
    std::string raw = src.substr(at, end - at);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    at = end + 1;
    line++;
    // Skipped before conversion, so a "#" line may hold characters outside code page 850; it
    // counts as a line but doesn't break a paragraph.
    if (raw.compare(0, 1, "#") == 0) continue;
    std::string text;
    if (!ToCp850(p, line, raw, &text)) return false;
    bool ok = text.compare(0, 1, "@") == 0 ? Header(p, line, text) : BodyLine(p, line, text);
    if (!ok) return false;
    if (end >= src.size()) break;
  }
  // The last paragraph has no later line to close it, so it is wrapped here.
  if (!FlushParagraph(p)) return false;
  if (topics->empty()) return p.Fail(line, "the source has no topic");
  if (topics->size() > 16383) return p.Fail(line, "more topics than a help file holds");
  return true;
}
