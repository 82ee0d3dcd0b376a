// Output contexts of printers: the escapes of a document and their order,
// pages and frames, a document abandoned, output that cannot be written;
// that every primitive puts on paper the shape it draws on a surface (the
// PDF rendered back and compared with a memory bitmap at the printer's
// resolution), that text stays text, a job on a second thread, and a job
// sent to a queue of a private print server.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/internal/surface.h"
#include "platform/pmdos.h"
#include "platform/pmgpi.h"
#include "platform/pmwin.h"
#include "support/pdf_page.h"
#include "support/print_server.h"

namespace {

namespace fs = std::filesystem;

// The file printer's page.
constexpr int kPageW = 2400, kPageH = 3000, kDpi = 300;

// Each test gets its own window system session and an empty temporary directory, so file names
// made with Path() cannot clash between tests. The helpers that drive a printer are static and use
// no fixture state, which lets the worker thread call them too. A finished document takes this
// order: Open, PS, Escape with DEVESC_STARTDOC, drawing, Escape with DEVESC_ENDDOC, Close.
class PrinterOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    hab_ = WinInitialize(0);  // fonts need the window system
    // mkdtemp writes the generated name over the X's, so the template must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/qarout_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error_code, remove_all reports trouble instead of throwing, so a failed cleanup does
    // not keep WinTerminate from running.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    if (hab_) WinTerminate(hab_);
  }
  std::string Path(const std::string &name) const { return dir_ + "/" + name; }
  // Opens the file printer's output context writing into the file.
  static HDC Open(const std::string &address) {
    // The structure only borrows the characters of address, so the string must outlive the
    // DevOpenDC call. Members not set here are null from the braces, and the count of 6 covers
    // some of those as well.
    DEVOPENSTRUC dop{};
    dop.pszLogAddress = address.c_str();
    dop.pszDriverName = "PDF";
    dop.pszDataType = "PM_Q_RAW";
    return DevOpenDC(0, OD_DIRECT, "*", 6, &dop, 0);
  }
  static LONG Escape(HDC dc, LONG code, const char *name = nullptr) {
    // The output count is zero and the buffer null, so this helper cannot return data. Escapes
    // that hand something back, such as the band rectangle or the job id, are called through
    // DevEscape directly. The name's length leaves out its terminator.
    LONG out = 0;
    return DevEscape(dc, code, name ? (LONG)strlen(name) : 0, (const BYTE *)name, &out, nullptr);
  }
  static HPS PS(HDC dc) {
    SIZEL size{0, 0};
    HPS ps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
    // Switches the space to RGB colours. The scenes pass values such as 0 for black, which would
    // otherwise be taken as an index into the default colour table.
    GpiCreateLogColorTable(ps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
    return ps;
  }
  static void Close(HDC dc, HPS ps) {
    // The presentation space is associated with the device context, so it goes first. Closing is
    // expected to succeed even when the document was never ended or its end failed.
    GpiDestroyPS(ps);
    EXPECT_TRUE(DevCloseDC(dc));
  }
  HAB hab_ = 0;
  std::string dir_;
};

void Box(HPS ps, LONG control, LONG x0, LONG y0, LONG x1, LONG y1, LONG hr = 0, LONG vr = 0) {
  POINTL a{x0, y0}, b{x1, y1};
  // GpiBox takes only the opposite corner and starts from the current position, so the first
  // corner has to be set by a move. With hr and vr zero the corners are square.
  GpiMove(ps, &a);
  GpiBox(ps, control, &b, hr, vr);
}

// ---- Escapes and pages ----------------------------------------------------------------

