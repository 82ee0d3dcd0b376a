// Dialog templates of the dialog and alert tests, registered with the
// test program's own resources, and a way to run a modal dialog while a
// scenario works it as a user would.
#ifndef TESTS_TOOLKIT_DLG_FIXTURE_H
#define TESTS_TOOLKIT_DLG_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "spine_fixture.h"

// Templates: 889 (check boxes 4 and 5, OK 1, Cancel 2), 700 (entry field
// 11, list box 10, buttons 1 and 2), the alerts 9051..9053 (buttons 1, 2,
// 4, text 5), the prompt 9059 (entry field 5, OK 1, Cancel 2, text 4) and
// the about box 9050 (Help 1, Cancel 2), the abort dialog 9055 (name 4,
// status 5, Cancel 2), and the file dialogs 9054 (open:
// entry field 9082, list box 9083, directory 9081, prompt 9084, Open 1,
// Cancel 2) and 9056 (save: the same ids without the list box).  Ids of the line-ends dialog.
enum { T_LINE_ENDS = 889, T_LIST = 700, T_MISSING = 4321 };

// Registers the templates and starts the toolkit (death tests call it
// inside the statement that is to die).
void dlg_start(void);

// A handler that records each call (id and the two control values) and
// answers what `answer` says (1 when it is not set).
struct HandlerCall {
  int16_t id, value1, value2;
};
extern std::vector<HandlerCall> calls;
extern std::function<int16_t(int16_t id, DLG_EVENT *ev)> answer;
int16_t recording_handler(int16_t id, DLG_EVENT *ev);
// The ids the handler was called with, in order.
std::vector<int16_t> call_ids(void);

class DlgTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs `open` (which opens a dialog) from inside the program's event
  // handling, then the scenario steps; true when the scenario passed.
  bool RunWith(std::function<void()> open, const std::string &steps);
  std::string Message() const;
};

#endif
