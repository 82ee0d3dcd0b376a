// The strict UTF-8 decoder shared by the DOS names, the scenario files and
// the resource compiler: every malformed form is refused, at the byte it
// starts on, and encoding gives back what decoding took.
#include <gtest/gtest.h>

#include <string>

#include "platform/internal/utf8.h"

namespace {

struct DecodeCase {
  const char *name;
  std::string bytes;
  size_t length;  // 0: refused
  char32_t code;
};

const DecodeCase kDecodeCases[] = {
    {"ascii", "A", 1, U'A'},
    {"nul_is_a_character", std::string(1, '\0'), 1, 0},
    {"two_bytes", "\xC3\xA9", 2, 0xE9},
    {"three_bytes", "\xE2\x82\xAC", 3, 0x20AC},
    {"four_bytes", "\xF0\x9F\x98\x80", 4, 0x1F600},
    {"last_code_point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
    {"past_unicode", "\xF4\x90\x80\x80", 0, 0},
    {"stray_continuation", "\x80", 0, 0},
    {"five_byte_lead", "\xF8\x88\x80\x80\x80", 0, 0},
    {"lead_ff", "\xFF", 0, 0},
    {"overlong_slash", "\xC0\xAF", 0, 0},
    {"overlong_three", "\xE0\x80\xAF", 0, 0},
    {"overlong_four", "\xF0\x8F\xBF\xBF", 0, 0},
    {"surrogate_low_end", "\xED\xA0\x80", 0, 0},
    {"surrogate_high_end", "\xED\xBF\xBF", 0, 0},
    {"cut_short", "\xE2\x82", 0, 0},
    {"continuation_missing",
     "\xC3"
     "A",
     0, 0},
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, TakesOnlyShortestFormCharacters) {
  const DecodeCase &c = GetParam();
  const auto *s = reinterpret_cast<const unsigned char *>(c.bytes.data());
  char32_t code = 0xFFFFFFFF;
  EXPECT_EQ(PmUtf8Decode(s, c.bytes.size(), 0, &code), c.length);
  EXPECT_EQ(PmUtf8Valid(c.bytes.data(), c.bytes.size()), c.length == c.bytes.size());
  if (c.length == 0) return;
  EXPECT_EQ(code, c.code);
  std::string again;
  PmUtf8Append(&again, code);
  EXPECT_EQ(again, c.bytes.substr(0, c.length));
}

INSTANTIATE_TEST_SUITE_P(Forms, Utf8Decode, ::testing::ValuesIn(kDecodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase> &i) {
                           return i.param.name;
                         });

// A character is decoded where it starts, and its end is never read past
// the length given, even when more bytes follow in memory.
TEST(Utf8Decode, ReadsNoFurtherThanTheLengthGiven) {
  const std::string text = "a\xE2\x82\xAC";
  const auto *s = reinterpret_cast<const unsigned char *>(text.data());
  char32_t code;
  EXPECT_EQ(PmUtf8Decode(s, text.size(), 1, &code), 3u);
  EXPECT_EQ(code, 0x20ACu);
  EXPECT_EQ(PmUtf8Decode(s, 3, 1, &code), 0u);  // the third byte lies beyond
  EXPECT_FALSE(PmUtf8Valid(text.data(), 3));
  EXPECT_TRUE(PmUtf8Valid("", 0));
}

}  // namespace
