// The tool records: the normal tool sets, the predefined tools, the
// conversions, the current window and set_font.
#include <gtest/gtest.h>

#include <string.h>

#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "support/by_value.h"
#include "toolkit/draw/internal.h"

namespace {

// The odd totals hold only while the records are packed. DRAW_TOOLS contains a PEN made of 16-bit
// fields, so with normal alignment its 19 bytes would be rounded up to an even number.
TEST(Tools, RecordSizesAreTheStoredOnes) {
  EXPECT_EQ(sizeof(PEN), 6u);
  EXPECT_EQ(sizeof(CPEN), 10u);
  EXPECT_EQ(sizeof(CBRUSH), 6u);
  EXPECT_EQ(sizeof(FONT), 9u);
  EXPECT_EQ(sizeof(DRAW_TOOLS), 19u);
  EXPECT_EQ(sizeof(DRAW_CTOOLS), 37u);
}

TEST(Tools, NormalSetsNeedNoWindow) {
  DRAW_TOOLS t;
  // The record is filled with a pattern first, so a field that get_normal_tools leaves unset shows
  // up as 0x5555 instead of passing by chance. The colour set below needs this most, since some of
  // its fields must come out as 0.
  memset(&t, 0x55, sizeof t);
  ASSERT_EQ(get_normal_tools(&t), &t);
  EXPECT_EQ(t.pen.width, 1);
  EXPECT_EQ(t.pen.pattern, PEN_BLACK);
  EXPECT_EQ(t.brush, BRUSH_WHITE);
  EXPECT_EQ(t.mode, DRAW_COPY);
  EXPECT_EQ(memcmp(&t.font, &_NORMAL_FONT, sizeof(FONT)), 0);
  DRAW_CTOOLS c;
  memset(&c, 0x55, sizeof c);
  ASSERT_EQ(get_normal_ctools(&c), &c);
  EXPECT_EQ(c.pen.pattern, PATTERN_SOLID);
  EXPECT_EQ(by_value(c.pen.color), QAR_COLOR_BLACK);
  EXPECT_EQ(c.pen.style, 0);
  EXPECT_EQ(c.brush.pattern, PATTERN_SOLID);
  EXPECT_EQ(c.brush.color, QAR_COLOR_WHITE);
  EXPECT_EQ(by_value(c.fore_color), QAR_COLOR_BLACK);
  EXPECT_EQ(by_value(c.back_color), QAR_COLOR_WHITE);
  EXPECT_EQ(by_value(c.opaque_text), 0);
  EXPECT_EQ(by_value(c.font.family), FAMILY_SYSTEM);
  EXPECT_EQ(by_value(c.font.size), 12);
}

TEST(Tools, PenConversions) {
  struct {
    int16_t mono;
    int16_t pattern;
    COLOR color;
  } rows[] = {{PEN_HOLLOW, PATTERN_HOLLOW, QAR_COLOR_BLACK},
              {PEN_WHITE, PATTERN_SOLID, QAR_COLOR_WHITE},
              {PEN_BLACK, PATTERN_SOLID, QAR_COLOR_BLACK},
              {PEN_RUBBER, PATTERN_RUBBER, QAR_COLOR_BLACK}};
  // Each pen goes to a colour pen and back. White and black both become PATTERN_SOLID, so the way
  // back has to look at the colour as well as the pattern. Width 3 and style 7 must survive both
  // steps.
  for (const auto &r : rows) {
    PEN p{3, r.mono, 7};
    CPEN c{};
    pen_to_cpen(&p, &c);
    EXPECT_EQ(c.pattern, r.pattern) << r.mono;
    EXPECT_EQ(by_value(c.color), r.color) << r.mono;
    PEN back{};
    cpen_to_pen(&c, &back);
    EXPECT_EQ(back.pattern, r.mono);
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.style, 7);
  }
  // An unknown pattern keeps the colour pen's pattern and colour.
  CPEN c{1, PATTERN_RUBBER, 0, QAR_COLOR_GRAY};
  PEN odd{4, 7, 2};
  // Width and style are still copied when the pattern is unknown: 1 becomes 4 and 0 becomes 2.
  pen_to_cpen(&odd, &c);
  EXPECT_EQ(c.pattern, PATTERN_RUBBER);
  EXPECT_EQ(by_value(c.color), QAR_COLOR_GRAY);
  EXPECT_EQ(c.width, 4);
  EXPECT_EQ(c.style, 2);
}

