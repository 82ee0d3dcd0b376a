// QAR-Draw's own resources, as the toolkit will load them: the menu bar and
// accelerator table 9001, the strings, the pointers, the icon and the
// pattern bitmaps.
#include "platform/pmres.h"
#include "platform/pmwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {
// Checks the program's resources in module 0 against values listed here: the menu tree, the
// accelerators, two strings and the images. The menu tests share a fixture that loads menu 9001
// before each test and frees it afterwards; the image and accelerator tests load and free their
// own. Ids lists one level of a menu, FindItem searches all levels, and Pixel reads one pixel of
// an image. SEP equals the id that rc_menu.cpp writes for a SEPARATOR without a number, so whole
// menus can be compared as lists of ids.
constexpr USHORT SEP = 0xFFFF;

// A menu as the ids of its items in order, separators as SEP.
std::vector<USHORT> Ids(const PMMENUTPL *menu) {
  // Only this level is listed; the items of submenus do not appear.
  std::vector<USHORT> ids;
  for (USHORT i = 0; i < menu->count; ++i) ids.push_back(menu->items[i].id);
  return ids;
}

// Searches depth first and tests an item before its submenu. This matters for id 5120, which is
// both the "Fon~t" entry of the bar and the "Fonts" heading inside its menu: a search from the bar
// finds the entry. Separators are skipped, so looking for SEP gives nullptr.
const PMMENUTPLITEM *FindItem(const PMMENUTPL *menu, USHORT id) {
  for (USHORT i = 0; i < menu->count; ++i) {
    const PMMENUTPLITEM *it = &menu->items[i];
    if (it->id == id && !(it->style & MIS_SEPARATOR)) return it;
    if (it->submenu)
      if (const PMMENUTPLITEM *found = FindItem(it->submenu, id)) return found;
  }
  return nullptr;
}

// Every test gets a freshly loaded menu bar, so no test sees what another did to it.
class MenuBar : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = PmResLoadMenu(0, 9001);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use bar without
    // checking it again.
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override { PmResFreeMenu(bar); }
  // Gives nullptr both for an unknown id and for an item without a submenu. The result belongs to
  // bar and ends with it.
  const PMMENUTPL *Submenu(USHORT id) {
    const PMMENUTPLITEM *it = FindItem(bar, id);
    return it ? it->submenu : nullptr;
  }
  PMMENUTPL *bar = nullptr;
};

TEST_F(MenuBar, BarHoldsTheMenusThenHelpAsARightButton) {
  std::vector<USHORT> want = {256, 512, 768, 1024, 1280, 1536, 1792, 5120, SEP, 5376};
  EXPECT_EQ(Ids(bar), want);
  // Indexes 0 to 7 are the pull-down menus; index 8 is the separator and index 9 the help entry.
  for (USHORT i = 0; i < 8; ++i) {
    EXPECT_TRUE(bar->items[i].style & MIS_SUBMENU) << bar->items[i].id;
    EXPECT_NE(bar->items[i].submenu, nullptr) << bar->items[i].id;
  }
  const PMMENUTPLITEM &help = bar->items[9];
  EXPECT_STREQ(help.text, "F1=Help");
  // Compared for equality, so no further bit such as MIS_HELP or MIS_SUBMENU may be set.
  EXPECT_EQ(help.style, MIS_TEXT | MIS_BUTTONSEPARATOR);
  EXPECT_EQ(help.submenu, nullptr);
}

