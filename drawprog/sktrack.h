// Interactive tracking: shapes made and edited with the mouse, and text
// typed into a text object.
#ifndef SKTRACK_H
#define SKTRACK_H

#include "drawprog/skdoc.h"

// ---- The tracking state (one drag at a time) -----------------------------

// Codes of a press: a selection handle 0..7 (0 top-left, then clockwise),
// moving the object, or a new shape (an area selection with the Pointer).
enum { TRACK_MOVE = 8, TRACK_NEW = 9 };

// What a scribble, bent line or polygon may hold: a file with more points
// is refused by the program's own reader.  The list grows in steps.
enum { MAX_POLY_POINTS = 8000, POLY_POINTS_STEP = 50 };

typedef struct TRACK_STATE {
  OBJ *hit;              // the object pressed on (or the owner of the handle)
  int16_t code;          // 0..7, TRACK_MOVE or TRACK_NEW
  int16_t tool;          // the tool of the press, kept for the whole drag
  int16_t tracking;      // the mouse is trapped and outlines are drawn
  int16_t poly_open;     // a bent line or polygon is entered point by point
  int16_t drag_pending;  // the drag starts when the mouse first moves
  POINT start_pt;        // where a move began
  POINT fixed_pt;        // the outline's fixed corner (or segment start)
  POINT last_pt;         // the moving corner last drawn
  int16_t start_code;    // code at the press: the tracking cursor
  int16_t saved_cursor;  // what start_tracking replaced
  DRAW_TOOLS saved_tools;
  POINT *pts;  // the point list under construction, or NULL
  int16_t capacity, count;
} TRACK_STATE;
extern TRACK_STATE track_state;

// ---- Tracking (sktrack_mouse) ----------------------------------------------

// A mouse event in the current document's window, its position already in
// world coordinates.  Only the first button draws and edits.
void do_mouse(EVENT *ev);
// The tracking state machine for one event at the world point where; hit
// and code are those of the last press, newly 1 when that press just
// selected hit.
void track(int16_t type, POINT where, OBJ *hit, int16_t code, int16_t newly);
// Gives up a drag in progress: the outline is erased, the mouse released,
// the points gathered so far dropped (and their segments repainted).
void track_cancel(void);
// A record is going away: a drag that holds it is given up first.
void track_forget(const OBJ *obj);

// ---- Outlines (sktrack_rubber) ---------------------------------------------

// With on: the window's cursor and drawing tools are saved, the rubber pen
// in exclusive-or is set, the tracking cursor for code shown and the mouse
// trapped.  Without: all of that is put back.
void start_tracking(int16_t on, int16_t code);
// The outline of a tool's shape between two world points; drawn again it
// is erased.
void rubber_shape(int16_t shape, POINT a, POINT b);
// The ellipse rectangle of an arc or wedge from its start and end points:
// the arc is a quarter of the ellipse, centred on a mixed corner.
void arc_rect(RECT *r, POINT a, POINT b);
// The corner ellipse of a rounded rectangle between two points: a quarter
// of the shorter side, both ways.
int16_t corner_size(POINT p, POINT q);

// ---- The point list (sktrack_points) ---------------------------------------

// Appends a point (not one equal to the last, none beyond MAX_POLY_POINTS)
// and draws the new segment in the document's pen.
void add_point(POINT p);
// r := the bounding box of the point list, which must hold a point.
void finish_poly(RECT *r);
// Frees the point list under construction.
void drop_points(void);

// ---- Making and changing shapes (sktrack_save) -----------------------------

// A new object of the current tool from the rectangle r and the two points
// of the drag; it is drawn and (but for text) selected, and the tool goes
// back to the Pointer unless the document keeps it.
void save_obj(RECT *r, POINT a, POINT b);
// A finished move (code TRACK_MOVE: by q - p) or resize by handle code (to
// the box p-q) of one object.
void reshape(OBJ *obj, int16_t code, POINT p, POINT q);

// ---- Text entry (sktrack_text, sktrack_bounds) ------------------------------

// What a text object holds at most: a longer string is refused by the
// program's own reader.
enum { MAX_TEXT_CHARS = 4999 };

// Starts typing into a new text object at the world point p.
void start_text(POINT p);
// Ends text entry in the current document; a text object that received no
// character (or has no string) goes.
void end_text_entry(void);
// One character for the text being typed (8 removes the last).
void more_text(int16_t ch);
// Enter while typing: a new text object one line lower.
void new_line(void);
// Where the line under a text object starts, in world coordinates.
POINT next_line_start(const OBJ *obj);
// Appends a character to a text object (drawn when draw is set); 0 when
// it could not be added.
int16_t append_char(OBJ *obj, int16_t ch, int16_t draw);
// Removes the last character and repaints where it stood.
void delete_char(OBJ *obj);
// Puts the caret at the end of the text being typed.
void show_caret(void);
// Recomputes a text object's box from its font at the document's scale and
// its string (the anchor on the base line, at the left end), and its inval.
void text_bounds(OBJ *obj);

#endif
