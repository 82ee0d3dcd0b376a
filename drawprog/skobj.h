// Drawing objects: the shape record OBJ and its lists, selection and hit
// testing, groups, rendering, and the Edit and Layout commands on them.
//
// Records hold world coordinates.  In memory an OBJ carries native
// pointers; files and the clipboard store it as a 48-byte packed record,
// written field by field (docs/objects.md gives both layouts).
#ifndef SKOBJ_H
#define SKOBJ_H

#include "drawprog/skdoc.h"

// ---- The record ----------------------------------------------------------

// Object type codes (0 and 1 are the pointer tools and never occur in a
// record; 6 is never made).
enum {
  OBJ_ARC = 2,
  OBJ_OVAL = 3,
  OBJ_SCRIBBLE = 4,
  OBJ_POLYGON = 5,
  OBJ_UNUSED = 6,
  OBJ_BENT_LINE = 7,
  OBJ_LINE = 8,
  OBJ_WEDGE = 9,
  OBJ_ROUND_RECT = 10,
  OBJ_RECT = 11,
  OBJ_TEXT = 12,
  OBJ_PICTURE = 13,
  OBJ_GROUP = 14,
  OBJ_HANDLE = 15,
  OBJ_TYPE_LAST = 15
};

// The packed record's size, and the block records are carved from.
enum { OBJ_PACKED_SIZE = 48, OBJ_BLOCK_RECORDS = 25, OBJ_BLOCK_PACKED_SIZE = 1200 };

// Arc and wedge: the ellipse's rectangle and the arc's two end points; the
// brush fills a wedge only.
typedef struct OBJ_ARC_PART {
  RECT oval;
  POINT start;
  POINT end;
  int16_t brush;
} OBJ_ARC_PART;

// Oval and rectangle.
typedef struct OBJ_FILL_PART {
  int16_t brush;
} OBJ_FILL_PART;

// Scribble, polygon, bent line and line.  The arrow codes (ARROW_HEAD or
// ARROW_NONE) count for bent lines and lines, the brush for polygons.
typedef struct OBJ_POINTS_PART {
  POINT *points;  // count points on the program's heap, or NULL
  int16_t count;
  int16_t arrow_start;
  int16_t arrow_end;
  int16_t brush;
} OBJ_POINTS_PART;

// Rounded rectangle: the corner ellipse's size in world units.
typedef struct OBJ_ROUND_PART {
  int16_t corner_w;
  int16_t corner_h;
  int16_t brush;
} OBJ_ROUND_PART;

// Text: one line, its base line starting at anchor.
typedef struct OBJ_TEXT_PART {
  POINT anchor;
  char *text;  // NUL-terminated, on the program's heap, or NULL
  FONT font;   // size in points at scale 1
} OBJ_TEXT_PART;

typedef struct OBJ_PICTURE_PART {
  PICTURE pic;
} OBJ_PICTURE_PART;

// Group: the first child; the children are a list through next.
typedef struct OBJ_GROUP_PART {
  OBJ *children;
} OBJ_GROUP_PART;

// Selection handle: which of the owner's eight points it marks.
typedef struct OBJ_HANDLE_PART {
  int16_t index;  // 0..7
  uint8_t unused[8];
  int16_t brush;  // 0
  OBJ *owner;     // the selected object
} OBJ_HANDLE_PART;

struct OBJ {
  int16_t type;  // OBJ_ code
  PEN pen;       // width in pixels at scale 1
  RECT bounds;   // always normalised
  RECT inval;    // bounds and a pen margin: what to repaint when it changes
  int16_t sel;   // selected (objects of a drawing list only)
  OBJ *next;     // next record of the list it is in
  // 0 for a record of no drawing (a template, a copy, the clipboard's);
  // else the history's mark: the step that last saved or made it
  // (docs/undo.md).  Never written to a file.
  uint32_t undo_mark;
  union {
    OBJ_ARC_PART arc;      // arc, wedge
    OBJ_FILL_PART fill;    // oval, rectangle
    OBJ_POINTS_PART pts;   // scribble, polygon, bent line, line
    OBJ_ROUND_PART round;  // rounded rectangle
    OBJ_TEXT_PART text;
    OBJ_PICTURE_PART pic;
    OBJ_GROUP_PART group;
    OBJ_HANDLE_PART handle;
  } u;
};

// A world coordinate computed in more than 16 bits, held to the nearest
// value a POINT keeps.
static inline int16_t fit16(int64_t x) {
  return (int16_t)(x > INT16_MAX ? INT16_MAX : x < INT16_MIN ? INT16_MIN : x);
}

// The record's brush field, or NULL for a type without a fill.
int16_t *obj_brush(OBJ *obj);
// 1 for the point-list types.
int16_t obj_has_points(int16_t type);

// ---- Records: blocks and the free list (skobj_alloc) ---------------------