// Separators stand exactly where the item numbering skips a number, as
// listed for each menu; and after Redo, which took the number of the
// separator below Undo.
TEST_F(MenuBar, SeparatorsSplitTheMenus) {
  struct MenuCase {
    USHORT menu;
    std::vector<USHORT> ids;
  };
  // Each row is a complete menu in its order, separators included, so adding, moving or removing
  // an item in the resource source means changing its row.
  const MenuCase cases[] = {
      {256, {257, 258, 261, 262, 263, SEP, 266, SEP, 268, 271}},
      {512, {513, 514, SEP, 515, 516, 517, 518, SEP, 520, 521, SEP, 523, 524, SEP, 526}},
      {768, {769, 770, SEP, 772, SEP, 774, 775, 776, SEP, 778, 779, 780, SEP, 782, 783, 784}},
      {1024,
       {1025, 1026, SEP, 1028, 1029, SEP, 1031, 1032, 1033, 1034, SEP, 1036, 1037, 1038, 1039, SEP,
        1041, 1042}},
      {1280, {1281, 1282, 1283, 1284, SEP, 1286, 1287, SEP, 1289, 1290}},
      {1536, {1537, SEP, 1539, 1540, SEP, 1542, 1543, 1544, 1545, 1546, SEP, 1548}},
      {1792, {1793, SEP, 1795, 1796, 1797, 1798, 1799, SEP, 1801, 1802, 1803, 1804, 1805, 1806}},
      {5120, {5121, SEP,  5122, 5123, 5124, SEP,  5120, 5129, 5130, 5131, 5126,
              5150, 5149, SEP,  5135, 5137, 5138, 5140, 5143, 5144, 5145, 5147}},
  };
  for (const MenuCase &c : cases) {
    const PMMENUTPL *menu = Submenu(c.menu);
    ASSERT_NE(menu, nullptr) << c.menu;
    EXPECT_EQ(Ids(menu), c.ids) << "menu " << c.menu;
    for (USHORT i = 0; i < menu->count; ++i) {
      const PMMENUTPLITEM &it = menu->items[i];
      if (it.id == SEP) {
        // Equality again: a separator must not carry MIS_TEXT or any break style besides.
        EXPECT_EQ(it.style, MIS_SEPARATOR) << "menu " << c.menu << " item " << i;
      }
      // No pull-down menu may open another one, so the tree is exactly two levels deep.
      EXPECT_EQ(it.submenu, nullptr) << "menu " << c.menu << " item " << i;
    }
  }
}

// The items marked "off" are disabled; every other item is enabled, and
// none is checked at first.
TEST_F(MenuBar, OffItemsAreDisabled) {
  // Ids of the disabled items from all menus together; this works as one set because the loop
  // below looks at one item at a time.
  const std::set<USHORT> off = {261,  262,  263,  513,  514,  515,  516,  517,  518,  520,
                                521,  523,  524,  526,  1025, 1026, 1029, 1031, 1032, 1033,
                                1034, 1036, 1037, 1038, 1039, 1041, 1042, 1284};
  for (USHORT m = 0; m < bar->count; ++m) {
    const PMMENUTPL *menu = bar->items[m].submenu;
    EXPECT_EQ(bar->items[m].attr, 0) << bar->items[m].id;
    // The separator and the help entry in the bar have no submenu, so menu can be null here and
    // the inner loop is then skipped.
    for (USHORT i = 0; menu && i < menu->count; ++i) {
      const PMMENUTPLITEM &it = menu->items[i];
      // The wanted value is the whole attribute word, so a checked item fails even when its
      // disabled bit is right.
      USHORT want = (off.count(it.id) && !(it.style & MIS_SEPARATOR)) ? MIA_DISABLED : 0;
      EXPECT_EQ(it.attr, want) << "item " << it.id;
    }
  }
}

TEST_F(MenuBar, TextsCarryMnemonicsAndShortcuts) {
  struct TextCase {
    USHORT id;
    const char *text;
  };
  // Texts are compared byte for byte, with "~" and the tab before a shortcut included. The literal
  // of 1803 has eight backslashes in C++ and stands for four in the menu.
  const TextCase cases[] = {
      {256, "~File"},
      {262, "Save ~As..."},
      {271, "A~bout QARDraw..."},
      {513, "~Undo\tAlt+Backspace"},
      {514, "~Redo\tShift+Alt+Backspace"},
      {515, "Cu~t\tShift+Del"},
      {516, "~Copy\tCtrl+Ins"},
      {518, "Cl~ear\tDel"},
      {520, "~Select All\t^A"},
      {779, "Rou~nded Rectangle\t^N"},
      {1026, "To ~Back\t^F9"},
      {1281, "~Full View^F"},
      {1792, "Fi~ll"},
      {1801, "===="},
      {1802, "||||"},
      {1803, "\\\\\\\\"},
      {1804, "////"},
      {1806, "xxxx"},
      {5120, "Fon~t"},
      {5121, "~Normal\tF5"},
      {5124, "~Underline\tF8"},
      {5129, "  ~Courier"},
      {5126, "  ~System"},
      {5135, " 8 Point"},
      {5147, "60 Point"},
  };
  for (const TextCase &c : cases) {
    // For 5120 this is the entry in the bar, "Fon~t"; the heading with the same id is checked by
    // its position in the next test.
    const PMMENUTPLITEM *it = FindItem(bar, c.id);
    ASSERT_NE(it, nullptr) << c.id;
    EXPECT_STREQ(it->text, c.text) << c.id;
  }
}

