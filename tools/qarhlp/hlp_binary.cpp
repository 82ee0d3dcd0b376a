// Writing the binary help file, and reading it back (decompiling).
#include "tools/qarhlp/hlp_binary.h"

#include <cstdint>
#include <cstring>

namespace {

// Turns topics into the bytes of a help file and back. HlpWrite lays out the text first to learn
// each topic's offset, then puts the header and index in front of it. HlpRead follows those
// offsets and takes titles from the header lines, because the index holds altered and possibly
// shortened ones. A line starting with "@" ends a topic, so no body line may begin with it.
constexpr uint16_t kMagic = 27637;
constexpr size_t kEntry = 56, kTitleField = 50;

// Low byte first: 27637 is 0x6BF5 and is written as F5 6B.
void Put16(std::string &b, uint16_t v) {
  b.push_back(char(v & 0xFF));
  b.push_back(char(v >> 8));
}
void Put32(std::string &b, uint32_t v) {
  Put16(b, uint16_t(v & 0xFFFF));
  Put16(b, uint16_t(v >> 16));
}
uint32_t Get(const std::string &b, size_t at, int n) {
  uint32_t v = 0;
  // The cast keeps bytes above 127 from being sign-extended; callers check beforehand that at + n
  // lies within b.
  for (int i = n - 1; i >= 0; i--) v = v << 8 | (unsigned char)b[at + i];
  return v;
}

}  // namespace

std::string HlpIndexTitle(const std::string &title) {
  std::string t = title;
  size_t at = t.find('@');
  // Replaced before the leading blanks are counted, so an "@" at the front disappears with them:
  // tab, "@Setup" becomes tab, "Setup".
  if (at != std::string::npos) t[at] = ' ';
  size_t lead = 0;
  while (lead < t.size() && (t[lead] == ' ' || t[lead] == '\t')) lead++;
  // Leading tabs stay (they indent); leading spaces go.
  std::string tabs;
  for (size_t i = 0; i < lead; i++)
    if (t[i] == '\t') tabs += '\t';
  return tabs + t.substr(lead);
}

std::string HlpWrite(const std::vector<HlpTopic> &topics) {
  std::string text;
  std::vector<uint32_t> offsets;
  for (const HlpTopic &t : topics) {
    offsets.push_back(uint32_t(text.size()));
    text += "@" + t.title + "\n";
    for (const std::string &l : t.lines) text += l + "\n";
  }
  std::string out;
  Put16(out, kMagic);
  Put16(out, uint16_t(topics.size()));
  for (size_t i = 0; i < topics.size(); i++) {
    std::string title = HlpIndexTitle(topics[i].title);
    // A title of 50 bytes or more is cut to 49 so that the last byte can be zero.
    title.resize(kTitleField, '\0');  // zero-terminated and padded
    title[kTitleField - 1] = '\0';
    out += title;
    Put32(out, offsets[i]);
    Put16(out, 0);
  }
  return out + text;
}

// When a topic fails, those read before it remain in *topics.
bool HlpRead(const std::string &bytes, std::vector<HlpTopic> *topics, std::string *err) {
  topics->clear();
  if (bytes.size() < 4 || Get(bytes, 0, 2) != kMagic) {
    *err = "not a help file";
    return false;
  }
  // Two topics put the text at 4 + 2 * 56 = 116; the size check after this lets the loop read
  // index entries without further tests.
  size_t n = Get(bytes, 2, 2), base = 4 + n * kEntry;
  if (bytes.size() < base) {
    *err = "the index is cut short";
    return false;
  }
  for (size_t i = 0; i < n; i++) {
    size_t at = base + Get(bytes, 4 + i * kEntry + kTitleField, 4);
    if (at >= bytes.size() || bytes[at] != '@') {
      *err = "topic " + std::to_string(i) + " does not start with its header";
      return false;
    }
    HlpTopic t;
    size_t end = bytes.find('\n', at);
    t.title = bytes.substr(at + 1, (end == std::string::npos ? bytes.size() : end) - at - 1);
    for (at = end == std::string::npos ? bytes.size() : end + 1; at < bytes.size();) {
      if (bytes[at] == '@') break;
      end = bytes.find('\n', at);
      if (end == std::string::npos) end = bytes.size();
      t.lines.push_back(bytes.substr(at, end - at));
      // After a last line without a line feed this passes the end by one, which the loop's
      // condition tolerates.
      at = end + 1;
    }
    topics->push_back(t);
  }
  return true;
}
