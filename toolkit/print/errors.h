// Internal-error numbers raised by the printer calls.
#ifndef QAR_PRINT_ERRORS_H
#define QAR_PRINT_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_PRINT_CAPS_NO_CONTEXT = 40520,  // the capability test without an open printing context
  ERR_PRINT_CAPS_CODE = 40521,        // the capability test asked for an unknown capability
};

#endif
