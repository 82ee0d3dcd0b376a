// Menus: the MM_ messages on a menu built from a template in memory, the Qt
// menu bar that shows it, and choosing items.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "platform/internal/wm_auto.h"
#include "platform/pmres.h"
#include "wm_fixture.h"

namespace {
// ~File: New, Open (disabled), separator, Recent > (One, Two)
// ~Edit: Cut (checked), static heading, a column break, Help item
// F1=Help at the right end.
PMMENUTPLITEM kRecent[] = {{MIS_TEXT, 0, 300, "One", nullptr}, {MIS_TEXT, 0, 301, "Two", nullptr}};
// The leading number is the item count, written by hand, so it has to change together with the
// array.
PMMENUTPL kRecentMenu = {2, kRecent};
// Positions count the separator too: New is 0, Open 1, the separator 2 and Recent 3. The tests use
// both these positions and the ids, so inserting an item here shifts their expected values.
PMMENUTPLITEM kFile[] = {
    {MIS_TEXT, 0, 257, "~New\tCtrl+N", nullptr},
    {MIS_TEXT, MIA_DISABLED, 258, "~Open...", nullptr},
    {MIS_SEPARATOR, 0, 0xFFFF, nullptr, nullptr},
    {MIS_TEXT | MIS_SUBMENU, 0, 270, "~Recent", &kRecentMenu},
};
PMMENUTPL kFileMenu = {4, kFile};
// The column break is a style on Variable and not an item of its own, so the template has four
// items. In the Qt menu it becomes an extra separator action, which moves Variable from 2 to 3 and
// Index from 3 to 4.
PMMENUTPLITEM kEdit[] = {
    {MIS_TEXT, MIA_CHECKED, 515, "Cu~t & paste", nullptr},
    {MIS_TEXT | MIS_STATIC, 0, 516, "Fonts", nullptr},
    {MIS_TEXT | MIS_BREAKSEPARATOR, 0, 517, "~Variable", nullptr},
    {MIS_TEXT | MIS_HELP, 0, 518, "~Index", nullptr},
};
PMMENUTPL kEditMenu = {4, kEdit};
// The last item has no submenu, so it can be chosen straight from the bar; MIS_HELP makes that
// choice arrive as WM_HELP instead of WM_COMMAND.
PMMENUTPLITEM kBar[] = {
    {MIS_TEXT | MIS_SUBMENU, 0, 256, "~File", &kFileMenu},
    {MIS_TEXT | MIS_SUBMENU, 0, 512, "~Edit", &kEditMenu},
    {MIS_TEXT | MIS_BUTTONSEPARATOR | MIS_HELP, 0, 5376, "F1=Help", nullptr},
};
PMMENUTPL kBarMenu = {3, kBar};

// Each test gets a fresh frame, client and menu, so changes to attributes, texts or items do not
// carry over from one test to another. The base SetUp has to run first, because windows can only
// be created once the layer and its queue exist.
class MenuTest : public WmTest {
 protected:
  HWND frame = 0, client = 0, menu = 0;
  void SetUp() override {
    WmTest::SetUp();
    ULONG fcf = FCF_TITLEBAR | FCF_SIZEBORDER;
    frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &fcf, kRecClass, "M", 0, 0, 1, &client);
    ASSERT_NE(frame, 0u);
    menu = WinCreateMenu(frame, &kBarMenu);
    ASSERT_NE(menu, 0u);
  }
  // Returns the submenu handle of the item with this id. The TRUE also searches below the bar. The
  // result of the query is not looked at: mi starts zeroed, so a handle that is not filled in
  // comes back as 0.
  HWND Sub(USHORT id) {
    MENUITEM mi{};
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), MPFROMP(&mi));
    return mi.hwndSubMenu;
  }
};

