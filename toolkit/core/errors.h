// Internal-error numbers raised by the toolkit core: start-up, message
// translation and mouse trapping, memory services and the debug log.
#ifndef QAR_CORE_ERRORS_H
#define QAR_CORE_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_CORE_TRAP_NOT_LIVE = 35501,      // trap_mouse on a window that is not live
  ERR_CORE_MOUSE_KIND = 35502,         // a mouse message outside the ten known kinds
  ERR_CORE_CLOSE_TASK = 35503,         // a close message translated for the task window
  ERR_CORE_SCROLL_NO_CONTROL = 35506,  // a scroll notification from no control window
  ERR_CORE_NOTIFY_NO_CONTROL = 35508,  // a control notification from no control window
  ERR_CORE_CLASS_NAME = 38002,         // string 9011, the class name, missing
  ERR_CORE_GALLOC_SIZE = 39001,        // galloc of 65535 bytes or more
  ERR_CORE_GREALLOC_SIZE = 39002,      // grealloc to 65535 bytes or more
  ERR_CORE_DBG_OPEN = 40003,           // the debug log cannot be opened
  ERR_CORE_DBG_SEEK = 40004,           // the debug log cannot be positioned at its end
  ERR_CORE_RESOLUTION_H = 41044,       // the horizontal resolution query failed
  ERR_CORE_RESOLUTION_V = 41045,       // the vertical resolution query failed
};

#endif