TEST_F(PrinterOutput, EscapesRefuseWhatIsOutOfOrder) {
  HDC dc = Open(Path("OUT.PDF"));
  ASSERT_NE(dc, 0u);
  struct {
    const char *name;
    LONG code;
  } early[] = {{"end before start", DEVESC_ENDDOC},
               {"new frame before start", DEVESC_NEWFRAME},
               {"next band before start", DEVESC_NEXTBAND}};
  for (const auto &c : early) {
    EXPECT_EQ(Escape(dc, c.code), DEVESC_ERROR) << c.name;
    EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_STATE) << c.name;
  }
  // A code the printer does not know gets its own result, distinct from the DEVESC_ERROR of a
  // known escape used at the wrong time.
  EXPECT_EQ(Escape(dc, 4711), DEVESC_NOTIMPLEMENTED);
  HPS ps = PS(dc);
  EXPECT_EQ(GpiErase(ps), FALSE) << "drawing without a document";
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_STATE);
  EXPECT_EQ(Escape(dc, DEVESC_STARTDOC, "A"), DEV_OK);
  EXPECT_EQ(Escape(dc, DEVESC_STARTDOC, "A"), DEVESC_ERROR) << "a second start";
  // Ending succeeds here, which shows that the refused second start left the first document open
  // and usable.
  EXPECT_EQ(Escape(dc, DEVESC_ENDDOC), DEV_OK);
  Close(dc, ps);

  // An information context prints nothing.
  DEVOPENSTRUC dop{};
  dop.pszLogAddress = "";
  // The count of 1 limits the data to the log address, the only member set.
  HDC info = DevOpenDC(0, OD_INFO, "*", 1, &dop, 0);
  ASSERT_NE(info, 0u);
  EXPECT_EQ(Escape(info, DEVESC_STARTDOC, "A"), DEVESC_ERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_STATE);
  DevCloseDC(info);
}

TEST_F(PrinterOutput, TheOutputContextHasTheInformationContextsPage) {
  HDC dc = Open(Path("OUT.PDF"));
  ASSERT_NE(dc, 0u);
  LONG caps[CAPS_COUNT];
  // The page can be queried as soon as the context is open, with no document started and no
  // presentation space.
  ASSERT_TRUE(DevQueryCaps(dc, 0, CAPS_COUNT, caps));
  EXPECT_EQ(caps[CAPS_WIDTH], kPageW);
  EXPECT_EQ(caps[CAPS_HEIGHT], kPageH);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_FONT_RES], kDpi);
  EXPECT_TRUE(DevCloseDC(dc));
}

// One document written as a string of steps, played a character at a time. A frame ends a page
// whether or not it was drawn on, and drawing after the last frame makes one more page. So "df"
// gives 1 page, "dff" gives 2 because the second frame ejects a blank one, and "dfd" also gives 2.
// An empty document still has one page.
struct PagesCase {
  const char *name;
  const char *steps;  // d draw, f new frame, b next band (twice: a page)
  int pages;
};
const PagesCase kPagesCases[] = {
    {"empty document: one blank page", "", 1},
    {"drawing without a frame", "d", 1},
    {"drawing then a frame", "df", 1},
    {"two frames, the second blank", "dff", 2},
    {"drawing after the last frame", "dfd", 2},
    {"three drawn pages", "dfdfdf", 3},
    {"bands: whole page then the end of it", "bdb", 1},
    {"bands over two pages", "bdbbdb", 2},
};

TEST_F(PrinterOutput, PagesAreTheFramesEjected) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  for (const PagesCase &c : kPagesCases) {
    // The cases share one file name, so each document also has to replace the finished one before
    // it.
    std::string file = Path("PAGES.PDF");
    HDC dc = Open(file);
    ASSERT_NE(dc, 0u) << c.name;
    HPS ps = PS(dc);
    ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "PAGES"), DEV_OK) << c.name;
    // Tracks which half of a page's pair of band calls comes next. The first returns the whole
    // page to draw on, the second an empty rectangle that says the page is done. In "bdbbdb" the
    // flag goes true, false, true, false, giving two pages.
    bool inBand = false;
    for (const char *s = c.steps; *s; s++) {
      if (*s == 'd') Box(ps, DRO_OUTLINEFILL, 100, 100, 200, 200);
      if (*s == 'f') {
        EXPECT_EQ(Escape(dc, DEVESC_NEWFRAME), DEV_OK) << c.name;
      }
      if (*s == 'b') {
        // Starts with values that neither expected rectangle contains, so a call that succeeds
        // without filling the buffer fails the comparison.
        RECTL band{-1, -1, -1, -1};
        LONG n = sizeof band;
        ASSERT_EQ(DevEscape(dc, DEVESC_NEXTBAND, 0, nullptr, &n, (BYTE *)&band), DEV_OK);
        RECTL want = inBand ? RECTL{0, 0, 0, 0} : RECTL{0, 0, kPageW, kPageH};
        EXPECT_EQ(memcmp(&band, &want, sizeof band), 0) << c.name;
        inBand = !inBand;
      }
    }
    ASSERT_EQ(Escape(dc, DEVESC_ENDDOC), DEV_OK) << c.name;
    Close(dc, ps);
    // The file is examined only after Close, when the document has ended and its context is gone.
    EXPECT_EQ(PdfInfo(file, "Pages"), std::to_string(c.pages)) << c.name;
    EXPECT_EQ(PdfInfo(file, "Title"), "PAGES") << c.name;
    // 2400 pixels at 300 per inch are 8 inches, and 8 x 72 is 576 points; 3000 pixels give 10
    // inches and 720 points.
    EXPECT_EQ(PdfInfo(file, "Page size"), "576 x 720 pts") << c.name;  // 8 x 10 inches
  }
}

