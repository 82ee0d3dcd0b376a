// Files' output contexts: what PmDevOpenFileDC refuses, the page of the
// size and resolution asked for, a PDF's pages and an SVG's one picture,
// and the reason told when the file cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pmgpi.h"
#include "platform/pmwin.h"
#include "support/pdf_page.h"

namespace {

namespace fs = std::filesystem;

// Opens device contexts that write PDF and SVG files into a temporary directory and checks both
// the refusals and the finished files. TwoPages gives both formats the same two frames, so the
// tests can contrast separate pages with a single picture. The files are read back with external
// programs, and a test skips itself when its program is missing.
class FileDC : public ::testing::Test {
 protected:
  void SetUp() override {
    hab_ = WinInitialize(0);  // fonts need the window system
    char pattern[] = "/tmp/qarfiledc_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code passed in, a failed removal is reported there and does not throw out of
    // the teardown.
    fs::remove_all(dir_, ec);
    if (hab_) WinTerminate(hab_);
  }
  std::string Path(const std::string &name) const { return dir_ + "/" + name; }
  static LONG Escape(HDC dc, LONG code, const char *name = nullptr) {
    LONG out = 0;
    // The length leaves out the terminating zero; without a name the escape gets no data.
    return DevEscape(dc, code, name ? (LONG)strlen(name) : 0, (const BYTE *)name, &out, nullptr);
  }
  // A document of two pages, a black box on each (at the left of the first
  // page, at the right of the second), written to path.
  static void TwoPages(const std::string &path, LONG format) {
    HDC dc = PmDevOpenFileDC(path.c_str(), format, 200, 100, 96);
    ASSERT_NE(dc, 0u);
    SIZEL size{0, 0};
    // A size of zero lets the page take the device's own size.
    HPS ps = GpiCreatePS(0, dc, &size, PU_PELS | GPIA_ASSOC);
    GpiCreateLogColorTable(ps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
    ASSERT_EQ(Escape(dc, DEVESC_STARTDOC, "Two"), DEV_OK);
    for (LONG left : {10L, 150L}) {
      // Both corners belong to the box, so it is 40 pixels wide: columns 10 to 49 on the first
      // page and 150 to 189 on the second.
      POINTL a{left, 10}, b{left + 39, 89};
      GpiMove(ps, &a);
      GpiBox(ps, DRO_FILL, &b, 0, 0);
      ASSERT_EQ(Escape(dc, DEVESC_NEWFRAME), DEV_OK);
    }
    ASSERT_EQ(Escape(dc, DEVESC_ENDDOC), DEV_OK);
    // The presentation space is associated with the context, so it goes before the context is
    // closed.
    GpiDestroyPS(ps);
    EXPECT_TRUE(DevCloseDC(dc));
  }
  HAB hab_ = 0;
  std::string dir_;
};

TEST_F(FileDC, RefusesWhatItCannotDraw) {
  const std::string ok = Path("a.pdf");
  // Each row spoils one argument and keeps the others valid, so a refusal can only come from that
  // one.
  struct {
    const char *name, *path;
    LONG format, cx, cy, dpi;
  } cases[] = {
      {"no path", nullptr, PMFILE_PDF, 10, 10, 96},
      {"an empty path", "", PMFILE_PDF, 10, 10, 96},
      {"no format", ok.c_str(), 0, 10, 10, 96},
      {"an unknown format", ok.c_str(), 3, 10, 10, 96},
      {"no width", ok.c_str(), PMFILE_SVG, 0, 10, 96},
      {"too tall", ok.c_str(), PMFILE_PDF, 10, 32768, 96},
      {"too coarse", ok.c_str(), PMFILE_PDF, 10, 10, 23},
      {"too fine", ok.c_str(), PMFILE_SVG, 10, 10, 1201},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(PmDevOpenFileDC(c.path, c.format, c.cx, c.cy, c.dpi), 0u) << c.name;
    EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_PARAMETER) << c.name;
  }
  EXPECT_FALSE(fs::exists(ok));
}

TEST_F(FileDC, AFileThatCannotBeMadeIsToldWhy) {
  // The temporary stream closes at the end of the statement. A path that runs through a plain file
  // cannot be created even by root, so the failure does not depend on permissions.
  std::ofstream(Path("plain")) << "a file, not a folder";
  EXPECT_EQ(PmDevOpenFileDC(Path("plain/a.svg").c_str(), PMFILE_SVG, 10, 10, 96), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_OUTPUT);
  ERRINFO *info = WinGetErrorInfo(hab_);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->code, (ULONG)GPIERR_PRINT_OUTPUT);
  EXPECT_NE(info->text[0], '\0');
  // The caller owns the error block and must free it.
  WinFreeErrorInfo(info);
}

TEST_F(FileDC, APdfHasThePagesEjectedAtTheSizeAskedFor) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  const std::string pdf = Path("two.pdf");
  TwoPages(pdf, PMFILE_PDF);
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "2");
  // A point is 1/72 inch: 200 * 72 / 96 = 150 and 100 * 72 / 96 = 75.
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "150 x 75 pts");  // 200 x 100 pixels at 96 per inch
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Two");
  // Rendered at the document's own 96 per inch, one image pixel is one device unit, so 30 and 170
  // fall inside the two boxes.
  InkImage first = PdfRender(pdf, 96, 1), second = PdfRender(pdf, 96, 2);
  ASSERT_EQ(first.w, 200);
  ASSERT_EQ(second.w, 200);
  EXPECT_EQ(first.at(30, 50), INK_BLACK);
  EXPECT_EQ(first.at(170, 50), INK_PAPER);
  EXPECT_EQ(second.at(30, 50), INK_PAPER);
  EXPECT_EQ(second.at(170, 50), INK_BLACK);
}

// An SVG picture has one page: the second page's box is drawn onto it.
TEST_F(FileDC, AnSvgIsOnePictureOfEveryPage) {
  if (access("/usr/bin/rsvg-convert", X_OK) != 0) GTEST_SKIP() << "rsvg-convert is missing";
  const std::string svg = Path("two.svg"), png = Path("two.png");
  TwoPages(svg, PMFILE_SVG);
  ASSERT_EQ(system(("rsvg-convert -b white -w 200 -h 100 -o " + png + " " + svg).c_str()), 0);
  QImage img(QString::fromStdString(png));
  ASSERT_EQ(img.size(), QSize(200, 100));
  EXPECT_EQ(qGray(img.pixel(30, 50)), 0);
  EXPECT_EQ(qGray(img.pixel(170, 50)), 0);
  // Column 100 lies between the boxes and must still be paper.
  EXPECT_EQ(qGray(img.pixel(100, 50)), 255);
  std::ifstream in(svg);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<title>Two</title>"), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"0 0 200 100\""), std::string::npos);
}

}  // namespace
