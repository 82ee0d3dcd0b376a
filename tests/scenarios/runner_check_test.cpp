// Tests of the looking verbs: snapshot, the clipboard, the window list.
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "runner_fixture.h"

namespace {

TEST_F(RunnerTest, SnapshotWritesTheClientImage) {
  g_clientColor = 0x123456;
  // The client reads g_clientColor only while painting, so without this it could still show the
  // white it had from SetUp.
  WinInvalidateRect(client, nullptr, FALSE);
  // The step below puts this name in quotes, as the temporary directory may contain blanks.
  std::string file = testing::TempDir() + "runner_snapshot.png";
  ASSERT_TRUE(Run("snapshot Runner \"" + file + "\"\n")) << Message();
  QImage img(QString::fromStdString(file));
  ASSERT_FALSE(img.isNull());
  // The image has the size of the client, without the frame's title bar and borders.
  EXPECT_EQ(img.width(), cx);
  EXPECT_EQ(img.height(), cy);
  // QImage::pixel returns alpha in the top byte; the mask leaves the 0xRRGGBB part.
  EXPECT_EQ(img.pixel(0, 0) & 0xFFFFFFu, 0x123456u);
  EXPECT_EQ(img.pixel(cx - 1, cy - 1) & 0xFFFFFFu, 0x123456u);
}

TEST_F(RunnerTest, SnapshotIntoAMissingDirectoryFails) {
  EXPECT_FALSE(Run("snapshot Runner /nonexistent-dir/x.png\n"));
  EXPECT_EQ(Message(),
            "scenario (text):1: step 'snapshot Runner /nonexistent-dir/x.png': "
            "expected to write /nonexistent-dir/x.png, found it could not be written");
}

TEST_F(RunnerTest, ClipboardTextGoesBothWays) {
  ASSERT_TRUE(
      Run("clipboard set \"caf\xc3\xa9 au lait\"\nexpect-clipboard \"caf\xc3\xa9 au "
          "lait\"\n"))
      << Message();
  // Looks past the scenario at Qt's own clipboard, which must hold the accented letter as Unicode.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("caf\xc3\xa9 au lait"));
  QGuiApplication::clipboard()->setText("from the program");
  // Also shows that a cleared clipboard compares equal to an empty text.
  EXPECT_TRUE(
      Run("expect-clipboard \"from the program\"\nclipboard clear\nexpect-clipboard "
          "\"\"\n"))
      << Message();
}

TEST_F(RunnerTest, WindowsListsTheFrames) {
  testing::internal::CaptureStderr();
  bool ok = Run("wait\nwindows\n");
  // Ends the capture, so the result of the run is kept in ok and checked only afterwards.
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ok) << Message();
  EXPECT_THAT(err, testing::HasSubstr("scenario (text):2: windows: 'Runner'"));
}

TEST_F(RunnerTest, HiddenFramesDoNotCount) {
  // The frame still exists and keeps its title, yet the message must say that no window was found.
  WinShowWindow(frame, FALSE);
  EXPECT_FALSE(Run("expect-window Runner\n"));
  EXPECT_EQ(Message(),
            "scenario (text):1: step 'expect-window Runner': expected a window titled "
            "'Runner', found no window");
}

}  // namespace
