// Menu templates from compiled bytes: the tree they give, and refusal of
// every kind of malformed input.
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "platform/res/res_format.h"
#include "res_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Builds compiled menus byte by byte and checks the tree that PmResParseMenu makes of them, or its
// refusal. A menu is a 16-bit count followed by its items; Item writes style, attribute, id and
// length-prefixed text, and a submenu's own count and items come straight after the item that owns
// it. SampleMenu is the well-formed input several tests start from, and Nested makes chains of a
// chosen depth. The bytes are freed when Parse returns, so the tree must hold its own texts.
ResBytes &Item(ResBytes &b, unsigned style, unsigned attr, unsigned id, const char *text) {
  b.u16(style).u16(attr).u16(id);
  return b.text(text);
}

// A bar with a submenu (holding an item, a separator and a nested submenu)
// and a plain item.
ResBytes SampleMenu() {
  ResBytes b;
  b.u16(2);
  Item(b, MIS_TEXT | MIS_SUBMENU, 0, 256, "~File");
  // Counts the items under ~File. The layout is depth first: these three and the one nested under
  // More all come before the bar's second item.
  b.u16(3);
  Item(b, MIS_TEXT, MIA_DISABLED | MIA_CHECKED, 257, "~New\tCtrl+N");
  Item(b, MIS_SEPARATOR, 0, 0xFFFF, "");
  Item(b, MIS_TEXT | MIS_SUBMENU, 0, 300, "More");
  b.u16(1);
  Item(b, MIS_TEXT | MIS_STATIC, 0, 301, "Deep");
  Item(b, MIS_TEXT | MIS_BUTTONSEPARATOR, 0, 5376, "F1=Help");
  return b;
}

// Shortens both the copy and the size given to the parser, so the buffer really ends where the
// parser is told it does. The default n, the largest size_t, keeps all of b.
PMMENUTPL *Parse(const ResBytes &b, size_t n = (size_t)-1) {
  auto copy = b.Copy(n);
  return PmResParseMenu(copy.get(), n < b.b.size() ? (ULONG)n : b.size());
}

TEST(ResMenu, BuildsTheTree) {
  PMMENUTPL *m = Parse(SampleMenu());
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->count, 2);
  EXPECT_EQ(m->items[0].id, 256);
  EXPECT_STREQ(m->items[0].text, "~File");
  EXPECT_EQ(m->items[1].style, MIS_TEXT | MIS_BUTTONSEPARATOR);
  EXPECT_STREQ(m->items[1].text, "F1=Help");
  EXPECT_EQ(m->items[1].submenu, nullptr);
  const PMMENUTPL *file = m->items[0].submenu;
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->count, 3);
  EXPECT_EQ(file->items[0].attr, MIA_DISABLED | MIA_CHECKED);
  EXPECT_STREQ(file->items[0].text, "~New\tCtrl+N");
  EXPECT_EQ(file->items[1].style, MIS_SEPARATOR);
  EXPECT_EQ(file->items[1].id, 0xFFFF);
  // A separator still gets a text, empty rather than null.
  ASSERT_NE(file->items[1].text, nullptr);
  EXPECT_STREQ(file->items[1].text, "");
  const PMMENUTPL *more = file->items[2].submenu;
  ASSERT_NE(more, nullptr);
  ASSERT_EQ(more->count, 1);
  EXPECT_EQ(more->items[0].id, 301);
  EXPECT_STREQ(more->items[0].text, "Deep");
  PmResFreeMenu(m);
}

TEST(ResMenu, EveryTruncationIsRefused) {
  ResBytes b = SampleMenu();
  // The full length is left out because it parses; at 0 bytes even the bar's count is missing.
  for (size_t n = 0; n < b.b.size(); ++n) {
    EXPECT_EQ(Parse(b, n), nullptr) << "cut after " << n << " bytes";
    EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_MALFORMED);
  }
}

