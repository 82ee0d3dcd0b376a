// do_menu and the commands that choose tools, pens and fills.
#include "drawprog/skmenu.h"

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skfile.h"
#include "drawprog/skobj.h"
#include "drawprog/skprint.h"
#include "drawprog/skscale.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"

// Turns a menu tag into an action by looking it up in tables that pair tags with values. do_menu
// first tries the commands that work without a drawing, then opens an undo step if the command
// changes one, and passes the tag on to the tool, pen, fill, alignment or general handler. Pen and
// fill commands edit a copy of the current document's tools, which goes to the selected objects
// or, if they don't take it, back into the document. Everything past the first group of commands
// relies on cur_doc being set.
#define SK_MODULE "skmenu"

// Like the other tag tables here, it ends with a zero tag, so 0 can't serve as a menu tag and a
// new row must go before the last one.
const TAG_VALUE tool_table[] = {{M_SHAPE_POINTER, TOOL_POINTER},
                                {M_SHAPE_ZOOMER, TOOL_ZOOMER},
                                {M_SHAPE_ARC, TOOL_ARC},
                                {M_SHAPE_OVAL, TOOL_OVAL},
                                {M_SHAPE_SCRIBBLE, TOOL_SCRIBBLE},
                                {M_SHAPE_BENT, TOOL_BENT_LINE},
                                {M_SHAPE_LINE, TOOL_LINE},
                                {M_SHAPE_WEDGE, TOOL_WEDGE},
                                {M_SHAPE_RRECT, TOOL_ROUND_RECT},
                                {M_SHAPE_RECT, TOOL_RECT},
                                {M_SHAPE_POLYGON, TOOL_POLYGON},
                                {M_SHAPE_TEXT, TOOL_TEXT},
                                {0, 0}};

const TAG_VALUE pen_width_table[] = {{M_PEN_THIN, 1},     {M_PEN_THICK, 2},
                                     {M_PEN_THICKER, 4},  {M_PEN_EVEN_THICKER, 6},
                                     {M_PEN_THICKEST, 8}, {0, 0}};

const TAG_VALUE pen_pattern_table[] = {
    {M_PEN_NONE, PEN_HOLLOW}, {M_PEN_BLACK, PEN_BLACK}, {M_PEN_WHITE, PEN_WHITE}, {0, 0}};

const TAG_VALUE fill_table[] = {{M_FILL_NONE, BRUSH_HOLLOW},
                                {M_FILL_WHITE, BRUSH_WHITE},
                                {M_FILL_LTGRAY, BRUSH_LIGHT_GRAY},
                                {M_FILL_GRAY, BRUSH_GRAY},
                                {M_FILL_DKGRAY, BRUSH_DARK_GRAY},
                                {M_FILL_BLACK, BRUSH_BLACK},
                                {M_FILL_HORZ, BRUSH_HORIZONTAL},
                                {M_FILL_VERT, BRUSH_VERTICAL},
                                {M_FILL_FDIAG, BRUSH_RISING},
                                {M_FILL_BDIAG, BRUSH_FALLING},
                                {M_FILL_CROSS, BRUSH_GRID},
                                {M_FILL_DIAGCROSS, BRUSH_DIAGONAL_GRID},
                                {M_FILL_HOLLOW, 12},
                                {0, 0}};

// Answers the value of the first row with this tag. A result of 0 is ambiguous, since
// M_LAYOUT_LEFT for one really maps to 0, so callers that must tell a miss from a value pass
// found; it may be NULL otherwise.
int16_t tag_value(const TAG_VALUE *table, MENU_TAG tag, int16_t *found) {
  for (; table->tag != 0; table++) {
    if (table->tag == tag) {
      if (found) *found = 1;
      return table->value;
    }
  }
  if (found) *found = 0;
  return 0;
}

