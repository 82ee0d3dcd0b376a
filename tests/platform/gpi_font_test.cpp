// Fonts of the graphics layer: the face list from the installed fonts with
// its four stand-in faces, the query protocol, logical fonts under local
// identifiers, the character box, simulated styles and text boxes.
#include <string.h>
#include <QFontDatabase>
#include <QGuiApplication>

#include <set>
#include <string>
#include <vector>

#include "gpi_fixture.h"

namespace {

// Checks the font calls of the graphics layer by listing faces, creating logical fonts and
// measuring or counting the pixels they draw. app() creates one Qt application on first use and
// leaves it alive for the whole process, so the tests share it. The last test needs the opposite
// state and skips itself once an application exists. faces() and attrs() build the queries and
// font requests. FontCanvas joins a canvas with a selected font at a given size, so a test can go
// straight to text() and width().
void app() {
  // Static because QGuiApplication keeps a reference to argc and the argv pointer for as long as
  // it lives, which is beyond this call.
  static int argc = 1;
  static char name[] = "gpi_font_test";
  static char *argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// Asks twice: a count of zero with no buffer yields the number of faces, then the second call
// fills a vector of that size. A zero or negative answer, such as an error, gives an empty vector.
std::vector<FONTMETRICS> faces(HPS hps, const char *name = nullptr) {
  LONG n = 0;
  LONG total = GpiQueryFonts(hps, QF_PUBLIC, name, &n, sizeof(FONTMETRICS), nullptr);
  std::vector<FONTMETRICS> fm(total > 0 ? (size_t)total : 0);
  // The count is both input and output, so it must hold the vector's capacity before the second
  // call.
  n = total;
  if (total > 0) GpiQueryFonts(hps, QF_PUBLIC, name, &n, sizeof(FONTMETRICS), fm.data());
  return fm;
}

// Fields not set here stay zero, including the height, so a font's size comes from the character
// box or the default unless a test sets lMaxBaselineExt.
FATTRS attrs(const char *face, USHORT selection = 0) {
  FATTRS fa{};
  fa.usRecordLength = sizeof fa;
  // Copying at most FACESIZE - 1 characters into the zeroed record keeps the terminator even for a
  // name that is too long.
  strncpy(fa.szFacename, face, FACESIZE - 1);
  fa.usCodePage = 850;
  fa.fsSelection = selection;
  return fa;
}

// A canvas with a logical font of face (and selection) at em pixels.
struct FontCanvas : GpiCanvas {
  // Uses local identifier 1, which must exist before it can be selected. The result is kept in
  // created instead of being asserted, so a test that depends on the face has to check it.
  FontCanvas(const char *face, LONG em, USHORT selection = 0) : GpiCanvas(160, 60) {
    FATTRS fa = attrs(face, selection);
    created = GpiCreateLogFont(hps, nullptr, 1, &fa);
    GpiSetCharSet(hps, 1);
    SIZEF box{MAKEFIXED(em, 0), MAKEFIXED(em, 0)};
    GpiSetCharBox(hps, &box);
  }
  // Measures the advance, not the ink: an overhanging glyph can draw outside this width.
  LONG width(const char *s) {
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(hps, (LONG)strlen(s), s, TXTBOX_COUNT, box);
    return box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
  }
  // The point is the start of the baseline, and y counts upwards, so descenders fall below y.
  void text(const char *s, LONG x = 5, LONG y = 20) {
    POINTL at{x, y};
    GpiCharStringAt(hps, &at, (LONG)strlen(s), s);
  }
  LONG created;
};

struct StandIn {
  const char *name;
  bool fixed;
};
const StandIn kStandIns[] = {{"System Proportional", false},
                             {"Courier", true},
                             {"Helvetica", false},
                             {"Times Roman", false}};

TEST(GpiFont, TheStandInFacesComeFirstDrawnByInstalledFamilies) {
  app();
  GpiCanvas c;
  std::vector<FONTMETRICS> all = faces(c.hps);
  ASSERT_GT(all.size(), 4u);
  std::set<std::string> installed;
  // Qt may append a foundry in brackets to a family name; "Courier [Adobe]" is cut to "Courier" so
  // that it compares with szFamilyname.
  for (const QString &f : QFontDatabase::families())
    installed.insert(f.section(QLatin1String(" ["), 0, 0).toStdString());
  for (const StandIn &s : kStandIns) {
    std::vector<FONTMETRICS> named = faces(c.hps, s.name);
    ASSERT_EQ(named.size(), 1u) << s.name;
    const FONTMETRICS &fm = named[0];
    EXPECT_TRUE(installed.count(fm.szFamilyname)) << s.name << " drawn by " << fm.szFamilyname;
    EXPECT_EQ((fm.fsType & FM_TYPE_FIXED) != 0, s.fixed) << s.name;
    EXPECT_EQ(fm.fsDefn, FM_DEFN_OUTLINE);
    EXPECT_EQ(fm.usCodePage, 850);
    EXPECT_GT(fm.lMatch, 0) << s.name;
    EXPECT_LE(fm.lMatch, 16) << s.name;  // among the stand-ins at the front
    // Its bold style is a bold face.
    std::vector<FONTMETRICS> bold = faces(c.hps, (std::string(s.name) + " Bold").c_str());
    ASSERT_EQ(bold.size(), 1u) << s.name;
    // Weight classes run in steps from light to heavy: a bold face needs at least 7, and the plain
    // face below may have at most 6.
    EXPECT_GT(bold[0].usWeightClass, 6);
    EXPECT_TRUE(bold[0].fsSelection & FM_SEL_BOLD);
    EXPECT_LE(fm.usWeightClass, 6);
    std::vector<FONTMETRICS> italic = faces(c.hps, (std::string(s.name) + " Italic").c_str());
    ASSERT_EQ(italic.size(), 1u) << s.name;
    EXPECT_TRUE(italic[0].fsSelection & FM_SEL_ITALIC);
  }
}

TEST(GpiFont, EveryFaceHasConsistentMetricsAndItsOwnMatch) {
  app();
  GpiCanvas c;
  // Sets drop duplicates, so their sizes equal the face count only if no match number and no face
  // name occurs twice.
  std::set<LONG> matches;
  std::set<std::string> names;
  for (const FONTMETRICS &fm : faces(c.hps)) {
    // A result of FACESIZE would mean that the name fills its field without a terminator.
    EXPECT_LT(strnlen(fm.szFacename, FACESIZE), (size_t)FACESIZE);
    EXPECT_EQ(fm.lMaxBaselineExt, fm.lMaxAscender + fm.lMaxDescender) << fm.szFacename;
    EXPECT_GT(fm.lMaxAscender, 0) << fm.szFacename;
    EXPECT_GE(fm.lInternalLeading, 0);
    EXPECT_GE(fm.lExternalLeading, 0);
    EXPECT_GT(fm.lAveCharWidth, 0) << fm.szFacename;
    // In tenths of a point: 120 is 12 points, and 12 * 96 / 72 gives the 16 pixels of the next
    // check.
    EXPECT_EQ(fm.sNominalPointSize, 120);
    EXPECT_EQ(fm.lEmHeight, 16);  // 12 points at 96 dots per inch
    EXPECT_EQ(fm.sXDeviceRes, 96);
    matches.insert(fm.lMatch);
    names.insert(fm.szFacename);
  }
  EXPECT_EQ(matches.size(), faces(c.hps).size());
  EXPECT_EQ(names.size(), faces(c.hps).size());
}

TEST(GpiFont, QueryCountsFillsAndAnswersTheRest) {
  app();
  GpiCanvas c;
  LONG n = 0;
  const LONG total = GpiQueryFonts(c.hps, QF_PUBLIC, nullptr, &n, sizeof(FONTMETRICS), nullptr);
  ASSERT_GT(total, 3);
  // One record more than is asked for; the third keeps its fill pattern and shows any write past
  // the second.
  FONTMETRICS two[3];
  memset(two, 0x5A, sizeof two);
  n = 2;
  // The return value is the number of faces left over, not the number filled: with 40 faces and
  // room for 2 it is 38. The number filled comes back in n.
  EXPECT_EQ(GpiQueryFonts(c.hps, QF_PUBLIC, nullptr, &n, sizeof(FONTMETRICS), two), total - 2);
  EXPECT_EQ(n, 2);
  EXPECT_STREQ(two[0].szFacename, "System Proportional");
  EXPECT_EQ(two[2].lMatch, 0x5A5A5A5A);  // nothing beyond what was asked
  // A shorter record gets only its bytes.
  char name[FACESIZE + 4];
  memset(name, 0x5A, sizeof name);
  n = 1;
  // The record size passed is FACESIZE, not the full structure. The four extra bytes of name lie
  // just past it and must keep their fill.
  GpiQueryFonts(c.hps, QF_PUBLIC, "Courier", &n, FACESIZE, (FONTMETRICS *)name);
  EXPECT_STREQ(name, "Courier");
  EXPECT_EQ(name[FACESIZE], 0x5A);
  // The program has no fonts of its own; a face nobody has gives none.
  n = 0;
  EXPECT_EQ(GpiQueryFonts(c.hps, QF_PRIVATE, nullptr, &n, sizeof(FONTMETRICS), nullptr), 0);
  EXPECT_EQ(GpiQueryFonts(c.hps, QF_PUBLIC, "No Such Face", &n, sizeof(FONTMETRICS), nullptr), 0);
  // Each row breaks one rule of the query and must give the same error code.
  struct {
    const char *name;
    ULONG options;
    LONG count;
    FONTMETRICS *out;
  } bad[] = {{"no_options", 0, 0, nullptr},
             {"unknown_option", QF_PUBLIC | 0x80, 0, nullptr},
             {"negative_count", QF_PUBLIC, -1, nullptr},
             {"count_without_buffer", QF_PUBLIC, 1, nullptr}};
  for (const auto &b : bad) {
    // The call takes the count by pointer and may write to it, so it gets a copy of the row's
    // value.
    LONG count = b.count;
    EXPECT_EQ(GpiQueryFonts(c.hps, b.options, nullptr, &count, sizeof(FONTMETRICS), b.out),
              GPI_ALTERROR)
        << b.name;
    EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_PARAMETER) << b.name;
  }
}

TEST(GpiFont, LogicalFontsUseTheLocalIdentifiersWithBitmaps) {
  app();
  GpiCanvas c;
  FATTRS fa = attrs("Courier");
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 3, &fa), FONT_MATCH);
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 3, &fa), GPI_ERROR);  // taken
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_LCID);
  FATTRS unknown = attrs("No Such Face");
  // An unknown face is no error: the call succeeds with the default font, and only the return
  // value tells the difference.
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 4, &unknown), FONT_DEFAULT);
  // An installed family by its own name.
  FATTRS family = attrs("liberation serif");
  // Lower case on purpose: family names match regardless of case. This needs Liberation Serif to
  // be installed.
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 5, &family), FONT_MATCH);
  for (LONG lcid : {0L, 255L, -2L})
    EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, lcid, &fa), GPI_ERROR) << lcid;
  FATTRS short_record = fa;
  // The record states its own length, and one too short for the structure is refused.
  short_record.usRecordLength = 40;
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 6, &short_record), GPI_ERROR);
  // A bitmap cannot take a font's identifier, nor a font a bitmap's.
  BITMAPINFOHEADER bih{12, 8, 8, 1, 1};
  HBITMAP bm = GpiCreateBitmap(c.hps, &bih, 0, nullptr, nullptr);
  EXPECT_FALSE(GpiSetBitmapId(c.hps, bm, 3));
  ASSERT_TRUE(GpiSetBitmapId(c.hps, bm, 7));
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 7, &fa), GPI_ERROR);
  EXPECT_FALSE(GpiSetCharSet(c.hps, 7));  // a bitmap is no character set
  // Selected, queried, deleted: the default character set comes back.
  FATTRS have{};
  ASSERT_TRUE(GpiQueryLogicalFont(c.hps, 3, &have));
  // The record comes back byte for byte as given, with no details of the chosen face filled in.
  EXPECT_EQ(memcmp(&have, &fa, sizeof fa), 0);
  EXPECT_TRUE(GpiSetCharSet(c.hps, 3));
  EXPECT_EQ(GpiQueryCharSet(c.hps), 3);
  // Deleting the selected font is allowed; the selection falls back instead of pointing at a freed
  // identifier.
  EXPECT_TRUE(GpiDeleteSetId(c.hps, 3));
  EXPECT_EQ(GpiQueryCharSet(c.hps), LCID_DEFAULT);
  EXPECT_FALSE(GpiQueryLogicalFont(c.hps, 3, &have));
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 3, &fa), FONT_MATCH);  // free again
  // Clears the identifiers of fonts and bitmaps together. The bitmap itself survives and is
  // deleted by its handle below.
  EXPECT_TRUE(GpiDeleteSetId(c.hps, LCID_ALL));
  EXPECT_FALSE(GpiSetCharSet(c.hps, 5));
  EXPECT_TRUE(GpiDeleteBitmap(bm));
}

