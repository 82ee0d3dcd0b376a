// Internal-error numbers raised by the clipboard calls.
#ifndef QAR_CLIPBOARD_ERRORS_H
#define QAR_CLIPBOARD_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_CLIPBOARD_KIND = 33501,            // a kind other than CBK_TEXT, CBK_PICTURE, CBK_NAMED
  ERR_CLIPBOARD_NO_TASK_WINDOW = 33506,  // cb_open before the task window exists
  ERR_CLIPBOARD_OPEN_REFUSED = 33507,    // the window system would not open the clipboard
  ERR_CLIPBOARD_EMPTY_REFUSED = 33508,   // the window system would not empty it
  ERR_CLIPBOARD_CLOSE_REFUSED = 33509,   // the window system would not close it
  ERR_CLIPBOARD_BLOCK_EXISTS = 33510,    // cb_malloc while a put block exists
  ERR_CLIPBOARD_BLOCK_POINTER = 33511,   // cb_malloc while a put block's pointer is kept
  ERR_CLIPBOARD_PICTURE_ARG = 33513,     // a picture given with a kind that takes none
  ERR_CLIPBOARD_SIZE_POINTER = 33515,    // cb_get without a place for the size
  ERR_CLIPBOARD_OPEN_TWICE = 33516,      // cb_open while the clipboard is open
  ERR_CLIPBOARD_NO_ATOM = 33517          // a named kind whose name gives no atom
};

#endif
