// Internal-error numbers raised by the window calls: records, creation and
// closing, titles, scroll bars, painting, clipping, carets and cursors.
// Other subsystems raise ERR_WINDOW_NO_HWND and ERR_WINDOW_TOOLS_NOT_LIVE
// too: they guard the window record.
#ifndef QAR_WINDOWS_ERRORS_H
#define QAR_WINDOWS_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_WINDOW_CARET_HEIGHT = 33001,               // a caret lower than one pixel
  ERR_WINDOW_CONTROL_CREATE = 34101,             // the window system refused a control
  ERR_WINDOW_CONTROL_NO_PARENT = 34102,          // new_control without a parent
  ERR_WINDOW_CONTROL_TYPE_HIGH = 34103,          // new_control of a type above 13
  ERR_WINDOW_CONTROL_TYPE_LOW = 34104,           // new_control of a type below 8
  ERR_WINDOW_NO_HWND = 41001,                    // a call on a window without a window handle
  ERR_WINDOW_TOOLS_NOT_LIVE = 41007,             // drawing state of no valid current window
  ERR_WINDOW_BAD_TYPE = 41010,                   // a window type that has no frame
  ERR_WINDOW_NO_MEMORY = 41011,                  // a record or list could not be allocated
  ERR_WINDOW_CREATE = 41013,                     // the window system refused a window
  ERR_WINDOW_TASK_MENU = 41014,                  // the task frame got no menu bar
  ERR_WINDOW_REUSE_SCROLL_FLAGS = 41015,         // reusing the task frame with other scroll bars
  ERR_WINDOW_TASK_CREATE = 41016,                // the task window could not be made
  ERR_WINDOW_SCROLL_RANGE_ORDER = 41018,         // set_scroll_range with max < min
  ERR_WINDOW_NO_PS = 41023,                      // a window without a presentation space
  ERR_WINDOW_CLIP_REGION = 41025,                // the clip region could not be made
  ERR_WINDOW_CLIP_SET = 41026,                   // the clip region could not be set
  ERR_WINDOW_REUSE_NO_TASK = 41033,              // reusing the task frame without a task window
  ERR_WINDOW_REUSE_STD_WIN = 41034,              // reusing the task frame while _STD_WIN is set
  ERR_WINDOW_CLOSE_NULL = 41035,                 // close_window(NULL)
  ERR_WINDOW_CLOSE_DESTROY = 41036,              // the frame could not be destroyed
  ERR_WINDOW_FREE_NOT_LIVE = 41038,              // freeing a record that is not live
  ERR_WINDOW_PAINT_PS = 41040,                   // painting began in another presentation space
  ERR_WINDOW_END_PAINT = 41041,                  // painting could not be ended
  ERR_WINDOW_SCROLL_POS_SELECTOR = 41046,        // set_scroll_pos with an unknown selector
  ERR_WINDOW_SCROLL_RANGE_SELECTOR = 41047,      // set_scroll_range with an unknown selector
  ERR_WINDOW_SET_TITLE_TEXT = 41048,             // set_title with NULL text
  ERR_WINDOW_GET_TITLE_WINDOW = 41049,           // get_title of no window
  ERR_WINDOW_GET_TITLE_BUFFER = 41050,           // get_title into NULL
  ERR_WINDOW_GET_TITLE_LENGTH = 41051,           // get_title with a length <= 0
  ERR_WINDOW_POINTS_MEMORY = 41059,              // local_global's point buffer
  ERR_WINDOW_RECT_ORDER = 41063,                 // a rectangle with bottom < top or right < left
  ERR_WINDOW_CURSOR_NOT_LIVE = 41065,            // set_cursor on a window that is not live
  ERR_WINDOW_CURSOR_POINTER = 41066,             // the pointer could not be loaded
  ERR_WINDOW_CLIP_NOT_LIVE = 41069,              // set_clip on a window that is not live
  ERR_WINDOW_SCROLL_POS_NOT_LIVE = 41073,        // set_scroll_pos on a window that is not live
  ERR_WINDOW_SCROLL_RANGE_NOT_LIVE = 41074,      // set_scroll_range on a window that is not live
  ERR_WINDOW_CREATED_NOT_LIVE = 41075,           // a new window that is not live when finished
  ERR_WINDOW_CLOSE_NOT_LIVE = 41077,             // closing a window neither live nor a dialog
  ERR_WINDOW_TITLE_NOT_VALID = 41078,            // a title for a window neither live nor a dialog
  ERR_WINDOW_GET_APP_DATA = 41079,               // get_app_data of no valid window
  ERR_WINDOW_SET_APP_DATA = 41080,               // set_app_data of no valid window
  ERR_WINDOW_PS_NOT_LIVE = 41087,                // the presentation space of an unknown window
  ERR_WINDOW_SET_TITLE_WINDOW = 41088,           // set_title or set_doc_title of no window
  ERR_WINDOW_INVALIDATE_WINDOW = 41091,          // invalidate_rect of no valid window
  ERR_WINDOW_UNLINK = 41092,                     // a record not on the window list
  ERR_WINDOW_PARENT_TYPE = 41093,                // a parent for a type that takes none
  ERR_WINDOW_SCROLL_POS_REFUSED = 41094,         // the window system refused the position
  ERR_WINDOW_SCROLL_RANGE_REFUSED = 41096,       // the window system refused the range
  ERR_WINDOW_SCROLL_RANGE_NOT_BAR = 41098,       // selector 2 on a window that is no scroll bar
  ERR_WINDOW_SCROLL_POS_NOT_BAR = 41099,         // selector 2 on a window that is no scroll bar
  ERR_WINDOW_SCROLL_POS_NO_FRAME_BAR = 41100,    // the frame's scroll bar is missing
  ERR_WINDOW_SCROLL_RANGE_NO_FRAME_BAR = 41103,  // the frame's scroll bar is missing
  ERR_WINDOW_NOT_IMAGE = 41110,                  // save_image_window of no image window
  ERR_WINDOW_NOT_VECTOR = 41111,                 // end_vector_window of no vector window
};

#endif