TEST_F(PrinterOutput, AnAbandonedDocumentLeavesTheOldFileAlone) {
  std::string file = Path("KEPT.PDF");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the printer opens the same path.
  std::ofstream(file) << "the old one";
  HDC dc = Open(file);
  ASSERT_NE(dc, 0u);
  HPS ps = PS(dc);
  ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "GONE"), DEV_OK);
  Box(ps, DRO_FILL, 10, 10, 50, 50);
  // Ejects a drawn page, so the document already has a complete page when it is dropped. Even that
  // must not reach the file.
  Escape(dc, DEVESC_NEWFRAME);
  Close(dc, ps);  // no end of document
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "the old one");
  // Nothing else was left beside it.
  int entries = 0;
  for (const auto &e : fs::directory_iterator(dir_)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}

TEST_F(PrinterOutput, AFileThatCannotBeMadeIsRefusedWhenThePrinterOpens) {
  // Both refusals come from opening the printer, before any STARTDOC, so a program learns of a bad
  // path before it draws anything.
  EXPECT_EQ(Open(Path("NO-SUCH-DIRECTORY/OUT.PDF")), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_OUTPUT);
  EXPECT_EQ(Open(dir_), 0u) << "a directory of that name";
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_OUTPUT);
}

TEST_F(PrinterOutput, TheFileNameIsResolvedThroughTheDosView) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  // An existing file is found whatever the case of the name asked for.
  std::ofstream(Path("output.prn")) << "old";
  std::string dos;
  {
    char buf[CCHMAXPATH];
    ASSERT_EQ(PmHostToDosPath(dir_.c_str(), buf, sizeof buf), DOSERR_NONE);
    // Only the directory goes through the conversion. The file name is appended in capitals on
    // purpose, to differ in case from the output.prn already on disk.
    dos = std::string(buf) + "\\OUTPUT.PRN";
  }
  HDC dc = Open(dos);
  ASSERT_NE(dc, 0u);
  HPS ps = PS(dc);
  ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "X"), DEV_OK);
  ASSERT_EQ(Escape(dc, DEVESC_ENDDOC), DEV_OK);
  Close(dc, ps);
  EXPECT_EQ(PdfInfo(Path("output.prn"), "Pages"), "1");
  // The document must have gone into the existing file and not into a second one beside it. This
  // check needs a case-sensitive file system, since elsewhere both names would reach the same
  // file.
  EXPECT_FALSE(fs::exists(Path("OUTPUT.PRN")));
}

// ---- The same shapes on paper as on a surface ------------------------------------------

// A scene drawn the same way into a presentation space of either kind, in
// the top-left 640 x 480 pixels of the page.
using Scene = void (*)(HPS ps, int h);