TEST(GpiFont, TheCharacterBoxSizesTheText) {
  app();
  LONG last_width = 0, last_ascent = 0;
  // The sizes must ascend, since each round has to beat the width and ascent of the one before.
  for (LONG em : {8, 12, 16, 24, 40}) {
    FontCanvas c("Helvetica", em);
    ASSERT_EQ(c.created, FONT_MATCH);
    FONTMETRICS fm;
    ASSERT_TRUE(GpiQueryFontMetrics(c.hps, sizeof fm, &fm));
    EXPECT_EQ(fm.lEmHeight, em);
    EXPECT_STREQ(fm.szFacename, "Helvetica");
    EXPECT_GT(fm.lMaxAscender, last_ascent);
    const LONG w = c.width("Hamburg");
    EXPECT_GT(w, last_width);
    c.text("Hamburg");
    EXPECT_GT(c.countInk(), (int)em);  // it drew
    last_width = w;
    last_ascent = fm.lMaxAscender;
  }
  GpiCanvas c;
  SIZEF bad{MAKEFIXED(-1, 0), MAKEFIXED(10, 0)};
  EXPECT_FALSE(GpiSetCharBox(c.hps, &bad));
  SIZEF box{0, 0};
  EXPECT_TRUE(GpiQueryCharBox(c.hps, &box));
  // The refused box has left no trace: the height is still the zero of a new canvas.
  EXPECT_EQ(box.cy, 0);
}