TEST(Tools, BrushConversions) {
  // Codes 0 to 11 each have a colour brush of their own, so all twelve come back unchanged. The
  // values tried after the loop, 12 and -3, lie on either side of that range and both give a
  // hollow brush.
  for (int16_t code = 0; code <= 11; code++) {
    CBRUSH b;
    brush_to_cbrush(code, &b);
    EXPECT_EQ(cbrush_to_brush(&b), code) << code;
  }
  CBRUSH hollow;
  brush_to_cbrush(12, &hollow);
  EXPECT_EQ(cbrush_to_brush(&hollow), BRUSH_HOLLOW);
  brush_to_cbrush(-3, &hollow);
  EXPECT_EQ(hollow.pattern, PATTERN_HOLLOW);
  CBRUSH red{PATTERN_SOLID, 0x00FF0000u};
  EXPECT_EQ(cbrush_to_brush(&red), BRUSH_BLACK);  // colour code 0 is none of 8..11
}

// Starts the toolkit and opens one document for each test. No test makes that document current
// itself; new_window has already done so.
class CurrentWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    spine_temp_cwd();
    spine_answer_boxes(MBID_OK);
    spine_start();
    RECT r{40, 10, 140, 210};
    doc = new_window(&r, "doc", WT_DOCUMENT, 1, 0, 0, 1);
  }
  WINDOW doc = nullptr;
};

TEST_F(CurrentWindow, NewWindowIsCurrentAndAControlChangesNothing) {
  EXPECT_EQ(get_cur_window(), doc);
  if (!spine_has_class(WC_SCROLLBAR)) GTEST_SKIP() << "no scroll bars yet";
  RECT r{5, 5, 25, 60};
  WINDOW button = new_control(&r, "b", CT_VSCROLL, doc, 1, 3, 0);
  // A control is passed over and the document stays current, whereas nullptr does take effect and
  // leaves no current window.
  set_cur_window(button);
  EXPECT_EQ(get_cur_window(), doc);
  set_cur_window(nullptr);
  EXPECT_EQ(get_cur_window(), nullptr);
}

TEST_F(CurrentWindow, SetFontCopiesAndClearsThePredefinedBit) {
  FONT f = _FIXED_FONT;
  set_font(&f, 0);
  EXPECT_EQ(cur_tools()->font.flags, FONT_PREDEFINED | FONT_FIXED_PITCH);
  // The second argument decides what becomes of FONT_PREDEFINED in the window's copy: 0 keeps it,
  // 1 drops it. The other flag, FONT_FIXED_PITCH, stays in both cases.
  set_font(&f, 1);
  EXPECT_EQ(cur_tools()->font.flags, FONT_FIXED_PITCH);
  EXPECT_EQ(by_value(cur_tools()->font.family), FAMILY_COURIER);
  EXPECT_EQ(_FIXED_FONT.flags, FONT_PREDEFINED | FONT_FIXED_PITCH);
}

TEST_F(CurrentWindow, ToolsWithoutACurrentWindowAreAnInternalError) {
  // EXPECT_EXIT runs the block in a child process, so the exit does not end the test program. The
  // text is matched against what the child writes to standard error.
  EXPECT_EXIT(
      {
        set_cur_window(nullptr);
        set_font(&_NORMAL_FONT, 0);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 41007-");
}

TEST_F(CurrentWindow, ClosedWindowCannotBeMadeCurrent) {
  EXPECT_EXIT(
      {
        close_window(doc);
        spine_pump();
        set_cur_window(doc);  // no longer a window of the list
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 41087-");
}

}  // namespace
