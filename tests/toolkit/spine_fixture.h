// A recording program for the toolkit tests: a callback table whose
// main_event keeps every event, and helpers to start the toolkit without
// its endless main loop and to pump messages.
#ifndef TESTS_TOOLKIT_SPINE_FIXTURE_H
#define TESTS_TOOLKIT_SPINE_FIXTURE_H

#include <functional>
#include <string>
#include <vector>

#include "toolkit/api.h"

struct RecordedEvent {
  WINDOW win;
  EVENT ev;
  bool printing = false;  // delivered while a print job ran
};

struct SpineProgram {
  APPL_RECORD appl;
  CALLBACK_TABLE table;
  std::vector<RecordedEvent> events;
  int16_t init_result = 1;
  int setup_calls = 0, init_calls = 0, cleanup_calls = 0, help_calls = 0;
  // Runs after an event was recorded (the test's own program logic).
  std::function<void(WINDOW, EVENT *)> on_event;
  // key_hook: accept every key, putting the character into mp1's low word.
  bool accept_keys = true;
};
extern SpineProgram prog;

// A callback table with the recording callbacks and the standard heap.
void spine_reset_program(void);
// Gives the toolkit the program's callbacks without starting it (tests of
// parts that need only the heap and the debug log).
void spine_use_callbacks(void);
// Starts the toolkit (start-up without the main loop); the task window is a
// container (type 4) unless std_win_type says otherwise.
void spine_start(int16_t std_win_type = WT_TASK, int16_t vscroll = 0, int16_t hscroll = 0);
// Lets Qt and the message queue run until both are idle.
void spine_pump(void);
// The recorded events of one type (any window when win is not given).
std::vector<RecordedEvent> spine_events(int16_t type);
// Message boxes answer at once with `answer`; each box's caption and text
// go to standard error as "BOX <caption>: <text>".
void spine_answer_boxes(unsigned answer);
// Makes a fresh temporary directory current (tests whose fatal path
// writes the debug log).
void spine_temp_cwd(void);
// Whether the window system has the control class yet (tests of controls
// skip without it).
bool spine_has_class(const char *cls);
// The window-system frame of a toolkit window, and its position.
uint32_t spine_frame(WINDOW w);
uint32_t spine_client(WINDOW w);

#endif
