// qardraw --export and --export-dir as a user runs them: the pictures it
// writes, the window's own picture of the same page, thumbnails, and the
// statuses, messages and files of everything that goes wrong.
#include <sys/stat.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "export_fixture.h"

namespace {

#define NEED_DRAWING(var, shapes)          \
  const std::string var = Drawing(shapes); \
  if (var.empty()) GTEST_SKIP() << "no benchmark drawing " << BenchDrawing(shapes)

// The picture a run wrote, checked to have been written at all.
QImage Picture(const std::string &path) {
  QImage img(QString::fromStdString(path));
  EXPECT_FALSE(img.isNull()) << path << " is no picture";
  return img;
}

long Count(const QImage &img, QRgb colour) {
  long n = 0;
  for (int y = 0; y < img.height(); y++)
    for (int x = 0; x < img.width(); x++) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

// A letter page (8.5 x 11 inches) at 96 dots per inch.
const int kPageW = 816, kPageH = 1056;

TEST_F(ExportTest, EachBenchmarkDrawingExportsToPng) {
  for (int shapes : {1000, 10000, 100000}) {
    SCOPED_TRACE(shapes);
    NEED_DRAWING(drawing, shapes);
    QardrawRun r = Run({"--export", "page.png", drawing});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << "a run that works says nothing";
    QImage img = Picture(Path("page.png"));
    EXPECT_EQ(img.size(), QSize(kPageW, kPageH));
    EXPECT_GT(Count(img, 0x000000), 10000) << "the shapes are drawn";
    EXPECT_GT(Count(img, 0xFFFFFF), 10000) << "on white paper";
  }
}

// The window and the export draw with one renderer: the page at zoom 1 on a
// 96-dpi screen, in a window large enough to show it whole, is the PNG.
TEST_F(ExportTest, PngIsTheWindowsPicture) {
  Write("screen.json",
        R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 2400, "height": 2400,)"
        R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  for (int shapes : {1000, 10000, 100000}) {
    SCOPED_TRACE(shapes);
    NEED_DRAWING(drawing, shapes);
    std::string title = "QAR-Draw - MIX-" + std::to_string(shapes) + ".ARD";
    // Reading and drawing 100,000 shapes takes long in the sanitizer's build.
    Write("snap.scn", "timeout 900\nexpect-window \"" + title + "\"\nsnapshot \"" + title +
                          "\" window.png\nexpect-exit 0\nmenu 268\nend\n");
    QardrawRun w = Run({drawing}, {"QAR_SCENARIO=" + Path("snap.scn"),
                                   "QT_QPA_PLATFORM=offscreen:configfile=" + Path("screen.json")});
    ASSERT_EQ(w.status, 0) << w.err;
    QardrawRun e = Run({"--export", "export.png", drawing});
    ASSERT_EQ(e.status, 0) << e.err;
    QImage window = Picture(Path("window.png")), page = Picture(Path("export.png"));
    ASSERT_GE(window.width(), page.width() + 1) << "the window shows the whole page";
    ASSERT_GE(window.height(), page.height() + 1);
    EXPECT_EQ(DifferentPixels(window.copy(0, 0, page.width(), page.height()), page), 0);
    // Beyond the page the window shows its edge, not the drawing.
    EXPECT_EQ(window.pixel(page.width(), 0) & 0xFFFFFF, 0u);
  }
}

TEST_F(ExportTest, ZoomAndResolutionSizeThePage) {
  NEED_DRAWING(drawing, 1000);
  struct Case {
    const char *name;
    std::vector<std::string> options;
    QSize size;
  } cases[] = {
      {"zoom 2", {"--zoom", "2"}, QSize(2 * kPageW, 2 * kPageH)},
      {"48 dpi", {"--dpi", "48"}, QSize(kPageW / 2, kPageH / 2)},
      {"300 dpi", {"--dpi=300"}, QSize(2550, 3300)},
      {"24 dpi at zoom 4", {"--dpi", "24", "--zoom", "4"}, QSize(kPageW, kPageH)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.options;
    for (const char *a : {"--export", "z.png"}) args.push_back(a);
    args.push_back(drawing);
    QardrawRun r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Picture(Path("z.png")).size(), c.size);
  }
}

// The thumbnailer entry's own Exec line, as a file manager fills it in.
TEST_F(ExportTest, TheThumbnailersCommandGivesAPictureOfAtMostItsSize) {
  NEED_DRAWING(drawing, 10000);
  std::ifstream entry(QARDRAW_THUMBNAILER);
  std::string line, exec;
  while (std::getline(entry, line))
    if (line.rfind("Exec=", 0) == 0) exec = line.substr(5);
  ASSERT_FALSE(exec.empty());
  std::istringstream words(exec);
  std::vector<std::string> args;
  std::string w;
  words >> w;
  ASSERT_EQ(w, "qardraw");
  while (words >> w) {
    if (w == "%s") w = "128";
    if (w == "%o") w = Path("thumb-XXXXXX.png");
    if (w == "%i") w = drawing;
    args.push_back(w);
  }
  QardrawRun r = Run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  QImage img = Picture(Path("thumb-XXXXXX.png"));
  EXPECT_EQ(img.size(), QSize(98, 128)) << "a letter page scaled to fit 128 x 128";
  // Scaled smoothly: greys between the black and the white.
  EXPECT_GT(img.width() * img.height() - Count(img, 0) - Count(img, 0xFFFFFF), 1000);
}

// An unreadable drawing or a wrong command line writes nothing: not the
// output, not a partial file beside it, and an older output stays as it was.
TEST_F(ExportTest, FailuresWriteNoFile) {
  NEED_DRAWING(drawing, 1000);
  std::ifstream in(drawing, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string full = bytes.str();
  Write("notes.txt", "Just a note.\n");
  Write("empty.ard", "");
  Write("cut.ard", full.substr(0, 500));
  // The header of a real drawing, then a text whose length is 6000.
  std::string text = full.substr(0, 103) + std::string(48, '\0') + std::string("\x70\x17\0\0", 4);
  text[103] = 12;
  Write("longtext.ard", text);
  mkdir(Path("folder.ard").c_str(), 0755);
  Write("plain", "a file, not a folder");
  struct Case {
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *says;
  } cases[] = {
      {"no such file",
       {"--export", "out.png", "missing.ard"},
       1,
       "qardraw: missing.ard: can't open it: No such file or directory"},
      {"a directory", {"--export", "out.png", "folder.ard"}, 1, "folder.ard: is a directory"},
      {"not a drawing",
       {"--export", "out.png", "notes.txt"},
       1,
       "notes.txt: not a QAR-Draw drawing (it does not begin with the bytes 31 D4)"},
      {"an empty file", {"--export", "out.png", "empty.ard"}, 1, "empty.ard: not a QAR-Draw"},
      {"cut short",
       {"--export", "out.png", "cut.ard"},
       1,
       "cut.ard: can't read the drawing (read error 13: a shape's record could not be read)"},
      {"a text too long",
       {"--export", "out.png", "longtext.ard"},
       1,
       "(read error 5: a text is longer than 5000 bytes)"},
      {"into a folder that is a file",
       {"--export", "plain/out.png", drawing},
       1,
       "plain/out.png: "},
      {"onto the drawing itself",
       {"--export", "cut.ard", "--format", "png", "cut.ard"},
       1,
       "is the drawing itself; not written"},
      {"a wrong option",
       {"--export", "out.png", "--dpi", "2", drawing},
       2,
       "qardraw: --dpi must be 24 to 1200, not '2'"},
      {"no drawing", {"--export", "out.png"}, 2, "no drawing to export"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Write("out.png", "older picture");
    const std::string cut_before = Read("cut.ard");
    QardrawRun r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    EXPECT_EQ(Read("out.png"), "older picture");
    EXPECT_EQ(Read("cut.ard"), cut_before);
    for (const auto &e : std::filesystem::directory_iterator(dir_)) {
      std::string n = e.path().filename().string();
      EXPECT_TRUE(n == "out.png" || n == "notes.txt" || n == "empty.ard" || n == "cut.ard" ||
                  n == "longtext.ard" || n == "folder.ard" || n == "plain")
          << "left behind: " << n;
    }
  }
  // A run that works replaces the older picture.
  QardrawRun r = Run({"--export", "out.png", drawing});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Picture(Path("out.png")).size(), QSize(kPageW, kPageH));
}

// More drawings than the program has windows, one of them no drawing.
TEST_F(ExportTest, ADirectoryGetsEveryDrawingItCanRead) {
  NEED_DRAWING(drawing, 1000);
  Write("notes.txt", "Just a note.\n");
  std::vector<std::string> args = {"--export-dir", "pictures/new", drawing, "notes.txt"};
  const char *names[] = {"House", "b", "c", "d", "e", "f"};
  for (const char *n : names) {
    std::filesystem::copy_file(drawing, Path(std::string(n) + ".ARD"));
    args.push_back(std::string(n) + ".ARD");
  }
  QardrawRun r = Run(args);
  EXPECT_EQ(r.status, 1) << "one drawing could not be read";
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("notes.txt: not a QAR-Draw drawing"), std::string::npos) << r.err;
  QImage first = Picture(Path("pictures/new/mix-1000.png"));
  EXPECT_EQ(first.size(), QSize(kPageW, kPageH));
  for (const char *n : names) {
    SCOPED_TRACE(n);
    EXPECT_EQ(DifferentPixels(Picture(Path("pictures/new/" + std::string(n) + ".png")), first), 0)
        << "one drawing, one picture, whatever its name";
  }
  EXPECT_FALSE(Exists("pictures/new/notes.png"));
}

TEST_F(ExportTest, HelpAndVersionNeedNoWindowSystem) {
  QardrawRun v = Run({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "qardraw 2.2.99\n");
  QardrawRun h = Run({"--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_EQ(h.out.rfind("Usage: qardraw", 0), 0u) << h.out;
  EXPECT_EQ(h.err, "");
}

}  // namespace
