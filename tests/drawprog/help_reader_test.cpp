// The help file's reader on small files the tests write: titles out of
// header lines, leading tabs, line ends, topics without text, and every
// kind of malformed file, which the reader refuses without reading
// outside the file.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "drawprog/help.h"
#include "help_bytes.h"

namespace {

// A FILE over a copy of the bytes (tmpfile, so every byte is the file's).
FILE *Open(const std::string &bytes) {
  FILE *f = tmpfile();
  if (f && !bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  // Writing leaves the position at the end of the file, and C requires a repositioning between
  // writing to a stream and reading from it.
  if (f) rewind(f);
  return f;
}

struct Topic {
  std::string title;
  std::vector<std::string> lines;
};

// The context must be a vector of strings; ReadAll passes the lines of the topic it is reading.
void Collect(const char *text, void *ctx) {
  static_cast<std::vector<std::string> *>(ctx)->push_back(text);
}

// Reads the index and every topic; false at the first refusal.
bool ReadAll(const std::string &bytes, std::vector<std::string> *titles, std::vector<Topic> *topics,
             int32_t max_lines = HELP_MAX_LINES) {
  FILE *f = Open(bytes);
  if (!f) return false;
  HelpIndex index;
  std::vector<int32_t> positions;
  // Both loops below test ok, so the first refusal ends all reading while the file is still closed
  // at the single exit.
  bool ok = help_read_header(f, &index) != 0;
  for (uint16_t t = 0; ok && t < index.count; t++) {
    char title[HELP_TITLE_SIZE];
    // The start value of -1 is out of range, so an entry that is accepted without setting a
    // position fails the check below.
    int32_t pos = -1;
    ok = help_read_entry(f, &index, title, &pos) != 0;
    if (ok) {
      EXPECT_GE(pos, 0);
      EXPECT_LT(pos, index.size);
      if (titles) titles->push_back(title);
      positions.push_back(pos);
    }
  }
  // Without a topics vector the texts are not read at all, so a false result then comes from the
  // header or the index alone.
  for (size_t t = 0; ok && topics && t < positions.size(); t++) {
    char buf[HELP_LINE_SIZE], title[HELP_LINE_SIZE];
    Topic topic;
    ok = help_read_topic_text(f, positions[t], buf, title, sizeof title, max_lines, Collect,
                              &topic.lines) != 0;
    topic.title = title;
    topics->push_back(topic);
  }
  fclose(f);
  return ok;
}

// A topic carries its title twice, in the index and in its header line, and the two are treated
// differently: the index title keeps its indentation as blanks, six for each tab, while the
// header's title loses it.
TEST(HelpReader, TitlesAndLinesOfAWellFormedFile) {
  std::vector<std::string> titles;
  std::vector<Topic> topics;
  ASSERT_TRUE(
      ReadAll(HelpFileBytes({{"Drawing Shapes", "@  Drawing@Shapes\nFirst line.\n\nThird.\n"},
                             {"\t\tIndented", "@\t\tIndented\n\t\tTwo tabs.\nLast line"}}),
              &titles, &topics));
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0], "Drawing Shapes");
  EXPECT_EQ(titles[1], std::string(12, ' ') + "Indented") << "index titles expand their tabs";
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0].title, "Drawing Shapes") << "the second @ is a space, leading blanks go";
  EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"First line.", "", "Third."}));
  EXPECT_EQ(topics[1].title, "Indented");
  EXPECT_EQ(topics[1].lines,
            (std::vector<std::string>{std::string(12, ' ') + "Two tabs.", "Last line"}))
      << "two tabs are twelve spaces; a last line without its line end is whole";
}

TEST(HelpReader, LineEnds) {
  // A line holds at most 299 characters. With 301 the remaining "yz" becomes a line of its own;
  // with exactly 299 the line is already complete when the line feed comes, so the line feed ends
  // an additional empty line. The case with a NUL gives its length of 6, since a string made from
  // the bare literal would end at the NUL.
  struct Case {
    const char *name;
    std::string body;
    std::vector<std::string> lines;
  } cases[] = {
      {"line feeds", "a\nb\n", {"a", "b"}},
      {"carriage returns", "a\rb\r", {"a", "b"}},
      {"each of CR LF ends a line", "a\r\nb\r\n", {"a", "", "b", ""}},
      {"a long line goes on as the next",
       std::string(299, 'x') + "yz\n",
       {std::string(299, 'x'), "yz"}},
      {"a line of exactly 299", std::string(299, 'x') + "\n", {std::string(299, 'x'), ""}},
      {"a NUL cuts what is shown", std::string("ab\0cd\n", 6), {"ab"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Topic> topics;
    ASSERT_TRUE(ReadAll(HelpFileBytes({{"T", "@T\n" + c.body}}), nullptr, &topics));
    EXPECT_EQ(topics[0].lines, c.lines);
  }
}

TEST(HelpReader, ATopicWithoutTextSaysSo) {
  // Two ways of being empty are told apart: a header followed directly by another header gives the
  // placeholder line, while a header at the end of the file gives no line at all.
  std::vector<Topic> topics;
  ASSERT_TRUE(ReadAll(
      HelpFileBytes(
          {{"Empty", "@Empty\n"}, {"Next", "@Next\nText.\n"}, {"At the end", "@At the end\n"}}),
      nullptr, &topics));
  EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"No help on this topic yet."}));
  EXPECT_EQ(topics[1].lines, (std::vector<std::string>{"Text."})) << "the next topic ends it";
  EXPECT_TRUE(topics[2].lines.empty()) << "the end of the file ends the last";
}