// Where record blocks, point arrays, strings and scratch buffers of this
// module come from: the program's heap (qar_fmalloc).  What records own is
// given back with qar_ffree.  Tests put a counting or failing allocator in.
extern void *(*obj_heap_alloc)(uint16_t size);
// A record: the head of the free list, else the next unused record of the
// current block, else the first of a new block of 25.  NULL when the heap
// is exhausted (the next call tries again).
OBJ *obj_alloc(void);
// Puts one record at the head of the free list; what it points to stays.
void obj_release(OBJ *obj);
// Moves a whole list to the free list and sets *head to NULL.
void chain_release(OBJ **head);

// ---- Lists (skobj_list) ------------------------------------------------

// Recomputes inval from bounds and the pen margin at the current mapping;
// marks the drawing changed (handles only get their inval).
void set_inval(OBJ *obj);
// Widens bounds to at least 12 pixels each way at the current mapping.
void min_size(OBJ *obj);
// Appends a copy of the template to the list (a handle goes to its head),
// drawn at once when draw is set, widened to the minimum size when min is;
// NULL when the type is out of range or no record can be had.
OBJ *obj_insert(const OBJ *tmpl, int16_t draw, OBJ **head, int16_t min);
// obj_insert into the current drawing list, then the File menu's state.
OBJ *obj_new(const OBJ *tmpl, int16_t draw, int16_t min);
// obj_insert into the current document's handle list, no minimum size.
OBJ *handle_new(const OBJ *tmpl, int16_t draw);
// Swaps top/bottom and left/right where needed.
void norm_rect(RECT *r);
// a := the smallest rectangle holding a and b (b when a is empty).
void rect_union(RECT *a, const RECT *b);
// Invalidates a world rectangle in the current document's window.
void inval_obj(const RECT *r);
// Removes obj from the current drawing list (assertion "unchain 1" on an
// empty list); its next becomes NULL.  A record in no list stays as it is.
void unchain(OBJ *obj);
// Releases a record that is in no list with everything it owns, after
// deselecting it (its handles erased on the screen when draw is set).
void obj_dispose(OBJ *obj, int16_t draw);
// obj_dispose(..., 0) of every record of a list; *head becomes NULL.
void chain_dispose(OBJ **head);
// Ends text entry, unchains obj from the drawing list, invalidates its area
// when inval is set, and disposes of it.
void obj_del(OBJ *obj, int16_t inval);
// Disposes of the whole drawing and its handles (with menus, the menu state
// follows); the screen mapping is recomputed.
void doc_clear(int16_t menus);

// ---- Copies and mapping changes (skobj_copy) -----------------------------

// A deep copy, in no list and unselected; NULL when memory runs out (no
// partial copy is left behind).
OBJ *obj_copy(const OBJ *obj);
// Recomputes the cached extents of a list after the mapping changed; the
// handles of selected objects take the new size.
void rescale(OBJ *head);
// rescale of the current drawing, the drawing's changed flag kept.
void rescale_all(void);

// ---- Selection and hit testing (skobj_select, skobj_hit) -----------------

// obj_psel codes: move (or resize by a handle), or an area selection.
enum { PSEL_MOVE = 8, PSEL_AREA = 9 };

// Selects obj and makes its eight handles (drawn when draw is set).
void obj_select(OBJ *obj, int16_t draw);
// Clears obj's selection; with handles its handles are removed (erased on
// the screen when draw is set).
void deselect(OBJ *obj, int16_t draw, int16_t handles);
// Deselects everything, erasing all handles in one pass.
void deselect_all(void);
// Around a command that changes many selected objects one by one: the
// handles are erased and released in one piece, and made again (drawn) for
// every object still selected at the end.
void handles_hold(void);
void handles_restore(void);
// Edit > Select All.
void select_all(void);
// The hit test of a press with the Pointer tool at the world point where:
// the object hit (or NULL), *code the handle index 0..7, PSEL_MOVE or
// PSEL_AREA, *newly 1 when the press selected the object.
OBJ *obj_psel(POINT where, int16_t shift, int16_t control, int16_t *code, int16_t *newly);
// Selects the objects lying entirely inside the world rectangle r.
void obj_rsel(const RECT *r);
// Puts every handle of the current document back around its owner at the
// size of the current mapping, without drawing (the list stays as it is).
void handles_refit(void);

// ---- Groups (skobj_group) ----------------------------------------------

// g's bounds := the union of its children's bounds.
void group_bound(OBJ *g);
// Fills the group record g from the selected objects: moved into it (move)
// or copied; with flatten, selected groups give their children instead.
void group_build(OBJ *g, int16_t flatten, int16_t move);
// Layout > Group and Layout > Break Group.
void obj_group(void);
void obj_ungroup(void);

// ---- Rendering (skobj_draw, skobj_picture) -------------------------------

// Makes win current and draws head and the records after it (all: without
// the update-region test); with handles the document's handles are put
// back on top, and erased first unless no_erase.
void draw_list(WINDOW win, OBJ *head, int16_t no_erase, int16_t handles, int16_t all);
// Draws one record, leaving the current window's tools as they were.
void draw_obj(OBJ *obj, int16_t all);
// value * scale_num / scale_den of the current document, 32-bit.
int32_t scale_value(int32_t value);
// set_pen / set_font with the width / size at the document's scale.
void scaled_pen(const PEN *pen);
void scaled_font(const FONT *font);
// Draws a text object's whole string, or (whole 0) only its last character.
void draw_text_obj(OBJ *obj, int16_t whole);
// Draws a list (head NULL: the selected objects) into a new picture; a
// picture-object template, or NULL after reporting a failure.
OBJ *make_picture(OBJ *head);

