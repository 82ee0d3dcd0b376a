// The manual against the program: every command of the menu bar appears
// in it, the keyboard topic lists every key of the accelerator table with
// its command, and the help file built from it gives back, through the
// viewer's reader, every title and line of its source.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawprog/help.h"
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "tools/qarhlp/hlp_binary.h"
#include "tools/qarhlp/hlp_source.h"

namespace {

// A path that cannot be opened gives an empty string and no error, so SetUp checks for emptiness
// itself. Binary mode keeps carriage returns in the text, which is why SourceWords strips them.
std::string ReadText(const char *path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class Manual : public testing::Test {
 protected:
  void SetUp() override {
    source_ = ReadText(QAR_MANUAL_SOURCE);
    ASSERT_FALSE(source_.empty()) << QAR_MANUAL_SOURCE;
    std::string err;
    // The 55 must agree with the length check in TheHelpFileGivesBackEveryTitleAndLine, and the
    // help file must have been wrapped to the same width, because that test compares its lines one
    // to one with the lines parsed here. A fatal failure in SetUp keeps gtest from running the
    // test body on half-filled members.
    ASSERT_TRUE(HlpParse(source_, QAR_MANUAL_SOURCE, 55, &topics_, &err)) << err;
    for (const HlpTopic &t : topics_)
      for (const std::string &l : t.lines) all_ += " " + l;
    // Each line was added with a blank in front, so "Full" at the end of one line and "View" at
    // the start of the next become "Full View" here. Titles are not part of all_, so a command
    // named only in a title does not count as described.
    all_ = Squeeze(all_);
  }
  // Runs of blanks become one blank, so that words wrapped onto the next
  // line still follow each other.
  static std::string Squeeze(const std::string &s) {
    // A blank is added only after a non-blank character, so leading blanks vanish and a run at the
    // end leaves a single one. Other white space, such as a line feed, is copied as it is.
    std::string out;
    for (char c : s) {
      if (c == ' ' || c == '\t') {
        if (!out.empty() && out.back() != ' ') out += ' ';
      } else {
        out += c;
      }
    }
    return out;
  }
  // The title must match exactly, leading tabs included, and the first match wins. The pointer
  // goes into topics_, so it holds only while that vector is unchanged.
  const HlpTopic *Topic(const std::string &title) const {
    for (const HlpTopic &t : topics_)
      if (t.title == title) return &t;
    return nullptr;
  }
  std::string source_, all_;
  std::vector<HlpTopic> topics_;
};

// A menu text as the manual writes it: without the mnemonic marker, the
// shortcut and surrounding blanks ("~Full View^F" is "Full View").
std::string Plain(const char *text) {
  std::string s;
  for (const char *p = text; *p && *p != '\t'; p++)
    if (*p != '~') s += *p;
  // For "~Full View^F" the loop has left "Full View^F"; the caret is at index 9 and everything
  // from there on is erased.
  size_t caret = s.find('^');
  if (caret != std::string::npos) s.erase(caret);
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  // A text of blanks alone has no first non-blank, and substr would throw on npos, so that case
  // returns an empty string.
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Every item of the menu bar, by tag (headings and items alike).
void Items(const PMMENUTPL *menu, std::map<USHORT, std::string> *out) {
  // Testing menu here is what ends the recursion: an item without a submenu passes null and the
  // loop does not run.
  for (USHORT i = 0; menu && i < menu->count; i++) {
    const PMMENUTPLITEM &it = menu->items[i];
    // Items with id 0xFFFF or without text get no entry, yet their submenus are still walked
    // below. If a tag occurs twice, the item visited last sets the text.
    if (it.id != 0xFFFF && it.text[0]) (*out)[it.id] = Plain(it.text);
    Items(it.submenu, out);
  }
}

TEST_F(Manual, DescribesEveryMenuCommand) {
  PMMENUTPL *bar = PmResLoadMenu(0, 9001);
  ASSERT_NE(bar, nullptr);
  std::map<USHORT, std::string> items;
  Items(bar, &items);
  // The map holds its own strings, so the menu can be freed before the checks and does not leak
  // when one of them ends the test.
  PmResFreeMenu(bar);
  // Without a lower bound, a menu that loaded with few or no items would pass the loop below with
  // hardly anything checked.
  ASSERT_GT(items.size(), 80u);
  for (const auto &[tag, text] : items) {
    // An empty string is found in any text, so without this check an item whose name Plain reduced
    // to nothing would pass unnoticed.
    ASSERT_FALSE(text.empty()) << tag;
    EXPECT_NE(all_.find(text), std::string::npos) << "menu item " << tag << " \"" << text << "\"";
  }
}

// The manual's name of an accelerator's key: "Ctrl+F9", "Shift+Del", "F1".
std::string KeyName(const ACCEL &a) {
  std::string name;
  if (a.fs & AF_CONTROL) name += "Ctrl+";
  if (a.fs & AF_SHIFT) name += "Shift+";
  if (a.fs & AF_ALT) name += "Alt+";
  if (a.fs & AF_VIRTUALKEY) {
    // The function keys are consecutive codes: VK_F1 + 8 gives 8 + 1, so "F9".
    if (a.key >= VK_F1 && a.key < VK_F1 + 24) return name + "F" + std::to_string(a.key - VK_F1 + 1);
    switch (a.key) {
    case VK_DELETE: return name + "Del";
    case VK_INSERT: return name + "Ins";
    case VK_BACKSPACE: return name + "Backspace";
    // A virtual key without a name here gets "?" and its number. No line of the manual should
    // begin that way, so a new kind of accelerator fails the test with its code in the message
    // until it is named above.
    default: return name + "?" + std::to_string(a.key);
    }
  }
  // Letters are compared in upper case, so accelerators for 'x' and 'X' both look for a line with
  // "X".
  return name + char(toupper(a.key));
}

TEST_F(Manual, ListsEveryShortcutWithItsCommand) {
  PMMENUTPL *bar = PmResLoadMenu(0, 9001);
  PMACCELTPL *acc = PmResLoadAccel(0, 9001);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(acc, nullptr);
  std::map<USHORT, std::string> items;
  Items(bar, &items);
  // This must come after Items, so that it replaces whatever text the walk stored for the tag.
  items[5376] = "Help";  // "F1=Help"
  const HlpTopic *keys = Topic("Keyboard Shortcuts");
  ASSERT_NE(keys, nullptr);
  ASSERT_GT(acc->count, 20u);
  for (USHORT i = 0; i < acc->count; i++) {
    const ACCEL &a = acc->entries[i];
    // The separator is part of the search key, so that "F1 - " cannot match the line of F10 or
    // F11.
    std::string key = KeyName(a) + " - ";
    const std::string *line = nullptr;
    // Leading blanks are skipped before the comparison. A blank line has no first non-blank, and
    // compare would throw on npos, so position 0 is used for it. The loop does not stop at a
    // match, so the last matching line is the one checked.
    for (const std::string &l : keys->lines)
      if (l.compare(l.find_first_not_of(' ') == std::string::npos ? 0 : l.find_first_not_of(' '),
                    key.size(), key) == 0)
        line = &l;
    ASSERT_NE(line, nullptr) << "no line for " << key << "(command " << a.cmd << ")";
    // The tag is looked up with count first because items[a.cmd] would insert an empty name for an
    // unknown command, and the check after it would then always succeed.
    ASSERT_TRUE(items.count(a.cmd)) << a.cmd;
    EXPECT_NE(line->find(items[a.cmd]), std::string::npos)
        << *line << " should name " << items[a.cmd];
  }
  PmResFreeMenu(bar);
  PmResFreeAccel(acc);
}

// The words of the source's topics as written, comments and headers left
// out: what the help file must show, however it was wrapped.
std::vector<std::vector<std::string>> SourceWords(const std::string &source) {
  std::vector<std::vector<std::string>> topics;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Comparing one character through compare also works on an empty line, where it simply finds
    // no match.
    if (line.compare(0, 1, "#") == 0) continue;
    if (line.compare(0, 1, "@") == 0) {
      // A header line opens the word list of its topic, and its own words are left out. Text lines
      // go to the list opened last, so the source must have a header before its first word of
      // text.
      topics.emplace_back();
      continue;
    }
    std::istringstream words(line);
    for (std::string w; words >> w;) topics.back().push_back(w);
  }
  return topics;
}

void Collect(const char *text, void *ctx) {
  // The vector stores a copy of the text, so the line stays valid when the reader fills its buffer
  // again.
  static_cast<std::vector<std::string> *>(ctx)->push_back(text);
}

TEST_F(Manual, TheHelpFileGivesBackEveryTitleAndLine) {
  FILE *f = fopen(QAR_MANUAL_FILE, "rb");
  ASSERT_NE(f, nullptr) << QAR_MANUAL_FILE;
  HelpIndex index;
  ASSERT_EQ(help_read_header(f, &index), 1);
  ASSERT_EQ(index.count, topics_.size());
  std::vector<int32_t> positions;
  // The entries are read in the order of the source, so positions[t] belongs to topics_[t] in the
  // second loop as well.
  for (const HlpTopic &t : topics_) {
    char title[HELP_TITLE_SIZE];
    int32_t pos;
    ASSERT_EQ(help_read_entry(f, &index, title, &pos), 1);
    char want[HELP_TITLE_SIZE];
    snprintf(want, sizeof want, "%s", HlpIndexTitle(t.title).c_str());
    // The expected title goes through the program's own tab expansion, so this compares what is
    // stored in the index. The expansion rule itself is tested in help_reader_test.cpp.
    help_expand_tabs(want, (int16_t)strlen(want), HELP_TITLE_LIMIT);
    EXPECT_STREQ(title, want);
    positions.push_back(pos);
  }
  // These words come from the raw source without HlpParse. A word the parser lost would be missing
  // from both sides of the comparison of lines, and only the comparison with this list would show
  // it.
  std::vector<std::vector<std::string>> words = SourceWords(source_);
  ASSERT_EQ(words.size(), topics_.size());
  for (size_t t = 0; t < topics_.size(); t++) {
    SCOPED_TRACE(topics_[t].title);
    char buf[HELP_LINE_SIZE], title[HELP_LINE_SIZE];
    std::vector<std::string> lines;
    ASSERT_EQ(help_read_topic_text(f, positions[t], buf, title, sizeof title, HELP_MAX_LINES,
                                   Collect, &lines),
              1);
    // The title read with a topic's text has no indentation, unlike its index title: "\tLines" is
    // expected here as "Lines".
    std::string trimmed = topics_[t].title.substr(topics_[t].title.find_first_not_of("\t "));
    EXPECT_EQ(title, trimmed);
    std::vector<std::string> want;
    for (std::string l : topics_[t].lines) {
      char b[HELP_LINE_SIZE];
      snprintf(b, sizeof b, "%s", l.c_str());
      help_expand_tabs(b, (int16_t)strlen(b), HELP_LINE_LIMIT);
      want.push_back(b);
    }
    EXPECT_EQ(lines, want);
    // Nothing of the source is lost in wrapping, and every line fits.
    std::vector<std::string> shown;
    for (const std::string &l : lines) {
      EXPECT_LE(l.size(), 55u) << l;
      std::istringstream in(l);
      for (std::string w; in >> w;) shown.push_back(w);
    }
    EXPECT_EQ(shown, words[t]);
  }
  fclose(f);
}

// Topic compares whole titles, so the tabs count: "\tLines" is not found if the topic moves to the
// outer level, just as it is not found when renamed.
TEST_F(Manual, HasATopicForEverySubject) {
  for (const char *title : {"Getting Started",
                            "Drawing Shapes",
                            "\tLines",
                            "\tBent Lines",
                            "\tScribbles",
                            "\tRectangles",
                            "\tRounded Rectangles",
                            "\tPolygons",
                            "\tOvals",
                            "\tArcs",
                            "\tWedges",
                            "Pens and Line Widths",
                            "Fills",
                            "Arrows and Line Ends",
                            "Text and Fonts",
                            "Selecting Shapes",
                            "Moving and Resizing",
                            "Groups",
                            "Flipping",
                            "Alignment and Spacing",
                            "Stacking Order",
                            "The Clipboard and Other Programs",
                            "Zoom and the Whole-Page View",
                            "Scrolling",
                            "Rulers, Units and the Grid",
                            "Files and Directories",
                            "Printing",
                            "\tPrinting to a File",
                            "Keyboard Shortcuts",
                            "What the Messages Mean"})
    EXPECT_NE(Topic(title), nullptr) << title;
}

}  // namespace
