// A headless run: alerts, notes, questions, msg and fatal messages show
// nothing and hand their texts to the program's sink, each answering its
// first button; the screen takes the resolution asked for; the program ends
// with the status it chooses.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "platform/pmwin.h"
#include "spine_fixture.h"
#include "toolkit/api.h"

namespace {

struct Told {
  std::string text;
  int16_t ending;
};
std::vector<Told> told;

void keep(const char *text, int16_t ending) { told.push_back(Told{text, ending}); }

void print(const char *text, int16_t ending) { fprintf(stderr, "SINK %d %s\n", ending, text); }

class Headless : public ::testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    spine_temp_cwd();
    // A box that reached the window system would say "BOX ..." here.
    spine_answer_boxes(MBID_CANCEL);
  }
};

TEST_F(Headless, AlertsGoToTheSinkAndAnswerTheirFirstButton) {
  set_headless(0, keep);
  spine_start();
  testing::internal::CaptureStderr();
  EXPECT_EQ(error("Can't open \"%s\".", "A.ARD"), 1);
  EXPECT_EQ(note("noted"), 1);
  EXPECT_EQ(ask("Save", "Discard", "Cancel", "Save changes?"), 0);
  EXPECT_EQ(msg("disk %s is full", "C"), 1) << "OK: the program goes on";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no box was shown";
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[0].text, "Can't open \"A.ARD\".");
  EXPECT_EQ(told[1].text, "noted");
  EXPECT_EQ(told[2].text, "Save changes?");
  EXPECT_EQ(told[3].text, "disk C is full");
  for (const Told &t : told) EXPECT_EQ(t.ending, 0);
}

TEST_F(Headless, AFatalErrorTellsTheSinkThatTheProcessEnds) {
  EXPECT_EXIT(
      {
        set_headless(0, print);
        spine_start();
        fatal("broken %d", 3);
      },
      ::testing::ExitedWithCode(1), "^SINK 1 broken 3\n$");
  EXPECT_EXIT(
      {
        set_headless(0, print);
        spine_start();
        qar_interr(41001);
      },
      ::testing::ExitedWithCode(1), "^SINK 1 Internal QAR Error: 41001-");
}

TEST_F(Headless, WithoutASinkNothingIsTold) {
  set_headless(0, NULL);
  spine_start();
  testing::internal::CaptureStderr();
  EXPECT_EQ(error("dropped"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Headless, TheScreenHasTheResolutionAskedFor) {
  set_headless(300, NULL);
  spine_start();
  EXPECT_EQ(_SYS_METRICS.dpi_h, 300);
  EXPECT_EQ(_SYS_METRICS.dpi_v, 300);
}

TEST_F(Headless, TheProgramEndsWithTheStatusItChooses) {
  EXPECT_EXIT(
      {
        spine_start();
        terminate_status(3);
      },
      ::testing::ExitedWithCode(3), "appl_cleanup called");
}

}  // namespace
