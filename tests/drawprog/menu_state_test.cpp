// The program's menu state on the real menu bar: what the selection, the
// view and the drawing's file state enable, check and retitle; the tool,
// pen and fill commands; and the shortcuts the menu texts show.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "platform/pmres.h"
#include "platform/pmwin.h"
#include "shell_fixture.h"
#include "toolkit/windows/internal.h"

namespace {

// Drives the running program's menu bar and reads back each item's enabled, checked and text state
// through window messages. Most tests start the shell, write selection, view or file fields
// straight into cur_doc, call the matching refresh function (sel_menus, view_menus, file_menus,
// tool_menus) and then query the bar. Such direct writes change nothing on the bar by themselves,
// so the refresh has to come between the write and the check. Tool, pen and fill tests go through
// do_menu instead and check both the document's tools and the marks. The shortcut test needs no
// running program: it loads the menu and accelerator templates and compares them.
HWND Bar(void) { return WinWindowFromID(qar_task_win->frame, FID_MENU); }

// The second short tells the bar whether to search its submenus. A tag whose low byte is zero
// names a menu on the bar itself, so 512 is looked up on the bar only, while 257 is searched for
// in the submenus. The bar answers with the disabled bit, hence the negation.
bool Enabled(MENU_TAG tag) {
  return !WinSendMsg(Bar(), MM_QUERYITEMATTR, MPFROM2SHORT(tag, (tag & 0xFF) != 0),
                     MPFROMSHORT(MIA_DISABLED));
}
bool Checked(MENU_TAG tag) {
  return WinSendMsg(Bar(), MM_QUERYITEMATTR, MPFROM2SHORT(tag, TRUE), MPFROMSHORT(MIA_CHECKED)) !=
         0;
}
// The buffer starts as an empty string, so a query that writes nothing gives an empty text instead
// of garbage. Its size goes in the message and limits the copy, the closing zero included.
std::string Text(MENU_TAG tag) {
  char buf[64] = "";
  WinSendMsg(Bar(), MM_QUERYITEMTEXT, MPFROM2SHORT(tag, sizeof buf), MPFROMP(buf));
  return buf;
}

// The selection counts the rules read (objects cannot be selected by a
// user yet; the counts stand for such a selection).
struct SelCase {
  const char *name;
  // The inputs, written to the document before sel_menus runs.
  int16_t nsel, ngroups, snap;
  // The expected states. Group needs two objects, ungroup a selected group, one and page at least
  // one object, and spacing three. Align needs two objects, or a single one while snapping is on,
  // as the two rows with one plain object show.
  bool group, ungroup, one, align, page, spacing;
};
const SelCase sel_cases[] = {
    {"nothing", 0, 0, 0, false, false, false, false, false, false},
    {"one object", 1, 0, 0, false, false, true, false, true, false},
    {"one object snapping", 1, 0, 1, false, false, true, true, true, false},
    {"one group", 1, 1, 0, false, true, true, false, true, false},
    {"two objects", 2, 0, 0, true, false, true, true, true, false},
    {"three objects", 3, 0, 0, true, false, true, true, true, true},
};
class MenuSelection : public Shell, public ::testing::WithParamInterface<SelCase> {};
TEST_P(MenuSelection, EnablesTheEditAndLayoutItems) {
  const SelCase &c = GetParam();
  ASSERT_TRUE(Start());
  cur_doc->nsel = c.nsel;
  cur_doc->ngroups_sel = c.ngroups;
  cur_doc->world.snap_on = c.snap;
  // The counts were written behind the program's back, so the menus still show the state from the
  // start until this call.
  sel_menus();
  EXPECT_EQ(Enabled(M_LAYOUT_GROUP), c.group);
  EXPECT_EQ(Enabled(M_LAYOUT_UNGROUP), c.ungroup);
  for (MENU_TAG t : {M_EDIT_CUT, M_EDIT_COPY, M_EDIT_CLEAR, M_EDIT_DESEL_ALL, M_EDIT_HFLIP,
                     M_EDIT_VFLIP, M_EDIT_BITMAP, M_LAYOUT_FRONT, M_LAYOUT_BACK})
    EXPECT_EQ(Enabled(t), c.one) << t;
  for (MENU_TAG t : {M_LAYOUT_LEFT, M_LAYOUT_CENTER, M_LAYOUT_RIGHT, M_LAYOUT_TOP, M_LAYOUT_MIDDLE,
                     M_LAYOUT_BOTTOM})
    EXPECT_EQ(Enabled(t), c.align) << t;
  EXPECT_EQ(Enabled(M_LAYOUT_PAGE_CENTER), c.page);
  EXPECT_EQ(Enabled(M_LAYOUT_PAGE_MIDDLE), c.page);
  EXPECT_EQ(Enabled(M_LAYOUT_HSPACE), c.spacing);
  EXPECT_EQ(Enabled(M_LAYOUT_VSPACE), c.spacing);
}
INSTANTIATE_TEST_SUITE_P(Counts, MenuSelection, ::testing::ValuesIn(sel_cases),
                         [](const auto &info) {
                           // Test names may hold only letters, digits and underscores, so "one
                           // object" becomes "one_object".
                           std::string n;
                           for (const char *p = info.param.name; *p; p++) n += *p == ' ' ? '_' : *p;
                           return n;
                         });

TEST_F(Shell, SuspendedSelectionMenusStayAsTheyAre) {
  ASSERT_TRUE(Start());
  // With the switch off sel_menus must return without touching the bar. Three selected objects
  // would otherwise enable Cut, which is grey after the start because nothing is selected. The
  // switch is a global, so it is set back before the check.
  sel_menus_on = 0;
  cur_doc->nsel = 3;
  sel_menus();
  sel_menus_on = 1;
  EXPECT_FALSE(Enabled(M_EDIT_CUT));
}

// A mixed selection shows no pen, no fill and no font.
TEST_F(Shell, MixedSelectionShowsNoPenFillOrFont) {
  ASSERT_TRUE(Start());
  cur_doc->nsel = 2;
  tool_menus();
  // The tables end with an entry whose tag is zero.
  for (const TAG_VALUE *t : {pen_width_table, pen_pattern_table, fill_table})
    for (; t->tag; t++) EXPECT_FALSE(Checked(t->tag)) << t->tag;
  for (MENU_TAG t : {5121, 5122, 5126, 5138, 5150}) EXPECT_FALSE(Checked(t)) << t;
  // The tool's mark does not depend on the selection, so the pointer stays checked.
  EXPECT_TRUE(Checked(M_SHAPE_POINTER));
}

TEST_F(Shell, FileItemsFollowTheDrawingsState) {
  ASSERT_TRUE(Start());
  EXPECT_FALSE(Enabled(M_FILE_SAVE));
  EXPECT_FALSE(Enabled(M_FILE_REVERT));
  // Changed but never saved: there is something to save, yet no file to go back to, so Revert
  // stays grey until on_disk is set as well.
  cur_doc->changed = 1;
  file_menus();
  EXPECT_TRUE(Enabled(M_FILE_SAVE));
  EXPECT_TRUE(Enabled(M_FILE_SAVE_AS));
  EXPECT_FALSE(Enabled(M_FILE_REVERT));
  EXPECT_FALSE(Enabled(M_FILE_PRINT));  // nothing to print
  cur_doc->on_disk = 1;
  file_menus();
  EXPECT_TRUE(Enabled(M_FILE_REVERT));
}

TEST_F(Shell, NoActiveDocumentGreysTheDocumentMenus) {
  ASSERT_TRUE(Start());
  doc_menus(0);
  for (MENU_TAG t : {512, 768, 1024, 1280, 1536, 1792, 5120}) EXPECT_FALSE(Enabled(t)) << t;
  // The menu that holds New must stay open to the user, or no document could be made again.
  EXPECT_TRUE(Enabled(256));
  EXPECT_TRUE(Enabled(M_FILE_NEW));
  doc_menus(1);
  for (MENU_TAG t : {512, 768, 1024, 1280, 1536, 1792, 5120}) EXPECT_TRUE(Enabled(t)) << t;
}

TEST_F(Shell, NewAndOpenNeedAFreeSlot) {
  ASSERT_TRUE(Start());
  // Counting begins at 1 because the start has already opened one document. The loop fills the
  // remaining MAX_DOCS - 1 slots.
  for (int i = 1; i < MAX_DOCS; i++) do_menu(NULL, M_FILE_NEW, 0, 0);
  Pump();
  EXPECT_FALSE(Enabled(M_FILE_NEW));
  EXPECT_FALSE(Enabled(M_FILE_OPEN));
}

struct ViewCase {
  const char *name;
  int16_t zoom, full_view, rulers, snap;
  // Normal is checked at zoom 1 and enabled at the other zooms. Zooming in ends at 16 and zooming
  // out at 1. In the full view both are grey, but the zoomer tool is available even when the zoom
  // is 16.
  bool normal_enabled, normal_checked, zoom_in, zoom_out, zoomer;
  const char *full_text, *ruler_text, *snap_text;
};
const ViewCase view_cases[] = {
    {"zoom 1", 1, 0, 0, 0, false, true, true, false, true, "~Full View\t^F", "~Show Ruler",
     "~Enable Snap"},
    {"zoom 4 rulers snapping", 4, 0, 1, 1, true, false, true, true, true, "~Full View\t^F",
     "~Hide Ruler", "~Disable Snap"},
    {"zoom 16", 16, 0, 0, 0, true, false, false, true, false, "~Full View\t^F", "~Show Ruler",
     "~Enable Snap"},
    {"full view from 16", 16, 1, 0, 0, true, false, false, false, true, "~Previous View\t^F",
     "~Show Ruler", "~Enable Snap"},
};
class MenuView : public Shell, public ::testing::WithParamInterface<ViewCase> {};
TEST_P(MenuView, ItemsFollowTheView) {
  const ViewCase &c = GetParam();
  ASSERT_TRUE(Start());
  cur_doc->zoom = c.zoom;
  cur_doc->full_view = c.full_view;
  cur_doc->rulers_on = c.rulers;
  cur_doc->world.snap_on = c.snap;
  view_menus();
  EXPECT_EQ(Enabled(M_OPT_NORMAL), c.normal_enabled);
  EXPECT_EQ(Checked(M_OPT_NORMAL), c.normal_checked);
  EXPECT_EQ(Enabled(M_OPT_ZOOM_IN), c.zoom_in);
  EXPECT_EQ(Enabled(M_OPT_ZOOM_OUT), c.zoom_out);
  EXPECT_EQ(Enabled(M_SHAPE_ZOOMER), c.zoomer);
  EXPECT_EQ(Text(M_OPT_FULL_VIEW), c.full_text);
  EXPECT_EQ(Text(M_OPT_RULER), c.ruler_text);
  EXPECT_EQ(Text(M_OPT_SNAP), c.snap_text);
}
INSTANTIATE_TEST_SUITE_P(Views, MenuView, ::testing::ValuesIn(view_cases), [](const auto &info) {
  std::string n;
  for (const char *p = info.param.name; *p; p++) n += *p == ' ' ? '_' : *p;
  return n;
});

struct ToolCase {
  MENU_TAG tag;
  int16_t tool, cursor;
};
const ToolCase tool_cases[] = {
    {M_SHAPE_POINTER, TOOL_POINTER, 0}, {M_SHAPE_ZOOMER, TOOL_ZOOMER, 15},
    {M_SHAPE_TEXT, TOOL_TEXT, 16},      {M_SHAPE_LINE, TOOL_LINE, 2},
    {M_SHAPE_WEDGE, TOOL_WEDGE, 2},     {M_SHAPE_RECT, TOOL_RECT, 2},
};
TEST_F(Shell, ShapeItemsChooseTheToolItsPointerAndItsMark) {
  ASSERT_TRUE(Start());
  // The passes share one document, so each also shows that the mark of the tool before it was
  // taken away.
  for (const ToolCase &c : tool_cases) {
    SCOPED_TRACE(c.tag);
    // The last argument, 1, is what arrives in keep_tool.
    do_menu(cur_doc->win, c.tag, 0, 1);
    EXPECT_EQ(cur_doc->tools.shape, c.tool);
    EXPECT_EQ(cur_doc->keep_tool, 1);
    EXPECT_EQ(get_cursor(cur_doc->win), c.cursor);
    for (const TAG_VALUE *t = tool_table; t->tag; t++) EXPECT_EQ(Checked(t->tag), t->tag == c.tag);
  }
}

TEST_F(Shell, PenAndFillWithNothingSelectedChangeTheDefaults) {
  ASSERT_TRUE(Start());
  // Width and pattern are separate settings: choosing white afterwards must leave the thick width
  // and its mark in place.
  do_menu(cur_doc->win, M_PEN_THICK, 0, 0);
  do_menu(cur_doc->win, M_PEN_WHITE, 0, 0);
  do_menu(cur_doc->win, M_FILL_BDIAG, 0, 0);
  EXPECT_EQ(cur_doc->tools.pen.width, 2);
  EXPECT_EQ(cur_doc->tools.pen.pattern, PEN_WHITE);
  EXPECT_EQ(cur_doc->tools.brush, BRUSH_FALLING);
  EXPECT_TRUE(Checked(M_PEN_THICK));
  EXPECT_FALSE(Checked(M_PEN_THIN));
  EXPECT_TRUE(Checked(M_PEN_WHITE));
  EXPECT_FALSE(Checked(M_PEN_BLACK));
  EXPECT_TRUE(Checked(M_FILL_BDIAG));
  EXPECT_FALSE(Checked(M_FILL_WHITE));
}

// The key a shortcut text names ("^L", "F9", "^F10", "Shift+Del",
// "Ctrl+Ins"), as an accelerator entry; false for texts that are no such
// shortcut.
bool ShortcutKey(const char *shortcut, ACCEL *want) {
  USHORT mods = 0;
  const char *k = shortcut;
  // Strips modifier prefixes until none is left, so they may be combined in any order. "Shift+Del"
  // leaves "Del" with AF_SHIFT, and "^F10" leaves "F10" with AF_CONTROL.
  for (;;) {
    if (k[0] == '^') {
      mods |= AF_CONTROL;
      k++;
    } else if (strncmp(k, "Ctrl+", 5) == 0) {
      mods |= AF_CONTROL;
      k += 5;
    } else if (strncmp(k, "Shift+", 6) == 0) {
      mods |= AF_SHIFT;
      k += 6;
    } else {
      break;
    }
  }
  want->fs = AF_VIRTUALKEY | mods;
  // A digit must follow the F, so that the bare "F" left from "^F" falls through to the Control
  // letters. For "F10" atoi gives 10 and the key is VK_F1 + 9.
  if (k[0] == 'F' && k[1] >= '1' && k[1] <= '9') {
    want->key = (USHORT)(VK_F1 + atoi(k + 1) - 1);
    return true;
  }
  if (strcmp(k, "Del") == 0 || strcmp(k, "Ins") == 0) {
    want->key = k[0] == 'D' ? VK_DELETE : VK_INSERT;
    return true;
  }
  // Control letters are bound as characters, not virtual keys, and in lower case: "^L" becomes 'l'
  // with AF_CHAR and AF_CONTROL. A letter with another modifier, or with more text after it, is
  // refused.
  if (mods == AF_CONTROL && k[0] >= 'A' && k[0] <= 'Z' && k[1] == 0) {
    want->fs = AF_CHAR | AF_CONTROL;
    want->key = (USHORT)(k[0] - 'A' + 'a');
    return true;
  }
  return false;
}

// Every shortcut a menu item shows (Control letters, function keys, the
// editing keys of Cut, Copy, Paste and Clear) runs that item's command
// through the accelerator table, with exactly the modifiers it names: a
// user pressing the key Cut shows never clears the selection instead.
TEST(MenuShortcuts, EveryShortcutShownIsBoundToItsItem) {
  PMMENUTPL *bar = PmResLoadMenu(0, 9001);
  PMACCELTPL *acc = PmResLoadAccel(0, 9001);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(acc, nullptr);
  int seen = 0;
  for (USHORT m = 0; m < bar->count; m++) {
    const PMMENUTPL *sub = bar->items[m].submenu;
    for (USHORT i = 0; sub && i < sub->count; i++) {
      const PMMENUTPLITEM &it = sub->items[i];
      const char *tab = strchr(it.text, '\t');
      // "~Full View^F" shows its shortcut without a tab.
      const char *shortcut = tab ? tab + 1 : strstr(it.text, "^F");
      ACCEL want{};
      // Items without a shortcut, or with other text after the tab, are passed over and not
      // counted.
      if (!shortcut || !ShortcutKey(shortcut, &want)) continue;
      seen++;
      bool bound = false;
      for (USHORT a = 0; a < acc->count; a++) {
        const ACCEL &e = acc->entries[a];
        // Flags are compared whole, so an entry for plain Del does not satisfy "Shift+Del". The
        // search goes on after a match, which makes a second entry for the same key with another
        // command fail too.
        if (e.key == want.key && e.fs == want.fs) {
          EXPECT_EQ(e.cmd, it.id) << it.text;
          bound = true;
        }
      }
      EXPECT_TRUE(bound) << it.text;
    }
  }
  // Fourteen Control letters, four Layout keys, Full View, four Edit keys.
  EXPECT_GE(seen, 23);
  PmResFreeMenu(bar);
  PmResFreeAccel(acc);
}

}  // namespace