TEST_F(MenuBar, FontMenuHasAHeadingAndASecondColumn) {
  const PMMENUTPL *font = Submenu(5120);
  ASSERT_NE(font, nullptr);
  for (USHORT i = 0; i < font->count; ++i) {
    const PMMENUTPLITEM &it = font->items[i];
    // Separators have a style of their own and would fail the comparison with MIS_TEXT.
    if (it.style & MIS_SEPARATOR) continue;
    USHORT want = MIS_TEXT;
    if (it.id == 5120) want |= MIS_STATIC;          // "Fonts"
    if (it.id == 5150) want |= MIS_BREAKSEPARATOR;  // "~Variable Pitch"
    EXPECT_EQ(it.style, want) << "item " << it.id;
  }
  // The indexes count separators too: 5121, SEP, 5122, 5123, 5124 and SEP come before the heading,
  // which is thus item 6. The position is used because the id would lead to the entry in the bar
  // instead.
  EXPECT_STREQ(font->items[6].text, "Fonts");
  EXPECT_STREQ(font->items[11].text, "~Variable Pitch");
}

TEST(ProgramResources, AcceleratorTable) {
  struct AccelCase {
    USHORT fs, key, cmd;
  };
  const AccelCase want[] = {
      {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 515},
      {AF_VIRTUALKEY | AF_CONTROL, VK_INSERT, 516},
      {AF_VIRTUALKEY | AF_SHIFT, VK_INSERT, 517},
      {AF_VIRTUALKEY, VK_DELETE, 518},
      {AF_VIRTUALKEY | AF_ALT, VK_BACKSPACE, 513},
      {AF_VIRTUALKEY | AF_SHIFT | AF_ALT, VK_BACKSPACE, 514},
      {AF_VIRTUALKEY | AF_HELP, VK_F1, 5376},
      {AF_VIRTUALKEY, VK_F5, 5121},
      {AF_VIRTUALKEY, VK_F6, 5122},
      {AF_VIRTUALKEY, VK_F7, 5123},
      {AF_VIRTUALKEY, VK_F8, 5124},
      // The shortcuts the Edit, Shape, Layout and View items show.
      {AF_CHAR | AF_CONTROL, 'a', 520},
      {AF_CHAR | AF_CONTROL, 'd', 521},
      {AF_CHAR | AF_CONTROL, 'p', 769},
      {AF_CHAR | AF_CONTROL, 'z', 770},
      {AF_CHAR | AF_CONTROL, 't', 772},
      {AF_CHAR | AF_CONTROL, 'l', 774},
      {AF_CHAR | AF_CONTROL, 'b', 775},
      {AF_CHAR | AF_CONTROL, 's', 776},
      {AF_CHAR | AF_CONTROL, 'r', 778},
      {AF_CHAR | AF_CONTROL, 'n', 779},
      {AF_CHAR | AF_CONTROL, 'g', 780},
      {AF_CHAR | AF_CONTROL, 'o', 782},
      {AF_CHAR | AF_CONTROL, 'c', 783},
      {AF_CHAR | AF_CONTROL, 'w', 784},
      {AF_CHAR | AF_CONTROL, 'f', 1281},
      {AF_VIRTUALKEY, VK_F9, 1025},
      {AF_VIRTUALKEY | AF_CONTROL, VK_F9, 1026},
      {AF_VIRTUALKEY, VK_F10, 1028},
      {AF_VIRTUALKEY | AF_CONTROL, VK_F10, 1029},
  };
  PMACCELTPL *accel = PmResLoadAccel(0, 9001);
  ASSERT_NE(accel, nullptr);
  // Together with the search below this makes the match exact: the wanted entries all differ, so
  // with equal counts, finding each of them leaves no room for an extra one. The order of the
  // table is left open.
  ASSERT_EQ(accel->count, sizeof want / sizeof want[0]);
  for (const AccelCase &w : want) {
    bool found = false;
    for (USHORT i = 0; i < accel->count; ++i) {
      const ACCEL &a = accel->entries[i];
      // All three fields must agree within one entry; a key that is bound to another command does
      // not count.
      if (a.fs == w.fs && a.key == w.key && a.cmd == w.cmd) found = true;
    }
    EXPECT_TRUE(found) << "key " << w.key << " flags " << w.fs << " -> " << w.cmd;
  }
  PmResFreeAccel(accel);
}

