// The help source: a UTF-8 text of topics, each a header line "@TITLE"
// followed by its body.  In the body, a blank line separates paragraphs;
// lines that begin with a tab or a space are kept as they are; other
// lines are joined into paragraphs and wrapped to the line width, and a
// paragraph that begins with "- " is a list item whose wrapped lines are
// indented by two spaces.  Lines that begin with "#" are comments.  The
// text becomes code page 850; a character it lacks is an error.
#ifndef QARHLP_HLP_SOURCE_H
#define QARHLP_HLP_SOURCE_H

#include <string>
#include <vector>

// The longest title an index entry holds (its 50 bytes with the NUL).
constexpr size_t kHlpTitleMax = 49;
// A leading tab is shown as six spaces.
constexpr int kHlpTabWidth = 6;

struct HlpTopic {
  std::string title;               // as written after "@" (code page 850)
  std::vector<std::string> lines;  // the body as it is shown, wrapped
  int line = 0;                    // the header's line in the source
};

// Parses the source; on failure *err is "FILE:LINE: message".  width is
// the number of characters a shown line may have.
bool HlpParse(const std::string &src, const std::string &file, int width,
              std::vector<HlpTopic> *topics, std::string *err);

// The width a line takes when shown: its characters, a leading tab as six.
int HlpShownWidth(const std::string &line);

#endif
