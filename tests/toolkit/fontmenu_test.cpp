// The font menu: check marks from set_font_menu and E_FONT from its items.
#include "menu_fixture.h"
#include "support/by_value.h"

namespace {

// The items whose check marks are compared, in ascending order. The sizes 6, 14 and 72 (5134, 5139
// and 5148) are not among them, although the command cases below choose them.
const MENU_TAG all_font_items[] = {5121, 5122, 5123, 5124, 5126, 5129, 5130, 5131, 5135,
                                   5137, 5138, 5140, 5143, 5144, 5145, 5147, 5149, 5150};

// The result follows the order of the table above, so expected lists have to be ascending too.
std::vector<MENU_TAG> checked_items(void) {
  std::vector<MENU_TAG> out;
  for (MENU_TAG t : all_font_items)
    if (menu_attr(t, MIA_CHECKED)) out.push_back(t);
  return out;
}

// Style comes before family and size here. Fields not given are zero, which matters because whole
// fonts are compared with memcmp below.
FONT font(uint16_t style, int16_t family, int16_t size, uint16_t flags = 0) {
  FONT f{};
  f.style = style;
  f.flags = flags;
  f.family = family;
  f.size = size;
  return f;
}

struct MarkCase {
  const char *name;
  FONT font;
  std::vector<MENU_TAG> checked;
};
// Style bits, family, size and pitch each choose their own items. Style 6 is 2 + 4, so italic
// (5123) and underline (5124) are both marked, family 2 gives 5129, size 60 gives 5147 and fixed
// pitch 5149. A size of -1 means no font and clears each mark, even though a style and a family
// are set.
const MarkCase mark_cases[] = {
    // 14 points has no item that is kept.
    {"bold 14 point Times", font(1, 4, 14), {5122, 5131, 5150}},
    {"plain 12 point System", font(0, 1, 12), {5121, 5126, 5138, 5150}},
    {"italic underlined fixed Courier 60",
     font(6, 2, 60, FONT_FIXED_PITCH),
     {5123, 5124, 5129, 5147, 5149}},
    {"no font", font(1, 4, -1), {}},
};
class FontMarks : public MenuBarTest, public ::testing::WithParamInterface<MarkCase> {};
TEST_P(FontMarks, FollowTheFont) {
  menu_start();
  // Start from every mark set, so clearing is seen too.
  for (MENU_TAG t : all_font_items) menu_check(t, 1);
  set_font_menu(&GetParam().font);
  EXPECT_EQ(checked_items(), GetParam().checked);
}
// Test names may not contain spaces, so "bold 14 point Times" becomes bold_14_point_Times. The
// names must still differ after that replacement.
INSTANTIATE_TEST_SUITE_P(Fonts, FontMarks, ::testing::ValuesIn(mark_cases), [](const auto &info) {
  std::string n;
  // isalnum is undefined for negative values, hence the cast.
  for (const char *p = info.param.name; *p; p++) n += isalnum((unsigned char)*p) ? *p : '_';
  return n;
});

TEST_F(MenuBarTest, OnlyTheGroupsTheProgramAsksForAreMarked) {
  spine_reset_program();
  prog.appl.font_menu_faces = 1;
  prog.appl.font_menu_styles = 0;
  menu_start();
  // Set again after the start, so that it is 0 when set_font_menu reads it, whatever the start
  // did.
  prog.appl.font_menu_styles = 0;
  FONT f = font(1, 3, 12);
  set_font_menu(&f);
  // With both groups on, this bold 12 point font would mark a style, a size and a pitch item as
  // well.
  EXPECT_EQ(checked_items(), std::vector<MENU_TAG>{5130});
}

// `shown` is the font the menu knows before the choice and `delivered` the one the event must
// carry. `part` is 0 for a style, 1 for family or pitch and 2 for a size.
struct CommandCase {
  const char *name;
  FONT shown;
  MENU_TAG tag;
  FONT delivered;
  int16_t part;
};
// Style items toggle one bit: 2 with bold chosen gives 3, and 1 gives 0. Pitch items change only
// the pitch flag, so FONT_PREDEFINED survives the choice of variable pitch.
const CommandCase command_cases[] = {
    {"plain clears the styles", font(7, 4, 14), 5121, font(0, 4, 14), 0},
    {"bold toggles on", font(2, 4, 14), 5122, font(3, 4, 14), 0},
    {"bold toggles off", font(1, 4, 14), 5122, font(0, 4, 14), 0},
    {"underline", font(0, 4, 14), 5124, font(4, 4, 14), 0},
    {"Helvetica", font(1, 4, 14), 5130, font(1, 3, 14), 1},
    {"System", font(1, 4, 14), 5126, font(1, 1, 14), 1},
    {"fixed pitch on a fixed font", font(0, 2, 10, FONT_FIXED_PITCH), 5149,
     font(0, 2, 10, FONT_FIXED_PITCH), 1},
    {"variable pitch", font(0, 2, 10, FONT_FIXED_PITCH | FONT_PREDEFINED), 5150,
     font(0, 2, 10, FONT_PREDEFINED), 1},
    {"6 point, the first size", font(0, 1, 12), 5134, font(0, 1, 6), 2},
    {"14 point", font(0, 1, 12), 5139, font(0, 1, 14), 2},
    {"72 point, the last size", font(0, 1, 12), 5148, font(0, 1, 72), 2},
    {"the heading changes nothing", font(1, 4, 14), 5120, font(1, 4, 14), 1},
};
class FontCommands : public MenuBarTest, public ::testing::WithParamInterface<CommandCase> {};
TEST_P(FontCommands, DeliverTheChangedFont) {
  const CommandCase &c = GetParam();
  menu_start();
  set_font_menu(&c.shown);
  // Cleared after the font is set, so that just the events of the menu choice are counted.
  prog.events.clear();
  menu_choose(c.tag);
  std::vector<RecordedEvent> ev = spine_events(E_FONT);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].win, nullptr);
  // Comparing the bytes covers the fields the item should not touch as well as the changed one.
  EXPECT_EQ(memcmp(&ev[0].ev.u.font.font, &c.delivered, sizeof(FONT)), 0);
  EXPECT_EQ(by_value(ev[0].ev.u.font.part), c.part);
  EXPECT_TRUE(spine_events(E_COMMAND).empty());
}
INSTANTIATE_TEST_SUITE_P(Items, FontCommands, ::testing::ValuesIn(command_cases),
                         [](const auto &info) {
                           std::string n;
                           for (const char *p = info.param.name; *p; p++)
                             n += isalnum((unsigned char)*p) ? *p : '_';
                           return n;
                         });

// The current font changes only through set_font_menu.
TEST_F(MenuBarTest, BoldChosenTwiceDeliversTheSameFontTwice) {
  menu_start();
  FONT f = font(0, 4, 12);
  set_font_menu(&f);
  prog.events.clear();
  menu_choose(5122);
  menu_choose(5122);
  std::vector<RecordedEvent> ev = spine_events(E_FONT);
  ASSERT_EQ(ev.size(), 2u);
  FONT bold = font(1, 4, 12);
  // Had the first choice been kept as the current font, the second would have toggled bold off and
  // delivered style 0.
  for (const RecordedEvent &r : ev) EXPECT_EQ(memcmp(&r.ev.u.font.font, &bold, sizeof(FONT)), 0);
}

TEST_F(MenuBarTest, UnknownFontMenuTagIsAnInternalError) {
  EXPECT_EXIT(
      {
        menu_start();
        menu_choose(5125);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 39502-");
}

}  // namespace
