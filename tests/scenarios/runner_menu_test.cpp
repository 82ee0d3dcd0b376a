// Tests of the menu verbs against a real menu bar: choosing items as a user
// can, and checking their texts and states.
#include <gmock/gmock.h>

#include "platform/pmres.h"
#include "runner_fixture.h"
#include "support/row_name.h"

namespace {

// The templates are written from the innermost menu outwards, because each submenu item holds a
// pointer to a menu defined before it. Item 15 ends up two levels down, under File and More.
PMMENUTPLITEM g_more[] = {{MIS_TEXT, 0, 15, "~Deep", nullptr}};
PMMENUTPL g_moreMenu = {1, g_more};
// One item for each state the tests need: 11 is plain, 12 disabled, 13 checked and 14 a submenu.
// The separator has no text and the id 0xFFFF.
PMMENUTPLITEM g_file[] = {
    {MIS_TEXT, 0, 11, "~Open", nullptr},
    {MIS_TEXT, MIA_DISABLED, 12, "~Disabled", nullptr},
    {MIS_TEXT, MIA_CHECKED, 13, "~Checked\tF2", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, nullptr, nullptr},
    {MIS_TEXT | MIS_SUBMENU, 0, 14, "~More", &g_moreMenu},
};
// This count follows the array, while the counts of the other menus are literals that must be
// changed along with their items.
PMMENUTPL g_fileMenu = {sizeof g_file / sizeof g_file[0], g_file};
// The item itself is enabled and only its parent, 20, is disabled, which sets an item's own state
// apart from whether a user can reach it.
PMMENUTPLITEM g_gray[] = {{MIS_TEXT, 0, 21, "~Inside", nullptr}};
PMMENUTPL g_grayMenu = {1, g_gray};
PMMENUTPLITEM g_bar[] = {
    {MIS_TEXT | MIS_SUBMENU, 0, 10, "~File", &g_fileMenu},
    {MIS_TEXT | MIS_SUBMENU, MIA_DISABLED, 20, "~Gray", &g_grayMenu},
};
PMMENUTPL g_barMenu = {2, g_bar};

class RunnerMenu : public RunnerTest {
 protected:
  // The base fixture goes first because the menu needs its frame. If the assertion fails,
  // GoogleTest skips the test body.
  void SetUp() override {
    RunnerTest::SetUp();
    ASSERT_NE(WinCreateMenu(frame, &g_barMenu), 0u);
  }
  // The ids of the commands the client got, in order. It also checks that each one came from a
  // menu, so every caller tests the source as well.
  std::vector<USHORT> Commands() const {
    std::vector<USHORT> ids;
    for (const LoggedMsg &m : Logged(WM_COMMAND)) {
      EXPECT_EQ(SHORT1FROMMP(m.mp2), CMDSRC_MENU);
      ids.push_back(SHORT1FROMMP(m.mp1));
    }
    return ids;
  }
};

TEST_F(RunnerMenu, ChosenItemsReachTheClient) {
  // Item 15 is given by its id alone; the runner has to find it through both submenus.
  ASSERT_TRUE(Run("menu 11\nmenu 15\n")) << Message();
  EXPECT_EQ(Commands(), (std::vector<USHORT>{11, 15}));
}

// The second choice has no modifier and shows that Ctrl was released after the first step.
TEST_F(RunnerMenu, CtrlIsHeldWhileTheCommandIsHandled) {
  ASSERT_TRUE(Run("menu 11 ctrl\nmenu 11\n")) << Message();
  auto cmds = Logged(WM_COMMAND);
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_TRUE(cmds[0].ctrlDown);
  EXPECT_FALSE(cmds[1].ctrlDown);
}

TEST_F(RunnerMenu, ItemsOfDisabledFramesCannotBeChosen) {
  // Item 11 stays enabled in the template, so the refusal can only come from its frame.
  WinEnableWindow(frame, FALSE);
  EXPECT_FALSE(Run("menu 11\n"));
  EXPECT_EQ(Message(),
            "scenario (text):1: step 'menu 11': expected an enabled window with a "
            "menu, found 'Runner' disabled");
  EXPECT_TRUE(Commands().empty());
}

struct MenuCase {
  const char *name;
  const char *scenario;
  // Also decides whether Run must return true or false.
  const char *message;  // "" when the scenario passes
};

// The states row accepts item 21 as enabled, although "menu 21" is refused: expect-menu looks at
// the item's own state, and choosing also needs an enabled parent. Texts are compared with their
// tilde and tab, so "Open" does not match "~Open".
const MenuCase kMenuCases[] = {
    {"disabled_item", "menu 12",
     "scenario (text):1: step 'menu 12': expected menu item 12 enabled, found disabled"},
    {"item_in_disabled_menu", "menu 21",
     "scenario (text):1: step 'menu 21': expected menu item 21 in an enabled menu, found its "
     "menu disabled"},
    {"submenu", "menu 14",
     "scenario (text):1: step 'menu 14': expected menu item 14 that is a command, found a "
     "submenu"},
    {"missing", "menu 99",
     "scenario (text):1: step 'menu 99': expected menu item 99, found none in the menu of "
     "'Runner'"},
    {"states",
     "expect-menu 13 checked enabled text \"~Checked\\tF2\"\nexpect-menu 12 disabled "
     "unchecked\nexpect-menu 21 enabled\nexpect-menu 99 absent",
     ""},
    {"checked", "expect-menu 13 unchecked",
     "scenario (text):1: step 'expect-menu 13 unchecked': expected menu item 13 unchecked, found "
     "checked"},
    {"text", "expect-menu 11 text \"Open\"",
     "scenario (text):1: step 'expect-menu 11 text \"Open\"': expected menu item 11 with text "
     "'Open', found '~Open'"},
    {"present", "expect-menu 11 absent",
     "scenario (text):1: step 'expect-menu 11 absent': expected no menu item 11, found one, "
     "'~Open'"},
    {"enabled", "expect-menu 12 enabled",
     "scenario (text):1: step 'expect-menu 12 enabled': expected menu item 12 enabled, found "
     "disabled"},
    {"none", "expect-menu 98 disabled",
     "scenario (text):1: step 'expect-menu 98 disabled': expected menu item 98, found none"},
};

class RunnerMenuCases : public RunnerMenu, public testing::WithParamInterface<MenuCase> {};

void PrintTo(const MenuCase &c, std::ostream *os) { *os << c.name; }

TEST_P(RunnerMenuCases, CheckAsAUserCan) {
  const MenuCase &c = GetParam();
  // An empty message makes the right side true, so the same line covers passing and failing rows.
  EXPECT_EQ(Run(c.scenario), *c.message == 0);
  EXPECT_EQ(Message(), c.message);
  // Refused choices must not send a command, and neither may the expect-menu steps, which only
  // look.
  EXPECT_TRUE(Commands().empty());
}

INSTANTIATE_TEST_SUITE_P(Items, RunnerMenuCases, testing::ValuesIn(kMenuCases), RowName());

}  // namespace