// ---- Edit commands and attributes (skedit, skedit_attr) -----------------

// Attribute kinds of obj_retool, each one field of DOC_TOOLS.
enum {
  RETOOL_PEN_WIDTH = 0,
  RETOOL_PEN_PATTERN = 1,
  RETOOL_BRUSH = 2,
  RETOOL_ARROWS = 3,
  RETOOL_FONT_FACE = 4,
  RETOOL_FONT_STYLE = 5,
  RETOOL_FONT_SIZE = 6
};

// Applies one attribute of tools to every selected object (which stays
// selected, its area repainted); 1 when at least one object was selected,
// so the document's own tools stay as they are.
int16_t obj_retool(const DOC_TOOLS *tools, int16_t kind);
// Applies it to one object: the pen width and pattern to every type, the
// fill to the filled shapes, the arrow codes to lines and bent lines, the
// font part of kinds 4..6 to text (whose box follows), and to each child
// of a group (whose box follows).  The old and the new area are repainted.
void retool_one(OBJ *obj, const DOC_TOOLS *tools, int16_t kind);
// The attributes of the first selected object, for the menus' check marks:
// its pen (-1, -1, -1 for text, pictures and groups), its fill (-1 for the
// shapes without one), a text's font (else only font->size, set to -1),
// and for lines and bent lines a flag per end that is 1 for an arrow head
// (else 0).  With nothing selected: all -1, the font's size -1, flags 0.
void obj_attributes(PEN *pen, int16_t *brush, FONT *font, int16_t *arrow_start_flag,
                    int16_t *arrow_end_flag);

// Edit > Cut (cut 1) and Edit > Copy (0): the selected objects, groups
// dissolved into their children, go to the clipboard from (0, 0); Cut
// removes them from the drawing.
void cut_or_copy(int16_t cut);
// Edit > Paste: what the clipboard holds becomes one new group on top of
// the drawing, its top-left corner at the (snapped) centre of the view,
// selected.
void obj_paste(void);
// Paste's second half: the chain (in no list; taken over) becomes that
// group.  0 when there is nothing to paste or no group could be made ("Out
// of memory [a4].", the chain disposed of).
int16_t paste_objects(OBJ *chain);
// Edit > Clear: the selected objects are deleted, their area repainted.
void clear_sel(void);
// Edit > Convert to Bitmap: the selected objects become one picture object
// of their box, on top of the drawing, selected.
void to_bitmap(void);

// ---- Edits: where every change of the drawing goes through (skobj_edit) ---

// Starts a command that adds, removes, moves or restyles objects: text
// entry ends first (an empty text object being typed goes), and a drag in
// progress is given up, so no command works under either of them.
void edit_begin(void);
// The drawing changed within the world rectangle r (NULL: nowhere on the
// screen): it is marked changed and r is repainted.
void edit_changed(const RECT *r);

// ---- Transforms (skobj_xform) ---------------------------------------------

// Maps one world point from an old box to a new one: a and c are the old
// and new reference points, e and g the old and new extents (h and v of
// each).  An old extent of 0 either way leaves the point as it is;
// results beyond 16 bits are held at the nearest value that fits.
void scale_point(POINT *p, POINT a, POINT c, POINT e, POINT g);
// Maps a whole object (a group with its children) with scale_point; text
// is moved so that the centre of its box follows, never scaled or
// mirrored.  With inval the old and the new area are repainted.
void transform(OBJ *obj, POINT a, POINT c, POINT e, POINT g, int16_t inval);
// Edit > Hor Flip and Edit > Ver Flip: each selected object mirrored in
// its own box.
void hflip(void);
void vflip(void);

// ---- Stacking and alignment (skobj_stack, skobj_align) ---------------------

// Layout > To Front (front 1) and To Back (0): the selected objects, in
// their order, above or below all the others.
void to_front_back(int16_t front);
// obj_align kinds: edges and middles of the selection, the page's centre
// and middle, even spacing.
enum {
  ALIGN_LEFT = 0,
  ALIGN_CENTER = 1,
  ALIGN_RIGHT = 2,
  ALIGN_TOP = 3,
  ALIGN_MIDDLE = 4,
  ALIGN_BOTTOM = 5,
  ALIGN_PAGE_CENTER = 6,
  ALIGN_PAGE_MIDDLE = 7,
  ALIGN_HSPACE = 8,
  ALIGN_VSPACE = 9
};
// The Layout alignments; the aligned coordinate snaps to the grid when
// snapping is on.
void obj_align(int16_t kind);
// The selected objects sorted by left edge (ALIGN_HSPACE) or top edge
// (ALIGN_VSPACE), equal edges in list order; NULL when the array cannot be
// had.  The caller frees it with free().
OBJ **gather(int16_t kind);
// Even Hor Spacing and Even Ver Spacing: the first and the last of the
// sorted selection stay, the others move so that the gaps are equal.
void even_space(int16_t kind);

#endif
