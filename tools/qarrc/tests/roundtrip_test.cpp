// The resource compiler and the platform's readers together: a source that
// uses every feature of the format, compiled into this test, read back.
#include "platform/pmdlg.h"
#include "platform/pmres.h"
#include "platform/pmwin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
// One row gives both expectations: text holds the bytes to be read back, and its strlen the length
// to be returned, so a row cannot hold an embedded NUL.
struct StringCase {
  USHORT id;
  const char *text;  // code page 850
};

TEST(Roundtrip, StringsKeepTheirEscapesAndCodePage850) {
  // A hex escape in C++ takes as many hex digits as follow it, so the third text is cut into
  // pieces: "\x94d" in one literal would be read as the single value 0x94D, not as the byte 0x94
  // and a 'd'.
  const StringCase cases[] = {
      {1, "plain"},
      {2, "tab\there \"quoted\" back\\slash A\xff"},
      {3,
       "caf\x82 \x9An\x8B"
       "c\x94"
       "d\x82 \xAB"},
      {4, ""},
      {0x10, "hexadecimal id"},
      {65535, "largest id"},
  };
  for (const StringCase &c : cases) {
    // The buffer must hold the longest row and its terminator; the second text, at 31 bytes, is
    // the longest here.
    char buf[64];
    SHORT n = WinLoadString(0, 0, c.id, sizeof buf, buf);
    EXPECT_EQ(std::string(buf), c.text) << "string " << c.id;
    // The empty string with id 4 must give length 0 as well as an empty buffer.
    EXPECT_EQ(n, (SHORT)std::strlen(c.text)) << "string " << c.id;
  }
}

// submenu only says whether a child menu hangs on the item; the child's own items need a table and
// an ExpectItems call of their own.
struct ItemCase {
  USHORT id, style, attr;
  const char *text;
  bool submenu;
};

// Compares one level of a menu by position and does not descend. It returns void because the
// ASSERT_ macros need that, and the count is asserted first so that the loop stays inside both
// arrays.
void ExpectItems(const PMMENUTPL *menu, const ItemCase *cases, size_t n, const char *where) {
  ASSERT_NE(menu, nullptr) << where;
  ASSERT_EQ(menu->count, n) << where;
  for (size_t i = 0; i < n; ++i) {
    const PMMENUTPLITEM &it = menu->items[i];
    EXPECT_EQ(it.id, cases[i].id) << where << " item " << i;
    EXPECT_EQ(it.style, cases[i].style) << where << " item " << i;
    EXPECT_EQ(it.attr, cases[i].attr) << where << " item " << i;
    EXPECT_STREQ(it.text, cases[i].text) << where << " item " << i;
    EXPECT_EQ(it.submenu != nullptr, cases[i].submenu) << where << " item " << i;
  }
}

TEST(Roundtrip, MenuKeepsItsTreeStylesAndAttributes) {
  PMMENUTPL *menu = PmResLoadMenu(0, 10);
  const ItemCase bar[] = {
      {256, MIS_TEXT | MIS_SUBMENU, 0, "~File", true},
      {512, MIS_TEXT | MIS_SUBMENU, 0, "\x80~olumns", true},
      {5376, MIS_TEXT | MIS_BUTTONSEPARATOR, 0, "F1=Help", false},
  };
  ExpectItems(menu, bar, 3, "bar");
  // The order matters beyond this table: "~More" must stay at index 4, where the next level is
  // looked up. A separator has no MIS_TEXT, and its text must be an empty string, since
  // EXPECT_STREQ tells "" from a null pointer.
  const ItemCase file[] = {
      {257, MIS_TEXT, MIA_CHECKED, "~New\tCtrl+N", false},
      {258, MIS_TEXT, MIA_DISABLED | MIA_CHECKED, "Gone", false},
      {0xFFFF, MIS_SEPARATOR, 0, "", false},
      {65001, MIS_SEPARATOR, 0, "", false},
      {300, MIS_TEXT | MIS_SUBMENU, 0, "~More", true},
  };
  ExpectItems(menu->items[0].submenu, file, 5, "File");
  const ItemCase more[] = {{301, MIS_TEXT, 0, "Deep", false}};
  ExpectItems(menu->items[0].submenu->items[4].submenu, more, 1, "More");
  const ItemCase columns[] = {
      {513, MIS_TEXT | MIS_STATIC, 0, "Heading", false},
      {514, MIS_TEXT | MIS_BREAK, 0, "Second column", false},
      {515, MIS_TEXT | MIS_BREAKSEPARATOR, 0, "Third, with a line", false},
      {516, MIS_TEXT | MIS_HELP, 0, "Help me", false},
      {517, MIS_TEXT | MIS_SYSCOMMAND, 0, "Close", false},
  };
  ExpectItems(menu->items[1].submenu, columns, 5, "Columns");
  // One call on the root ends the use of the whole tree, so the submenu levels are compared before
  // it and not freed on their own.
  PmResFreeMenu(menu);

  // A menu without items must still load: the result is a template with count 0, not nullptr.
  PMMENUTPL *empty = PmResLoadMenu(0, 11);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->count, 0);
  PmResFreeMenu(empty);
}

