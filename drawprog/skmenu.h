// The menu commands of the drawing program and the state of its menu bar.
#ifndef SKMENU_H
#define SKMENU_H

#include "toolkit/api.h"

// Menu tags: menu * 256 + item (menu bar resource 9001).
enum {
  M_FILE_NEW = 257,
  M_FILE_OPEN = 258,
  M_FILE_CLOSE = 260,
  M_FILE_SAVE = 261,
  M_FILE_SAVE_AS = 262,
  M_FILE_REVERT = 263,
  M_FILE_PG_SETUP = 265,
  M_FILE_PRINT = 266,
  M_FILE_QUIT = 268,
  M_FILE_ABOUT = 271,
  M_EDIT_UNDO = 513,
  M_EDIT_REDO = 514,
  M_EDIT_CUT = 515,
  M_EDIT_COPY = 516,
  M_EDIT_PASTE = 517,
  M_EDIT_CLEAR = 518,
  M_EDIT_SEL_ALL = 520,
  M_EDIT_DESEL_ALL = 521,
  M_EDIT_HFLIP = 523,
  M_EDIT_VFLIP = 524,
  M_EDIT_BITMAP = 526,
  M_SHAPE_POINTER = 769,
  M_SHAPE_ZOOMER = 770,
  M_SHAPE_TEXT = 772,
  M_SHAPE_LINE = 774,
  M_SHAPE_BENT = 775,
  M_SHAPE_SCRIBBLE = 776,
  M_SHAPE_RECT = 778,
  M_SHAPE_RRECT = 779,
  M_SHAPE_POLYGON = 780,
  M_SHAPE_OVAL = 782,
  M_SHAPE_ARC = 783,
  M_SHAPE_WEDGE = 784,
  M_LAYOUT_FRONT = 1025,
  M_LAYOUT_BACK = 1026,
  M_LAYOUT_GROUP = 1028,
  M_LAYOUT_UNGROUP = 1029,
  M_LAYOUT_LEFT = 1031,
  M_LAYOUT_CENTER = 1032,
  M_LAYOUT_RIGHT = 1033,
  M_LAYOUT_PAGE_CENTER = 1034,
  M_LAYOUT_TOP = 1036,
  M_LAYOUT_MIDDLE = 1037,
  M_LAYOUT_BOTTOM = 1038,
  M_LAYOUT_PAGE_MIDDLE = 1039,
  M_LAYOUT_HSPACE = 1041,
  M_LAYOUT_VSPACE = 1042,
  M_OPT_FULL_VIEW = 1281,
  M_OPT_ZOOM_IN = 1282,
  M_OPT_ZOOM_OUT = 1283,
  M_OPT_NORMAL = 1284,
  M_OPT_RULER = 1286,
  M_OPT_SNAP = 1287,
  M_OPT_SCALE = 1289,
  M_OPT_REDRAW = 1290,
  M_PEN_NONE = 1537,
  M_PEN_BLACK = 1539,
  M_PEN_WHITE = 1540,
  M_PEN_THIN = 1542,
  M_PEN_THICK = 1543,
  M_PEN_THICKER = 1544,
  M_PEN_EVEN_THICKER = 1545,
  M_PEN_THICKEST = 1546,
  M_PEN_LINE_ENDS = 1548,
  M_FILL_NONE = 1793,
  M_FILL_WHITE = 1795,
  M_FILL_LTGRAY = 1796,
  M_FILL_GRAY = 1797,
  M_FILL_DKGRAY = 1798,
  M_FILL_BLACK = 1799,
  M_FILL_HORZ = 1801,
  M_FILL_VERT = 1802,
  M_FILL_BDIAG = 1803,
  M_FILL_FDIAG = 1804,
  M_FILL_CROSS = 1805,
  M_FILL_DIAGCROSS = 1806,
  M_FILL_HOLLOW = 1807,
  M_HELP = 5376
};

// A (tag, value) pair of the tool, pen and fill tables; each table ends
// with a 0 tag.
typedef struct TAG_VALUE {
  MENU_TAG tag;
  int16_t value;
} TAG_VALUE;
extern const TAG_VALUE tool_table[];
extern const TAG_VALUE pen_width_table[];
extern const TAG_VALUE pen_pattern_table[];
extern const TAG_VALUE fill_table[];
// The value of tag in a table; 0 when it is missing (*found tells which).
int16_t tag_value(const TAG_VALUE *table, MENU_TAG tag, int16_t *found);

// Runs the command of a menu tag; unknown tags are ignored.
void do_menu(WINDOW win, MENU_TAG tag, int16_t shift, int16_t control);
// Chooses the tool of a Shape item.
void set_shape(WINDOW win, MENU_TAG tag);
// A Pen item (width, pattern or Line Ends).
void pen_cmd(MENU_TAG tag);
// A Fill item.
void set_brsh(MENU_TAG tag);
// The tools of a new document.
void default_tools(void);
// The obj_align code of a Layout alignment tag.
int16_t align(MENU_TAG tag);

// ---- View commands ----------------------------------------------------------
// Zoom steps through 1, 2, 4, 8, 16: it doubles only while at most this.
enum { MAX_ZOOM_TO_DOUBLE = 10 };
void view_full(void);
void zoom_in(int16_t centre, POINT point);
void zoom_out(void);
void zoom_normal(void);
void toggle_rulers(void);
void toggle_snap(void);
void redraw(void);

// ---- Menu state -----------------------------------------------------------------
// Recompute which items are enabled, checked and how they are titled.
void doc_menus(int16_t active);
void file_menus(void);
void sel_menus(void);
void paste_menu(void);
void tool_menus(void);
void view_menus(void);
// Shows a font in the Font menu's check marks.
void show_font_menu(const FONT *font);
// The arrow flags the line-ends dialog starts from (1: an arrow head), set
// by tool_menus from what the menus show.
extern int16_t line_arrow_start, line_arrow_end;
// While 0, selection changes leave the Edit and Layout items as they are.
extern int16_t sel_menus_on;
// How often sel_menus refreshed the items: bulk selection changes refresh
// once, which the tests count here.
extern uint32_t sel_menus_refreshes;

// ---- Dialogs of the menu commands ---------------------------------------------
// The line-ends dialog on the two arrow flags; 1 OK (flags updated), 0
// cancelled (or the dialog could not be shown).
int16_t line_ends_dialog(int16_t *arrow_start, int16_t *arrow_end);

#endif
