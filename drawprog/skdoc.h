// The drawing program's documents: the DOCUMENT record of one open drawing,
// the table of five, and the current document every command works on.
#ifndef SKDOC_H
#define SKDOC_H

#include "toolkit/api.h"

// A shape record of the drawing list (defined with the object code).
typedef struct OBJ OBJ;

enum { MAX_DOCS = 5 };

// Tool codes of DOC_TOOLS.shape: the two pointer tools, then object types.
enum {
  TOOL_POINTER = 0,
  TOOL_ZOOMER = 1,
  TOOL_ARC = 2,
  TOOL_OVAL = 3,
  TOOL_SCRIBBLE = 4,
  TOOL_POLYGON = 5,
  TOOL_BENT_LINE = 7,
  TOOL_LINE = 8,
  TOOL_WEDGE = 9,
  TOOL_ROUND_RECT = 10,
  TOOL_RECT = 11,
  TOOL_TEXT = 12
};

// Arrow codes of DOC_TOOLS: an arrow head, or a plain end.
enum { ARROW_HEAD = 0, ARROW_NONE = 2 };

// The settings used for new shapes, copied as one 23-byte unit.
typedef struct QAR_PACKED DOC_TOOLS {
  int16_t shape;  // TOOL_ code
  PEN pen;
  int16_t brush;  // BRUSH_ code
  FONT font;
  int16_t arrow_start;  // ARROW_HEAD or ARROW_NONE
  int16_t arrow_end;
} DOC_TOOLS;
static_assert(sizeof(DOC_TOOLS) == 23, "DOC_TOOLS is stored as 23 bytes");

// The world block: units, page and grid; stored in drawing files as 100
// bytes (the reserved bytes are kept zero).
typedef struct QAR_PACKED WORLD_BLOCK {
  int16_t units;        // 0 inches, 1 centimetres
  int16_t page_width;   // page units
  int16_t unit_size_h;  // world units per measuring unit (1000)
  int16_t page_height;
  int16_t unit_size_v;
  int16_t paper_width;  // tenths of an inch
  int16_t paper_height;
  int16_t snap_index;  // grid 1, 1/2, 1/4, 1/8, 1/16 of a unit
  int16_t snap_on;
  uint8_t reserved[82];
} WORLD_BLOCK;
static_assert(sizeof(WORLD_BLOCK) == 100, "the world block is stored as 100 bytes");

// The mapping between world and device coordinates, saved, restored and
// reset as one unit.
typedef struct MAPPING {
  POINT origin;      // world point at the tablet's top-left corner
  POINT old_origin;  // origin as of the last redisplay
  int32_t extent_h;  // world extent that maps onto device_w pixels
  int32_t extent_v;
  int16_t offset_v;  // device offsets
  int16_t offset_h;
  int16_t device_h;  // device extents
  int16_t device_w;
} MAPPING;

// The history of one drawing's changes (drawprog/skundo.h): its steps
// oldest first, the one being recorded, and the state numbers that tell
// whether the drawing is back at its saved state.
typedef struct UNDO_STEP UNDO_STEP;
typedef struct UNDO_LOG {
  UNDO_STEP *first;        // oldest
  UNDO_STEP *last;         // newest (done or undone)
  UNDO_STEP *done;         // the last done step; NULL when all are undone
  UNDO_STEP *open;         // the step being recorded, or NULL
  int16_t depth;           // nesting of undo_begin
  int16_t typing;          // the open step is a line being typed
  int16_t broken;          // the open step lost a change (no memory)
  int16_t changed_before;  // the changed flag when the open step began
  uint32_t state;          // the drawing's state now
  uint32_t saved;          // the state last saved or read (0: out of reach)
  uint32_t bytes;          // what the steps hold
} UNDO_LOG;

typedef struct DOCUMENT {
  WINDOW win;    // NULL marks a free slot
  OBJ *objs;     // drawing list, back to front
  OBJ *handles;  // first selection-handle record
  OBJ *cur_obj;  // the object made last; the text being typed
  // Counted in 32 bits: a drawing may hold far more than 32,767 objects,
  // and Select All must not wrap the count.
  int32_t nsel;         // selected objects
  int32_t ngroups_sel;  // of which groups
  DOC_TOOLS tools;
  FONT sel_font;      // what the Font menu shows for a mixed selection
  int16_t keep_tool;  // the shape tool stays chosen after each shape
  WORLD_BLOCK world;
  // View.
  int16_t page_unit_size;  // world units per page unit: 100 or 1000
  int16_t unit_decimals;   // always 3
  MAPPING mapping;
  int16_t grid_step;  // snap grid step in world units
  int16_t zoom;       // 1, 2, 4, 8 or 16
  int16_t full_view;
  POINT saved_origin;
  int32_t scale_num;  // pen-width and text-size scale
  int32_t scale_den;
  int16_t rulers_on;
  // File.
  FILE_SPEC spec;   // directory, file type "ARD", file name (also the title)
  int16_t named;    // the drawing has a name of its own
  int16_t changed;  // unsaved changes exist
  int16_t typing;   // text entry in progress in cur_obj
  PRINT_RCD *print_rcd;
  int16_t print_rcd_size;
  int16_t on_disk;  // saved to or read from a file
  UNDO_LOG undo;
} DOCUMENT;

// The table of open drawings (a slot is free when its win is NULL) and the
// current one (NULL: none).
extern DOCUMENT docs[MAX_DOCS];
extern DOCUMENT *cur_doc;

// Initialises the current document, whose win the caller has set, for a new
// drawing; name is its file name, or NULL for an untitled drawing.
void doc_init(const char *name);
// The E_SIZE handling: scroll bars and view for the current document.
void doc_size(void);
// The first free slot, or NULL when all five are in use.
DOCUMENT *free_doc_slot(void);
// The slot whose window is win, or NULL.
DOCUMENT *find_doc(WINDOW win);

#endif
