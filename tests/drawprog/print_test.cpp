// Printing a drawing: one object of each type on paper as the program
// renders the page itself at the printer's scale, text as text, an empty
// drawing's blank page, File > Print to a queue of a private print server
// titled with the drawing's name, "Cannot print." for a queue gone, Cancel
// during the job, the tablet left empty by repaints while printing, and the
// view afterwards.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skprint.h"
#include "drawprog/skwin.h"
#include "objects_fixture.h"
#include "platform/internal/surface.h"
#include "platform/pmauto.h"
#include "support/pdf_page.h"
#include "support/print_server.h"
#include "toolkit/core/internal.h"
#include "toolkit/draw/font_internal.h"
#include "toolkit/print/internal.h"
#include "toolkit/windows/internal.h"

namespace {

constexpr int kDpi = 300;

// Marks each toolkit dialog that comes up with a file "dialog-RID", so a
// scenario can await a dialog the print thread asks for; the program's
// own hook runs as before.
int16_t (*program_hook)(int16_t, int16_t, QAR_MSG *);
int16_t note_dialogs(int16_t rid, int16_t modal, QAR_MSG *m) {
  if (rid != 0) {
    std::string name = "dialog-" + std::to_string(rid);
    if (access(name.c_str(), F_OK) != 0) std::ofstream(name) << 1;
  }
  return program_hook ? program_hook(rid, modal, m) : 1;
}

// Waits on the print thread for the scenario's signal (or the dialog's
// end, when the scenario failed).
void await_file(const char *name) {
  while (access(name, F_OK) != 0 && !qar_print.done.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void at_band_until_go() {
  std::ofstream("at-band") << 1;
  await_file("go");
}

class Printing : public Objects {
 protected:
  void SetUp() override {
    Objects::SetUp();
    program_hook = qar_cb.event_hook;
    qar_cb.event_hook = note_dialogs;
    qar_print_band_hook = nullptr;
  }
  void TearDown() override {
    qar_print_band_hook = nullptr;
    qar_cb.event_hook = program_hook;
    Objects::TearDown();
  }
  // The default printer: a file printer writing into port, or a
  // destination of the print system.
  void PrinterAt(const std::string &port) {
    Profile("[PM_SPOOLER]\nPRINTER=Test;\n[PM_SPOOLER_PRINTER]\nTest=" + port +
            ";PDF;Test;\n[PM_SPOOLER_QUEUE]\nTest=QARPRINT;\n");
    // The drawing's page is the new printer's.
    default_world(cur_doc->world.units, cur_doc->world.snap_index);
    set_screen_map();
  }
  // File > Print as the program gets it, while the steps work the dialogs;
  // the steps go on until the job is over.
  bool PrintWith(const std::string &steps) {
    return RunWith(
        [] {
          EVENT ev{};
          ev.type = E_COMMAND;
          ev.u.command.tag = M_FILE_PRINT;
          main_event(nullptr, &ev);
          std::ofstream("DONE") << 1;
        },
        steps + "\nawait DONE");
  }
  // The page as the program draws it at the printer's scale into a bitmap
  // of the printer's page (the same drawing calls, on a surface).
  InkImage OwnRendering() {
    int16_t m[4];
    printer_metrics(m);
    print_mapping();
    DEVOPENSTRUC dop{};
    dop.pszLogAddress = "";
    HDC info = DevOpenDC(0, OD_INFO, "*", 1, &dop, 0);
    HDC dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, info);
    HPS ps = GpiCreatePS(0, dc, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    BITMAPINFOHEADER bih{12, (USHORT)m[0], (USHORT)m[1], 1, 24};
    HBITMAP bm = GpiCreateBitmap(ps, &bih, 0, nullptr, nullptr);
    GpiSetBitmap(ps, bm);
    WINDOW page = new_child_window(nullptr, "", WT_PRINT, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 0);
    page->ps = ps;
    page->height = m[1];
    qar_print.band_rcl = RECTL{0, 0, m[0], m[1]};  // the band of the whole page
    // Fonts matched at the printer's resolution, as while a job runs.
    qar_print.printing = true;
    font_table_discard();
    draw_list(page, cur_doc->objs, 1, 0, 0);
    qar_print.printing = false;
    font_table_discard();
    QImage img = PmGpiBitmapImage(bm);
    page->ps = 0;
    close_window(page);
    GpiSetBitmap(ps, 0);
    GpiDestroyPS(ps);
    DevCloseDC(dc);
    DevCloseDC(info);
    GpiDeleteBitmap(bm);
    set_cur_window(cur_doc->win);
    screen_mapping();
    InkImage out;
    out.w = img.width();
    out.h = img.height();
    out.ink.resize((size_t)out.w * out.h);
    for (int y = 0; y < out.h; y++)
      for (int x = 0; x < out.w; x++)
        out.ink[(size_t)y * out.w + x] = InkShade(qGray(img.pixel(x, y)));
    return out;
  }
};

// One object of each type across the top of the page (world units, 1000
// an inch).
void EveryType() {
  Objects::Rect(500, 500, 1500, 2500, BRUSH_GRAY);
  Objects::Shape(OBJ_ROUND_RECT, 500, 3000, 1500, 5000, BRUSH_LIGHT_GRAY, 3);
  Objects::Shape(OBJ_OVAL, 500, 5500, 1500, 7500, BRUSH_RISING);
  Objects::Shape(OBJ_ARC, 2000, 500, 3000, 2500, BRUSH_HOLLOW, 2);
  Objects::Shape(OBJ_WEDGE, 2000, 3000, 3000, 5000, BRUSH_DARK_GRAY);
  Objects::Points(OBJ_LINE, {{2200, 5500}, {2900, 7500}}, ARROW_HEAD, ARROW_HEAD);
  Objects::Points(OBJ_BENT_LINE, {{3500, 500}, {4500, 1500}, {3500, 2500}}, ARROW_NONE, ARROW_HEAD,
                  4);
  Objects::Points(OBJ_SCRIBBLE, {{3500, 3000}, {3600, 3300}, {3900, 3400}, {4400, 4800}});
  OBJ *poly = Objects::Points(OBJ_POLYGON, {{3500, 5500}, {4500, 6500}, {3500, 7500}});
  poly->u.pts.brush = BRUSH_BLACK;
  Objects::Text(POINT{5500, 500}, "Printed words");
  Objects::Picture(6000, 500, 7000, 2000);
  OBJ *a = Objects::Rect(6000, 3000, 7000, 4000, BRUSH_HOLLOW, 2);
  OBJ *b = Objects::Shape(OBJ_OVAL, 6200, 4200, 7000, 5500, BRUSH_VERTICAL);
  Objects::SelectOnly({a, b});
  obj_group();
  deselect_all();
}

TEST_F(Printing, EveryTypeOfObjectPrintsAsTheProgramRendersThePage) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  PrinterAt(At("PAGE.PDF"));
  EveryType();
  InkImage want = OwnRendering();
  print();
  ASSERT_EQ(PdfInfo("PAGE.PDF", "Pages"), "1");
  InkImage got = PdfRender("PAGE.PDF", kDpi);
  ASSERT_EQ(got.w, want.w);
  ASSERT_EQ(got.h, want.h);
  ASSERT_GT(want.count(), 50000);
  // Shapes within a pixel at their edges; glyphs come from two renderers.
  const long bad = InkMismatches(want, got, 2);
  EXPECT_LE(bad, want.count() / 200) << bad << " pixels off of " << want.count() << " ink";
  EXPECT_NE(PdfText("PAGE.PDF").find("Printed words"), std::string::npos);
  // Every font is embedded: the "emb" column of each font's line.
  std::istringstream lines(PdfFonts("PAGE.PDF"));
  int fonts = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.size() < 6 || (w[w.size() - 5] != "yes" && w[w.size() - 5] != "no")) continue;
    fonts++;
    EXPECT_EQ(w[w.size() - 5], "yes") << line;
  }
  EXPECT_GE(fonts, 1);
}