// The origin is at the bottom left and h is the height of the page, so h - 20 lies 20 pixels below
// its top edge. Passing a smaller h moves the whole scene down. Pattern and line type stay in
// force until changed, so each is set back to solid before the next shape that needs it.
void Boxes(HPS ps, int h) {
  GpiSetColor(ps, 0);
  Box(ps, DRO_OUTLINE, 20, h - 20, 200, h - 150);
  Box(ps, DRO_OUTLINEFILL, 240, h - 20, 420, h - 150, 60, 40);
  GpiSetPattern(ps, PATSYM_HALFTONE);
  Box(ps, DRO_OUTLINEFILL, 460, h - 20, 620, h - 150);
  GpiSetPattern(ps, PATSYM_DIAGRISE);
  Box(ps, DRO_FILL, 20, h - 200, 300, h - 300);
  GpiSetPattern(ps, PATSYM_SOLID);
  GpiSetLineType(ps, LINETYPE_SHORTDASH);
  Box(ps, DRO_OUTLINE, 340, h - 200, 600, h - 300);
  GpiSetLineType(ps, LINETYPE_SOLID);
  // Both corners belong to the box, so x from 30 to 31 covers two columns.
  Box(ps, DRO_FILL, 30, h - 340, 31, h - 460);  // two pixels wide
}

void Ellipses(HPS ps, int h) {
  // The first two numbers are the half axes of an upright ellipse, here 100 by 60, and the
  // multiplier given to GpiFullArc scales them. The small circle of 3 drawn with multiplier 2 has
  // a radius of 6 pixels. Nonzero third and fourth numbers slant the ellipse.
  ARCPARAMS big{100, 60, 0, 0}, small{3, 3, 0, 0}, tilted{80, 40, 30, -20};
  POINTL c{120, h - 100};
  GpiSetArcParams(ps, &big);
  GpiMove(ps, &c);
  GpiFullArc(ps, DRO_OUTLINE, MAKEFIXED(1, 0));
  c = POINTL{360, h - 100};
  GpiMove(ps, &c);
  GpiSetPattern(ps, PATSYM_VERT);
  GpiFullArc(ps, DRO_OUTLINEFILL, MAKEFIXED(1, 0));
  GpiSetPattern(ps, PATSYM_SOLID);
  GpiSetArcParams(ps, &small);
  c = POINTL{560, h - 100};
  GpiMove(ps, &c);
  GpiFullArc(ps, DRO_FILL, MAKEFIXED(2, 0));
  GpiSetArcParams(ps, &tilted);
  c = POINTL{160, h - 320};
  GpiMove(ps, &c);
  GpiFullArc(ps, DRO_OUTLINEFILL, MAKEFIXED(1, 0));
  // A partial arc after a line from the current position.
  GpiSetArcParams(ps, &big);
  c = POINTL{300, h - 400};
  GpiMove(ps, &c);
  POINTL centre{450, h - 320};
  // The arc starts at 30 degrees and sweeps 200, so it ends at 230. The line to its start comes
  // from the position set by the move above.
  GpiPartialArc(ps, &centre, MAKEFIXED(1, 0), MAKEFIXED(30, 0), MAKEFIXED(200, 0));
}

void Lines(HPS ps, int h) {
  POINTL pts[] = {{20, h - 20}, {300, h - 140}, {310, h - 20}, {600, h - 30}, {600, h - 200}};
  GpiMove(ps, &pts[0]);
  // A polyline starts at the current position, so the first point is set by the move and only the
  // other four are passed.
  GpiPolyLine(ps, 4, pts + 1);
  GpiSetLineType(ps, LINETYPE_DOT);
  POINTL a{20, h - 250}, b{620, h - 260};
  GpiMove(ps, &a);
  GpiLine(ps, &b);
  GpiSetLineType(ps, LINETYPE_SOLID);
  POINTL one{50, h - 300};  // a line of one point
  GpiMove(ps, &one);
  GpiLine(ps, &one);
  POINTL steep[] = {{100, h - 300}, {130, h - 470}};
  GpiMove(ps, &steep[0]);
  GpiLine(ps, &steep[1]);
}

