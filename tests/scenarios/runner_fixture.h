// A frame "Runner" with a client that logs the input it gets and paints
// itself in one colour, for the in-process runner tests.
#ifndef TESTS_SCENARIOS_RUNNER_FIXTURE_H
#define TESTS_SCENARIOS_RUNNER_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pmauto.h"
#include "platform/pmwin.h"

// One message the client got, with the key state at its dispatch.
struct LoggedMsg {
  USHORT msg;
  MPARAM mp1, mp2;
  bool shiftDown, ctrlDown;
};

class RunnerTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the scenario text in-process; the failure message on failure.
  bool Run(const std::string &text);
  std::string Message() const { return PmAutoResult()->message; }
  // The logged messages of one kind.
  std::vector<LoggedMsg> Logged(USHORT msg) const;

  HAB hab = 0;
  HMQ hmq = 0;
  HWND frame = 0, client = 0;
  LONG cx = 0, cy = 0;  // client size
};

// The colour the client paints itself with (0xRRGGBB) and a hook called
// for each input message it logs.
extern LONG g_clientColor;
extern void (*g_onInput)(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
extern std::vector<LoggedMsg> g_log;

#endif
