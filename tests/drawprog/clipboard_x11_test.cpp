// Cut, Copy and Paste with another program on a real X display: xclip puts
// text, a PNG image, the private format or a type the program cannot use,
// and reads what Copy put.  Run by tests/toolkit/xvfb_clipboard.sh under
// Xvfb (the xcb platform); skipped elsewhere.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "drawprog/skmenu.h"
#include "drawprog/skscale.h"
#include "drawprog/skwin.h"
#include "edit_fixture.h"
#include "platform/pmwin.h"
#include "support/by_value.h"
#include "toolkit/windows/internal.h"

namespace {

bool on_x11() {
  const char *qpa = getenv("QT_QPA_PLATFORM");
  return qpa && strcmp(qpa, "xcb") == 0 && getenv("DISPLAY");
}

bool PasteEnabled() {
  HWND bar = WinWindowFromID(qar_task_win->frame, FID_MENU);
  return !WinSendMsg(bar, MM_QUERYITEMATTR, MPFROM2SHORT(M_EDIT_PASTE, TRUE),
                     MPFROMSHORT(MIA_DISABLED));
}

class ClipboardProgramX11 : public Edit {
 protected:
  // Runs the program's events (so that it answers the X server's requests
  // for its clipboard) until done() or 30 seconds have passed.
  template <typename F>
  static bool pump_until(F done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > 30000) return false;
      Pump();
    }
    return true;
  }
  void SetUp() override {
    if (!on_x11()) GTEST_SKIP() << "needs the xcb platform on an X display";
    Edit::SetUp();
  }
  void TearDown() override {
    if (owner) {
      owner->kill();
      owner->waitForFinished(2000);
    }
    if (on_x11()) Edit::TearDown();
  }

  // xclip takes the clipboard with the bytes in the type given and serves
  // them until the test ends or another program takes it; the program
  // sees the new owner before the call returns.
  void Put(const QByteArray &bytes, const char *type) {
    if (owner) {
      owner->kill();
      owner->waitForFinished(2000);
    }
    const QString path = dir.filePath("in");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    owner = std::make_unique<QProcess>();
    owner->start("xclip", {"-selection", "clipboard", "-quiet", "-t", type, "-i", path});
    ASSERT_TRUE(owner->waitForStarted());
    // xclip says so on its error output once it owns the selection.
    ASSERT_TRUE(pump_until([&] {
      owner->waitForReadyRead(10);
      return owner->readAllStandardError().contains("Waiting") ||
             owner->state() == QProcess::NotRunning;
    }));
    ASSERT_EQ(owner->state(), QProcess::Running) << owner->readAllStandardError().toStdString();
    Pump();
  }

  // What xclip reads from the clipboard in the type given, the program
  // answering meanwhile.
  static QByteArray Read(const char *type) {
    QProcess p;
    p.start("xclip", {"-selection", "clipboard", "-o", "-t", type});
    EXPECT_TRUE(p.waitForStarted());
    const bool finished =
        pump_until([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(20); });
    EXPECT_TRUE(finished) << "xclip -t " << type << " did not finish";
    if (!finished) {
      p.kill();
      p.waitForFinished(1000);
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
  }

  // Edit > Paste, and the one group it made: on top of the drawing,
  // selected, its top-left corner at the snapped centre of what the window
  // showed.
  static std::vector<OBJ *> Paste() {
    RECT tablet;
    get_client_rect(cur_doc->win, &tablet);
    POINT c = {(int16_t)(tablet.bottom / 2), (int16_t)(tablet.right / 2)};
    device_to_world(&c, 1);
    snap_point(&c);
    Menu(M_EDIT_PASTE);
    OBJ *g = Last();
    EXPECT_NE(g, nullptr);
    if (g == NULL) return {};
    EXPECT_EQ(g->type, OBJ_GROUP);
    EXPECT_TRUE(g->sel);
    EXPECT_EQ(g->bounds.top, c.v);
    EXPECT_EQ(g->bounds.left, c.h);
    return Children(g);
  }

  std::unique_ptr<QProcess> owner;
  QTemporaryDir dir;
};

// ---- Text of another program -------------------------------------------------

