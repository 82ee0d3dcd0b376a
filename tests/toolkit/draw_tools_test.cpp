// The current window's drawing tools through the setters and getters: the
// PEN/CPEN and brush-code/CBRUSH conversions with their edge cases, the
// whole-record setters, and each window keeping its own state.
#include <string.h>

#include "draw_fixture.h"
#include "support/by_value.h"
#include "support/row_name.h"

namespace {

// One row follows a PEN pattern both ways: into the CPEN pattern and colour that are stored, and
// back out through get_draw_tools. In the two rows that keep the old pen, the stored pattern is
// still the rubber one, so PEN_RUBBER is read back although 7 or -1 was given.
struct PenCase {
  const char *name;
  int16_t pattern;       // PEN pattern given
  int16_t cpen_pattern;  // stored
  COLOR cpen_color;
  int16_t back;  // PEN pattern read back
};
DRAW_PRINTS_NAME(PenCase)
// The state starts with a rubber pen of colour 0x00123456, so that a
// pattern the table does not know shows as "kept".
const PenCase pen_cases[] = {
    {"hollow", PEN_HOLLOW, PATTERN_HOLLOW, QAR_COLOR_BLACK, PEN_HOLLOW},
    {"white", PEN_WHITE, PATTERN_SOLID, QAR_COLOR_WHITE, PEN_WHITE},
    {"black", PEN_BLACK, PATTERN_SOLID, QAR_COLOR_BLACK, PEN_BLACK},
    {"rubber", PEN_RUBBER, PATTERN_RUBBER, QAR_COLOR_BLACK, PEN_RUBBER},
    {"unknown_7_keeps", 7, PATTERN_RUBBER, 0x00123456, PEN_RUBBER},
    {"negative_keeps", -1, PATTERN_RUBBER, 0x00123456, PEN_RUBBER},
};

class DrawPenConversion : public DrawTest, public ::testing::WithParamInterface<PenCase> {};

// Only the pattern goes through a table; width and style are copied whatever the pattern is. With
// pattern 7 the pen ends as width 4, style 3, yet still rubber with colour 0x00123456.
TEST_P(DrawPenConversion, SetPenThenReadBoth) {
  const PenCase &c = GetParam();
  // Width 9 and style 77 differ from the 4 and 3 set next, so a field that set_pen failed to store
  // would show.
  CPEN start{9, PATTERN_RUBBER, 77, 0x00123456};
  set_cpen(&start);
  PEN p{4, c.pattern, 3};
  set_pen(&p);
  DRAW_CTOOLS ct;
  get_draw_ctools(&ct);
  EXPECT_EQ(ct.pen.width, 4);
  EXPECT_EQ(ct.pen.style, 3);
  EXPECT_EQ(ct.pen.pattern, c.cpen_pattern);
  EXPECT_EQ(by_value(ct.pen.color), c.cpen_color);
  DRAW_TOOLS t;
  // The getter returns the pointer it was given, which lets a caller read a field in the same
  // expression.
  EXPECT_EQ(get_draw_tools(&t), &t);
  EXPECT_EQ(t.pen.pattern, c.back);
  EXPECT_EQ(t.pen.width, 4);
  EXPECT_EQ(t.pen.style, 3);
}

INSTANTIATE_TEST_SUITE_P(Patterns, DrawPenConversion, ::testing::ValuesIn(pen_cases), RowName());

// The way back looks at the pattern first: hollow and rubber win over any colour in these rows.
// For the other patterns, QAR_COLOR_WHITE gives PEN_WHITE and the remaining colours give
// PEN_BLACK. The comparison takes in the top byte too: 0x00FFFFFF has white's RGB but no code, and
// reads back as black.
struct CpenCase {
  const char *name;
  CPEN pen;
  int16_t back;
};
DRAW_PRINTS_NAME(CpenCase)
const CpenCase cpen_cases[] = {
    {"hollow_white", {1, PATTERN_HOLLOW, 0, QAR_COLOR_WHITE}, PEN_HOLLOW},
    {"rubber_white", {1, PATTERN_RUBBER, 0, QAR_COLOR_WHITE}, PEN_RUBBER},
    {"solid_white", {1, PATTERN_SOLID, 0, QAR_COLOR_WHITE}, PEN_WHITE},
    {"white_without_code", {1, PATTERN_SOLID, 0, 0x00FFFFFF}, PEN_BLACK},
    {"red", {1, PATTERN_SOLID, 0, 0x00FF0000}, PEN_BLACK},
    {"hatch_white", {1, PATTERN_HORIZONTAL, 0, QAR_COLOR_WHITE}, PEN_WHITE},
    {"no_pattern_grey", {1, PATTERN_NONE, 0, QAR_COLOR_GRAY}, PEN_BLACK},
};

class DrawCpenBack : public DrawTest, public ::testing::WithParamInterface<CpenCase> {};
// Goes in through the colour setter and out through the PEN getter, a conversion that loses
// information: a red pen comes back as PEN_BLACK.
TEST_P(DrawCpenBack, ReadsBackAsPen) {
  set_cpen(&GetParam().pen);
  DRAW_TOOLS t;
  get_draw_tools(&t);
  EXPECT_EQ(t.pen.pattern, GetParam().back);
}
INSTANTIATE_TEST_SUITE_P(Pens, DrawCpenBack, ::testing::ValuesIn(cpen_cases), RowName());

// Codes outside the known ones become hollow instead of keeping the brush before, unlike unknown
// pen patterns. So 12, 13, -1 and 32767 do not come back as given but as BRUSH_HOLLOW.
struct BrushCase {
  const char *name;
  int16_t code;
  CBRUSH stored;
  int16_t back;
};
DRAW_PRINTS_NAME(BrushCase)
const BrushCase brush_cases[] = {
    {"hollow", BRUSH_HOLLOW, {PATTERN_HOLLOW, QAR_COLOR_BLACK}, BRUSH_HOLLOW},
    {"white", BRUSH_WHITE, {PATTERN_SOLID, QAR_COLOR_WHITE}, BRUSH_WHITE},
    {"light_grey", BRUSH_LIGHT_GRAY, {PATTERN_SOLID, QAR_COLOR_LIGHT_GRAY}, BRUSH_LIGHT_GRAY},
    {"grey", BRUSH_GRAY, {PATTERN_SOLID, QAR_COLOR_GRAY}, BRUSH_GRAY},
    {"dark_grey", BRUSH_DARK_GRAY, {PATTERN_SOLID, QAR_COLOR_DARK_GRAY}, BRUSH_DARK_GRAY},
    {"black", BRUSH_BLACK, {PATTERN_SOLID, QAR_COLOR_BLACK}, BRUSH_BLACK},
    {"horizontal", BRUSH_HORIZONTAL, {PATTERN_HORIZONTAL, QAR_COLOR_BLACK}, BRUSH_HORIZONTAL},
    {"vertical", BRUSH_VERTICAL, {PATTERN_VERTICAL, QAR_COLOR_BLACK}, BRUSH_VERTICAL},
    {"rising", BRUSH_RISING, {PATTERN_RISING, QAR_COLOR_BLACK}, BRUSH_RISING},
    {"falling", BRUSH_FALLING, {PATTERN_FALLING, QAR_COLOR_BLACK}, BRUSH_FALLING},
    {"grid", BRUSH_GRID, {PATTERN_GRID, QAR_COLOR_BLACK}, BRUSH_GRID},
    {"diagonal_grid",
     BRUSH_DIAGONAL_GRID,
     {PATTERN_DIAGONAL_GRID, QAR_COLOR_BLACK},
     BRUSH_DIAGONAL_GRID},
    {"code_12_hollow", 12, {PATTERN_HOLLOW, QAR_COLOR_BLACK}, BRUSH_HOLLOW},
    {"code_13_hollow", 13, {PATTERN_HOLLOW, QAR_COLOR_BLACK}, BRUSH_HOLLOW},
    {"negative_hollow", -1, {PATTERN_HOLLOW, QAR_COLOR_BLACK}, BRUSH_HOLLOW},
    {"largest_hollow", 32767, {PATTERN_HOLLOW, QAR_COLOR_BLACK}, BRUSH_HOLLOW},
};

class DrawBrushConversion : public DrawTest, public ::testing::WithParamInterface<BrushCase> {};
TEST_P(DrawBrushConversion, SetBrushThenReadBoth) {
  const BrushCase &c = GetParam();
  set_brush(c.code);
  DRAW_CTOOLS ct;
  get_draw_ctools(&ct);
  EXPECT_EQ(ct.brush.pattern, c.stored.pattern);
  EXPECT_EQ(ct.brush.color, c.stored.color);
  DRAW_TOOLS t;
  get_draw_tools(&t);
  EXPECT_EQ(t.brush, c.back);
}
INSTANTIATE_TEST_SUITE_P(Codes, DrawBrushConversion, ::testing::ValuesIn(brush_cases), RowName());

// The top byte of the colour is its code, and for a solid brush the code alone picks the result:
// 0x0A000000 has black RGB but code 10, so it reads back as light grey. Codes 8 to 11 have a brush
// of their own; 0, 7 and 12 give black. Hatch and hollow patterns ignore the colour, while
// PATTERN_NONE, PATTERN_RUBBER and the unknown -5 are treated like solid.
struct CbrushCase {
  const char *name;
  CBRUSH brush;
  int16_t back;
};
DRAW_PRINTS_NAME(CbrushCase)
const CbrushCase cbrush_cases[] = {
    {"solid_light_grey", {PATTERN_SOLID, 0x0AC0C0C0}, BRUSH_LIGHT_GRAY},
    {"code_decides_not_rgb", {PATTERN_SOLID, 0x0A000000}, BRUSH_LIGHT_GRAY},
    {"solid_code_8", {PATTERN_SOLID, 0x08FFFFFF}, BRUSH_DARK_GRAY},
    {"solid_code_9", {PATTERN_SOLID, 0x09000000}, BRUSH_GRAY},
    {"solid_code_11", {PATTERN_SOLID, 0x0B000000}, BRUSH_WHITE},
    {"solid_code_7", {PATTERN_SOLID, 0x07FFFFFF}, BRUSH_BLACK},
    {"solid_no_code_white", {PATTERN_SOLID, 0x00FFFFFF}, BRUSH_BLACK},
    {"solid_code_12", {PATTERN_SOLID, 0x0CC0C0C0}, BRUSH_BLACK},
    {"hatch_ignores_colour", {PATTERN_VERTICAL, QAR_COLOR_WHITE}, BRUSH_VERTICAL},
    {"hollow_white", {PATTERN_HOLLOW, QAR_COLOR_WHITE}, BRUSH_HOLLOW},
    {"no_pattern_by_colour", {PATTERN_NONE, QAR_COLOR_GRAY}, BRUSH_GRAY},
    {"rubber_by_colour", {PATTERN_RUBBER, QAR_COLOR_WHITE}, BRUSH_WHITE},
    {"unknown_by_colour", {-5, QAR_COLOR_BLACK}, BRUSH_BLACK},
};

class DrawCbrushBack : public DrawTest, public ::testing::WithParamInterface<CbrushCase> {};
TEST_P(DrawCbrushBack, ReadsBackAsBrushCode) {
  set_cbrush(&GetParam().brush);
  DRAW_TOOLS t;
  get_draw_tools(&t);
  EXPECT_EQ(t.brush, GetParam().back);
  // The colour record is kept as given.
  DRAW_CTOOLS ct;
  get_draw_ctools(&ct);
  // The conversion happens only on reading: pattern -5 is still -5 in the record, although the
  // same brush reads back as BRUSH_BLACK.
  EXPECT_EQ(memcmp(&ct.brush, &GetParam().brush, sizeof(CBRUSH)), 0);
}
INSTANTIATE_TEST_SUITE_P(Brushes, DrawCbrushBack, ::testing::ValuesIn(cbrush_cases), RowName());

// DRAW_TOOLS has no place for the two colours or the opaque flag, so set_draw_tools has to merge
// its fields into the current state. Replacing the whole record would lose the values set just
// before.
TEST_F(DrawTest, SetDrawToolsLeavesColoursAndOpaqueFlag) {
  DRAW_CTOOLS ct;
  get_draw_ctools(&ct);
  ct.fore_color = 0x00112233;
  ct.back_color = 0x00445566;
  ct.opaque_text = 1;
  set_draw_ctools(&ct);
  DRAW_TOOLS t{{3, PEN_WHITE, 5}, BRUSH_RISING, DRAW_XOR, _BIG_FONT};
  set_draw_tools(&t);
  DRAW_CTOOLS after;
  get_draw_ctools(&after);
  EXPECT_EQ(by_value(after.fore_color), 0x00112233u);
  EXPECT_EQ(by_value(after.back_color), 0x00445566u);
  EXPECT_EQ(by_value(after.opaque_text), 1);
  EXPECT_EQ(after.pen.width, 3);
  EXPECT_EQ(by_value(after.pen.color), QAR_COLOR_WHITE);
  EXPECT_EQ(after.brush.pattern, PATTERN_RISING);
  EXPECT_EQ(after.mode, DRAW_XOR);
  EXPECT_EQ(memcmp(&after.font, &_BIG_FONT, sizeof(FONT)), 0);
  DRAW_TOOLS back;
  get_draw_tools(&back);
  // Comparing all the bytes works because the values chosen survive the conversion: PEN_WHITE and
  // BRUSH_RISING map back to themselves. An unknown pen pattern or brush code would not.
  EXPECT_EQ(memcmp(&back, &t, sizeof t), 0);
}

TEST_F(DrawTest, CtoolsRoundTripAllBytes) {
  DRAW_CTOOLS ct;
  memset(&ct, 0, sizeof ct);
  // Byte i holds i * 7 + 1, running from 1 to 253 over the 37 bytes without a repeat or a zero, so
  // a field that is dropped, swapped or shifted shows up. The resulting patterns and mode are not
  // meaningful ones, so the setter must store them unchecked.
  for (size_t i = 0; i < sizeof ct; i++) ((unsigned char *)&ct)[i] = (unsigned char)(i * 7 + 1);
  set_draw_ctools(&ct);
  DRAW_CTOOLS back;
  EXPECT_EQ(get_draw_ctools(&back), &back);
  EXPECT_EQ(memcmp(&back, &ct, sizeof ct), 0);
  // An odd size is possible only if the record is packed, since it holds 16-bit and 32-bit fields.
  // A new field or a change of packing fails here.
  EXPECT_EQ(sizeof ct, 37u);
}

TEST_F(DrawTest, SingleSettersStoreTheirField) {
  set_fore_color(0x01020304);
  set_back_color(0x05060708);
  set_draw_mode(11);  // not checked
  DRAW_CTOOLS ct;
  get_draw_ctools(&ct);
  EXPECT_EQ(by_value(ct.fore_color), 0x01020304u);
  EXPECT_EQ(by_value(ct.back_color), 0x05060708u);
  EXPECT_EQ(ct.mode, 11);
  // Drawing in an unknown mode still draws.
  set_pen(&_BLACK_PEN);
  RECT r = draw_rect_of(10, 10, 40, 40);
  draw_rect(&r);
  // Asks only for some black pixels, since what an unknown mode does to the rest is not fixed by
  // this test.
  EXPECT_NE(count(0x000000, 0, 0, W, H), 0);
}

// The setters and getters act on the current window, so each set_cur_window here decides whose
// record the next call touches. The comparison with the normal tools has to come before the first
// setter on the new window.
TEST_F(DrawTest, NewWindowStartsWithTheNormalTools) {
  RECT r = draw_rect_of(0, 0, 50, 50);
  WINDOW other = new_window(&r, "Other", WT_DOCUMENT, 0, 0, 0, 0);
  ASSERT_NE(other, nullptr);
  set_cur_window(other);
  DRAW_CTOOLS ct, normal;
  get_draw_ctools(&ct);
  get_normal_ctools(&normal);
  EXPECT_EQ(memcmp(&ct, &normal, sizeof ct), 0);
  // Each window keeps its own state.
  set_brush(BRUSH_RISING);
  set_cur_window(win);
  set_brush(BRUSH_GRID);
  set_cur_window(other);
  DRAW_TOOLS t;
  // If the windows shared one record, the BRUSH_GRID set last, on the other window, would be read
  // here.
  EXPECT_EQ(get_draw_tools(&t)->brush, BRUSH_RISING);
}

}  // namespace
