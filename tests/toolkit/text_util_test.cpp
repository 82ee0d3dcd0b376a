// The text utilities: wildcard matching of whole strings, and splitting a
// buffer into lines while learning its line-end convention.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/api.h"

namespace {

// Checks two text functions: match, which compares a whole string with a wildcard pattern, and
// find_eol, which hands out a buffer line by line. find_eol keeps its position between calls: the
// first call names the buffer, later calls pass null to continue, and null comes back after the
// last line. Lines runs that loop to the end of a buffer, while the FindEolState tests mostly step
// by hand to look at refusals, a restart and the length limit.
struct MatchCase {
  const char *name;
  const char *s, *p;
  // 0 ignores the case of ASCII letters, 1 respects it.
  int16_t cs;
  int16_t want;
};

// A backslash makes the next pattern character literal; at the end of a pattern it has nothing to
// escape and stands for no character. With ab*cde against abXcdXcde the star has to take XcdX,
// because stopping it at the first cd fails on the X that follows. The string of the last row
// contains no c, so a matcher that tried every way of sharing out the letters among the stars
// would run practically forever before it failed.
const MatchCase kMatch[] = {
    {"star_dot_txt_any_case", "report.TXT", "*.txt", 0, 1},
    {"star_dot_txt_exact_case", "report.TXT", "*.txt", 1, 0},
    {"escaped_star_is_literal", "a*b", "a\\*b", 0, 1},
    {"escaped_star_needs_a_star", "axb", "a\\*b", 0, 0},
    {"empty_matches_star", "", "*", 0, 1},
    {"empty_needs_a_character_for_question_mark", "", "?", 0, 0},
    {"empty_matches_empty", "", "", 0, 1},
    {"pattern_must_use_the_whole_string", "abc", "ab", 0, 0},
    {"string_must_fill_the_whole_pattern", "ab", "abc", 0, 0},
    {"question_mark_is_one_character", "abc", "a?c", 0, 1},
    {"question_mark_is_not_two", "abbc", "a?c", 0, 0},
    {"star_in_the_middle_backtracks", "abXcdXcde", "ab*cde", 0, 1},
    {"several_stars", "a.b.c.ard", "*.*.ard", 0, 1},
    {"trailing_backslash_ends_the_pattern", "abc", "abc\\", 0, 1},
    {"trailing_backslash_is_no_character", "abc\\", "abc\\", 0, 0},
    {"escaped_backslash", "a\\b", "a\\\\b", 0, 1},
    {"escaped_question_mark", "a?", "a\\?", 0, 1},
    {"escaped_question_mark_is_literal", "ab", "a\\?", 0, 0},
    {"only_ascii_capitals_fold", "\x90", "\x82", 0, 0},  // É and é of code page 850
    {"folding_is_both_ways", "abc", "ABC", 0, 1},
    {"star_then_trailing_backslash", "abc", "a*\\", 0, 1},
    {"many_stars_do_not_explode", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab",
     "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*c", 0, 0},
};

void PrintTo(const MatchCase &c, std::ostream *os) { *os << c.name; }

class Match : public testing::TestWithParam<MatchCase> {};

TEST_P(Match, WholeStringAgainstPattern) {
  const MatchCase &c = GetParam();
  EXPECT_EQ(match(c.s, c.p, c.cs), c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, Match, testing::ValuesIn(kMatch),
                         [](const testing::TestParamInfo<MatchCase> &i) { return i.param.name; });

// The result 0 is the same as for a plain mismatch; for the null string _QARERRNO tells the two
// apart.
TEST(MatchArguments, NullIsNoMatch) {
  _QARERRNO = 0;
  EXPECT_EQ(match(nullptr, "*", 0), 0);
  EXPECT_EQ(_QARERRNO, QERR_ARGUMENT);
  EXPECT_EQ(match("a", nullptr, 0), 0);
}

// ---- find_eol ------------------------------------------------------------------

struct Line {
  std::string text;
  // 0 for a line closed by the terminator learned from this buffer, 1 for one closed by a
  // different line end, 2 for the last line, which has none.
  int16_t kind;
  bool operator==(const Line &o) const { return text == o.text && kind == o.kind; }
};
// CR and LF are spelled out so that a failure message shows which of them a line contains.
void PrintTo(const Line &l, std::ostream *os) {
  *os << "{\"";
  for (char c : l.text) *os << (c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c));
  *os << "\", " << l.kind << "}";
}

// Every line of the buffer, and the error number of the final NULL.
std::vector<Line> Lines(const std::string &buf, int16_t *end_errno = nullptr) {
  std::vector<Line> out;
  int32_t n = -1;
  int16_t kind = -1;
  const char *p = find_eol(buf.data(), (int32_t)buf.size(), &n, &kind);
  while (p) {
    EXPECT_GE(p, buf.data());
    EXPECT_LE(p + n, buf.data() + buf.size());
    out.push_back({std::string(p, (size_t)n), kind});
    // Each line but the last uses up at least one byte, so a buffer of n bytes has at most n + 1
    // lines. Leaving the loop here turns an endless walk into a failed comparison.
    if (out.size() > buf.size() + 2) break;  // a runaway walk
    // Planted before each continuing call, so that end_errno shows what the final call stored and
    // not an older value.
    _QARERRNO = 99;
    p = find_eol(nullptr, 0, &n, &kind);
  }
  if (end_errno) *end_errno = _QARERRNO;
  return out;
}

struct EolCase {
  const char *name;
  std::string buf;
  std::vector<Line> want;
};

// The first line end in a buffer fixes its convention. In a LF b LF CR c that is LF: a and b have
// kind 0, the CR left over closes an empty line of kind 1, and c has kind 2. In a LF CR b the two
// bytes are learned as one terminator instead. A buffer that ends with a line end yields one more
// line, empty and of kind 2.
const EolCase kEol[] = {
    {"crlf_throughout", "one\r\ntwo\r\nthree", {{"one", 0}, {"two", 0}, {"three", 2}}},
    {"lf_learned_then_a_cr",
     "a\nb\r\nc",
     {{"a", 0}, {"b", 1}, {"c", 2}}},  // the CR after b takes its LF with it
    {"no_line_end", "just one line", {{"just one line", 2}}},
    {"empty_buffer", "", {{"", 2}}},
    {"ending_with_a_line_end", "x\n", {{"x", 0}, {"", 2}}},
    {"lone_cr_convention", "a\rb\rc", {{"a", 0}, {"b", 0}, {"c", 2}}},
    {"lfcr_learned", "a\n\rb\n\rc", {{"a", 0}, {"b", 0}, {"c", 2}}},
    {"crlf_learned_then_lone_lf", "a\r\nb\nc", {{"a", 0}, {"b", 1}, {"c", 2}}},
    {"crlf_learned_then_lone_cr_at_the_end", "a\r\nb\r", {{"a", 0}, {"b", 1}, {"", 2}}},
    {"empty_lines", "\n\n", {{"", 0}, {"", 0}, {"", 2}}},
    {"lf_learned_then_lfcr", "a\nb\n\rc", {{"a", 0}, {"b", 0}, {"", 1}, {"c", 2}}},
};

void PrintTo(const EolCase &c, std::ostream *os) { *os << c.name; }

class FindEol : public testing::TestWithParam<EolCase> {};

TEST_P(FindEol, SplitsTheBuffer) {
  const EolCase &c = GetParam();
  int16_t end_errno = -1;
  EXPECT_EQ(Lines(c.buf, &end_errno), c.want);
  // Running out of lines is no error: the null that ends the walk comes with QERR_NONE.
  EXPECT_EQ(end_errno, QERR_NONE);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindEol, testing::ValuesIn(kEol),
                         [](const testing::TestParamInfo<EolCase> &i) { return i.param.name; });

TEST(FindEolState, RefusalsAndRestart) {
  int32_t n = 7;
  int16_t kind = 7;
  _QARERRNO = 0;
  EXPECT_EQ(find_eol("abc", -1, &n, &kind), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_RANGE);
  EXPECT_EQ(n, 7);  // nothing stored on a refusal

  // A new buffer forgets the old one's terminator and position.
  const char first[] = "a\r\nb";
  // This walk is left after one line, with CR LF learned and b still to come.
  ASSERT_NE(find_eol(first, 4, nullptr, nullptr), nullptr);
  const char second[] = "x\ny\r\nz";
  const char *p = find_eol(second, 6, &n, &kind);
  EXPECT_EQ(p, second);
  EXPECT_EQ(kind, 0);
  p = find_eol(nullptr, 0, &n, &kind);
  EXPECT_EQ(p, second + 2);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(kind, 1);  // LF was learned from this buffer, not CR LF from the first
}

TEST(FindEolState, NoBufferYet) {
  _QARERRNO = 0;
  EXPECT_EQ(find_eol(nullptr, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_ARGUMENT);
}

TEST(FindEolState, LengthLimitsTheBuffer) {
  // Only the first five bytes belong to the buffer: the line end after
  // them is never seen.
  EXPECT_EQ(Lines(std::string("hello\nworld", 5)), (std::vector<Line>{{"hello", 2}}));
  const char text[] = "ab\ncd";
  int32_t n = 0;
  int16_t kind = 0;
  // With length 3 the buffer ends on the LF, so ab is followed by an empty last line that starts
  // at text + 3, one past the buffer's last byte.
  const char *p = find_eol(text, 3, &n, &kind);
  EXPECT_EQ(n, 2);
  p = find_eol(nullptr, 0, &n, &kind);
  EXPECT_EQ(p, text + 3);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(kind, 2);
}

}  // namespace