struct TextRow {
  const char *name;
  const char *utf8;                // what xclip puts
  std::vector<std::string> lines;  // the text objects' strings (code page 850)
};
const std::string a250 = std::string(250, 'a');
const TextRow text_rows[] = {
    {"three lines", "one\ntwo\nthree\n", {"one", "two", "three"}},
    {"the last line without its end", "one\ntwo\nthree", {"one", "two", "three"}},
    {"lines ended by carriage return and line feed",
     "one\r\ntwo\r\nthree",
     {"one", "two", "three"}},
    {"a 250-character line keeps 200", "", {std::string(200, 'a'), "two", "three"}},
    {"characters outside code page 850",
     "caf\xC3\xA9 \xE2\x82\xAC\n\xE4\xB8\xAD\xE6\x96\x87\nok",
     {"caf\x82 ?", "??", "ok"}},
};
OBJECTS_PRINTS_NAME(TextRow)

class TextX11 : public ClipboardProgramX11, public ::testing::WithParamInterface<TextRow> {};

TEST_P(TextX11, PastesAsOneTextObjectPerLine) {
  const TextRow &row = GetParam();
  const QByteArray utf8 =
      *row.utf8 ? QByteArray(row.utf8) : QByteArray((a250 + "\ntwo\nthree").c_str());
  Put(utf8, "UTF8_STRING");
  paste_menu();
  EXPECT_TRUE(PasteEnabled());
  std::vector<OBJ *> lines = Paste();
  ASSERT_EQ(Count(cur_doc->objs), 1);
  ASSERT_EQ(lines.size(), row.lines.size());
  for (size_t i = 0; i < lines.size(); i++) {
    ASSERT_EQ(lines[i]->type, OBJ_TEXT);
    EXPECT_EQ(std::string(lines[i]->u.text.text), row.lines[i]) << "line " << i;
    // One line below the other, none left out between them.
    if (i > 0) {
      EXPECT_EQ(lines[i]->u.text.anchor.v - lines[i - 1]->u.text.anchor.v,
                lines[1]->u.text.anchor.v - lines[0]->u.text.anchor.v);
      EXPECT_GT(lines[i]->u.text.anchor.v, lines[i - 1]->u.text.anchor.v);
    }
  }
  // Spaced by the font's line height: no empty line between two lines.
  const int16_t spacing = (int16_t)(lines[1]->u.text.anchor.v - lines[0]->u.text.anchor.v);
  EXPECT_LE(spacing, 2 * (lines[0]->bounds.bottom - lines[0]->bounds.top));
}
INSTANTIATE_TEST_SUITE_P(Texts, TextX11, ::testing::ValuesIn(text_rows), OBJECTS_CASE_NAME);

// ---- An image of another program ----------------------------------------------

TEST_F(ClipboardProgramX11, APngPastesAsOnePictureItsSizeIndependentOfTheZoom) {
  QImage img(48, 20, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int x = 4; x < 44; x++) img.setPixel(x, 9, qRgb(0, 0, 120));
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(img.save(&buf, "PNG"));
  Put(png, "image/png");
  for (int zoom : {1, 2}) {
    Map(zoom);
    std::vector<OBJ *> kids = Paste();
    ASSERT_EQ(kids.size(), 1u);
    ASSERT_EQ(kids[0]->type, OBJ_PICTURE);
    // 48 x 20 pixels of 10 world units each at zoom 1, whatever the zoom.
    EXPECT_EQ(kids[0]->bounds.right - kids[0]->bounds.left, 480) << "zoom " << zoom;
    EXPECT_EQ(kids[0]->bounds.bottom - kids[0]->bounds.top, 200) << "zoom " << zoom;
    // Two colours: the dark line is ink, the rest paper.
    uint32_t size = 0;
    const uint8_t *d = (const uint8_t *)picture_lock(kids[0]->u.pic.pic, &size);
    ASSERT_NE(d, nullptr);
    const uint32_t row_bytes = PICTURE_ROW_BYTES(48);
    int ink = 0;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 48; x++) {
        const bool paper =
            (d[PICTURE_HEADER_SIZE + (19 - y) * row_bytes + x / 8] >> (7 - x % 8)) & 1;
        EXPECT_EQ(!paper, y == 9 && x >= 4 && x < 44) << x << "," << y;
        ink += !paper;
      }
    EXPECT_EQ(ink, 40);
    picture_unlock(kids[0]->u.pic.pic);
  }
}