TEST(HelpReader, LeadingTabsExpandWithinTheLimit) {
  // A tab grows into six blanks only while the result stays below the limit. With 40 tabs and a
  // limit of 49, the first expansion gives 45 characters; a second would give 50, so 39 tabs
  // remain. In "\t \tb" the blank after the first tab ends the leading run, so the second tab
  // stays.
  struct Case {
    std::string text;
    int16_t limit;
    std::string want;
  } cases[] = {
      {"\t\tab", 300, std::string(12, ' ') + "ab"},
      {"a\tb", 300, "a\tb"},          // only leading tabs
      {"\t \tb", 300, "       \tb"},  // one after the other
      {std::string(40, '\t'), 49, std::string(6, ' ') + std::string(39, '\t')},
      {std::string(44, 'x'), 49, std::string(44, 'x')},
  };
  for (const Case &c : cases) {
    char buf[HELP_LINE_SIZE] = {};
    snprintf(buf, sizeof buf, "%s", c.text.c_str());
    int16_t n = help_expand_tabs(buf, (int16_t)c.text.size(), c.limit);
    EXPECT_EQ(std::string(buf), c.want) << c.text.size() << " characters, limit " << c.limit;
    EXPECT_EQ(n, (int16_t)c.want.size());
    EXPECT_LT(n, c.limit);
  }
}

TEST(HelpReader, TopicsStopAtTheLineLimit) {
  std::string body;
  for (int i = 0; i < 20; i++) body += "line\n";
  std::vector<Topic> topics;
  // Reaching the limit is not a refusal: ReadAll still succeeds, with 7 of the 20 lines.
  ASSERT_TRUE(ReadAll(HelpFileBytes({{"Long", "@Long\n" + body}}), nullptr, &topics, 7));
  EXPECT_EQ(topics[0].lines.size(), 7u);
}

// ---- Malformed files -------------------------------------------------------------

std::string Header(uint32_t magic, uint32_t count) {
  std::string b;
  HelpPut16(b, magic);
  HelpPut16(b, count);
  return b;
}

struct BadCase {
  const char *name;
  std::string bytes;
};

std::vector<BadCase> BadCases() {
  std::string good = HelpFileBytes({{"One", "@One\nText.\n"}, {"Two", "@Two\nMore.\n"}});
  // An entry takes 56 bytes: 50 of title, 4 of offset and 2 more. Here the title fills all 50, so
  // no zero ends it, while the offset of 0 is valid and cannot be the reason for the refusal.
  std::string no_zero = Header(27637, 1) + std::string(50, 'T');
  HelpPut32(no_zero, 0);
  HelpPut16(no_zero, 0);
  no_zero += "@T\n";
  // The text "@T\n" is 3 bytes long, so offset 3 is the smallest one past it. The offsets from
  // 0x80000000 up are negative as signed 32-bit numbers; 0xFFFFFFF0 is -16. The index cut short
  // holds the 4 header bytes, one whole entry and 30 of the 56 bytes of the second.
  return {
      {"empty file", ""},
      {"shorter than the header", std::string("\xF5\x6B\x01", 3)},
      {"bad magic", "\x6B\xF5" + good.substr(2)},
      {"more topics than the file holds", Header(27637, 500) + good.substr(4)},
      {"the largest count in a short file", Header(27637, 65535) + good.substr(4)},
      {"an index cut short", good.substr(0, 4 + 56 + 30)},
      {"an offset past the end", Header(27637, 1) + HelpEntry("T", 1000) + "@T\n"},
      {"an offset just at the end", Header(27637, 1) + HelpEntry("T", 3) + "@T\n"},
      {"a negative offset", Header(27637, 1) + HelpEntry("T", 0xFFFFFFF0u) + "@T\n"},
      {"the most negative offset", Header(27637, 1) + HelpEntry("T", 0x80000000u) + "@T\n"},
      {"the largest offset", Header(27637, 1) + HelpEntry("T", 0x7FFFFFFFu) + "@T\n"},
      {"a title without its zero", no_zero},
  };
}

class HelpReaderRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(HelpReaderRefuses, WithoutReadingOutside) {
  // No topics are asked for, so each file has to be refused while its header or index is read,
  // before any text.
  EXPECT_FALSE(ReadAll(GetParam().bytes, nullptr, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpReaderRefuses, testing::ValuesIn(BadCases()),
                         [](const testing::TestParamInfo<BadCase> &i) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // "bad magic" becomes "bad_magic". Two case names must not become equal
                           // this way, since the names have to be unique.
                           std::string n = i.param.name;
                           for (char &c : n)
                             if (!isalnum((unsigned char)c)) c = '_';
                           return n;
                         });

TEST(HelpReader, AnOffsetIntoTheMiddleOfATopicIsReadAsIs) {
  // A hostile index may point anywhere inside the text; that text is read
  // as a topic, first line as its header.
  std::string text = "@A\nfirst\nsecond\n";
  // Offset 3 skips "@A\n" and points at the "f" of "first". The reader drops the first character
  // of a header line whatever it is, which leaves "irst" as the title.
  std::string b = Header(27637, 1) + HelpEntry("A", 3) + text;
  std::vector<Topic> topics;
  ASSERT_TRUE(ReadAll(b, nullptr, &topics));
  EXPECT_EQ(topics[0].title, "irst");
  EXPECT_EQ(topics[0].lines, (std::vector<std::string>{"second"}));
}

}  // namespace
