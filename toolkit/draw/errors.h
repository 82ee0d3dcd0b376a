// Internal-error numbers raised by the drawing calls: tools, primitives,
// arrows, scrolling, fonts and pictures.
#ifndef QAR_DRAW_ERRORS_H
#define QAR_DRAW_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_DRAW_RGB_MODE = 35011,             // RGB colour mode refused while realising a brush
  ERR_DRAW_VERTEX_COUNT = 35020,         // a polyline or polygon of no vertex
  ERR_DRAW_ELLIPSE_PARAMS = 35021,       // an ellipse's arc parameters refused
  ERR_DRAW_ELLIPSE_ARC = 35022,          // an ellipse's full arc failed
  ERR_DRAW_ARC_START_PARAMS = 35023,     // positioning an arc: arc parameters refused
  ERR_DRAW_ARC_START_ARC = 35024,        // positioning an arc: partial arc failed
  ERR_DRAW_ARC_ARC = 35025,              // an arc's partial arc failed
  ERR_DRAW_PIE_PARAMS = 35026,           // a pie's arc parameters refused
  ERR_DRAW_PIE_ARC = 35027,              // a pie's partial arc failed
  ERR_DRAW_FILL_BEGIN = 35028,           // a fill path could not begin
  ERR_DRAW_FILL_CLOSE = 35029,           // a fill path's figure could not be closed
  ERR_DRAW_FILL_END = 35030,             // a fill path could not end
  ERR_DRAW_FILL_PATH = 35031,            // a fill path could not be filled
  ERR_DRAW_STROKE_PATTERN = 35032,       // a wide outline's solid pattern refused
  ERR_DRAW_STROKE_BEGIN = 35033,         // a wide outline's path could not begin
  ERR_DRAW_STROKE_CLOSE = 35034,         // a wide outline's figure could not be closed
  ERR_DRAW_STROKE_END = 35035,           // a wide outline's path could not end
  ERR_DRAW_STROKE_PATH = 35036,          // a wide outline's path could not be stroked
  ERR_DRAW_SCROLL_NO_WINDOW = 35037,     // scroll_rect without a current window
  ERR_DRAW_SCROLL_NO_RECT = 35038,       // scroll_rect without a rectangle
  ERR_DRAW_SCROLL_FAILED = 35039,        // the window system could not scroll
  ERR_DRAW_PICTURE_OPEN_WINDOW = 35040,  // picture_open without a valid current window
  ERR_DRAW_PICTURE_LENT = 35041,         // a second picture block lent out
  ERR_DRAW_PATTERN = 35043,              // a brush pattern outside 1..8
  ERR_DRAW_STALE_WINDOW = 35044,         // get_cur_window of a window no longer valid
  ERR_DRAW_METRICS_WINDOW = 35049,       // get_font_metrics without a valid current window
  ERR_DRAW_WIDTH_WINDOW = 35050,         // get_text_width without a valid current window
  ERR_DRAW_PICTURE_DRAW_WINDOW = 35051,  // picture_draw without a valid current window
  ERR_DRAW_PICTURE_DEPTH = 35052,        // a picture bitmap of more than one plane or bit
  ERR_DRAW_PICTURE_HEADER = 35053,       // the picture's bitmap header could not be allocated
  ERR_DRAW_FONT_FAMILY = 35054,          // a family not in the family table
  ERR_DRAW_FONT_CACHE_FULL = 35055,      // a realisation while the cache holds native fonts only
  ERR_DRAW_FONT_CACHE_OP = 35056,        // an unknown operation on the font cache
};

#endif