// The window pointer each tool shows: Pointer the arrow (0), Zoomer the
// magnifier (15), Text the text cross (16), every shape the drawing cross
// (2); ids other than 0 are the program's pointer resources.
static int16_t tool_cursor(int16_t tool) {
  switch (tool) {
  case TOOL_POINTER: return 0;
  case TOOL_ZOOMER: return 15;
  case TOOL_TEXT: return 16;
  default: return 2;
  }
}

void set_shape(WINDOW win, MENU_TAG tag) {
  // Text being typed is finished while the old tool is still in force, before shape changes below.
  end_text_entry();
  int16_t found = 0;
  int16_t tool = tag_value(tool_table, tag, &found);
  // Only tags from tool_table may come here; doc_menu_command tests for that before it calls.
  SK_ASSERT(found, "set_shape 2");
  cur_doc->tools.shape = tool;
  set_cursor(win, tool_cursor(tool));
  tool_menus();
}

// Gives the copy of the tools to the selection, or, with nothing selected,
// makes it the document's own.
static void retool(const DOC_TOOLS *copy, int16_t kind) {
  // A nonzero answer means the selection took the change, and the document's own tools then stay
  // as they were. Kind names the one attribute that was altered, since the copy carries all the
  // others too.
  if (obj_retool(copy, kind)) return;
  cur_doc->tools = *copy;
  tool_menus();
}

// Handles three groups of tags in turn: the line ends dialog, the widths, the patterns.
// M_PEN_THICKER, for example, is found in the width table as 4, so copy.pen.width becomes 4 and
// the pattern lookup is not reached. A tag in none of the groups changes nothing.
void pen_cmd(MENU_TAG tag) {
  DOC_TOOLS copy = cur_doc->tools;
  int16_t found = 0;
  if (tag == M_PEN_LINE_ENDS) {
    // The two arrow switches live outside the document, so the dialog works on values shared by
    // all drawings. When it answers 0 the copy is dropped and no tool changes.
    if (!line_ends_dialog(&line_arrow_start, &line_arrow_end)) return;
    copy.arrow_start = line_arrow_start ? ARROW_HEAD : ARROW_NONE;
    copy.arrow_end = line_arrow_end ? ARROW_HEAD : ARROW_NONE;
    retool(&copy, RETOOL_ARROWS);
    return;
  }
  int16_t width = tag_value(pen_width_table, tag, &found);
  if (found) {
    copy.pen.width = width;
    retool(&copy, RETOOL_PEN_WIDTH);
    return;
  }
  int16_t pattern = tag_value(pen_pattern_table, tag, &found);
  if (found) {
    copy.pen.pattern = pattern;
    retool(&copy, RETOOL_PEN_PATTERN);
  }
}

void set_brsh(MENU_TAG tag) {
  DOC_TOOLS copy = cur_doc->tools;
  int16_t found = 0;
  copy.brush = tag_value(fill_table, tag, &found);
  SK_ASSERT(found, "set_brsh 2");
  retool(&copy, RETOOL_BRUSH);
}

// Runs the ordinary menu handlers on the current document, so the cursor and the tool menus follow
// along. It expects nothing to be selected: otherwise the pen and fill would go to the selected
// objects instead of the document.
void default_tools(void) {
  DRAW_TOOLS normal;
  get_normal_tools(&normal);
  cur_doc->tools.font = normal.font;
  set_shape(cur_doc->win, M_SHAPE_POINTER);
  pen_cmd(M_PEN_BLACK);
  pen_cmd(M_PEN_THIN);
  set_brsh(M_FILL_WHITE);
  // Set directly, because the pen command for line ends would open its dialog.
  cur_doc->tools.arrow_start = ARROW_NONE;
  cur_doc->tools.arrow_end = ARROW_NONE;
}

