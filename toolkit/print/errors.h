// Internal-error numbers raised by the printer calls, the print thread and
// the print windows.
#ifndef QAR_PRINT_ERRORS_H
#define QAR_PRINT_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_PRINT_DIALOGS_LEFT_OPEN = 40507,   // a document ended with another count of open dialogs
  ERR_PRINT_NO_TASK_WINDOW = 40508,      // new_print_window before the task window exists
  ERR_PRINT_SECOND_JOB = 40510,          // start_print_thread while a job runs
  ERR_PRINT_WRONG_THREAD = 40511,        // a window procedure off the main thread during a job
  ERR_PRINT_CONTEXT_LEFT_OPEN = 40513,   // a job started with a printing context still open
  ERR_PRINT_WINDOW_ON_MAIN = 40515,      // new_print_window on the main thread
  ERR_PRINT_BAND_OUTSIDE_JOB = 40516,    // next_band outside a print job
  ERR_PRINT_PAGE_OUTSIDE_JOB = 40517,    // start_page outside a print job
  ERR_PRINT_FINISH_OUTSIDE_JOB = 40518,  // finish_page outside a print job
  ERR_PRINT_CAPS_NO_CONTEXT = 40520,     // the capability test without an open printing context
  ERR_PRINT_CAPS_CODE = 40521,           // the capability test asked for an unknown capability
};

#endif
