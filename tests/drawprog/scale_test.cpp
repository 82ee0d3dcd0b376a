// The Scale dialog on the real program, worked as a user would: the units
// and grid it sets, the remap a change of units makes, Cancel; and a page
// of a private print server's queue in centimetres.
#include <gtest/gtest.h>

#include <string>

#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "drawprog/skwin.h"
#include "platform/pmauto.h"
#include "platform/pmwin.h"
#include "support/print_server.h"
#include "toolkit/windows/internal.h"
#include "world_fixture.h"

namespace {

// Most tests here run a text script against menu 1289 and dialog 888, then read cur_doc to see
// what was stored. Steps adds the closing "end" line to a script and tells whether it passed; Why
// fetches the result's message, for the text of a failed assertion. Where a test needs a state
// before or without the dialog, it calls default_world or set_screen_map itself, or writes to
// cur_doc. In the centimetre pages checked, a page side is a whole number of centimetres and each
// one takes 1000 world units.
bool Steps(const std::string &steps) { return PmAutoRunText((steps + "\nend\n").c_str()) != 0; }
std::string Why() { return PmAutoResult()->message; }

TEST_F(World, CentimetresAndASixteenthRemapTheDrawingAndMarkItChanged) {
  ASSERT_TRUE(StartOn(kLetter300));
  // A copy, because OK rewrites the mapping inside the same document.
  const MAPPING before = cur_doc->mapping;
  ASSERT_TRUE(
      Steps("menu 1289\nexpect-dialog 888\n"
            "expect-item 4 checked\nexpect-item 5 unchecked\n"
            "expect-item 9 checked\nexpect-item 6 unchecked\n"
            "dialog check 5 on\ndialog check 10 on\n"
            "expect-item 4 unchecked\nexpect-item 9 unchecked\n"
            "dialog press 1\nexpect-no-dialog\n"
            "expect-menu 261 enabled"))  // Save: the drawing changed
      << Why();
  EXPECT_EQ(cur_doc->world.units, 1);
  EXPECT_EQ(cur_doc->world.snap_index, 4);
  // A sixteenth of 1000 world units is 62.5, kept as 63.
  EXPECT_EQ(cur_doc->grid_step, 63);
  // Letter paper is 21.59 cm wide, and the part of a centimetre is dropped.
  EXPECT_EQ(cur_doc->world.page_width, 21);
  EXPECT_EQ(cur_doc->page_unit_size, 1000);
  EXPECT_EQ(cur_doc->changed, 1);
  EXPECT_NE(cur_doc->mapping.extent_h, before.extent_h) << "remapped for the centimetre page";
  EXPECT_EQ(cur_doc->mapping.extent_v, 27000) << "the 27 cm page's height fits the paper's";

  // The reopened dialog must show the stored choices. Items 4 and 6 are then checked so that
  // Cancel has something to discard.
  ASSERT_TRUE(
      Steps("menu 1289\nexpect-dialog 888\nexpect-item 5 checked\nexpect-item 10 checked\n"
            "dialog check 4 on\ndialog check 6 on\ndialog press 2\nexpect-no-dialog"))
      << Why();
  EXPECT_EQ(cur_doc->world.units, 1) << "Cancel changes nothing";
  EXPECT_EQ(cur_doc->world.snap_index, 4);
  EXPECT_EQ(cur_doc->grid_step, 63);
}

TEST_F(World, ANewGridAloneLeavesTheViewAsItWas) {
  ASSERT_TRUE(StartOn(kLetter300));
  cur_doc->zoom = 4;
  set_screen_map();
  // With a zoom and an origin away from 0, a view that was reset would show up in the checks
  // below.
  cur_doc->mapping.origin = POINT{800, 1600};
  origins(0);
  // Taken after origins(0), so the comparison starts from whatever origin that call leaves.
  const MAPPING before = cur_doc->mapping;
  ASSERT_TRUE(
      Steps("menu 1289\nexpect-dialog 888\ndialog check 7 on\ndialog press 1\n"
            "expect-no-dialog"))
      << Why();
  // Item 7 is the half: 1000 / 2 = 500.
  EXPECT_EQ(cur_doc->grid_step, 500);
  EXPECT_EQ(cur_doc->changed, 1);
  EXPECT_EQ(cur_doc->mapping.origin.v, before.origin.v);
  EXPECT_EQ(cur_doc->mapping.origin.h, before.origin.h);
  EXPECT_EQ(cur_doc->mapping.extent_h, before.extent_h);
}

TEST_F(World, OkWithNothingAlteredStillMarksTheDrawingChanged) {
  ASSERT_TRUE(StartOn(kLetter300));
  ASSERT_EQ(cur_doc->changed, 0);
  ASSERT_TRUE(
      Steps("expect-menu 261 disabled\nmenu 1289\nexpect-dialog 888\ndialog press 1\n"
            "expect-no-dialog\nexpect-menu 261 enabled"))
      << Why();
  EXPECT_EQ(cur_doc->changed, 1);
  EXPECT_EQ(cur_doc->grid_step, 125);
}

TEST_F(World, TheDialogActsOnTheDrawingItWasOpenedFor) {
  ASSERT_TRUE(StartOn(kLetter300));
  DOCUMENT *first = cur_doc;
  ASSERT_TRUE(Steps("menu 257\nexpect-window \"QAR-Draw - (Untitled2)\"")) << Why();
  DOCUMENT *second = cur_doc;
  ASSERT_NE(first, second);
  ASSERT_TRUE(
      Steps("menu 1289\nexpect-dialog 888\ndialog check 5 on\ndialog press 1\n"
            "expect-no-dialog"))
      << Why();
  // Only the drawing in front when the dialog opened takes the centimetres; the first keeps its
  // units of 0.
  EXPECT_EQ(second->world.units, 1);
  EXPECT_EQ(first->world.units, 0);
  EXPECT_EQ(cur_doc, second);
}

TEST_F(World, PageSetupTakesThePageFromThePrinterAgain) {
  ASSERT_TRUE(StartOn(kLetter300));
  // Units 1 and grid index 2 are set first so that the checks below can tell whether page setup
  // keeps them.
  default_world(1, 2);
  Paper(PmPrinterMedia{21590, 35560, 0, 0, 0, 0, true, 300, 300, false});  // now Legal
  // The command has no menu item: it comes as the window system's command.
  WinPostMsg(qar_task_win->hwnd, WM_COMMAND, MPFROMSHORT(M_FILE_PG_SETUP),
             MPFROM2SHORT(CMDSRC_MENU, FALSE));
  // The posted command is only queued above; it is handled while this script runs and waits for
  // the dialog.
  ASSERT_TRUE(Steps("expect-dialog 9053\ndialog press 1\nexpect-no-dialog")) << Why();
  // Paper sides are in tenths of an inch: 355.6 mm is 14 inches, so 140.
  EXPECT_EQ(cur_doc->world.paper_height, 140);
  // 35 x 1000 = 35000 is above 32767, the largest signed 16-bit value; 32 x 1000 still fits.
  EXPECT_EQ(cur_doc->world.page_height, 32) << "35 cm cut to what 16 bits hold";
  EXPECT_EQ(cur_doc->world.units, 1) << "units and grid stay";
  EXPECT_EQ(cur_doc->world.snap_index, 2);
  EXPECT_EQ(cur_doc->changed, 0) << "the toolkit's page setup changed nothing";
}

TEST_F(World, ALegalQueueOfThePrintServerInCentimetresIsCutToFit) {
  PmSetPrinterMediaQuery(nullptr);  // the real print system
  PrintServer server;
  if (!server.Start()) GTEST_SKIP() << server.why();
  ASSERT_TRUE(server.AddQueue("Office", "legal")) << server.why();
  ASSERT_TRUE(Start());
  // The test driver prints 8 x 13 inches of Legal at 300 per inch.
  EXPECT_EQ(cur_doc->world.paper_width, 80);
  EXPECT_EQ(cur_doc->world.paper_height, 130);
  default_world(1, 3);
  // 8 inches are 20.32 cm, cut to 20.
  EXPECT_EQ(cur_doc->world.page_width, 20);
  EXPECT_EQ(cur_doc->world.page_height, 32) << "33 cm would be 33000 world units";
  set_screen_map();
  EXPECT_EQ(cur_doc->mapping.extent_v, 32000) << "the page's height fits the paper's";
}

}  // namespace
