// Vector windows: drawing into one gives, as a PDF document or an SVG
// picture read back by other programs, the picture an image window of that
// size gives; the file is written only when the window's document ends,
// and what cannot be had is refused.
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <string>

#include "draw_fixture.h"
#include "platform/internal/surface.h"
#include "platform/pmgpi.h"
#include "platform/pmwin.h"
#include "support/pdf_page.h"
#include "toolkit/windows/internal.h"

namespace {

// Every kind of primitive the drawing program uses, patterns (filled areas
// and a patterned wide line) and text among them, in the current window.
void scene(void) {
  PEN wide = {5, 0, 0};
  set_pen(&wide);
  set_brush(BRUSH_RISING);
  RECT r = draw_rect_of(10, 10, 90, 60);
  draw_rect(&r);
  set_brush(BRUSH_GRID);
  r = draw_rect_of(60, 40, 150, 120);
  draw_oval(&r);
  set_pen(&_BLACK_PEN);
  set_brush(BRUSH_GRAY);
  POINT tri[3] = {draw_point(120, 10), draw_point(190, 80), draw_point(100, 150)};
  draw_polygon(tri, 3);
  move_to(draw_point(5, 150));
  draw_aline(draw_point(180, 100), 0, 1);
  set_font(&_NORMAL_FONT, 0);
  draw_text(20, 140, "Vector 42", 9);
}

// A picture cut into the three shades of the PDF readers' comparison.
InkImage Ink(const QImage &img) {
  InkImage out;
  out.w = img.width();
  out.h = img.height();
  out.ink.resize((size_t)out.w * out.h);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++)
      out.ink[(size_t)y * out.w + x] = InkShade(qGray(img.pixel(x, y)));
  return out;
}

class VectorWindow : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    char tmpl[] = "/tmp/qarvector_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The scene in an image window of the test's size, as ink.
  InkImage Expected() {
    WINDOW img = new_image_window(W, H);
    EXPECT_NE(img, nullptr);
    set_cur_window(img);
    scene();
    InkImage want = Ink(PmGpiBitmapImage(img->image));
    close_window(img);
    return want;
  }
  // Draws the scene into a vector window of format written to path.
  bool Write(int16_t format, const std::string &path) {
    WINDOW v = new_vector_window(W, H, format, path.c_str(), "Scene");
    if (v == nullptr) return false;
    EXPECT_EQ(get_window_type(v), WT_PRINT);
    RECT client;
    get_client_rect(v, &client);
    EXPECT_EQ(client.right, W);
    EXPECT_EQ(client.bottom, H);
    set_cur_window(v);
    scene();
    int16_t ok = end_vector_window(v);
    EXPECT_EQ(end_vector_window(v), 0) << "a document ends once";
    close_window(v);
    EXPECT_FALSE(win_in_list(v));
    return ok == 1;
  }
  std::string dir;
};

TEST_F(VectorWindow, PdfIsTheImageWindowsPicture) {
  if (!PdfToolsPresent()) GTEST_SKIP() << "poppler-utils are not installed";
  const InkImage want = Expected();
  const std::string pdf = dir + "/scene.pdf";
  ASSERT_TRUE(Write(VECTOR_PDF, pdf));
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Scene");
  const double pts = 72.0 / _SYS_METRICS.dpi_h;
  char size[64];
  snprintf(size, sizeof size, "%g x %g pts", W * pts, H * pts);
  EXPECT_EQ(PdfInfo(pdf, "Page size"), size);
  InkImage got = PdfRender(pdf, _SYS_METRICS.dpi_h);
  ASSERT_EQ(got.w, W);
  const long bad = InkMismatches(want, got, 1);
  // The reader smooths pattern tiles of one pixel a dot into greys (a line
  // of the hatch comes back in grey pieces), so more edges differ than in
  // the SVG; a pattern missing is still five times what is allowed.
  EXPECT_LE(bad, want.count() / 20) << bad << " pixels off of " << want.count() << " ink";
  EXPECT_NE(PdfText(pdf).find("Vector 42"), std::string::npos);
}

TEST_F(VectorWindow, SvgIsTheImageWindowsPicture) {
  if (access("/usr/bin/rsvg-convert", X_OK) != 0) GTEST_SKIP() << "rsvg-convert is missing";
  const InkImage want = Expected();
  const std::string svg = dir + "/scene.svg", png = dir + "/scene.png";
  ASSERT_TRUE(Write(VECTOR_SVG, svg));
  // The picture's size is given in millimetres, 200 pixels at 96 per inch
  // as 52.9167 mm, which a renderer rounds up to 201 pixels: asked for in
  // pixels.
  const std::string size = " -w " + std::to_string(W) + " -h " + std::to_string(H);
  ASSERT_EQ(system(("rsvg-convert -b white" + size + " -o " + png + " " + svg).c_str()), 0);
  QImage back(QString::fromStdString(png));
  ASSERT_EQ(back.size(), QSize(W, H));
  InkImage got = Ink(back);
  const long bad = InkMismatches(want, got, 1);
  // The patterns are there: without them the areas would be paper.
  EXPECT_LE(bad, want.count() / 50) << bad << " pixels off of " << want.count() << " ink";
  std::ifstream in(svg);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(">Vector 42<"), std::string::npos) << "text stays text";
  EXPECT_NE(text.find("<title>Scene</title>"), std::string::npos);
}

TEST_F(VectorWindow, AWindowClosedBeforeItsEndWritesNothing) {
  const std::string pdf = dir + "/kept.pdf";
  std::ofstream(pdf) << "the old one";
  for (int16_t format : {VECTOR_PDF, VECTOR_SVG}) {
    WINDOW v = new_vector_window(W, H, format, pdf.c_str(), "Gone");
    ASSERT_NE(v, nullptr);
    set_cur_window(v);
    scene();
    close_window(v);
    std::ifstream in(pdf);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "the old one");
    int entries = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir)) entries += e.exists();
    EXPECT_EQ(entries, 1) << "nothing left beside it";
  }
}

TEST_F(VectorWindow, RefusesWhatItCannotHave) {
  std::ofstream(dir + "/plain") << "a file, not a folder";
  const std::string ok = dir + "/a.pdf", bad = dir + "/plain/a.pdf";
  struct {
    const char *name;
    int16_t w, h, format;
    const char *path;
  } cases[] = {
      {"no width", 0, 10, VECTOR_PDF, ok.c_str()},
      {"no height", 10, -1, VECTOR_SVG, ok.c_str()},
      {"no format", 10, 10, 3, ok.c_str()},
      {"no name", 10, 10, VECTOR_PDF, ""},
      {"no path", 10, 10, VECTOR_PDF, nullptr},
      {"a folder that is a file", 10, 10, VECTOR_SVG, bad.c_str()},
  };
  for (const auto &c : cases) {
    _QARERRNO = 0;
    EXPECT_EQ(new_vector_window(c.w, c.h, c.format, c.path, "x"), nullptr) << c.name;
    EXPECT_EQ(_QARERRNO, QERR_RANGE) << c.name;
  }
  // The reason a file cannot be made is told.
  ERRINFO *info = WinGetErrorInfo(_NPW_HINSTANCE);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->code, (ULONG)GPIERR_PRINT_OUTPUT);
  EXPECT_NE(info->text[0], '\0');
  WinFreeErrorInfo(info);
  EXPECT_FALSE(std::filesystem::exists(ok));
}

TEST_F(VectorWindow, EndingAWindowThatIsNoVectorWindowIsAnInternalError) {
  EXPECT_EXIT(end_vector_window(win), ::testing::ExitedWithCode(1), "41111");
}

}  // namespace
