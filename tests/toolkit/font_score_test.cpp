// Face matching on synthetic face lists: the size term of raster faces, the
// name, device, outline, pitch and style terms, printing as an input, the
// faces a printer keeps, the attributes and their 16.16 character box.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "support/row_name.h"
#include "toolkit/draw/font_internal.h"

namespace {

// Fields not passed in stay zero. The copy stops one byte short of the array, so the zeroed last
// byte always ends the name and a longer name is cut.
FACE face(const char *name, int16_t width_size, int16_t point_size, int32_t match, uint16_t flags) {
  FACE f{};
  strncpy(f.name, name, sizeof f.name - 1);
  f.width_size = width_size;
  f.point_size = point_size;
  f.match = match;
  f.flags = flags;
  return f;
}

// Family and size come first because each row needs them, while style and flags default to none.
FONT font(int16_t family, int16_t size, uint16_t style = 0, uint16_t flags = 0) {
  FONT f{};
  f.family = family;
  f.size = size;
  f.style = style;
  f.flags = flags;
  return f;
}

const uint16_t OUTLINE = FACE_OUTLINE;

// One row of the score table. `printing` is passed on as the last argument of face_score, and
// `score` is the exact sum expected, so a change to one term shows up in each row that contains
// it.
struct ScoreRow {
  const char *name;
  FACE face;
  FONT font;
  bool printing;
  int32_t score;
};
// googletest finds this by overload lookup when it prints a parameter. Without it a failing row
// would be shown as raw bytes instead of its name.
[[maybe_unused]] void PrintTo(const ScoreRow &row, std::ostream *os) { *os << row.name; }

class FaceScore : public ::testing::TestWithParam<ScoreRow> {};

// The terms simply add up, and a lower total is the better match. A wrong name costs 1000 (1600
// against 600), and a proportional face where fixed pitch is wanted costs 1100 (1700 against 600).
// An italic face for a bold underlined font differs in three styles, so it gets 600 + 30. A
// negative match number marks a device font and drops the 500, which leaves 100 for the outline on
// the screen.
TEST_P(FaceScore, AddsItsTerms) {
  const ScoreRow &r = GetParam();
  // The family number goes through font_family_face first, so the rows check that table together
  // with the name comparison.
  EXPECT_EQ(face_score(&r.face, &r.font, font_family_face(r.font.family), r.printing), r.score);
}

// Each row names the terms its score is made of.
INSTANTIATE_TEST_SUITE_P(
    Rows, FaceScore,
    ::testing::Values(
        // Size 65 (both estimates fit) + 500 not a device font.
        ScoreRow{"raster_both_sizes_fit", face("Helv", 12, 12, 3, 0), font(FAMILY_HELVETICA, 12),
                 false, 65 + 500},
        // 20 * 31 / 13 + 60 * 31 / 13 - 15 = 175, + 500.
        ScoreRow{"raster_12_for_30", face("Helv", 12, 12, 3, 0), font(FAMILY_HELVETICA, 30), false,
                 675},
        // 500 + 100 outline, no 400 at 24 points and above.
        ScoreRow{"outline_for_30", face("Helvetica", 0, 0, 4, OUTLINE), font(FAMILY_HELVETICA, 30),
                 false, 600},
        ScoreRow{"outline_below_24", face("Helvetica", 0, 0, 4, OUTLINE),
                 font(FAMILY_HELVETICA, 23), false, 1000},
        ScoreRow{"device_outline_on_screen", face("Helvetica", 0, 0, -4, OUTLINE),
                 font(FAMILY_HELVETICA, 30), false, 100},
        ScoreRow{"wrong_name", face("Courier", 0, 0, 4, OUTLINE), font(FAMILY_HELVETICA, 30), false,
                 1600},
        ScoreRow{"names_compare_with_case", face("helvetica", 0, 0, 4, OUTLINE),
                 font(FAMILY_HELVETICA, 30), false, 1600},
        ScoreRow{"times_for_tms_rmn", face("Times New Roman", 0, 0, 4, OUTLINE),
                 font(FAMILY_TIMES, 30), false, 600},
        ScoreRow{"tms_rmn_for_tms_rmn", face("Tms Rmn Bold", 0, 0, 4, OUTLINE | FACE_BOLD),
                 font(FAMILY_TIMES, 30, FONT_BOLD), false, 600},
        ScoreRow{"times_is_no_helv", face("Times New Roman", 0, 0, 4, OUTLINE),
                 font(FAMILY_HELVETICA, 30), false, 1600},
        // Printing: 500 + 900 for a font the printer does not draw itself.
        ScoreRow{"printing_outline", face("Helvetica", 0, 0, 4, OUTLINE),
                 font(FAMILY_HELVETICA, 12), true, 1400},
        ScoreRow{"printing_device_outline", face("Helvetica", 0, 0, -9, OUTLINE),
                 font(FAMILY_HELVETICA, 12), true, 0},
        ScoreRow{"printing_raster", face("Helv", 12, 12, 3, 0), font(FAMILY_HELVETICA, 12), true,
                 65 + 500 + 900 + 200},
        ScoreRow{"fixed_wanted_proportional_given", face("Courier", 0, 0, 4, OUTLINE),
                 font(FAMILY_COURIER, 30, 0, FONT_FIXED_PITCH), false, 1700},
        ScoreRow{"fixed_wanted_fixed_given", face("Courier", 0, 0, 4, OUTLINE | FACE_FIXED),
                 font(FAMILY_COURIER, 30, 0, FONT_FIXED_PITCH), false, 600},
        ScoreRow{"each_style_apart_adds_10",
                 face("Helvetica Italic", 0, 0, 4, OUTLINE | FACE_ITALIC),
                 font(FAMILY_HELVETICA, 30, FONT_BOLD | FONT_UNDERLINE), false, 630},
        ScoreRow{"negative_size_counts_its_magnitude", face("Helv", 12, 12, 3, 0),
                 font(FAMILY_HELVETICA, -12), false, 565}),
    RowName());

// The totals follow from the rows above. At 30 points the raster face costs 675 and the outline
// face 600, so index 1 wins. At 12 points the raster face costs 565, while the outline face pays
// the extra 400 below 24 points and reaches 1000, so index 0 wins.
TEST(FaceBest, PrefersTheOutlineFaceForThirtyPoints) {
  std::vector<FACE> faces = {face("Helv", 12, 12, 1, 0), face("Helvetica", 0, 0, 2, OUTLINE)};
  FONT f = font(FAMILY_HELVETICA, 30);
  // The result is an index into the array, not the match number of the face.
  EXPECT_EQ(face_best(faces.data(), (int16_t)faces.size(), &f, false), 1);
  // At 12 points the fitting raster face wins.
  f.size = 12;
  EXPECT_EQ(face_best(faces.data(), (int16_t)faces.size(), &f, false), 0);
}

// The two faces differ only in their positive match numbers, which do not change the score, so a
// later face must be strictly better to replace an earlier one. With a count of 0 the answer is
// -1, which a caller has to test before using it as an index.
TEST(FaceBest, EqualScoresGoToTheEarliestAndNoFacesToNone) {
  std::vector<FACE> faces = {face("Courier", 0, 0, 1, OUTLINE), face("Courier", 0, 0, 2, OUTLINE)};
  FONT f = font(FAMILY_COURIER, 12);
  EXPECT_EQ(face_best(faces.data(), 2, &f, false), 0);
  EXPECT_EQ(face_best(faces.data(), 0, &f, false), -1);
}

TEST(FaceBest, FamilyFourTakesTimesAndTmsRmnAlike) {
  for (const char *name : {"Times Roman", "Tms Rmn"}) {
    // Helvetica stands first on purpose: if the second name were not accepted for the family, both
    // faces would score the same and the tie would go to index 0.
    std::vector<FACE> faces = {face("Helvetica", 0, 0, 1, OUTLINE), face(name, 0, 0, 2, OUTLINE)};
    FONT f = font(FAMILY_TIMES, 14);
    EXPECT_EQ(face_best(faces.data(), 2, &f, false), 1) << name;
  }
}

TEST(FaceBestDeath, AFamilyOutsideTheTableIsAnInternalError) {
  // In this style the child process runs the test again from its start up to the exit statement,
  // so the directory and the box answer are set up in the child as well.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  // The toolkit is started inside the statement, so it runs and ends in the child only. The
  // message is matched against what the child writes to stderr.
  EXPECT_EXIT(
      {
        spine_start();
        FACE one = face("Courier", 0, 0, 1, OUTLINE);
        FONT f = font(5, 12);
        face_best(&one, 1, &f, false);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 35054");
}

TEST(FaceKept, APrinterWithoutRasterFontsKeepsOnlyOutlineFaces) {
  const FACE raster = face("Helv", 12, 12, 1, 0), outline = face("Helvetica", 0, 0, 2, OUTLINE);
  struct {
    // `raster_fonts` counts only while printing: the first row keeps the raster face on the screen
    // although the flag is false.
    bool printing, raster_fonts, raster_kept;
  } rows[] = {{false, false, true}, {true, true, true}, {true, false, false}};
  for (const auto &r : rows) {
    EXPECT_EQ(face_kept(&raster, r.printing, r.raster_fonts), r.raster_kept);
    EXPECT_TRUE(face_kept(&outline, r.printing, r.raster_fonts));
  }
}

// The height is 10 * 96 / 72 = 13.33 pixels with the fraction dropped. The box holds whole pixels
// in the upper 16 bits of each value, so 13 is stored as 0x000D0000.
TEST(FaceAttributes, TenPointsAtNinetySixDotsIsAnEightByThirteenBox) {
  const FACE outline = face("Helvetica", 0, 0, 7, OUTLINE);
  FONT f = font(FAMILY_HELVETICA, 10);
  FATTRS fa;
  face_fattrs(&outline, &f, 96, 96, &fa);
  EXPECT_EQ(fa.usRecordLength, 56);
  EXPECT_EQ(fa.lMatch, 7);
  EXPECT_STREQ(fa.szFacename, "Helvetica");
  EXPECT_EQ(fa.usCodePage, 850);
  EXPECT_EQ(fa.lAveCharWidth, MAKEFIXED(8, 0));
  EXPECT_EQ(fa.lMaxBaselineExt, MAKEFIXED(13, 0));
  EXPECT_EQ(fa.fsFontUse, 0);
  // A raster face carries no box: it has its own size.
  const FACE raster = face("Helv", 10, 10, 3, 0);
  // `fa` still holds the box of the outline face here, so the zeros below show that both fields
  // are written for a raster face and not just left alone.
  face_fattrs(&raster, &f, 96, 96, &fa);
  EXPECT_EQ(fa.lAveCharWidth, 0);
  EXPECT_EQ(fa.lMaxBaselineExt, 0);
}

// The selection is what the font asks for minus what the face already has. Bold, italic and
// underline on a bold face leave italic and underscore, since simulating bold again would thicken
// a face that is already bold. A bold face chosen for a plain font gives 0, as a style cannot be
// taken away.
TEST(FaceAttributes, OnlyStylesTheFaceLacksAreSimulated) {
  struct {
    const char *name;
    uint16_t face_flags, style;
    uint16_t selection;
  } rows[] = {
      {"bold_of_bold_face", FACE_BOLD, FONT_BOLD, 0},
      {"bold_of_regular_face", 0, FONT_BOLD, FATTR_SEL_BOLD},
      {"italic_of_regular_face", 0, FONT_ITALIC, FATTR_SEL_ITALIC},
      {"italic_of_italic_face", FACE_ITALIC, FONT_ITALIC, 0},
      {"underline_of_regular_face", 0, FONT_UNDERLINE, FATTR_SEL_UNDERSCORE},
      {"all_of_bold_face", FACE_BOLD, FONT_BOLD | FONT_ITALIC | FONT_UNDERLINE,
       FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE},
      {"none_asked_of_bold_face", FACE_BOLD, 0, 0},
  };
  for (const auto &r : rows) {
    const FACE fc = face("Helvetica", 0, 0, 1, (uint16_t)(OUTLINE | r.face_flags));
    FONT f = font(FAMILY_HELVETICA, 12, r.style);
    FATTRS fa;
    face_fattrs(&fc, &f, 96, 96, &fa);
    EXPECT_EQ(fa.fsSelection, r.selection) << r.name;
  }
  // Fixed pitch asked for sets the type flag whatever the face.
  const FACE fc = face("Courier", 0, 0, 1, OUTLINE);
  FONT fixed = font(FAMILY_COURIER, 12, 0, FONT_FIXED_PITCH);
  FATTRS fa;
  face_fattrs(&fc, &fixed, 96, 96, &fa);
  EXPECT_EQ(fa.fsType, FATTR_TYPE_FIXED);
}

// 9000 points at 600 dots would be 75000 pixels, but the signed 16.16 format holds at most 0x7FFF
// = 32767 in its whole part, so the height is clamped. Unclamped, the shift would overflow and
// could turn the sign, which the check for a positive value would catch.
TEST(FaceAttributes, BoxesOfHugeOrNegativeSizesStayInRange) {
  const FACE outline = face("Helvetica", 0, 0, 1, OUTLINE);
  FATTRS fa;
  FONT huge = font(FAMILY_HELVETICA, 9000);
  face_fattrs(&outline, &huge, 600, 600, &fa);
  EXPECT_EQ(FIXEDINT(fa.lMaxBaselineExt), 0x7FFF);
  EXPECT_GT(fa.lMaxBaselineExt, 0);
  FONT negative = font(FAMILY_HELVETICA, -10);
  face_fattrs(&outline, &negative, 96, 96, &fa);
  // A negative size gives no height here, unlike in face_score, where its magnitude counts.
  EXPECT_EQ(fa.lMaxBaselineExt, 0);
}

TEST(FaceFromMetrics, SizesAndFlagsComeFromThePixelMetrics) {
  FONTMETRICS fm{};
  strcpy(fm.szFacename, "Tms Rmn Bold Italic");
  fm.lAveCharWidth = 10;    // 10 * 108 / 120 = 9 points
  fm.lMaxBaselineExt = 30;  // (30 - 2 - 4) * 72 / 144 = 12 points
  fm.lExternalLeading = 2;
  fm.lInternalLeading = 4;
  // The sign has to survive the conversion, because face_score tells device fonts by a negative
  // match number.
  fm.lMatch = -12;
  fm.fsType = FM_TYPE_FIXED;
  fm.usWeightClass = 7;
  fm.fsSelection = FM_SEL_ITALIC;
  FACE f;
  face_from_metrics(&fm, 120, 144, &f);
  EXPECT_STREQ(f.name, "Tms Rmn Bold Italic");
  EXPECT_EQ(f.width_size, 9);
  EXPECT_EQ(f.point_size, 12);
  EXPECT_EQ(f.match, -12);
  EXPECT_EQ(f.flags, FACE_FIXED | FACE_BOLD | FACE_ITALIC);
  // Weight class 6 is not bold; outline and underline come through.
  fm.usWeightClass = 6;
  // Clearing the type while `f` is reused shows that the flags are built afresh: a fixed, bold or
  // italic bit left from the first call would fail the last comparison.
  fm.fsType = 0;
  fm.fsDefn = FM_DEFN_OUTLINE;
  fm.fsSelection = FM_SEL_UNDERSCORE;
  face_from_metrics(&fm, 120, 144, &f);
  EXPECT_EQ(f.flags, FACE_OUTLINE | FACE_UNDERLINE);
}

}  // namespace
