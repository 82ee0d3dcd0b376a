// The menu bar calls: check marks, enabling, texts, fetching the bar into
// MENU_ITEM records and showing records as the bar again.
#include <string.h>

#include "menu_fixture.h"

namespace {

// Drives the menu calls against the fixture's bar and reads the result back through window
// messages, not through the toolkit. Each test calls menu_start first, since SetUp alone makes no
// bar. Calls that must end the program run from a table as exit tests. The fetch and show tests
// turn the bar into records and back, comparing single fields, marker letters or a text dump of
// the whole bar.
TEST_F(MenuBarTest, EnablingAMenuTagGreysTheWholeMenuOnTheBar) {
  menu_start();
  menu_enable(256, 0);
  HWND bar = menu_bar_window();
  // FALSE keeps the query to the bar's own items; menu_attr would search the submenus as well.
  EXPECT_EQ(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(256, FALSE), MPFROMSHORT(MIA_DISABLED)),
            (MRESULT)MIA_DISABLED);
  EXPECT_EQ(menu_attr(257, MIA_DISABLED), 0);  // the items inside keep their own state
  menu_enable(256, 1);
  EXPECT_EQ(menu_attr(256, MIA_DISABLED), 0);
  menu_enable(262, 1);
  EXPECT_EQ(menu_attr(262, MIA_DISABLED), 0);
}

// The font menu's tag on the bar, never its heading of the same tag.
TEST_F(MenuBarTest, FontMenuTagEnablesTheFontMenuOnTheBar) {
  menu_start();
  _FONT_MENU_TAG = 1234;
  menu_enable(1234, 0);
  // The tag is a global, so it is reset as soon as the call is done; a leftover 1234 would reach
  // later tests in the same process.
  _FONT_MENU_TAG = -1;
  HWND bar = menu_bar_window();
  EXPECT_EQ(WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(5120, FALSE), MPFROMSHORT(MIA_DISABLED)),
            (MRESULT)MIA_DISABLED);
  MENUITEM font{};
  ASSERT_TRUE(WinSendMsg(bar, MM_QUERYITEM, MPFROM2SHORT(5120, FALSE), MPFROMP(&font)));
  // Tag 5120 occurs twice, on the bar entry and on the heading inside its submenu. Asking the
  // submenu itself shows that the heading was not greyed along with the entry.
  EXPECT_EQ(WinSendMsg(font.hwndSubMenu, MM_QUERYITEMATTR, MPFROM2SHORT(5120, FALSE),
                       MPFROMSHORT(MIA_DISABLED)),
            0u);
}

TEST_F(MenuBarTest, CheckMarksAreSetAndClearedInSubmenus) {
  menu_start();
  menu_check(257, 1);
  EXPECT_EQ(menu_attr(257, MIA_CHECKED), MIA_CHECKED);
  menu_check(257, 0);
  EXPECT_EQ(menu_attr(257, MIA_CHECKED), 0);
}

struct FaultCase {
  const char *name;
  void (*call)(void);
  const char *error;
};
const FaultCase fault_cases[] = {
    {"check of a menu", [] { menu_check(256, 1); }, "Internal QAR Error: 39503-"},
    {"check of the font menu tag",
     [] {
       _FONT_MENU_TAG = 777;
       menu_check(777, 1);
     },
     "Internal QAR Error: 39503-"},
    {"text of the font menu tag",
     [] {
       _FONT_MENU_TAG = 777;
       set_menu_text(777, "x");
     },
     "Internal QAR Error: 39505-"},
    {"text of a missing item", [] { set_menu_text(999, "x"); }, "Internal QAR Error: 39508-"},
    {"fetch with a selector", [] { menu_fetch((void *)1); }, "Internal QAR Error: 39513-"},
    {"show with a selector",
     [] {
       MENU_ITEM end{};
       menu_show((void *)1, &end);
     },
     "Internal QAR Error: 39518-"},
};
class MenuFaults : public MenuBarTest, public ::testing::WithParamInterface<FaultCase> {};
TEST_P(MenuFaults, EndTheProgram) {
  // The statement runs in a child process, so the _FONT_MENU_TAG that some calls set there does
  // not reach other tests. The error text is matched against what the child wrote to stderr.
  EXPECT_EXIT(
      {
        menu_start();
        GetParam().call();
      },
      ::testing::ExitedWithCode(1), GetParam().error);
}
INSTANTIATE_TEST_SUITE_P(Calls, MenuFaults, ::testing::ValuesIn(fault_cases), [](const auto &info) {
  std::string n;
  // Test names may hold only letters, digits and underscores, so "check of a menu" becomes
  // check_of_a_menu.
  for (const char *p = info.param.name; *p; p++) n += isalnum((unsigned char)*p) ? *p : '_';
  return n;
});

TEST_F(MenuBarTest, SetMenuTextReplacesTheText) {
  menu_start();
  set_menu_text(257, "~Fresh");
  char buf[32];
  WinSendMsg(menu_bar_window(), MM_QUERYITEMTEXT, MPFROM2SHORT(257, sizeof buf), MPFROMP(buf));
  EXPECT_STREQ(buf, "~Fresh");
}