void Paths(HPS ps, int h) {
  // A five-pointed star, filled even-odd (its middle stays white) and
  // stroked as a wide line with round joins beside it.
  POINTL star[] = {{120, h - 20}, {190, h - 220}, {20, h - 90}, {220, h - 90}, {50, h - 220}};
  GpiBeginPath(ps, 1);
  GpiMove(ps, &star[0]);
  GpiPolyLine(ps, 4, star + 1);
  // Adds the fifth edge, from the last point back to the first, which the polyline did not draw.
  GpiCloseFigure(ps);
  GpiEndPath(ps);
  GpiFillPath(ps, 1, FPATH_ALTERNATE);
  POINTL zig[] = {{300, h - 40}, {380, h - 200}, {460, h - 40}, {560, h - 200}};
  GpiSetLineWidthGeom(ps, 16);
  GpiSetLineJoin(ps, LINEJOIN_ROUND);
  GpiSetLineEnd(ps, LINEEND_ROUND);
  GpiBeginPath(ps, 1);
  GpiMove(ps, &zig[0]);
  GpiPolyLine(ps, 3, zig + 1);
  GpiEndPath(ps);
  GpiStrokePath(ps, 1, 0);
  GpiSetLineJoin(ps, LINEJOIN_MITRE);
  GpiSetLineEnd(ps, LINEEND_FLAT);
  POINTL vee[] = {{40, h - 300}, {200, h - 460}, {360, h - 300}};
  GpiBeginPath(ps, 1);
  GpiMove(ps, &vee[0]);
  GpiPolyLine(ps, 2, vee + 1);
  GpiEndPath(ps);
  GpiStrokePath(ps, 1, 0);
  // A box outlined through a path.
  GpiBeginPath(ps, 1);
  Box(ps, DRO_OUTLINE, 420, h - 300, 600, h - 460);
  GpiEndPath(ps);
  GpiOutlinePath(ps, 1, 0);
}

// Wide outlines as the toolkit draws them: an ellipse, a circle under a
// stretching multiplier and a box with rounded corners recorded into a
// path and stroked; the inside of each stays white.
void WideOutlines(HPS ps, int h) {
  GpiSetLineWidthGeom(ps, 12);
  GpiSetLineJoin(ps, LINEJOIN_MITRE);
  POINTL c{140, h - 120};
  ARCPARAMS ap{100, 70, 0, 0};
  GpiSetArcParams(ps, &ap);
  GpiBeginPath(ps, 1);
  GpiMove(ps, &c);
  GpiFullArc(ps, DRO_OUTLINE, MAKEFIXED(1, 0));
  GpiEndPath(ps);
  GpiStrokePath(ps, 1, 0);
  ARCPARAMS round{40, 40, 0, 0};
  GpiSetArcParams(ps, &round);
  POINTL c2{420, h - 120};
  GpiBeginPath(ps, 1);
  GpiMove(ps, &c2);
  // The fraction is in 65536ths, so this multiplier is 2.5 and the radius of 40 becomes 100. The
  // circle's centre line runs from x = 320 to 520.
  GpiFullArc(ps, DRO_OUTLINE, MAKEFIXED(2, 32768));
  GpiEndPath(ps);
  GpiStrokePath(ps, 1, 0);
  GpiSetLineWidthGeom(ps, 9);
  GpiBeginPath(ps, 1);
  Box(ps, DRO_OUTLINE, 60, h - 260, 560, h - 440, 120, 80);
  GpiEndPath(ps);
  GpiStrokePath(ps, 1, 0);
}