TEST(Roundtrip, AcceleratorsKeepKeysFlagsAndCommands) {
  // Entries are compared in this order. 'a' and 'A' are separate keys, so letter case must
  // survive, and 0x82 must come back as 130, not sign-extended to 0xFF82.
  const ACCEL expected[] = {
      {AF_VIRTUALKEY | AF_SHIFT, VK_DELETE, 515},
      {AF_VIRTUALKEY | AF_CONTROL | AF_ALT, VK_F24, 600},
      {AF_CHAR | AF_CONTROL, 'a', 601},
      {AF_CHAR, 'A', 602},
      {AF_CHAR | AF_SHIFT, '\'', 603},
      {AF_CHAR, 0x82, 604},
      {AF_VIRTUALKEY | AF_LONEKEY | AF_SYSCOMMAND, VK_ESC, 605},
      {AF_VIRTUALKEY | AF_HELP, VK_F1, 5376},
  };
  PMACCELTPL *accel = PmResLoadAccel(0, 20);
  ASSERT_NE(accel, nullptr);
  ASSERT_EQ(accel->count, sizeof expected / sizeof expected[0]);
  for (USHORT i = 0; i < accel->count; ++i) {
    EXPECT_EQ(accel->entries[i].fs, expected[i].fs) << "entry " << i;
    EXPECT_EQ(accel->entries[i].key, expected[i].key) << "entry " << i;
    EXPECT_EQ(accel->entries[i].cmd, expected[i].cmd) << "entry " << i;
  }
  PmResFreeAccel(accel);
}

struct ImageCase {
  USHORT type, id, cx, cy, hotx, hoty;
  const char *pixels;  // one character a pixel, '0' + value
};

TEST(Roundtrip, ImagesKeepEveryPixel) {
  // The adjoining literals join into one string of cx * cy characters, row after row: the pointer
  // has 4 * 3 = 12, and its pixel 4 is the '3' that opens the second row.
  const ImageCase cases[] = {
      {RT_POINTER, 30, 4, 3, 1, 2,
       "0123"
       "3210"
       "0000"},
      {RT_ICON, 31, 2, 2, 0, 0,
       "12"
       "21"},
      {RT_BITMAP, 32, 9, 2, 0, 0,
       "101000011"
       "010111100"},
  };
  for (const ImageCase &c : cases) {
    PMIMAGETPL *img = PmResLoadImage(0, c.type, c.id);
    ASSERT_NE(img, nullptr) << "image " << c.id;
    EXPECT_EQ(img->cx, c.cx);
    EXPECT_EQ(img->cy, c.cy);
    EXPECT_EQ(img->hotx, c.hotx);
    EXPECT_EQ(img->hoty, c.hoty);
    std::string got;
    // Turns the pixels back into the table's notation, value 3 becoming '3', so that one string
    // comparison covers the image and a failure prints all of it.
    for (int i = 0; i < c.cx * c.cy; ++i) got += char('0' + img->pixels[i]);
    EXPECT_EQ(got, c.pixels) << "image " << c.id;
    PmResFreeImage(img);
  }
}