TEST_F(MenuTest, CountsIdsAndItems) {
  EXPECT_EQ(WinWindowFromID(frame, FID_MENU), menu);
  EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0), 3u);
  EXPECT_EQ(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, 1, 0), 512u);
  // Position 9 lies past the three bar items. The cast narrows the wide message result to the
  // signed 16 bits in which MIT_ERROR is compared.
  EXPECT_EQ(SHORT(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, 9, 0)), MIT_ERROR);
  HWND file = Sub(256);
  ASSERT_NE(file, 0u);
  EXPECT_EQ(WinSendMsg(file, MM_ITEMIDFROMPOSITION, 2, 0), 0xFFFFu);  // the separator's id
  MENUITEM mi{};
  // Item 301 is two levels down, under File and then Recent, so the search must go through nested
  // submenus. The position returned counts within Recent, where "Two" is 1, and not from the bar.
  ASSERT_TRUE(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(301, TRUE), MPFROMP(&mi)));
  EXPECT_EQ(mi.iPosition, 1);
  EXPECT_EQ(mi.afStyle, MIS_TEXT);
  EXPECT_FALSE(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(301, FALSE), MPFROMP(&mi)));
  EXPECT_EQ(SHORT(WinSendMsg(menu, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(258, TRUE), 0)), 1);
}

struct AttrCase {
  const char *name;
  USHORT id;
  bool deep;
  // mask selects the attribute bits to change and data gives their new values; data bits outside
  // the mask have no effect.
  USHORT mask, data;
  bool ok;
  USHORT after;  // attributes read back (deep) when ok
};

TEST_F(MenuTest, AttributesWithAndWithoutSearchingSubmenus) {
  // The cases run in order on one menu and their changes add up. The Qt checks after the loop
  // depend on the final state, so a new case must not undo an earlier one.
  const AttrCase cases[] = {
      {"check a submenu item, searching", 257, true, MIA_CHECKED, MIA_CHECKED, true, MIA_CHECKED},
      {"not found without searching", 257, false, MIA_CHECKED, MIA_CHECKED, false, 0},
      {"enable a disabled item", 258, true, MIA_DISABLED, 0, true, 0},
      {"disable a whole menu on the bar", 256, false, MIA_DISABLED, MIA_DISABLED, true,
       MIA_DISABLED},
      {"mask leaves other bits", 515, true, MIA_DISABLED, MIA_DISABLED | MIA_CHECKED, true,
       MIA_DISABLED | MIA_CHECKED},
  };
  for (const AttrCase &c : cases) {
    SCOPED_TRACE(c.name);
    MRESULT r =
        WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(c.id, c.deep), MPFROM2SHORT(c.mask, c.data));
    EXPECT_EQ(r != 0, c.ok);
    if (c.ok) {
      // The mask 0xFFFF reads back all attribute bits, so a bit changed by mistake shows up too.
      // Item 515 starts as checked and only MIA_DISABLED is in the mask, so both bits must be set
      // afterwards.
      EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(c.id, TRUE), 0xFFFF), c.after);
    }
  }
  // The Qt side follows at once.
  QMenu *file = qobject_cast<QMenu *>(PmWindowWidget(Sub(256)));
  ASSERT_NE(file, nullptr);
  // These three follow from the fourth, first and third case: File disabled as a whole, New
  // checked, Open enabled.
  EXPECT_FALSE(file->menuAction()->isEnabled());
  EXPECT_TRUE(file->actions().at(0)->isChecked());
  EXPECT_TRUE(file->actions().at(1)->isEnabled());
}

TEST_F(MenuTest, TextsInsertAndDelete) {
  char buf[32];
  // The length leaves out the terminating zero: "~Open..." has 8 characters, tilde included. With
  // a buffer size of 4 below, 3 characters and the zero fit, which gives "~Op".
  EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(258, sizeof buf), MPFROMP(buf)), 8u);
  EXPECT_STREQ(buf, "~Open...");
  EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(258, 4), MPFROMP(buf)), 3u);
  EXPECT_STREQ(buf, "~Op");
  ASSERT_TRUE(WinSendMsg(menu, MM_SETITEMTEXT, 258, MPFROMP("~Load")));
  EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMTEXTLENGTH, 258, 0), 5u);
  HWND file = Sub(256);
  MENUITEM mi{};
  mi.iPosition = 1;
  mi.afStyle = MIS_TEXT;
  mi.id = 259;
  // The result is the position where the item went in. Save takes position 1 and pushes the former
  // Open, now "~Load", to 2, which the Qt actions below must show as well.
  EXPECT_EQ(WinSendMsg(file, MM_INSERTITEM, MPFROMP(&mi), MPFROMP("~Save")), 1u);
  EXPECT_EQ(WinSendMsg(file, MM_ITEMIDFROMPOSITION, 1, 0), 259u);
  QMenu *q = qobject_cast<QMenu *>(PmWindowWidget(file));
  EXPECT_EQ(q->actions().at(1)->text(), QString("&Save"));
  EXPECT_EQ(q->actions().at(2)->text(), QString("&Load"));
  // The result is the number of items left in the menu that held the item: File had 4, Save made
  // it 5, and removing Recent leaves 4. The TRUE lets the bar find 270 inside File.
  EXPECT_EQ(WinSendMsg(menu, MM_DELETEITEM, MPFROM2SHORT(270, TRUE), 0), 4u);
  EXPECT_EQ(WinSendMsg(file, MM_QUERYITEMCOUNT, 0, 0), 4u);
}

