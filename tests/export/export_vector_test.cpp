// qardraw --export to PDF and SVG: the documents it writes read back by
// other programs (pdfinfo, pdftoppm, pdftotext, rsvg-convert), their pages
// against the PNG of the same drawing, and the failures that must leave no
// file behind.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "export_fixture.h"

namespace {

#define NEED_DRAWING(var, shapes)          \
  const std::string var = Drawing(shapes); \
  if (var.empty()) GTEST_SKIP() << "no benchmark drawing " << BenchDrawing(shapes)

// A letter page (8.5 x 11 inches) at 96 dots per inch, and in points.
const int kPageW = 816, kPageH = 1056;

// What a tool of another program says, failing the test when it fails.
std::string Tool(const std::string &dir, const std::vector<std::string> &args) {
  std::vector<std::string> rest(args.begin() + 1, args.end());
  QardrawRun r = RunProgram(args[0], rest, dir);
  EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
  return r.out;
}

// A line "Key: value" of pdfinfo's report.
std::string InfoLine(const std::string &info, const std::string &key) {
  size_t at = info.find(key + ":");
  if (at == std::string::npos) return "";
  size_t start = info.find_first_not_of(' ', at + key.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// The words of the drawing's texts: runs of letters in the file that recur
// (a text is stored as its bytes; binary fields seldom spell a word twice).
std::set<std::string> WordsIn(const std::string &bytes) {
  std::map<std::string, int> seen;
  std::string word;
  for (char c : bytes + '\0') {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += c;
      continue;
    }
    if (word.size() >= 4) seen[word]++;
    word.clear();
  }
  std::set<std::string> words;
  for (const auto &[w, n] : seen)
    if (n >= 3) words.insert(w);
  return words;
}

// The two renderings of the page agree in all but this share of its cells
// of 4 x 4 pixels, whose average greys may differ by a sixth of the way
// from black to white.  (The shared drawings are dense: at 10,000 shapes
// nearly every cell holds edges, which each renderer smooths its own way;
// a blank page is three quarters of the cells away from the 1,000 shapes.)
const int kCell = 4, kLevel = 42;
const double kShare = 0.08;

TEST_F(ExportTest, EachBenchmarkDrawingExportsToPdfAndSvg) {
  for (int shapes : {1000, 10000, 100000}) {
    SCOPED_TRACE(shapes);
    NEED_DRAWING(drawing, shapes);
    for (const char *name : {"page.pdf", "page.svg"}) {
      SCOPED_TRACE(name);
      QardrawRun r = Run({"--export", name, drawing});
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.err, "") << "a run that works says nothing";
    }
    const std::string info = Tool(dir_, {"pdfinfo", Path("page.pdf")});
    EXPECT_EQ(InfoLine(info, "Pages"), "1");
    EXPECT_EQ(InfoLine(info, "Page size").rfind("612 x 792 pts", 0), 0u) << info;
    EXPECT_EQ(InfoLine(info, "Title"), "mix-" + std::to_string(shapes) + ".ard");
    const std::string svg = Read("page.svg");
    EXPECT_NE(svg.find("viewBox=\"0 0 816 1056\""), std::string::npos) << svg.substr(0, 600);
    EXPECT_NE(svg.find("<title>mix-" + std::to_string(shapes) + ".ard</title>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.find_last_not_of("\n") - 5, 6), "</svg>") << "the picture is whole";
  }
}

// The PDF and the SVG read back by other programs are the PNG's page: the
// same shapes, patterns and texts in the same places.
TEST_F(ExportTest, PdfAndSvgRenderedBackAreThePng) {
  for (int shapes : {1000, 10000}) {
    SCOPED_TRACE(shapes);
    NEED_DRAWING(drawing, shapes);
    for (const char *name : {"page.png", "page.pdf", "page.svg"}) {
      QardrawRun r = Run({"--export", name, drawing});
      ASSERT_EQ(r.status, 0) << r.err;
    }
    Tool(dir_, {"pdftoppm", "-r", "96", "-png", "-singlefile", Path("page.pdf"), Path("pdf")});
    Tool(dir_, {"rsvg-convert", "-o", Path("svg.png"), Path("page.svg")});
    QImage png(QString::fromStdString(Path("page.png")));
    ASSERT_EQ(png.size(), QSize(kPageW, kPageH));
    const long most = (long)(kShare * (kPageW / kCell) * (kPageH / kCell));
    for (const char *name : {"pdf.png", "svg.png"}) {
      SCOPED_TRACE(name);
      QImage back(QString::fromStdString(Path(name)));
      ASSERT_EQ(back.size(), png.size());
      // Transparent parts of the SVG's rendering would be black as greys.
      QImage onWhite(back.size(), QImage::Format_RGB32);
      onWhite.fill(Qt::white);
      {
        QPainter p(&onWhite);
        p.drawImage(0, 0, back);
      }
      const long apart = FarApart(png, onWhite, kCell, kLevel);
      EXPECT_LE(apart, most) << apart << " cells apart";
      // The measure finds a page that is not the drawing's: the PNG of the
      // other drawing is far from it.
      if (shapes == 1000) {
        QImage blank(png.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        EXPECT_GT(FarApart(blank, onWhite, kCell, kLevel), 6 * most);
      }
    }
  }
}

TEST_F(ExportTest, PdfTextIsText) {
  NEED_DRAWING(drawing, 1000);
  QardrawRun r = Run({"--export", "page.pdf", drawing});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = Tool(dir_, {"pdftotext", Path("page.pdf"), "-"});
  std::ifstream in(drawing, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::set<std::string> words = WordsIn(bytes.str());
  ASSERT_GE(words.size(), 10u) << "the drawing has texts";
  for (const std::string &w : words) EXPECT_NE(text.find(w), std::string::npos) << w;
  // The SVG's texts are text too.
  r = Run({"--export", "page.svg", drawing});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = Read("page.svg");
  for (const std::string &w : words) EXPECT_NE(svg.find(w), std::string::npos) << w;
  EXPECT_EQ(svg.find(" [urw]"), std::string::npos) << "families are named as renderers know them";
}

// PDF and SVG as PNG: --dpi sizes the page in pixels, not on paper.
TEST_F(ExportTest, ResolutionKeepsThePaper) {
  NEED_DRAWING(drawing, 1000);
  QardrawRun r = Run({"--export", "page.pdf", "--dpi", "300", drawing});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(InfoLine(Tool(dir_, {"pdfinfo", Path("page.pdf")}), "Page size").rfind("612 x 792", 0),
            0u);
  r = Run({"--export", "page.svg", "--dpi", "48", drawing});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(Read("page.svg").find("viewBox=\"0 0 408 528\""), std::string::npos);
}

// What cannot be read or written leaves no document, and an older one of
// the name as it was.
TEST_F(ExportTest, VectorFailuresWriteNoFile) {
  NEED_DRAWING(drawing, 1000);
  Write("notes.txt", "Just a note.\n");
  Write("plain", "a file, not a folder");
  struct Case {
    const char *name;
    std::vector<std::string> args;
    int status;
    const char *says;
  } cases[] = {
      {"not a drawing", {"--export", "out.pdf", "notes.txt"}, 1, "notes.txt: not a QAR-Draw"},
      {"svg of no drawing", {"--export", "out.svg", "missing.ard"}, 1, "missing.ard: can't open"},
      {"into a folder that is a file",
       {"--export", "plain/out.pdf", drawing},
       1,
       "plain/out.pdf: "},
      {"zoom is for pictures", {"--export", "out.svg", "--zoom", "2", drawing}, 2, "PNG only"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Write("out.pdf", "older document");
    Write("out.svg", "older picture");
    QardrawRun r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    EXPECT_EQ(Read("out.pdf"), "older document");
    EXPECT_EQ(Read("out.svg"), "older picture");
    for (const auto &e : std::filesystem::directory_iterator(dir_)) {
      std::string n = e.path().filename().string();
      EXPECT_TRUE(n == "out.pdf" || n == "out.svg" || n == "notes.txt" || n == "plain")
          << "left behind: " << n;
    }
  }
}

}  // namespace