const MENU_ITEM *find_item(const MENU_ITEM *items, MENU_TAG tag) {
  // Tag 0 ends an array; separators carry 0xFFFF and so do not stop the walk. A submenu is
  // searched right after its own entry, before the entries that follow it.
  for (const MENU_ITEM *it = items; it->tag; it++) {
    if (it->tag == tag) return it;
    if (it->child)
      if (const MENU_ITEM *c = find_item(it->child, tag)) return c;
  }
  return nullptr;
}

TEST_F(MenuBarTest, FetchDescribesItemsWithoutMarkers) {
  menu_start();
  MENU_ITEM *m = menu_fetch(nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(_QARERRNO, QERR_NONE);
  const MENU_ITEM *save_as = find_item(m, 262);
  ASSERT_NE(save_as, nullptr);
  EXPECT_STREQ(save_as->text, "Save As...");
  // The bar's text is "Save ~As...": the tilde is dropped from the text, and the letter behind it
  // is kept here.
  EXPECT_EQ(save_as->mkey, 'A');
  EXPECT_EQ(save_as->item_flags, 0);  // disabled, not checked
  const MENU_ITEM *exit_item = find_item(m, 268);
  ASSERT_NE(exit_item, nullptr);
  EXPECT_EQ(exit_item->item_flags, MIF_ENABLED | MIF_ENABLED_COPY | MIF_CHECKED);
  // The File menu: four items, the third a separator with nothing else.
  ASSERT_NE(m[0].child, nullptr);
  EXPECT_EQ(m[0].child[2].tag, 0xFFFF);
  EXPECT_EQ(m[0].child[2].item_flags, MIF_SEPARATOR);
  EXPECT_EQ(m[0].child[2].text, nullptr);
  EXPECT_EQ(m[0].child[4].tag, 0);
  EXPECT_EQ(m[3].style & MIS_BUTTONSEPARATOR, MIS_BUTTONSEPARATOR);
  menu_free(m);
}

TEST_F(MenuBarTest, FetchThenShowReproducesTheBar) {
  menu_start();
  std::string before = menu_dump(menu_bar_window());
  MENU_ITEM *m = menu_fetch(nullptr);
  ASSERT_NE(m, nullptr);
  HWND old = menu_bar_window();
  EXPECT_EQ(menu_show(nullptr, m), 1);
  // Freed before the dumps are compared, so the new bar has to keep its texts without the records.
  menu_free(m);
  EXPECT_NE(menu_bar_window(), old);
  EXPECT_FALSE(WinIsWindow(0, old));
  EXPECT_EQ(menu_dump(menu_bar_window()), before);
}

struct MkeyCase {
  const char *name;
  int16_t mkey;
  const char *shown;
};
// Letters tried on "Save As...", which was fetched without its marker. 'A' lands on the capital of
// As and not on the earlier small a in Save, so an exact match goes before one that ignores case.
const MkeyCase mkey_cases[] = {
    {"fetched letter", 'A', "Save ~As..."},
    {"first v ignoring case", 'v', "Sa~ve As..."},
    {"upper case finds lower", 'S', "~Save As..."},
    {"no such letter", 'z', "Save As..."},
    {"none", 0, "Save As..."},
};
class MenuMkey : public MenuBarTest, public ::testing::WithParamInterface<MkeyCase> {};
TEST_P(MenuMkey, PutsTheMarkerBack) {
  menu_start();
  MENU_ITEM *m = menu_fetch(nullptr);
  ASSERT_NE(m, nullptr);
  // The cast only lifts the const that find_item adds; the records come from menu_fetch as
  // writable ones.
  const_cast<MENU_ITEM *>(find_item(m, 262))->mkey = GetParam().mkey;
  ASSERT_EQ(menu_show(nullptr, m), 1);
  menu_free(m);
  char buf[32];
  WinSendMsg(menu_bar_window(), MM_QUERYITEMTEXT, MPFROM2SHORT(262, sizeof buf), MPFROMP(buf));
  EXPECT_STREQ(buf, GetParam().shown);
}
INSTANTIATE_TEST_SUITE_P(Letters, MenuMkey, ::testing::ValuesIn(mkey_cases), [](const auto &info) {
  std::string n;
  for (const char *p = info.param.name; *p; p++) n += isalnum((unsigned char)*p) ? *p : '_';
  return n;
});

TEST_F(MenuBarTest, ShowWithoutItemsFailsWithRange) {
  menu_start();
  HWND before = menu_bar_window();
  _QARERRNO = QERR_NONE;
  EXPECT_EQ(menu_show(nullptr, nullptr), 0);
  EXPECT_EQ(_QARERRNO, QERR_RANGE);
  EXPECT_EQ(menu_bar_window(), before);
  menu_free(nullptr);
}

TEST_F(MenuBarTest, FetchWithoutABarFindsNothing) {
  menu_start();
  WinDestroyWindow(menu_bar_window());
  EXPECT_EQ(menu_fetch(nullptr), nullptr);
  EXPECT_EQ(_QARERRNO, QERR_NOT_FOUND);
}

}  // namespace