TEST(GpiFont, BelowAPixelTheBoxLeavesTheHeightAskedFor) {
  app();
  GpiCanvas c;
  FATTRS fa = attrs("Times Roman");
  fa.lMaxBaselineExt = 30;  // pixels, no box
  ASSERT_EQ(GpiCreateLogFont(c.hps, nullptr, 1, &fa), FONT_MATCH);
  GpiSetCharSet(c.hps, 1);
  FONTMETRICS fm;
  ASSERT_TRUE(GpiQueryFontMetrics(c.hps, sizeof fm, &fm));
  // The height asked for is ascent plus descent, not the em, and may miss by up to 2 pixels.
  EXPECT_NEAR(fm.lMaxBaselineExt, 30, 2);
  // Neither box nor height: 12 points.
  FATTRS plain = attrs("Times Roman");
  ASSERT_EQ(GpiCreateLogFont(c.hps, nullptr, 2, &plain), FONT_MATCH);
  GpiSetCharSet(c.hps, 2);
  ASSERT_TRUE(GpiQueryFontMetrics(c.hps, sizeof fm, &fm));
  EXPECT_EQ(fm.lEmHeight, 16);
}

TEST(GpiFont, StylesAreDrawnOnTopOfAFace) {
  app();
  struct {
    const char *name;
    const char *face;
    USHORT selection;
  } rows[] = {{"bold_of_regular", "Times Roman", FATTR_SEL_BOLD},
              {"italic_of_regular", "Times Roman", FATTR_SEL_ITALIC},
              {"bold_of_symbols", "Standard Symbols PS", FATTR_SEL_BOLD},
              {"underscore", "Helvetica", FATTR_SEL_UNDERSCORE},
              {"strikeout", "Helvetica", FATTR_SEL_STRIKEOUT}};
  for (const auto &r : rows) {
    FontCanvas plain(r.face, 24), styled(r.face, 24, r.selection);
    plain.text("abcde");
    styled.text("abcde");
    EXPECT_NE(plain.surface.image, styled.surface.image) << r.name;
    // Italic is left out: slanting moves ink without having to add any.
    if (r.selection & (FATTR_SEL_BOLD | FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT)) {
      EXPECT_GT(styled.countInk(), plain.countInk()) << r.name;
    }
  }
  // The underscore lies below the baseline (y 20), the strikeout above it.
  FontCanvas plain("Helvetica", 24), under("Helvetica", 24, FATTR_SEL_UNDERSCORE),
      strike("Helvetica", 24, FATTR_SEL_STRIKEOUT);
  plain.text("acemo");
  under.text("acemo");
  strike.text("acemo");
  // Rows 0 to 19 lie below the baseline. The letters of "acemo" have no descenders, so the line
  // itself accounts for the extra ink.
  EXPECT_GT(under.count(kBlack, 0, 0, 159, 19), plain.count(kBlack, 0, 0, 159, 19));
  EXPECT_EQ(under.count(kBlack, 0, 20, 159, 59), plain.count(kBlack, 0, 20, 159, 59));
  EXPECT_EQ(strike.count(kBlack, 0, 0, 159, 19), plain.count(kBlack, 0, 0, 159, 19));
}