// An image is found only under its own type.
TEST(Roundtrip, ImageOfAnotherTypeIsMissing) {
  // Ids 30 and 32 do exist, as a pointer and a bitmap, so only the type can make these lookups
  // fail.
  EXPECT_EQ(PmResLoadImage(0, RT_ICON, 30), nullptr);
  // Read before the next load, which could replace the recorded error.
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_NOT_FOUND);
  EXPECT_EQ(PmResLoadImage(0, RT_POINTER, 32), nullptr);
}
}  // namespace

namespace {
struct DlgItemCase {
  USHORT id;
  const char *cls;
  ULONG style;
  SHORT x, y, cx, cy;
  const char *text;
};

TEST(Roundtrip, DialogKeepsItsFrameItemsStylesAndTexts) {
  PMDLGTPL *d = PmResLoadDialog(0, 40);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->id, 40);
  // The space after \x80 also ends the escape; an 'E' directly behind it would count as a hex
  // digit.
  EXPECT_STREQ(d->title, "\x80 Every item");
  EXPECT_EQ(d->flCreate, ULONG(FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER));
  EXPECT_EQ(d->x, 7);
  EXPECT_EQ(d->y, 9);
  EXPECT_EQ(d->cx, 120);
  EXPECT_EQ(d->cy, 90);
  // Styles are compared for equality, so a row must name its full set of bits, including the
  // visible bit they all share.
  const ULONG V = WS_VISIBLE;
  // Rows match items by position, not by id, which lets the last two share id 65535. The icon's
  // text is expected as the plain characters "#15", and the list box and scroll bar have empty
  // texts, not null ones.
  const DlgItemCase items[] = {
      {1, WC_BUTTON, V | BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP, 80, 5, 30, 12, "~OK"},
      {2, WC_BUTTON, V | BS_AUTOCHECKBOX | WS_DISABLED, 5, 5, 40, 10, "check"},
      {3, WC_BUTTON, V | BS_RADIOBUTTON, 5, 20, 40, 10, "radio"},
      {4, WC_STATIC, V | SS_TEXT | DT_WORDBREAK | DT_CENTER, 5, 35, 40, 8, "text"},
      {5, WC_STATIC, V | SS_GROUPBOX, 0, 0, 120, 90, "group"},
      {6, WC_STATIC, V | SS_ICON, 50, 50, 20, 20, "#15"},
      {7, WC_ENTRYFIELD, V | ES_MARGIN | ES_AUTOSCROLL | ES_READONLY, 5, 60, 50, 8, "entry"},
      {8, WC_LISTBOX, V | LS_MULTIPLESEL, 60, 20, 20, 30, ""},
      {9, WC_SCROLLBAR, V | SBS_VERT, 100, 20, 8, 40, ""},
      {65535, WC_STATIC, V | SS_TEXT | DT_RIGHT, 60, 60, 40, 8, "right"},
      {65535, WC_STATIC, V | SS_TEXT, 60, 70, 40, 8, "same id"},
  };
  ASSERT_EQ(d->count, sizeof items / sizeof items[0]);
  for (USHORT i = 0; i < d->count; i++) {
    const PMDLGITEMTPL &it = d->items[i];
    const DlgItemCase &c = items[i];
    EXPECT_EQ(it.id, c.id) << "item " << i;
    EXPECT_STREQ(it.cls, c.cls) << "item " << i;
    EXPECT_EQ(it.style, c.style) << "item " << i;
    EXPECT_EQ(it.x, c.x) << "item " << i;
    EXPECT_EQ(it.y, c.y) << "item " << i;
    EXPECT_EQ(it.cx, c.cx) << "item " << i;
    EXPECT_EQ(it.cy, c.cy) << "item " << i;
    EXPECT_STREQ(it.text, c.text) << "item " << i;
  }
  // The loop's references point into the template, so it is freed only after the last comparison.
  PmResFreeDialog(d);
}
}  // namespace
