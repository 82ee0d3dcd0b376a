// Image windows: drawing into one gives the picture drawing into a window of
// that client size gives, the picture is written as PNG (scaled to fit when
// asked, beside its name and renamed onto it), and what cannot be had is
// refused.
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "draw_fixture.h"
#include "platform/internal/surface.h"
#include "platform/pmgpi.h"
#include "platform/pmwin.h"
#include "toolkit/windows/internal.h"

namespace {

// Every kind of primitive the drawing program uses, patterns and text
// among them, in the current window.
void scene(void) {
  // The pen and brush set here stay in force until they are replaced, so the order of the calls is
  // part of the picture. Both windows must run the same sequence to be comparable.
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
  draw_text(20, 140, "Image 42", 8);
}

// Reads the bitmap behind the window, so `w` has to be an image window.
QImage image_of(WINDOW w) { return PmGpiBitmapImage(w->image); }

// Gives each test a fresh folder, which lets a test count the files left in it.
class ImageWindow : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // mkdtemp writes the chosen name into its argument, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/qarimage_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw, so a failed cleanup cannot break off the
    // teardown.
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

TEST_F(ImageWindow, DrawsAsAWindowOfItsSizeDoes) {
  set_cur_window(win);
  // An image window starts white, so the ordinary window is painted white first. Otherwise the
  // untouched background would differ.
  paint_all(0xFFFFFF);
  scene();
  WINDOW img = new_image_window(W, H);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(get_window_type(img), WT_PRINT);
  RECT client;
  get_client_rect(img, &client);
  EXPECT_EQ(client.right, W);
  EXPECT_EQ(client.bottom, H);
  set_cur_window(img);
  scene();
  // QImage compares unequal when the formats differ, so the window's picture is converted before
  // the comparison.
  EXPECT_EQ(image_of(img), image().convertToFormat(image_of(img).format()));
  close_window(img);
  EXPECT_FALSE(win_in_list(img));
}

TEST_F(ImageWindow, StartsWhiteAndIsNeverListed) {
  WINDOW img = new_image_window(3, 2);
  ASSERT_NE(img, nullptr);
  QImage blank(3, 2, QImage::Format_RGB32);
  blank.fill(0xFFFFFFFFu);
  EXPECT_EQ(image_of(img), blank);
  SLIST list = list_windows();
  for (int16_t i = 0; i < slist_count(list); i++) {
    SLIST_VALUE value = 0;
    slist_elt(list, i, &value);
    EXPECT_NE((WINDOW)value, img) << "an image window was listed";
  }
  slist_dispose(list);
  close_window(img);
}

TEST_F(ImageWindow, RefusesSizesItCannotHold) {
  struct {
    int16_t w, h;
  } sizes[] = {{0, 10}, {10, 0}, {-1, 5}, {16385, 1}, {1, 16385}};
  // 16385 is refused in either direction, even when the other side is 1. The error number is reset
  // for each size so that an earlier refusal cannot satisfy the check.
  for (const auto &s : sizes) {
    _QARERRNO = 0;
    EXPECT_EQ(new_image_window(s.w, s.h), nullptr) << s.w << " x " << s.h;
    EXPECT_EQ(_QARERRNO, QERR_RANGE);
  }
}

TEST_F(ImageWindow, WritesAPngScaledToFitWhenAsked) {
  WINDOW img = new_image_window(W, H);
  ASSERT_NE(img, nullptr);
  set_cur_window(img);
  scene();
  const std::string whole = dir + "/whole.png", small = dir + "/small.png";
  ASSERT_TRUE(save_image_window(img, whole.c_str(), 0));
  EXPECT_EQ(QImage(QString::fromStdString(whole)).convertToFormat(QImage::Format_RGB32),
            image_of(img));
  ASSERT_TRUE(save_image_window(img, small.c_str(), 50));
  // The limit of 50 applies to the width here, and the height of 40 follows from keeping the
  // proportions. A limit of 0 writes the picture at its own size.
  EXPECT_EQ(QImage(QString::fromStdString(small)).size(), QSize(50, 40));
  // A new file has the permissions every new file gets.
  struct stat st;
  ASSERT_EQ(stat(whole.c_str(), &st), 0);
  // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
  // file must have mode 0644.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  close_window(img);
}

TEST_F(ImageWindow, AFailedWriteLeavesNothingBehind) {
  WINDOW img = new_image_window(8, 8);
  ASSERT_NE(img, nullptr);
  std::ofstream(dir + "/plain") << "a file, not a folder";
  // A plain file stands where the path needs a folder, so the write fails whatever rights the user
  // has.
  const std::string bad = dir + "/plain/picture.png";
  EXPECT_EQ(save_image_window(img, bad.c_str(), 0), 0);
  EXPECT_EQ(_QARERRNO, QERR_RANGE);
  ERRINFO *info = WinGetErrorInfo(_NPW_HINSTANCE);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->code, (ULONG)GPIERR_WRITE_FAILED);
  EXPECT_NE(info->text[0], '\0') << "the reason is told";
  // The error record belongs to the caller once it has been fetched.
  WinFreeErrorInfo(info);
  // A temporary file left behind by the failed write would be counted as a second entry.
  int entries = 0;
  for (const auto &e : std::filesystem::directory_iterator(dir)) entries += e.exists();
  EXPECT_EQ(entries, 1) << "only the plain file";
  close_window(img);
}

TEST_F(ImageWindow, SavingAWindowThatIsNoImageIsAnInternalError) {
  EXPECT_EXIT(save_image_window(win, "/tmp/never.png", 0), ::testing::ExitedWithCode(1), "41110");
}

}  // namespace