// ---- The private format between two copies of the program ----------------------

TEST_F(ClipboardProgramX11, ThePrivateFormatOfAnotherCopyPastesItsObjects) {
  OBJ *r = Rect(0, 0, 600, 900, BRUSH_GRAY);
  Points(OBJ_LINE, {{100, 100}, {500, 800}}, ARROW_HEAD, ARROW_NONE);
  // The stream of both as another copy of the program puts it.
  const std::vector<uint8_t> stream = Stream(r);
  doc_clear(0);
  Put(QByteArray((const char *)stream.data(), (int)stream.size()), "application/x-qardraw-QARD");
  ASSERT_TRUE(cb_format_avail(CBK_NAMED, QARD_FORMAT));
  std::vector<OBJ *> kids = Paste();
  ASSERT_EQ(kids.size(), 2u);

  EXPECT_EQ(kids[0]->type, OBJ_RECT);
  EXPECT_EQ(by_value(kids[0]->u.fill.brush), BRUSH_GRAY);
  EXPECT_EQ(kids[1]->type, OBJ_LINE);
  EXPECT_EQ(by_value(kids[1]->u.pts.arrow_start), ARROW_HEAD);
}

// ---- What another program reads after Copy -------------------------------------

TEST_F(ClipboardProgramX11, AfterCopyAnotherProgramReadsTheScreensImageOfTheObjects) {
  // Within the window's 451 x 271 pixels on this display.
  Rect(530, 570, 1610, 2040, BRUSH_GRAY, 1);
  Shape(OBJ_OVAL, 800, 1300, 2170, 2850, BRUSH_RISING, 2);
  Points(OBJ_LINE, {{2200, 600}, {500, 2700}}, ARROW_HEAD, ARROW_HEAD);
  select_all();
  Menu(M_EDIT_COPY);
  EXPECT_TRUE(Read("TARGETS").contains("image/png"));
  deselect_all();
  RECT all;
  set_rect_empty(&all);
  for (OBJ *o = cur_doc->objs; o; o = o->next) rect_union(&all, &o->bounds);
  Erase();
  draw_list(cur_doc->win, cur_doc->objs, 1, 0, 1);
  const RECT d = Device(all);
  // Read twice, the second time a while later: the program keeps answering.
  for (int round = 0; round < 2; round++) {
    if (round == 1) {
      QElapsedTimer t;
      t.start();
      pump_until([&] { return t.elapsed() > 500; });
    }
    const QImage img = QImage::fromData(Read("image/png"), "PNG");
    ASSERT_EQ(img.width(), d.right - d.left);
    ASSERT_EQ(img.height(), d.bottom - d.top);
    int differ = 0, ink = 0;
    for (int y = 0; y < img.height(); y++)
      for (int x = 0; x < img.width(); x++) {
        const uint32_t shot = Pixel(d.left + x, d.top + y);
        differ += (img.pixel(x, y) & 0xFFFFFF) != shot;
        ink += shot == 0;
      }
    EXPECT_EQ(differ, 0) << "round " << round;

    EXPECT_GT(ink, 100);
  }
}

// ---- A type the program cannot use -----------------------------------------------

TEST_F(ClipboardProgramX11, ATypeThatCannotBeUsedWhilePasteIsEnabledIsNothingUsable) {
  OBJ *r = Rect(1000, 1000, 2000, 2000);
  SelectOnly({r});
  Menu(M_EDIT_COPY);
  ASSERT_TRUE(PasteEnabled());
  Put("<b>not for this program</b>", "application/x-unknown");
  EXPECT_FALSE(cb_format_avail(CBK_NAMED, QARD_FORMAT));
  // The item still shows what the program last knew.
  EXPECT_TRUE(PasteEnabled());
  EXPECT_TRUE(RunWith([] { Menu(M_EDIT_PASTE); }, ErrorAlert("Clipboard contains nothing usable.")))
      << ScenarioMessage();
  EXPECT_EQ(Count(cur_doc->objs), 1);
  EXPECT_TRUE(r->sel);
  paste_menu();
  EXPECT_FALSE(PasteEnabled());
}

}  // namespace