void RectsAndBitmaps(HPS ps, int h) {
  RECTL r{20, h - 120, 220, h - 20};
  WinFillRect(ps, &r, 0x000000);
  RECTL w{60, h - 90, 120, h - 50};
  WinFillRect(ps, &w, 0xFFFFFF);  // white over black
  // A one-bit bitmap: a checkerboard of 4 x 4 cells, stretched 8 times.
  static BYTE bits[16 * 4];
  // Each row holds 16 pixels in two bytes and is padded to four. For row 0 and x = 4 the cell sum
  // is 0 + 1, which is odd, so byte 0 gains 0x80 >> 4, or 0x08.
  for (int row = 0; row < 16; row++)
    for (int x = 0; x < 16; x++)
      if (((row / 4) + (x / 4)) % 2) bits[row * 4 + x / 8] |= (BYTE)(0x80 >> (x % 8));
  BITMAPINFOHEADER bih{12, 16, 16, 1, 1};
  BITMAPINFO info{12, 16, 16, 1, 1, {{0, 0, 0}, {0xFF, 0xFF, 0xFF}}};
  HBITMAP bm = GpiCreateBitmap(ps, &bih, CBM_INIT, bits, &info);
  // 428 - 300 is 128, as is the height: 16 pixels stretched 8 times.
  RECTL dst{300, h - 148, 428, h - 20};
  WinDrawBitmap(ps, bm, nullptr, &dst, 0x000000, 0xFFFFFF, DBM_STRETCH);
  // The bitmap goes while the document is still open, so the printer cannot count on reading it
  // again when the file is finished.
  GpiDeleteBitmap(bm);
  // A clip region: only the left half of this box shows.
  RECTL half{20, h - 460, 120, h - 200};
  HRGN rgn = GpiCreateRegion(ps, 1, &half);
  GpiSetClipRegion(ps, rgn, nullptr);
  Box(ps, DRO_FILL, 20, h - 200, 220, h - 460);
  GpiSetClipRegion(ps, 0, nullptr);
}

void Text(HPS ps, int h) {
  // One structure describes both fonts. Before the second is created only the face name and the
  // selection flags change, so the record length and code page carry over.
  FATTRS fat{};
  fat.usRecordLength = sizeof fat;
  strcpy(fat.szFacename, "Helvetica");
  fat.usCodePage = 850;
  GpiCreateLogFont(ps, nullptr, 1, &fat);
  GpiSetCharSet(ps, 1);
  SIZEF box{MAKEFIXED(60, 0), MAKEFIXED(60, 0)};
  GpiSetCharBox(ps, &box);
  POINTL at{20, h - 100};
  // The length is a count of characters without the terminator: 11 for "Hello world" and 7 for
  // "Printed". The tests that extract text look for these exact strings.
  GpiCharStringAt(ps, &at, 11, "Hello world");
  fat.fsSelection = FATTR_SEL_BOLD | FATTR_SEL_UNDERSCORE;
  strcpy(fat.szFacename, "Times Roman");
  GpiCreateLogFont(ps, nullptr, 2, &fat);
  GpiSetCharSet(ps, 2);
  at = POINTL{20, h - 250};
  GpiCharStringAt(ps, &at, 7, "Printed");
  GpiSetCharSet(ps, LCID_DEFAULT);
}

struct SceneCase {
  const char *name;
  Scene scene;
  int radius;  // how far edges may lie apart
};
const SceneCase kScenes[] = {
    {"boxes", Boxes, 1},
    {"ellipses and arcs", Ellipses, 1},
    {"lines", Lines, 1},
    {"paths", Paths, 1},
    {"wide outlines through paths", WideOutlines, 1},
    {"rectangles, bitmaps and clipping", RectsAndBitmaps, 1},
    // Glyphs are rasterised by two different font renderers.
    {"text", Text, 2},
};
constexpr int kSceneW = 640, kSceneH = 480;