TEST(ProgramResources, Strings) {
  char buf[10];  // the toolkit's class-name buffer
  // The result is the length without the terminator: 7 for "QARDraw", which takes 8 of the 10
  // bytes.
  EXPECT_EQ(WinLoadString(0, 0, 9011, sizeof buf, buf), 7);
  EXPECT_STREQ(buf, "QARDraw");
  // A limit of 6 is passed although buf is larger; "HLP" and its terminator need 4.
  EXPECT_EQ(WinLoadString(0, 0, 9101, 6, buf), 3);
  EXPECT_STREQ(buf, "HLP");
}

// Pixels are stored row after row, one byte each, so in an image 32 wide (16, 15) is at 15 * 32 +
// 16 = 496. Nothing checks the range: x and y must lie inside the image.
BYTE Pixel(const PMIMAGETPL *img, int x, int y) { return img->pixels[y * img->cx + x]; }

// Every pointer: 32 x 32, its hot spot as given, transparent corners (the
// background), black drawn with white, and the pixel under the hot spot.
TEST(ProgramResources, PointersAndTheirHotSpots) {
  struct PointerCase {
    USHORT id, hotx, hoty;
    BYTE atHotSpot;  // the shape's point, or the inside of a frame
  };
  const PointerCase cases[] = {
      {2, 16, 15, PMPIX_BLACK},        {3, 16, 15, PMPIX_BLACK},  {11, 5, 3, PMPIX_BLACK},
      {12, 15, 16, PMPIX_BLACK},       {13, 1, 0, PMPIX_BLACK},   {14, 15, 16, PMPIX_TRANSPARENT},
      {15, 15, 16, PMPIX_TRANSPARENT}, {16, 16, 19, PMPIX_BLACK},
  };
  for (const PointerCase &c : cases) {
    PMIMAGETPL *img = PmResLoadImage(0, RT_POINTER, c.id);
    ASSERT_NE(img, nullptr) << c.id;
    EXPECT_EQ(img->cx, 32);
    EXPECT_EQ(img->cy, 32);
    EXPECT_EQ(img->hotx, c.hotx) << c.id;
    EXPECT_EQ(img->hoty, c.hoty) << c.id;
    // The hot spot is compared with the table first and then used from the table, so this reads
    // the expected place even if the image names another.
    EXPECT_EQ(Pixel(img, c.hotx, c.hoty), c.atHotSpot) << c.id;
    // Indexed by the pixel value itself, so this relies on the PMPIX_ codes being below 4.
    int counts[4] = {0, 0, 0, 0};
    for (int i = 0; i < 32 * 32; ++i) counts[img->pixels[i]]++;
    EXPECT_GT(counts[PMPIX_BLACK], 0) << c.id;
    EXPECT_GT(counts[PMPIX_WHITE], 0) << c.id;
    EXPECT_EQ(counts[PMPIX_INVERT], 0) << c.id;
    EXPECT_EQ(Pixel(img, 31, 31), PMPIX_TRANSPARENT) << c.id;
    EXPECT_EQ(Pixel(img, 31, 0), PMPIX_TRANSPARENT) << c.id;
    PmResFreeImage(img);
  }
}