TEST_F(Printing, AnEmptyDrawingPrintsOneBlankPage) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  PrinterAt(At("EMPTY.PDF"));
  print();
  EXPECT_EQ(PdfInfo("EMPTY.PDF", "Pages"), "1");
  EXPECT_EQ(PdfRender("EMPTY.PDF", 75).count(), 0);
}

TEST_F(Printing, WithoutAPortTheDrawingGoesIntoTheFileNamed) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  EveryType();
  ASSERT_TRUE(
      PrintWith("await dialog-9059\n"
                "expect-item 5 text \"OUTPUT.PRN\"\n"
                "dialog press 1"))
      << ScenarioMessage();
  EXPECT_EQ(PdfInfo("OUTPUT.PRN", "Pages"), "1");
  EXPECT_EQ(PdfInfo("OUTPUT.PRN", "Page size"), "576 x 720 pts") << "8 x 10 inches";
}

// ---- A private print server --------------------------------------------------------------

class PrintingOnAQueue : public Printing {
 protected:
  void SetUp() override {
    Printing::SetUp();
    if (!server_.Start()) GTEST_SKIP() << server_.why();
    ASSERT_TRUE(server_.AddPassQueue("office")) << server_.why();
    PrinterAt("CUPS:office");
  }
  void TearDown() override {
    server_.Stop();
    Printing::TearDown();
  }
  PrintServer server_;
};

