// The drawing program started in-process on the real toolkit (start-up
// without the endless main loop), in a temporary directory, with a
// profile of its own and message boxes answered and recorded.
#ifndef TESTS_DRAWPROG_SHELL_FIXTURE_H
#define TESTS_DRAWPROG_SHELL_FIXTURE_H

#include <string>
#include <vector>

#include "support/temp_tree.h"
#include "toolkit/api.h"

class Shell : public TempTreeTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the program as if run with the command line; false when the
  // toolkit's start-up did not come back.
  bool Start(const char *cmdline = "");
  // Lets Qt and the message queue run until both are idle.
  static void Pump();
  // The frame title of a window.
  static std::string Title(WINDOW win);
  // Where a document window's client area lies in the task window's
  // client area (top-down), as a RECT.
  static RECT ClientPlace(WINDOW win);
  // Writes the profile the printer is read from.
  void Profile(const std::string &text) const;
  std::string profile_;
  bool started_ = false;
};

// The message boxes shown so far, as "caption: text".
extern std::vector<std::string> boxes;

#endif