// The scene drawn into a memory bitmap of the printer's page.
InkImage OnSurface(Scene scene, HDC printer) {
  // The memory context is opened as a companion of the printer's, so the scene is drawn at the
  // printer's resolution.
  HDC dc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, printer);
  HPS ps = GpiCreatePS(0, dc, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  // The bitmap has the size of the full page although only a corner is compared, because the
  // scenes place everything relative to the page height.
  BITMAPINFOHEADER bih{12, kPageW, kPageH, 1, 24};
  HBITMAP bm = GpiCreateBitmap(ps, &bih, 0, nullptr, nullptr);
  GpiSetBitmap(ps, bm);
  GpiCreateLogColorTable(ps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
  scene(ps, kPageH);
  QImage img = PmGpiBitmapImage(bm);
  // The bitmap is taken out of the space first, since one that is still selected cannot be
  // deleted.
  GpiSetBitmap(ps, 0);
  GpiDestroyPS(ps);
  DevCloseDC(dc);
  GpiDeleteBitmap(bm);
  InkImage out;
  out.w = kSceneW;
  out.h = kSceneH;
  out.ink.resize((size_t)kSceneW * kSceneH);
  // Row 0 of the image is the top of the page, where the scenes draw. The rendered PDF is cropped
  // from its top left corner in the same way, so both sides line up without an offset.
  for (int y = 0; y < kSceneH; y++)
    for (int x = 0; x < kSceneW; x++)
      out.ink[(size_t)y * kSceneW + x] = InkShade(qGray(img.pixel(x, y)));
  return out;
}

TEST_F(PrinterOutput, EveryPrimitiveDrawsTheSameShapeOnPaperAsOnASurface) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  for (const SceneCase &c : kScenes) {
    std::string file = Path("SCENE.PDF");
    HDC dc = Open(file);
    ASSERT_NE(dc, 0u);
    InkImage want = OnSurface(c.scene, dc);
    HPS ps = PS(dc);
    ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, c.name), DEV_OK);
    c.scene(ps, kPageH);
    ASSERT_EQ(Escape(dc, DEVESC_ENDDOC), DEV_OK);
    Close(dc, ps);
    InkImage got = PdfRender(file, kDpi, 1, 0, 0, kSceneW, kSceneH);
    ASSERT_EQ(got.w, kSceneW) << c.name;
    // Two blank images would match perfectly, so the reference must hold a fair amount of ink
    // before the comparison means anything.
    ASSERT_GT(want.count(), 1000) << c.name << ": the scene draws something";
    const long bad = InkMismatches(want, got, c.radius);
    // Allows half a percent of the ink to differ: with 10000 ink pixels, up to 50 may lie further
    // apart than the radius.
    EXPECT_LE(bad, want.count() / 200)
        << c.name << ": " << bad << " pixels off of " << want.count() << " ink";
    // The rest of the page stays blank.
    InkImage below = PdfRender(file, kDpi, 1, 0, kSceneH, kPageW, kPageH - kSceneH);
    EXPECT_EQ(below.count(), 0) << c.name;
  }
}

TEST_F(PrinterOutput, TextStaysTextWithItsFontsEmbedded) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  std::string file = Path("TEXT.PDF");
  HDC dc = Open(file);
  ASSERT_NE(dc, 0u);
  HPS ps = PS(dc);
  ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "TEXT"), DEV_OK);
  Text(ps, kPageH);
  ASSERT_EQ(Escape(dc, DEVESC_ENDDOC), DEV_OK);
  Close(dc, ps);
  std::string text = PdfText(file);
  EXPECT_NE(text.find("Hello world"), std::string::npos) << text;
  EXPECT_NE(text.find("Printed"), std::string::npos) << text;
  // Every font is embedded ("emb" column yes).
  std::string fonts = PdfFonts(file);
  std::istringstream lines(fonts);
  std::string line;
  int listed = 0;
  while (std::getline(lines, line)) {
    // The heading and the ruler below it hold neither word, so only the rows of fonts are counted.
    if (line.find(" yes ") == std::string::npos && line.find(" no ") == std::string::npos) continue;
    listed++;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    ASSERT_GE(w.size(), 5u) << line;
    // Counts from the end because a type such as "CID TrueType" has a space and shifts the columns
    // after it. The words "F CID TrueType Identity-H yes yes yes 8 0" are nine, so index 4 is the
    // first yes.
    EXPECT_EQ(w[w.size() - 5], "yes") << line;  // emb, sub, uni, object, generation
  }
  // Text() uses two faces. The bound also catches a listing in which the loop recognised no row at
  // all.
  EXPECT_GE(listed, 2) << fonts;
}

TEST_F(PrinterOutput, AJobCanRunOnASecondThread) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  std::string file = Path("THREAD.PDF");
  bool ok = false;
  std::thread worker([&] {
    // The worker makes its own session and message queue, as both belong to the thread that
    // creates them; the fixture's session serves the main thread.
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    HDC dc = Open(file);
    HPS ps = PS(dc);
    // The outcome is gathered in a flag and judged after the join. A fatal assertion here would
    // leave the lambda before its cleanup.
    ok = hab && hmq && dc && ps && Escape(dc, DEVESC_STARTDOC, "THREAD") == DEV_OK;
    Text(ps, kPageH);
    // Lowering the height by 600 puts the boxes beneath the text, the first ones 620 pixels below
    // the top of the page.
    Boxes(ps, kPageH - 600);
    ok = ok && Escape(dc, DEVESC_ENDDOC) == DEV_OK;
    GpiDestroyPS(ps);
    DevCloseDC(dc);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
  });
  // Both the flag and the file may be read only once the worker has finished.
  worker.join();
  ASSERT_TRUE(ok);
  EXPECT_NE(PdfText(file).find("Hello world"), std::string::npos);
}