// The values are the kinds that obj_align receives, by way of align.
static const TAG_VALUE align_table[] = {{M_LAYOUT_LEFT, 0},
                                        {M_LAYOUT_CENTER, 1},
                                        {M_LAYOUT_RIGHT, 2},
                                        {M_LAYOUT_TOP, 3},
                                        {M_LAYOUT_MIDDLE, 4},
                                        {M_LAYOUT_BOTTOM, 5},
                                        {M_LAYOUT_PAGE_CENTER, 6},
                                        {M_LAYOUT_PAGE_MIDDLE, 7},
                                        {M_LAYOUT_HSPACE, 8},
                                        {M_LAYOUT_VSPACE, 9},
                                        {0, 0}};

// Only translates the tag; the caller passes the kind on to obj_align, which does the moving.
int16_t align(MENU_TAG tag) {
  int16_t found = 0;
  int16_t kind = tag_value(align_table, tag, &found);
  SK_ASSERT(found, "align 1");
  return kind;
}

// Commands that need no open drawing; 1 when tag was one of them.
static int16_t app_command(MENU_TAG tag) {
  switch (tag) {
  case M_FILE_NEW: file_new(0, NULL); return 1;
  case M_FILE_OPEN: file_open(NULL, 0); return 1;
  case M_FILE_QUIT:
    // The tag counts as handled even when quit_check says no, so a refused quit doesn't go on to
    // the drawing's commands.
    if (quit_check()) terminate();
    return 1;
  default: return 0;
  }
}

// The remaining commands on the current drawing.
static void doc_command(MENU_TAG tag) {
  switch (tag) {
  case M_FILE_CLOSE: file_close(); break;
  case M_FILE_SAVE: file_save(0); break;
  case M_FILE_SAVE_AS: file_save(1); break;
  case M_FILE_REVERT: file_revert(); break;
  case M_FILE_PG_SETUP: page_setup(); break;
  case M_FILE_PRINT: print(); break;
  case M_EDIT_UNDO: undo_cmd(0); break;
  case M_EDIT_REDO: undo_cmd(1); break;
  case M_EDIT_CUT: cut_or_copy(1); break;
  case M_EDIT_COPY: cut_or_copy(0); break;
  case M_EDIT_PASTE: obj_paste(); break;
  // No undo step is opened here, because do_menu has already opened one under the name Clear;
  // do_char, which calls clear_sel directly, has to open its own.
  case M_EDIT_CLEAR: clear_sel(); break;
  case M_EDIT_SEL_ALL: select_all(); break;
  case M_EDIT_DESEL_ALL: deselect_all(); break;
  case M_EDIT_HFLIP: hflip(); break;
  case M_EDIT_VFLIP: vflip(); break;
  case M_EDIT_BITMAP: to_bitmap(); break;
  case M_LAYOUT_FRONT: to_front_back(1); break;
  case M_LAYOUT_BACK: to_front_back(0); break;
  case M_LAYOUT_GROUP: obj_group(); break;
  case M_LAYOUT_UNGROUP: obj_ungroup(); break;
  case M_OPT_FULL_VIEW: view_full(); break;
  case M_OPT_ZOOM_IN: zoom_in(0, cur_doc->mapping.origin); break;
  case M_OPT_ZOOM_OUT: zoom_out(); break;
  case M_OPT_NORMAL: zoom_normal(); break;
  case M_OPT_RULER: toggle_rulers(); break;
  case M_OPT_SNAP: toggle_snap(); break;
  case M_OPT_SCALE: scale_dialog(); break;
  case M_OPT_REDRAW: redraw(); break;
  default: break;  // unknown tags are ignored
  }
}