TEST(GpiFont, TheTextBoxIsTheAdvanceOverAscentAndDescent) {
  app();
  FontCanvas c("Courier", 20);
  POINTL box[TXTBOX_COUNT];
  ASSERT_TRUE(GpiQueryTextBox(c.hps, 4, "MMMM", TXTBOX_COUNT, box));
  FONTMETRICS fm;
  GpiQueryFontMetrics(c.hps, sizeof fm, &fm);
  EXPECT_EQ(box[TXTBOX_TOPLEFT].x, 0);
  EXPECT_EQ(box[TXTBOX_TOPLEFT].y, fm.lMaxAscender);
  EXPECT_EQ(box[TXTBOX_BOTTOMLEFT].y, -fm.lMaxDescender);
  EXPECT_EQ(box[TXTBOX_CONCAT].x, box[TXTBOX_TOPRIGHT].x);
  EXPECT_EQ(box[TXTBOX_CONCAT].y, 0);
  // Advances are whole pixels, so four letters take exactly four times the width of one, with no
  // rounding in between.
  EXPECT_EQ(c.width("MMMM"), 4 * c.width("M"));
  EXPECT_EQ(c.width("iiii"), c.width("MMMM"));
  // Drawing leaves the current position where the text box ends.
  c.text("MMMM", 5, 20);
  POINTL cp;
  GpiQueryCurrentPosition(c.hps, &cp);
  EXPECT_EQ(cp.x, 5 + box[TXTBOX_CONCAT].x);
  // An empty string may come with a null pointer and has no width; a null pointer with a length of
  // 1 is refused.
  ASSERT_TRUE(GpiQueryTextBox(c.hps, 0, nullptr, TXTBOX_COUNT, box));
  EXPECT_EQ(box[TXTBOX_TOPRIGHT].x, 0);
  EXPECT_FALSE(GpiQueryTextBox(c.hps, 1, nullptr, TXTBOX_COUNT, box));
  EXPECT_FALSE(GpiQueryTextBox(c.hps, 1, "M", TXTBOX_COUNT + 1, box));
}

