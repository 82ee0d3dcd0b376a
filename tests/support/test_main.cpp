// The main of every GoogleTest program: the tests run headless on Qt's
// offscreen platform and find their data below tests/ (QAR_TEST_DATA), also
// when a test binary is started straight from the shell.  What the
// environment already sets wins, so a test can be watched on a real display
// with QT_QPA_PLATFORM=xcb.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QAR_TEST_DATA", QAR_TEST_DATA_DIR, 0);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
