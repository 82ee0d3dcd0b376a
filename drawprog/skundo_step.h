// The step record of the history and the helpers its two halves share:
// recording (skundo_log) and replaying (skundo_cmd).
#ifndef SKUNDO_STEP_H
#define SKUNDO_STEP_H

#include "drawprog/skundo.h"

// A record of the drawing as it was before its first change in the step;
// once the step is undone, as it was after.
typedef struct UNDO_SAVE {
  OBJ *obj;  // the live record
  OBJ copy;  // its other state; owns its own points or string
} UNDO_SAVE;

// The world settings a Scale step swaps (the snap switch is a view setting
// and stays).
typedef struct UNDO_WORLD {
  WORLD_BLOCK world;
  int16_t page_unit_size;
  int16_t grid_step;
} UNDO_WORLD;

// A growing array of the history's own memory.
typedef struct UNDO_ARRAY {
  void *items;
  int32_t count;
  int32_t capacity;
} UNDO_ARRAY;

struct UNDO_STEP {
  UNDO_STEP *prev, *next;  // older, newer
  const char *name;
  uint32_t serial;         // the mark of the records saved or made in it
  uint32_t before, after;  // the drawing's states around it
  OBJ *head;               // the drawing list's head at the other end
  UNDO_ARRAY saves;        // UNDO_SAVE
  UNDO_ARRAY made;         // OBJ *: records made (owned while undone)
  UNDO_ARRAY gone;         // OBJ *: records disposed of (owned while done)
  UNDO_ARRAY sel_before;   // OBJ *: the selection before and after
  UNDO_ARRAY sel_after;
  int16_t has_world;
  UNDO_WORLD world;  // the other world settings
  uint32_t bytes;    // what the step holds, for the budget
};

// Appends one item of size bytes; 0 when the memory cannot be had.
int16_t undo_push(UNDO_ARRAY *a, const void *item, size_t size);
// The selected objects of the current document, into a (emptied first); 0
// when the memory cannot be had.
int16_t undo_take_selection(UNDO_ARRAY *a);
// Swaps the step's saved state in (redo 0: the drawing goes back to before
// it; 1: to after it), with extents, repaints and the selection.
void undo_replay(UNDO_STEP *s, int16_t redo);
// Frees a record of no list with what it owns, the children of a group
// too when deep (no hooks: the history's own disposal).
void undo_free_record(OBJ *obj, int16_t deep);

#endif