// The commands that change the drawing, each one step of its history, by
// the name Undo and Redo show.
static const struct {
  // A command listed here runs between undo_begin and undo_end. Pen widths, pen patterns and fills
  // are left out because do_menu names them by table; M_PEN_LINE_ENDS is in neither pen table and
  // so needs its own row.
  MENU_TAG tag;
  const char *name;
} step_names[] = {{M_EDIT_CUT, "Cut"},
                  {M_EDIT_PASTE, "Paste"},
                  {M_EDIT_CLEAR, "Clear"},
                  {M_EDIT_HFLIP, "Hor Flip"},
                  {M_EDIT_VFLIP, "Ver Flip"},
                  {M_EDIT_BITMAP, "Convert to Bitmap"},
                  {M_LAYOUT_FRONT, "To Front"},
                  {M_LAYOUT_BACK, "To Back"},
                  {M_LAYOUT_GROUP, "Group"},
                  {M_LAYOUT_UNGROUP, "Break Group"},
                  {M_LAYOUT_LEFT, "Align Left"},
                  {M_LAYOUT_CENTER, "Align Center"},
                  {M_LAYOUT_RIGHT, "Align Right"},
                  {M_LAYOUT_PAGE_CENTER, "To Page Center"},
                  {M_LAYOUT_TOP, "Align Top"},
                  {M_LAYOUT_MIDDLE, "Align Middle"},
                  {M_LAYOUT_BOTTOM, "Align Bottom"},
                  {M_LAYOUT_PAGE_MIDDLE, "To Page Middle"},
                  {M_LAYOUT_HSPACE, "Even Hor Spacing"},
                  {M_LAYOUT_VSPACE, "Even Ver Spacing"},
                  {M_PEN_LINE_ENDS, "Line Ends"},
                  {M_OPT_SCALE, "Scale"}};

// The step name of a command; NULL for one that changes no drawing.
static const char *step_name(MENU_TAG tag) {
  for (const auto &s : step_names)
    if (s.tag == tag) return s.name;
  return NULL;
}

static int16_t in_table(const TAG_VALUE *table, MENU_TAG tag) {
  int16_t found = 0;
  tag_value(table, tag, &found);
  return found;
}

// A command of the current drawing.
static void doc_menu_command(MENU_TAG tag, int16_t keep_tool) {
  // The tables are asked first and doc_command gets what is left, so a tag added to one of them no
  // longer reaches the switch there.
  if (in_table(tool_table, tag)) {
    // The flag is the control argument of do_menu, and only tool commands use it. Each choice of a
    // tool overwrites it, so it never carries over from the tool before.
    cur_doc->keep_tool = keep_tool;
    set_shape(cur_doc->win, tag);
  } else if (tag == M_PEN_LINE_ENDS || in_table(pen_width_table, tag) ||
             in_table(pen_pattern_table, tag)) {
    pen_cmd(tag);
  } else if (in_table(fill_table, tag)) {
    set_brsh(tag);
  } else if (in_table(align_table, tag)) {
    obj_align(align(tag));
  } else {
    doc_command(tag);
  }
}

// Choosing M_FILL_GRAY with a drawing open shows the path: app_command answers 0, step_name finds
// no row, fill_table supplies the name Fill, and set_brsh then runs inside that undo step. A shape
// tag gets no name, so choosing a tool leaves no step in the history.
void do_menu(WINDOW win, MENU_TAG tag, int16_t shift, int16_t control) {
  // A command given from the keyboard in the middle of a drag ends it:
  // no command runs under a rubber outline or with a half-made shape.
  track_cancel();
  if (app_command(tag)) return;
  // The test has to come after app_command, so that New, Open and Quit still work with no drawing
  // open, and before the handlers below, which use cur_doc unchecked.
  if (cur_doc == NULL) return;  // the rest act on the current drawing
  const char *step = step_name(tag);
  if (step == NULL && (in_table(pen_width_table, tag) || in_table(pen_pattern_table, tag)))
    step = "Pen";
  if (step == NULL && in_table(fill_table, tag)) step = "Fill";
  if (step != NULL) {
    // One bracket around the whole command makes all its changes a single Undo, however many
    // objects it touches.
    undo_begin(step);
    doc_menu_command(tag, control);
    undo_end();
  } else {
    doc_menu_command(tag, control);
  }
}