// Menus nested n levels deep (the bar is level 1), one item each.
ResBytes Nested(int levels) {
  ResBytes b;
  for (int i = 1; i < levels; ++i) {
    b.u16(1);
    Item(b, MIS_TEXT | MIS_SUBMENU, 0, (unsigned)i, "sub");
  }
  // The innermost level is an empty menu. Nested(3) is therefore two one-item menus, each item
  // opening the next level, and then a count of 0.
  b.u16(0);
  return b;
}

TEST(ResMenu, NestingHasALimit) {
  PMMENUTPL *deepest = Parse(Nested(PMRES_MENU_MAX_DEPTH));
  ASSERT_NE(deepest, nullptr);
  PmResFreeMenu(deepest);
  EXPECT_EQ(Parse(Nested(PMRES_MENU_MAX_DEPTH + 1)), nullptr);
  // Far deeper than the limit: refused without running out of stack.
  EXPECT_EQ(Parse(Nested(20000)), nullptr);
}

TEST(ResMenu, MalformedItemsAreRefused) {
  struct Case {
    const char *name;
    unsigned style, attr;
    const char *text;
  };
  const std::string longText(PMRES_MENU_TEXT_MAX + 1, 'a');
  const Case cases[] = {
      {"unknown style bit", MIS_TEXT | 0x8000, 0, "a"},
      {"unknown attribute bit", MIS_TEXT, 0x0100, "a"},
      {"text and separator", MIS_TEXT | MIS_SEPARATOR, 0, ""},
      {"neither text nor separator", MIS_STATIC, 0, "a"},
      {"separator with text", MIS_SEPARATOR, 0, "a"},
      {"text too long", MIS_TEXT, 0, longText.c_str()},
  };
  for (const Case &c : cases) {
    ResBytes b;
    b.u16(1);
    Item(b, c.style, c.attr, 10, c.text);
    EXPECT_EQ(Parse(b), nullptr) << c.name;
  }
}

TEST(ResMenu, MalformedStructureIsRefused) {
  struct Case {
    const char *name;
    ResBytes bytes;
  };
  ResBytes nul;
  // Written by hand because text() measures with strlen and would stop at the NUL. The length 3
  // covers 'a', the NUL and 'b', so only the NUL is wrong.
  nul.u16(1).u16(MIS_TEXT).u16(0).u16(10).u16(3).byte('a').byte(0).byte('b');
  ResBytes sepSub;
  sepSub.u16(1);
  // The trailing 0 is a complete empty submenu, which leaves the combination of styles as the only
  // reason to refuse.
  Item(sepSub, MIS_SEPARATOR | MIS_SUBMENU, 0, 0xFFFF, "").u16(0);
  ResBytes trailing = SampleMenu();
  trailing.byte(0);
  ResBytes huge;
  // Claims 65535 items where the data holds one, so the count cannot be believed before the items
  // are read.
  huge.u16(0xFFFF);
  Item(huge, MIS_TEXT, 0, 1, "only one");
  const Case cases[] = {
      {"empty data", ResBytes()},           {"NUL inside a text", nul},
      {"separator with a submenu", sepSub}, {"bytes after the menu", trailing},
      {"count far beyond the data", huge},
  };
  for (const Case &c : cases) EXPECT_EQ(Parse(c.bytes), nullptr) << c.name;
  EXPECT_EQ(PmResParseMenu(nullptr, 10), nullptr);
}

TEST(ResMenu, LoadsByIdAndReportsMissing) {
  ResBytes b = SampleMenu();
  auto copy = b.Copy();
  const PMRESOURCE table[] = {{RT_MENU, 9001, b.size(), copy.get()}};
  ASSERT_TRUE(PmResRegister(41, table, 1));
  PMMENUTPL *m = PmResLoadMenu(41, 9001);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->count, 2);
  PmResFreeMenu(m);
  EXPECT_EQ(PmResLoadMenu(41, 9002), nullptr);
  EXPECT_EQ(WinGetLastError(0), (ULONG)PMERR_RESOURCE_NOT_FOUND);
  PmResFreeMenu(nullptr);
  PmResRegister(41, nullptr, 0);
}
}  // namespace
