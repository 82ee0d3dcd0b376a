// Fonts on the faces installed on this machine, drawn into a document
// window: each family its own face, styles, text widths against the ink,
// metrics growing with the size, native fonts, the attribute cache, the
// face list, and text calls without a current window.
#include <QImage>
#include <set>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "support/by_value.h"
#include "toolkit/draw/font_internal.h"

namespace {

const uint32_t BLACK = 0x000000;

FONT font(int16_t family, int16_t size, uint16_t style = 0, uint16_t flags = 0) {
  FONT f{};
  f.family = family;
  f.size = size;
  f.style = style;
  f.flags = flags;
  return f;
}

class FontTest : public DrawTest {
 protected:
  // Draws s at (h, v) in f on white paper; answers the image.
  QImage drawn(const FONT &f, const char *s, int16_t h = 10, int16_t v = 80) {
    paint_all(QAR_COLOR_WHITE);
    set_font(&f, 0);
    draw_text(h, v, s, -1);
    return snapshot();
  }
  static int ink(const QImage &img, int r0 = 0, int r1 = H) {
    int n = 0;
    for (int r = r0; r < r1; r++)
      for (int c = 0; c < img.width(); c++)
        if ((img.pixel(c, r) & 0xFFFFFF) == BLACK) n++;
    return n;
  }
  // Leftmost and rightmost ink columns (-1 when none).
  static void ink_columns(const QImage &img, int *left, int *right) {
    *left = *right = -1;
    for (int c = 0; c < img.width(); c++)
      for (int r = 0; r < img.height(); r++)
        if ((img.pixel(c, r) & 0xFFFFFF) == BLACK) {
          if (*left < 0) *left = c;
          *right = c;
        }
  }
  int16_t width_in(const FONT &f, const char *s) {
    set_font(&f, 0);
    return text_width(s);
  }
};

const struct {
  const char *name;
  int16_t family;
} kFamilies[] = {{"system", FAMILY_SYSTEM},
                 {"courier", FAMILY_COURIER},
                 {"helvetica", FAMILY_HELVETICA},
                 {"times", FAMILY_TIMES}};

TEST_F(FontTest, EachFamilyDrawsWithItsOwnFace) {
  std::vector<QImage> images;
  std::vector<int16_t> widths;
  for (const auto &fam : kFamilies) {
    FONT f = font(fam.family, 18);
    images.push_back(drawn(f, "Hamburg"));
    widths.push_back(width_in(f, "Hamburg"));
    EXPECT_GT(ink(images.back()), 50) << fam.name;
  }
  for (size_t i = 0; i < images.size(); i++)
    for (size_t j = i + 1; j < images.size(); j++) {
      EXPECT_NE(images[i], images[j]) << kFamilies[i].name << " / " << kFamilies[j].name;
      EXPECT_NE(widths[i], widths[j]) << kFamilies[i].name << " / " << kFamilies[j].name;
    }
}

TEST_F(FontTest, CourierHasAFixedPitch) {
  const FONT courier = font(FAMILY_COURIER, 12, 0, FONT_FIXED_PITCH);
  const int16_t one = width_in(courier, "i");
  EXPECT_GT(one, 0);
  EXPECT_EQ(width_in(courier, "iiii"), 4 * one);
  EXPECT_EQ(width_in(courier, "MMMM"), 4 * one);
  // A proportional family does not.
  const FONT helvetica = font(FAMILY_HELVETICA, 12);
  EXPECT_LT(width_in(helvetica, "iiii"), width_in(helvetica, "MMMM"));
}

TEST_F(FontTest, StylesChangeTheInk) {
  for (const auto &fam : kFamilies) {
    const QImage regular = drawn(font(fam.family, 18), "Hamburg");
    const int16_t regular_width = width_in(font(fam.family, 18), "Hamburg");
    const QImage bold = drawn(font(fam.family, 18, FONT_BOLD), "Hamburg");
    const int16_t bold_width = width_in(font(fam.family, 18, FONT_BOLD), "Hamburg");
    EXPECT_TRUE(bold_width > regular_width || ink(bold) > ink(regular)) << fam.name;
    const QImage italic = drawn(font(fam.family, 18, FONT_ITALIC), "Hamburg");
    EXPECT_NE(italic, regular) << fam.name;
    // Underline: ink below the baseline (row 80 and down) where the
    // regular face has only its descender ("g").
    const QImage underlined = drawn(font(fam.family, 18, FONT_UNDERLINE), "Hamburg");
    EXPECT_GT(ink(underlined, 80, H), ink(regular, 80, H) + 20) << fam.name;
    EXPECT_EQ(ink(underlined, 0, 80), ink(regular, 0, 80)) << fam.name;
  }
}

TEST_F(FontTest, TextWidthAgreesWithTheInk) {
  for (const auto &fam : kFamilies) {
    for (int16_t size : {8, 12, 24}) {
      const FONT f = font(fam.family, size);
      const QImage img = drawn(f, "Hamburg", 10);
      const int16_t w = width_in(f, "Hamburg");
      int left, right;
      ink_columns(img, &left, &right);
      ASSERT_GE(left, 0) << fam.name << " " << size;
      // The ink starts at the left end and ends within the advance, less
      // the right side bearing of the last letter.
      EXPECT_GE(left, 10) << fam.name << " " << size;
      EXPECT_LE(left, 10 + w / 7) << fam.name << " " << size;
      EXPECT_LE(right, 10 + w) << fam.name << " " << size;
      EXPECT_GE(right, 10 + w - w / 7) << fam.name << " " << size;
      // get_text_width of a prefix is text_width of the prefix.
      set_font(&f, 0);
      EXPECT_EQ(get_text_width("Hamburg", 3), text_width("Ham")) << fam.name;
    }
  }
}

TEST_F(FontTest, MetricsAreConsistentAndGrowWithTheSize) {
  for (const auto &fam : kFamilies) {
    int16_t last_width = 0, last_extent = 0;
    for (int16_t size : {8, 10, 12, 14, 18, 24, 36, 48, 60}) {
      const FONT f = font(fam.family, size);
      set_font(&f, 0);
      int16_t leading = -1, ascent = -1, descent = -1;
      get_font_metrics(&leading, &ascent, &descent);
      EXPECT_GE(leading, 0);
      EXPECT_GT(ascent + descent, 0);
      EXPECT_GT(ascent, descent) << fam.name << " " << size;
      const int16_t w = text_width("Hamburg");
      EXPECT_GT(w, last_width) << fam.name << " " << size;
      EXPECT_GE(ascent + descent, last_extent) << fam.name << " " << size;
      // The em is size points at 96 dots per inch: ascent and descent hold it.
      EXPECT_GE(ascent + descent, size * 96 / 72) << fam.name << " " << size;
      last_width = w;
      last_extent = (int16_t)(ascent + descent);
    }
    get_font_metrics(nullptr, nullptr, nullptr);  // each pointer may be null
  }
}

TEST_F(FontTest, InkStaysWithinTheAscentAndDescent) {
  const FONT f = font(FAMILY_TIMES, 24);
  const QImage img = drawn(f, "Hg", 10, 80);
  int16_t ascent, descent;
  get_font_metrics(nullptr, &ascent, &descent);
  // The baseline is the image row above v.
  EXPECT_EQ(ink(img, 0, 80 - ascent), 0);
  EXPECT_EQ(ink(img, 80 + descent, H), 0);
  EXPECT_GT(ink(img, 80, 80 + descent), 0);  // the g's descender
}

TEST_F(FontTest, CountsOfCharactersInARealFace) {
  const FONT f = font(FAMILY_HELVETICA, 14);
  set_font(&f, 0);
  const QImage blank = snapshot();
  draw_text(10, 60, "Hamburg", 0);
  EXPECT_EQ(image(), blank);
  draw_text(10, 60, "Hamburg", -1);
  const QImage all = snapshot();
  paint_all(QAR_COLOR_WHITE);
  set_font(&f, 0);
  draw_text(10, 60, "Hamburg", 7);
  EXPECT_EQ(image(), all);
  // The missing icon's message is drawn in the current font too.
  paint_all(QAR_COLOR_WHITE);
  set_font(&f, 0);
  draw_icon(10, 60, 4321);
  const QImage error_text = snapshot();
  paint_all(QAR_COLOR_WHITE);
  set_font(&f, 0);
  draw_text(10, 60, "Icon Error", -1);
  EXPECT_EQ(image(), error_text);
  paint_all(QAR_COLOR_WHITE);
  draw_text(10, 60, "Icon Error", -1);  // the normal font differs
  EXPECT_NE(image(), error_text);
}

TEST_F(FontTest, CodePage850LettersHaveTheirOwnGlyphs) {
  const FONT f = font(FAMILY_TIMES, 24);
  const QImage e = drawn(f, "e");
  const QImage e_acute = drawn(f, "\x82");   // e acute in code page 850
  const QImage a_umlaut = drawn(f, "\x84");  // a diaeresis
  EXPECT_GT(ink(e_acute), ink(e));
  EXPECT_NE(e_acute, a_umlaut);
  EXPECT_GT(width_in(f, "\x82"), 0);
}

TEST_F(FontTest, ANativeFontDrawsTheFaceItNames) {
  FONT_ATTRS saved = _NPW_FATTRS;
  memset(&_NPW_FATTRS, 0, sizeof _NPW_FATTRS);
  _NPW_FATTRS.record_length = sizeof(FONT_ATTRS);
  strcpy(_NPW_FATTRS.face_name, "Courier");
  _NPW_FATTRS.code_page = 850;
  FONT native;
  font_native(&native);
  EXPECT_EQ(by_value(native.size), FONT_NATIVE_SIZE);
  EXPECT_EQ(native.style, 0);
  EXPECT_EQ(native.flags, 0);
  // The same attributes again: the same cache entry.
  FONT again;
  font_native(&again);
  EXPECT_EQ(by_value(again.family), by_value(native.family));
  // Without a box of its own it draws at 12 points, as Courier 12 does.
  const QImage native_img = drawn(native, "Hamburg");
  EXPECT_EQ(native_img, drawn(font(FAMILY_COURIER, 12), "Hamburg"));
  EXPECT_NE(native_img, drawn(font(FAMILY_HELVETICA, 12), "Hamburg"));
  // A native index the cache does not hold draws in the system family.
  FONT stray = native;
  stray.family = 300;
  EXPECT_EQ(drawn(stray, "Hamburg"), drawn(font(FAMILY_SYSTEM, 12), "Hamburg"));
  // While the switch is on, set_font stores the native font whatever it is given.
  _NPW_USERFONT = 1;
  const FONT times = font(FAMILY_TIMES, 24);
  set_font(&times, 1);
  DRAW_TOOLS now;
  get_draw_tools(&now);
  _NPW_USERFONT = 0;
  EXPECT_EQ(memcmp(&now.font, &native, sizeof native), 0);
  set_font(&times, 0);
  get_draw_tools(&now);
  EXPECT_EQ(by_value(now.font.family), FAMILY_TIMES)
      << "with the switch off the argument counts again";
  _NPW_FATTRS = saved;
}

TEST_F(FontTest, TheCacheHoldsEachAttributeRecordOnce) {
  const int16_t before = font_cache(FONT_CACHE_COUNT, 0, nullptr);
  const FONT f = font(FAMILY_TIMES, 17);
  set_font(&f, 0);
  text_width("x");
  const int16_t after_one = font_cache(FONT_CACHE_COUNT, 0, nullptr);
  EXPECT_EQ(after_one, before + 1);
  text_width("y");
  draw_text(10, 50, "z", -1);
  EXPECT_EQ(font_cache(FONT_CACHE_COUNT, 0, nullptr), after_one);
  // A flag the attributes do not carry makes no new entry.
  FONT unflagged = f;
  unflagged.flags = FONT_PREDEFINED;
  set_font(&unflagged, 0);
  text_width("x");
  EXPECT_EQ(font_cache(FONT_CACHE_COUNT, 0, nullptr), after_one);
}

TEST_F(FontTest, AFullCacheGivesOldEntriesToNewFonts) {
  const FONT ten = font(FAMILY_HELVETICA, 10);
  const int16_t ten_width = width_in(ten, "Hamburg");
  const QImage ten_img = drawn(ten, "Hamburg");
  // Far more distinct fonts than local identifiers.
  for (int16_t size = 11; size < 11 + 2 * FONT_CACHE_MAX; size++) {
    const FONT f = font(size % 2 ? FAMILY_TIMES : FAMILY_COURIER, size);
    set_font(&f, 0);
    text_width("a");
  }
  EXPECT_EQ(font_cache(FONT_CACHE_COUNT, 0, nullptr), FONT_CACHE_MAX);
  // Fonts whose identifiers went to others are realised afresh.
  EXPECT_EQ(width_in(ten, "Hamburg"), ten_width);
  EXPECT_EQ(drawn(ten, "Hamburg"), ten_img);
  const FONT last = font(FAMILY_COURIER, 11 + 2 * FONT_CACHE_MAX - 1);
  set_font(&last, 0);
  EXPECT_EQ(text_width("ab"), 2 * text_width("a"));
}

TEST_F(FontTest, TheFaceTableIsBuiltAgainAfterItIsDiscarded) {
  const FONT f = font(FAMILY_COURIER, 20);
  const QImage before = drawn(f, "Hamburg");
  font_table_discard();
  EXPECT_EQ(drawn(f, "Hamburg"), before);
  font_release_all();
  EXPECT_EQ(font_cache(FONT_CACHE_COUNT, 0, nullptr), 0);
  EXPECT_EQ(drawn(f, "Hamburg"), before);
}

TEST_F(FontTest, ListFacesNamesEveryFaceSortedWithItsMatch) {
  set_cur_window(win);
  SLIST list = list_faces();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(get_cur_window(), win);  // the current window comes back
  std::vector<std::string> names;
  std::set<SLIST_VALUE> matches;
  bool family[4] = {};
  for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e)) {
    SLIST_VALUE match = 0;
    const std::string s = slist_get(list, e, &match);
    int points = 0;
    long extent = 0, width = 0;
    unsigned cp = 0;
    const size_t colon = s.find(": ");
    ASSERT_NE(colon, std::string::npos) << s;
    ASSERT_EQ(sscanf(s.c_str() + colon, ": %dp (%ld/%ld/%u)", &points, &extent, &width, &cp), 4)
        << s;
    EXPECT_EQ(points, 12) << s;
    EXPECT_GT(extent, 0) << s;
    EXPECT_GT(width, 0) << s;
    EXPECT_EQ(cp, 850u) << s;
    EXPECT_GT(match, 0) << s;
    matches.insert(match);
    const std::string n = s.substr(0, colon);
    names.push_back(n);
    family[0] = family[0] || n == "System Proportional";
    family[1] = family[1] || n == "Courier";
    family[2] = family[2] || n.rfind("Helv", 0) == 0;
    family[3] = family[3] || n.rfind("Times", 0) == 0 || n.rfind("Tms Rmn", 0) == 0;
  }
  EXPECT_EQ(matches.size(), names.size());  // one match identifier per face
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_TRUE(family[0] && family[1] && family[2] && family[3]);
  slist_dispose(list);
}

TEST(FontDeath, MetricsAndWidthsNeedACurrentWindow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  struct {
    const char *name;
    void (*call)();
    const char *number;
  } rows[] = {
      {"metrics", [] { get_font_metrics(nullptr, nullptr, nullptr); }, "35049"},
      {"get_text_width", [] { get_text_width("a", 1); }, "35050"},
      {"text_width", [] { text_width("a"); }, "35050"},
  };
  for (const auto &r : rows)
    EXPECT_EXIT(
        {
          spine_start();
          set_cur_window(nullptr);
          r.call();
        },
        ::testing::ExitedWithCode(1), std::string("Internal QAR Error: ") + r.number)
        << r.name;
}

}  // namespace