TEST(GpiFont, ItalicsKeepTheirOverhangAndTheBoxItsBackground) {
  app();
  FontCanvas c("Times Roman Italic", 30);
  // With this mix the text fills its box with the background colour; green stands apart from the
  // white paper and the black ink.
  GpiSetBackMix(c.hps, BM_OVERPAINT);
  GpiSetBackColor(c.hps, 0x00FF00);
  c.text("f", 20, 20);
  const LONG w = c.width("f");
  FONTMETRICS fm;
  GpiQueryFontMetrics(c.hps, sizeof fm, &fm);
  // Background exactly over the box; glyph ink may pass its right edge.
  const int green = c.count(0x00FF00, 0, 0, 159, 59);
  const int black = c.count(kBlack, 0, 0, 159, 59);
  EXPECT_GT(black, 0);
  // Box pixels are either green or black, so together they make up its area. With a width of 10,
  // ascent 27 and descent 7, columns 20 to 29 and rows 13 to 46 give 340. Green outside the box
  // would make the sum too large, while ink past the right edge is not counted.
  EXPECT_EQ(green + c.count(kBlack, 20, 20 - fm.lMaxDescender, 19 + w, 19 + fm.lMaxAscender),
            w * (fm.lMaxAscender + fm.lMaxDescender));
  EXPECT_EQ(c.count(0x00FF00, 20 + w, 0, 159, 59), 0);
}

// Since app() never removes its application, this test skips when it follows the others in one
// process.
TEST(GpiFont, WithoutAGuiApplicationFontsAreNotThere) {
  // Run first in a process of its own, before any application exists.
  if (QCoreApplication::instance()) GTEST_SKIP() << "an application exists already";
  GpiCanvas c;
  LONG n = 0;
  EXPECT_EQ(GpiQueryFonts(c.hps, QF_PUBLIC, nullptr, &n, sizeof(FONTMETRICS), nullptr),
            GPI_ALTERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_DISPLAY);
  FATTRS fa = attrs("Courier");
  EXPECT_EQ(GpiCreateLogFont(c.hps, nullptr, 1, &fa), GPI_ERROR);
}

}  // namespace