TEST_F(MenuTest, QtBarShowsTheItems) {
  QMenuBar *bar = qobject_cast<QMenuBar *>(PmWindowWidget(menu));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);  // F1=Help sits at the right end
  EXPECT_EQ(bar->actions().at(0)->text(), QString("&File"));
  QWidget *corner = bar->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(corner, nullptr);
  QToolButton *help = corner->findChild<QToolButton *>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->text(), QString("F1=Help"));
  QMenu *edit = bar->actions().at(1)->menu();
  ASSERT_NE(edit, nullptr);
  QList<QAction *> a = edit->actions();
  // Cut, heading, the column break's separator, Variable, Index.
  ASSERT_EQ(a.size(), 5);
  // The tilde becomes Qt's mnemonic mark "&", so the literal ampersand of "Cu~t & paste" has to be
  // doubled or Qt would take it as a mnemonic too.
  EXPECT_EQ(a[0]->text(), QString("Cu&t && paste"));
  EXPECT_TRUE(a[0]->isChecked());
  EXPECT_FALSE(a[1]->isEnabled());
  EXPECT_TRUE(a[2]->isSeparator());
  QMenu *file = bar->actions().at(0)->menu();
  EXPECT_EQ(file->actions().at(0)->text(), QString("&New\tCtrl+N"));
  EXPECT_EQ(bar->height(), int(WinQuerySysValue(HWND_DESKTOP, SV_CYMENU)));
}

// Choosing items as a user: commands to the client through the frame, a
// help item as WM_HELP, the corner button too; WM_INITMENU before a menu
// drops down.
TEST_F(MenuTest, ChoosingItemsPostsCommands) {
  Settle();
  Only({WM_COMMAND, WM_HELP, WM_INITMENU});
  QMenuBar *bar = qobject_cast<QMenuBar *>(PmWindowWidget(menu));
  QMenu *file = bar->actions().at(0)->menu();
  file->actions().at(0)->trigger();
  file->actions().at(1)->trigger();  // disabled: nothing
  // Index 4 is the Index item, 518, since the column break's separator takes up index 2.
  bar->actions().at(1)->menu()->actions().at(4)->trigger();
  bar->cornerWidget(Qt::TopRightCorner)->findChild<QToolButton *>()->click();
  // The chosen commands have to be delivered before aboutToShow is emitted below, so that
  // WM_INITMENU comes last in the log.
  Settle();
  HWND fileMenu = Sub(256);
  // Emitting the signal by hand does what Qt does before it drops a menu down, without opening a
  // popup that would wait for the user.
  emit file->aboutToShow();
  const std::vector<MsgRow> want = {
      {client, WM_COMMAND, false, 257, MPFROM2SHORT(CMDSRC_MENU, FALSE)},
      {client, WM_HELP, false, 518, MPFROM2SHORT(CMDSRC_MENU, FALSE)},
      {client, WM_HELP, false, 5376, MPFROM2SHORT(CMDSRC_MENU, FALSE)},
      {client, WM_INITMENU, false, 256, fileMenu},
  };
  EXPECT_EQ(Take(), want);
}

TEST_F(MenuTest, LoadMenuWithoutResourceFails) {
  EXPECT_EQ(WinLoadMenu(frame, 0, 4242), 0u);
  EXPECT_EQ(WinGetLastError(hab), ULONG(PMERR_RESOURCE_NOT_FOUND));
  // A failed load must leave the menu that the frame already has in place.
  EXPECT_EQ(WinWindowFromID(frame, FID_MENU), menu);
}
}  // namespace