// The cross-hairs cross at their hot spot: 1-pixel and 3-pixel strokes.
TEST(ProgramResources, CrossHairStrokes) {
  struct CrossCase {
    USHORT id;
    int half;  // pixels of the stroke on each side of the centre line
  };
  for (CrossCase c : {CrossCase{2, 0}, CrossCase{3, 1}}) {
    PMIMAGETPL *img = PmResLoadImage(0, RT_POINTER, c.id);
    ASSERT_NE(img, nullptr);
    // Runs one pixel past the stroke on both sides to catch a wrong width. With half = 1, d goes
    // from -2 to 2 and the colours wanted are white, three times black, white; with half = 0 it is
    // white, black, white.
    for (int d = -c.half - 1; d <= c.half + 1; ++d) {
      BYTE want = (d >= -c.half && d <= c.half) ? PMPIX_BLACK : PMPIX_WHITE;
      // Measured 8 pixels away from the hot spot, where the other stroke does not interfere. With
      // the hot spot at (16, 15) the vertical stroke is read across row 7 and the horizontal one
      // down column 8.
      EXPECT_EQ(Pixel(img, img->hotx + d, img->hoty - 8), want) << c.id << " vertical " << d;
      EXPECT_EQ(Pixel(img, img->hotx - 8, img->hoty + d), want) << c.id << " horizontal " << d;
    }
    PmResFreeImage(img);
  }
}

// Concentric square frames: the middle row from the left edge to the centre
// changes colour at each frame, and the icon looks the same turned by a
// quarter.
TEST(ProgramResources, IconIsConcentricFrames) {
  PMIMAGETPL *img = PmResLoadImage(0, RT_ICON, 9001);
  ASSERT_NE(img, nullptr);
  // The quarter turn below swaps x and y, which stays inside the image only when it is square.
  ASSERT_EQ(img->cx, img->cy);
  int n = img->cx, changes = 0;
  // Compares each pixel of the middle row with its left neighbour, up to the centre. Five changes
  // mean at least six bands of colour.
  for (int x = 1; x < n / 2; ++x) changes += Pixel(img, x, n / 2) != Pixel(img, x - 1, n / 2);
  EXPECT_GE(changes, 5);
  // Turning by a quarter takes (x, y) to (n - 1 - y, x); with n = 32, (0, 0) is compared with (31,
  // 0). The fatal assertion stops at the first difference instead of reporting up to n * n of
  // them.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      ASSERT_EQ(Pixel(img, x, y), Pixel(img, n - 1 - y, x)) << x << "," << y;
  PmResFreeImage(img);
}

// The pattern bitmaps: 8 x 8, the zero bits exactly where the lines go.
TEST(ProgramResources, PatternBitmapsZeroBits) {
  struct BitmapCase {
    USHORT id;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    bool (*zero)(int row, int col);
  };
  // 9071 is a grid with a line every four pixels, on rows 0 and 4 and columns 3 and 7. 9072 has
  // two diagonals: 7 - r falls to the left, and (r + 7) % 8 runs to the right and wraps round,
  // giving column 7 in row 0 and column 0 in row 1. Both meet at column 7 in row 0 and at column 3
  // in row 4.
  const BitmapCase cases[] = {
      {9071, [](int r, int c) { return r == 0 || r == 4 || c == 3 || c == 7; }},
      {9072, [](int r, int c) { return c == 7 - r || c == (r + 7) % 8; }},
  };
  for (const BitmapCase &b : cases) {
    PMIMAGETPL *img = PmResLoadImage(0, RT_BITMAP, b.id);
    ASSERT_NE(img, nullptr) << b.id;
    ASSERT_EQ(img->cx, 8);
    ASSERT_EQ(img->cy, 8);
    // All 64 pixels are checked, and those off the lines must be 1, so a stray zero fails as well.
    // Pixel takes the column first, while zero takes the row first.
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Pixel(img, c, r), b.zero(r, c) ? 0 : 1) << b.id << " row " << r << " col " << c;
    PmResFreeImage(img);
  }
}

// The toolkit asks for nothing else under these ids: loading a missing one
// fails cleanly.
TEST(ProgramResources, MissingResourcesFail) {
  // Starts non-empty, so the check for "" below shows that the failed call really cleared the
  // buffer.
  char buf[8] = "x";
  EXPECT_EQ(WinLoadString(0, 0, 9012, sizeof buf, buf), 0);
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(PmResLoadMenu(0, 9002), nullptr);
  // Table 9001 exists in module 0, so this shows that the module is part of the lookup and not
  // just the id.
  EXPECT_EQ(PmResLoadAccel(1, 9001), nullptr);
  EXPECT_EQ(PmResLoadImage(0, RT_POINTER, 1), nullptr);
}
}  // namespace