TEST_F(PrintingOnAQueue, FilePrintReachesTheQueueTitledWithTheDrawingsName) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  EveryType();
  snprintf(cur_doc->spec.name, sizeof cur_doc->spec.name, "HOUSE.ARD");
  ASSERT_TRUE(PmAutoRunText("expect-menu 266 enabled\nend\n")) << ScenarioMessage();
  ASSERT_TRUE(PrintWith("")) << ScenarioMessage();
  const std::string out = server_.OutputOf("office");
  for (int i = 0; i < 1000 && PdfInfo(out, "Pages").empty(); i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(PdfInfo(out, "Pages"), "1");
  EXPECT_EQ(PdfInfo(out, "Title"), "HOUSE.ARD");
  EXPECT_EQ(PdfInfo(out, "Page size"), "612 x 792 pts (letter)") << "the queue's paper";
  EXPECT_NE(PdfText(out).find("Printed words"), std::string::npos);
}

TEST_F(PrintingOnAQueue, AQueueGoneSinceTheStartSaysCannotPrintOnce) {
  EveryType();
  ASSERT_TRUE(server_.RemoveQueue("office")) << server_.why();
  ASSERT_TRUE(
      PrintWith("await dialog-9052\n"
                "expect-item 5 text \"Cannot print.\"\n"
                "dialog press 1\n"
                "expect-no-dialog 9052"))
      << ScenarioMessage();
  EXPECT_FALSE(qar_print_running());
}

// ---- While the job runs, and after it --------------------------------------------------------

TEST_F(Printing, CancelEndsTheJobWithoutThePageAndTheViewComesBack) {
  PrinterAt(At("CANCELLED.PDF"));
  EveryType();
  cur_doc->zoom = 2;
  set_screen_map();
  cur_doc->mapping.origin = POINT{1200, 800};  // scrolled into the page
  qar_print_band_hook = [] {
    std::ofstream("at-band") << 1;
    while (!qar_print_cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    await_file("release");
  };
  ASSERT_TRUE(
      PrintWith("await at-band\n"
                "dialog press 2\n"
                "expect-item 5 text \"(Cancelling...)\"\n"
                "signal release"))
      << ScenarioMessage();
  EXPECT_NE(access("CANCELLED.PDF", F_OK), 0) << "nothing was printed";
  EXPECT_EQ(cur_doc->zoom, 2);
  EXPECT_EQ(cur_doc->mapping.origin.v, 0);
  EXPECT_EQ(cur_doc->mapping.origin.h, 0);
  EXPECT_EQ(print_mapped, 0);
}

TEST_F(Printing, ARepaintWhilePrintingShowsAnEmptyTablet) {
  PrinterAt(At("PAGE.PDF"));
  EveryType();
  invalidate_rect(cur_doc->win, nullptr);
  Pump();
  const RECT rect = Device(RECT{500, 500, 1500, 2500});
  const int h = (rect.left + rect.right) / 2, v = (rect.top + rect.bottom) / 2;
  ASSERT_NE(Pixel(h, v), 0xFFFFFFu) << "the grey rectangle is drawn";
  qar_print_band_hook = at_band_until_go;
  const std::string title = Title(cur_doc->win);
  ASSERT_TRUE(
      PrintWith("await at-band\n"
                "snapshot \"" +
                title +
                "\" during.png\n"
                "signal go"))
      << ScenarioMessage();
  QImage during(QString::fromStdString(At("during.png")));
  ASSERT_FALSE(during.isNull());
  RECT tablet;
  get_tablet_rect(&tablet, nullptr);
  int ink = 0;
  for (int y = tablet.top; y < tablet.bottom && y < during.height(); y++)
    for (int x = tablet.left; x < tablet.right && x < during.width(); x++)
      ink += (during.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_EQ(ink, 0) << "nothing but the white tablet while printing";
  // Afterwards the repaint held back comes, with the drawing.
  Pump();
  EXPECT_NE(Pixel(h, v), 0xFFFFFFu);
}

}  // namespace
