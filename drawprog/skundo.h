// Undo and Redo: each drawing's history of steps.  A step keeps what one
// command changed and nothing else: a copy of each record it changed (taken
// before the first change, links included), the records it made and those
// it disposed of, the drawing list's head, the world settings when the
// Scale dialog changed them, and the selection before and after.  Undoing
// swaps the copies with the live records; redoing swaps them back
// (docs/undo.md).
#ifndef SKUNDO_H
#define SKUNDO_H

#include "drawprog/skobj.h"

// ---- Steps ----------------------------------------------------------------

// Opens a step of the current document named name, a string that lives as
// long as the program ("Move": the menu shows "~Undo Move").  Begins nest:
// the outermost names the step and its end closes it.  A line being typed
// is ended first, as its own step.
void undo_begin(const char *name);
// Closes what undo_begin opened.  A step that changed nothing is dropped
// and the changed flag is put back as it was.
void undo_end(void);
// A press that may start a drag: the selection as it finds it is noted,
// for the step the drag makes (the press itself changes the selection).
void undo_note_press(void);
// undo_begin for the step of the drag of the last press, whose selection
// before is the one that press found.
void undo_begin_press(const char *name);
// Opens the step of a line of text, which stays open while it is typed
// (its selection before is the one the press found).
void undo_begin_typing(void);
// The line being typed is done: its step is closed.
void undo_typed(void);
// The line being typed stays empty: its step is taken back and forgotten,
// the text object with it.  0 when there was no such step to take back
// (the caller deletes the object itself).
int16_t undo_abandon(void);

// ---- What the commands report, where the drawing changes ----------------------

// The record is about to change (any field but its selection flag and its
// cached extents: contents, bounds, its next or a group's children).  A
// record of the drawing is copied once per step; one of no drawing is
// left alone.
void undo_save(OBJ *obj);
// obj_dispose of a record: 1 when the open step keeps it (it must not be
// freed), 0 when it is to be freed now.
int16_t undo_retain(OBJ *obj);
// obj_new added obj to the drawing: it and the records of no drawing it
// holds (a pasted group's children) become the drawing's.
void undo_created(OBJ *obj);
// The world settings (units, page, paper, grid) are about to change.
void undo_world(void);
// A change that no step records (page setup): the history is emptied and
// the saved state is out of reach.
void undo_unrecorded(void);

// ---- The history ------------------------------------------------------------

// The current document's history starts afresh, its drawing (every record
// of it made the drawing's) counting as saved: a new drawing, a file read.
void undo_reset(void);
// Empties the current document's history; the drawing stays as it is.
void undo_clear(void);
// The current document was saved: its state now is the saved one.
void undo_saved(void);
// The name of the step Undo (redo 0) or Redo (1) would take back or do
// again in the current document; NULL when there is none.
const char *undo_name(int16_t redo);
// Edit > Undo (redo 0) and Edit > Redo (1).
void undo_cmd(int16_t redo);
// The Undo and Redo items' texts and states for the current document.
void undo_menus(void);

// The memory the steps of one drawing may hold (64 MiB); tests lower it.
extern uint32_t undo_budget;
// Where the history's own memory comes from (realloc); tests put failing
// ones in.
extern void *(*undo_realloc)(void *block, size_t size);

#endif
