// The clipboard on a real X display with xclip as the other program: text
// and a PNG image going both ways, and what the program copied staying
// available while it runs.  Run by xvfb_clipboard.sh under Xvfb (the xcb
// platform); skipped elsewhere.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "spine_fixture.h"

namespace {

bool on_x11() {
  const char *qpa = getenv("QT_QPA_PLATFORM");
  return qpa && strcmp(qpa, "xcb") == 0 && getenv("DISPLAY");
}

// Pumps the program's events (so it answers the X server's requests for
// its clipboard) until done() or 30 seconds have passed.
template <typename F>
bool pump_until(F done) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > 30000) return false;
    spine_pump();
  }
  return true;
}

// Runs xclip to its end with the program answering meanwhile; its output.
QByteArray xclip_out(const QStringList &args) {
  QProcess p;
  p.start("xclip", QStringList{"-selection", "clipboard", "-o"} + args);
  EXPECT_TRUE(p.waitForStarted());
  // The pump may see it end: waitForFinished answers false for a process
  // that has finished already.
  bool finished =
      pump_until([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(20); });
  EXPECT_TRUE(finished) << "xclip " << args.join(' ').toStdString()
                        << " did not finish: " << p.readAllStandardError().toStdString();
  if (!finished) {
    p.kill();
    p.waitForFinished(1000);
  }
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

class ClipboardX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!on_x11()) GTEST_SKIP() << "needs the xcb platform on an X display";
    spine_start();
  }
  void TearDown() override {
    if (owner) {
      owner->kill();
      owner->waitForFinished(2000);
    }
  }
  // xclip taking the clipboard with data from a file and serving it in the
  // foreground until the test ends.
  void xclip_in(const QString &file, const char *type) {
    owner = std::make_unique<QProcess>();
    owner->start("xclip", {"-selection", "clipboard", "-quiet", "-t", type, "-i", file});
    ASSERT_TRUE(owner->waitForStarted());
  }
  QString temp_file(const char *name, const QByteArray &bytes) {
    QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  std::unique_ptr<QProcess> owner;
  QTemporaryDir dir;
};

TEST_F(ClipboardX11, CopiedTextStaysAvailableToOtherPrograms) {
  const char text[] = "first line\r\ncaf\x82 au lait";
  cb_open(1);
  char *p = (char *)cb_malloc(sizeof text - 1);
  memcpy(p, text, sizeof text - 1);
  cb_put(CBK_TEXT, nullptr, sizeof text - 1, 0);
  cb_free();
  cb_close();
  QByteArray want = QString::fromUtf8("first line\ncafé au lait").toUtf8();
  EXPECT_EQ(xclip_out({}), want);
  // Later, and again: the program keeps answering while it runs.
  QElapsedTimer t;
  t.start();
  pump_until([&] { return t.elapsed() > 500; });
  EXPECT_EQ(xclip_out({}), want);
  EXPECT_EQ(xclip_out({}), want);
}

TEST_F(ClipboardX11, TextFromAnotherProgram) {
  xclip_in(temp_file("in.txt", QString::fromUtf8("one\ntwo €\nthree").toUtf8()), "UTF8_STRING");
  ASSERT_TRUE(pump_until([] { return cb_format_avail(CBK_TEXT, nullptr) != 0; }));
  cb_open(0);
  uint32_t size = 0;
  const char *got = (const char *)cb_get(CBK_TEXT, nullptr, &size);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(std::string(got, size), "one\r\ntwo ?\r\nthree");
  EXPECT_FALSE(cb_format_avail(CBK_PICTURE, nullptr));
  cb_close();
}

TEST_F(ClipboardX11, PictureGoesOutAsPng) {
  // A 21 x 6 picture: ink on the diagonal stripes.
  const int w = 21, h = 6;
  auto ink = [](int x, int y) { return (x + 2 * y) % 5 == 0; };
  std::vector<uint8_t> d(PICTURE_HEADER_SIZE + PICTURE_ROW_BYTES(w) * h, 0);
  d[0] = 12, d[4] = w, d[6] = h, d[8] = 1, d[10] = 1;
  d[15] = d[16] = d[17] = 0xFF;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (!ink(x, y))
        d[PICTURE_HEADER_SIZE + (h - 1 - y) * PICTURE_ROW_BYTES(w) + x / 8] |= 0x80 >> (x % 8);
  PICTURE pic = picture_make(d.data(), (uint32_t)d.size(), nullptr);
  ASSERT_NE(pic, 0u);
  cb_open(1);
  cb_put(CBK_PICTURE, nullptr, 0, pic);
  cb_close();
  EXPECT_TRUE(xclip_out({"-t", "TARGETS"}).contains("image/png"));
  QImage img = QImage::fromData(xclip_out({"-t", "image/png"}), "PNG");
  ASSERT_EQ(img.size(), QSize(w, h));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      EXPECT_EQ(img.pixel(x, y) & 0xFFFFFF, ink(x, y) ? 0x000000u : 0xFFFFFFu) << x << "," << y;
}

TEST_F(ClipboardX11, PngFromAnotherProgramBecomesAPicture) {
  QImage img(30, 8, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int x = 3; x < 27; x++) img.setPixel(x, 4, qRgb(0, 0, 90));
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(img.save(&buf, "PNG"));
  xclip_in(temp_file("in.png", png), "image/png");
  ASSERT_TRUE(pump_until([] { return cb_format_avail(CBK_PICTURE, nullptr) != 0; }));
  cb_open(0);
  uint32_t size = 0;
  const uint8_t *p = (const uint8_t *)cb_get(CBK_PICTURE, nullptr, &size);
  ASSERT_NE(p, nullptr);
  RECT r;
  PICTURE pic = picture_make(p, size, &r);
  ASSERT_NE(pic, 0u);
  EXPECT_EQ(r.right, 30);
  EXPECT_EQ(r.bottom, 8);
  const uint32_t row = PICTURE_ROW_BYTES(30);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 30; x++) {
      bool paper = (p[PICTURE_HEADER_SIZE + (7 - y) * row + x / 8] >> (7 - x % 8)) & 1;
      EXPECT_EQ(!paper, y == 4 && x >= 3 && x < 27) << x << "," << y;
    }
  picture_free(pic);
  cb_close();
}

}  // namespace