// ---- A queue of the print system ----------------------------------------------------------

// The job's state and title as the print system reports them.
bool JobOf(const std::string &queue, int id, ipp_jstate_t *state, std::string *title) {
  cups_job_t *jobs = nullptr;
  // The 0 asks for the jobs of all users, and the last argument includes finished ones, so a job
  // stays visible after it completes. On failure the count is negative, the loop does not run and
  // the result is false.
  int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  bool found = false;
  for (int i = 0; i < n; i++)
    if (jobs[i].id == id) {
      *state = jobs[i].state;
      *title = jobs[i].title ? jobs[i].title : "";
      found = true;
    }
  // Frees the titles too, which is why the one wanted was copied into a string first.
  cupsFreeJobs(n, jobs);
  return found;
}

TEST_F(PrinterOutput, ADocumentGoesToTheDestinationTitledWithItsName) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  PrintServer server;
  if (!server.Start()) GTEST_SKIP() << server.why();
  ASSERT_TRUE(server.AddPassQueue("paper")) << server.why();
  HDC dc = Open("CUPS:paper");
  ASSERT_NE(dc, 0u);
  HPS ps = PS(dc);
  ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "HOUSE.ARD"), DEV_OK);
  Text(ps, kPageH);
  USHORT id = 0;
  // On entry the size of the buffer, which must match the USHORT that receives the job id.
  LONG n = sizeof id;
  ASSERT_EQ(DevEscape(dc, DEVESC_ENDDOC, 0, nullptr, &n, (BYTE *)&id), DEV_OK);
  Close(dc, ps);
  ASSERT_GT(id, 0);
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  std::string title;
  // Polls for at most 500 x 20 ms, about ten seconds. The CUPS states are ordered so that
  // cancelled, aborted and completed come last, hence anything from cancelled upwards is final. A
  // job that cannot be found also ends the wait.
  for (int i = 0; i < 500 && JobOf("paper", id, &state, &title) && state < IPP_JSTATE_CANCELED; i++)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(state, IPP_JSTATE_COMPLETED);
  EXPECT_EQ(title, "HOUSE.ARD");
  const std::string out = server.OutputOf("paper");
  EXPECT_EQ(PdfInfo(out, "Pages"), "1");
  EXPECT_EQ(PdfInfo(out, "Title"), "HOUSE.ARD");
  // This is the destination's whole paper, 8.5 x 11 inches, unlike the 576 x 720 points of the
  // file printer.
  EXPECT_EQ(PdfInfo(out, "Page size"), "612 x 792 pts (letter)");
  EXPECT_NE(PdfText(out).find("Hello world"), std::string::npos);
}

TEST_F(PrinterOutput, ADestinationThatIsGoneFailsAtTheEndOfTheDocument) {
  PrintServer server;
  if (!server.Start()) GTEST_SKIP() << server.why();
  ASSERT_TRUE(server.AddPassQueue("gone")) << server.why();
  HDC dc = Open("CUPS:gone");
  ASSERT_NE(dc, 0u);
  HPS ps = PS(dc);
  ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "X"), DEV_OK);
  // The queue vanishes after the document has started, so the loss can show only when the finished
  // document is handed over.
  ASSERT_TRUE(server.RemoveQueue("gone")) << server.why();
  EXPECT_EQ(Escape(dc, DEVESC_ENDDOC), DEVESC_ERROR);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_PRINTER);
  Close(dc, ps);
  // A new context for the same name is refused at once, because the destination is looked up on
  // opening.
  EXPECT_EQ(Open("CUPS:gone"), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_PRINTER);
}

}  // namespace
