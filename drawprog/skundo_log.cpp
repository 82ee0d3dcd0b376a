// Recording the history: steps opened and closed around the commands, the
// records each step saves, makes and keeps, and the budget the steps of
// one drawing share.
#include <stdlib.h>
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo_step.h"

#define SK_MODULE "skundo"

uint32_t undo_budget = 64u << 20;

static void *system_realloc(void *block, size_t size) { return realloc(block, size); }
void *(*undo_realloc)(void *block, size_t size) = system_realloc;

// Record marks: of no drawing, of a drawing and never saved, else the
// serial of the step that last saved or made it.
enum : uint32_t { MARK_NONE = 0, MARK_DRAWING = 1, FIRST_SERIAL = 2 };
static uint32_t next_serial = FIRST_SERIAL;
// The drawing's state numbers; 0 is the saved state out of reach.
static uint32_t next_state = 1;

// ---- Memory -------------------------------------------------------------------

int16_t undo_push(UNDO_ARRAY *a, const void *item, size_t size) {
  if (a->count == a->capacity) {
    if (a->capacity > INT32_MAX / 4) return 0;
    const int32_t cap = a->capacity == 0 ? 1 : a->capacity * 2;
    void *grown = undo_realloc(a->items, (size_t)cap * size);
    if (grown == NULL) return 0;
    a->items = grown;
    a->capacity = cap;
  }
  memcpy((char *)a->items + (size_t)a->count * size, item, size);
  a->count++;
  return 1;
}

static void array_free(UNDO_ARRAY *a) {
  free(a->items);
  *a = UNDO_ARRAY{NULL, 0, 0};
}

static OBJ **objs_of(const UNDO_ARRAY *a) { return (OBJ **)a->items; }
static UNDO_SAVE *saves_of(const UNDO_ARRAY *a) { return (UNDO_SAVE *)a->items; }

// What a record owns on the program's heap, in bytes.
static uint32_t owned_bytes(const OBJ *obj) {
  if (obj_has_points(obj->type) && obj->u.pts.points != NULL && obj->u.pts.count > 0)
    return (uint32_t)obj->u.pts.count * sizeof(POINT);
  if (obj->type == OBJ_TEXT && obj->u.text.text != NULL)
    return (uint32_t)strlen(obj->u.text.text) + 1;
  return 0;
}

// A record and, deep, what a group holds.
static uint32_t record_bytes(const OBJ *obj, int16_t deep) {
  uint32_t n = sizeof(OBJ) + owned_bytes(obj);
  if (deep && obj->type == OBJ_GROUP)
    for (const OBJ *c = obj->u.group.children; c != NULL; c = c->next) n += record_bytes(c, 1);
  return n;
}

static uint32_t step_bytes(const UNDO_STEP *s) {
  uint32_t n = sizeof(UNDO_STEP);
  n += (uint32_t)s->saves.capacity * sizeof(UNDO_SAVE);
  n += (uint32_t)(s->made.capacity + s->gone.capacity + s->sel_before.capacity +
                  s->sel_after.capacity) *
       sizeof(OBJ *);
  for (int32_t i = 0; i < s->saves.count; i++) n += owned_bytes(&saves_of(&s->saves)[i].copy);
  for (int32_t i = 0; i < s->made.count; i++) n += record_bytes(objs_of(&s->made)[i], 0);
  for (int32_t i = 0; i < s->gone.count; i++) n += record_bytes(objs_of(&s->gone)[i], 1);
  return n;
}

void undo_free_record(OBJ *obj, int16_t deep) {
  switch (obj->type) {
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    if (obj->u.pts.points != NULL) qar_ffree(obj->u.pts.points);
    break;
  case OBJ_TEXT:
    if (obj->u.text.text != NULL) qar_ffree(obj->u.text.text);
    break;
  case OBJ_PICTURE:
    if (obj->u.pic.pic != 0) picture_free(obj->u.pic.pic);
    break;
  case OBJ_GROUP:
    if (deep) {
      OBJ *c = obj->u.group.children;
      while (c != NULL) {
        OBJ *next = c->next;
        undo_free_record(c, 1);
        c = next;
      }
    }
    break;
  default: break;
  }
  obj_release(obj);
}

// A copy of what a record owns for its saved copy (a byte copy of it); 0
// when the memory cannot be had.  A picture's handle is shared: its
// contents never change and the live record keeps it.
static int16_t copy_owned(OBJ *copy) {
  if (obj_has_points(copy->type) && copy->u.pts.points != NULL && copy->u.pts.count > 0) {
    const size_t size = (size_t)copy->u.pts.count * sizeof(POINT);
    POINT *p = size <= 0xFFFF ? (POINT *)obj_heap_alloc((uint16_t)size) : NULL;
    if (p == NULL) return 0;
    memcpy(p, copy->u.pts.points, size);
    copy->u.pts.points = p;
  } else if (copy->type == OBJ_TEXT && copy->u.text.text != NULL) {
    const size_t size = strlen(copy->u.text.text) + 1;
    char *t = size <= 0xFFFF ? (char *)obj_heap_alloc((uint16_t)size) : NULL;
    if (t == NULL) return 0;
    memcpy(t, copy->u.text.text, size);
    copy->u.text.text = t;
  }
  return 1;
}

static void free_copy(OBJ *copy) {
  if (obj_has_points(copy->type) && copy->u.pts.points != NULL) qar_ffree(copy->u.pts.points);
  if (copy->type == OBJ_TEXT && copy->u.text.text != NULL) qar_ffree(copy->u.text.text);
}

// Frees a step that is out of the history.  A done step owns the records
// it disposed of (with what they hold); an undone one the records it made
// (each of them on its own: a group made of the drawing's objects leaves
// them alone).
static void discard(UNDO_STEP *s, int16_t done) {
  for (int32_t i = 0; i < s->saves.count; i++) free_copy(&saves_of(&s->saves)[i].copy);
  if (done)
    for (int32_t i = 0; i < s->gone.count; i++) undo_free_record(objs_of(&s->gone)[i], 1);
  else
    for (int32_t i = 0; i < s->made.count; i++) undo_free_record(objs_of(&s->made)[i], 0);
  array_free(&s->saves);
  array_free(&s->made);
  array_free(&s->gone);
  array_free(&s->sel_before);
  array_free(&s->sel_after);
  free(s);
}

// ---- The list of steps ----------------------------------------------------------

static void unlink_step(UNDO_LOG *log, UNDO_STEP *s) {
  if (s->prev != NULL)
    s->prev->next = s->next;
  else
    log->first = s->next;
  if (s->next != NULL)
    s->next->prev = s->prev;
  else
    log->last = s->prev;
  log->bytes -= s->bytes;
}

// The redo steps go, newest first.
static void drop_undone(UNDO_LOG *log) {
  while (log->last != NULL && log->last != log->done) {
    UNDO_STEP *s = log->last;
    unlink_step(log, s);
    discard(s, 0);
  }
}

static void clear_steps(UNDO_LOG *log) {
  drop_undone(log);
  while (log->last != NULL) {
    UNDO_STEP *s = log->last;
    unlink_step(log, s);
    discard(s, 1);
  }
  log->done = NULL;
  log->bytes = 0;
}

// ---- Marks ------------------------------------------------------------------------

static void mark_tree(OBJ *head, uint32_t mark) {
  for (OBJ *obj = head; obj != NULL; obj = obj->next) {
    obj->undo_mark = mark;
    if (obj->type == OBJ_GROUP) mark_tree(obj->u.group.children, mark);
  }
}

// obj and the records of no drawing a group of it holds become the
// drawing's; with a step, they are its made records.
static void adopt(UNDO_LOG *log, UNDO_STEP *s, OBJ *obj) {
  obj->undo_mark = s != NULL ? s->serial : (uint32_t)MARK_DRAWING;
  if (s != NULL && !log->broken && !undo_push(&s->made, &obj, sizeof obj)) log->broken = 1;
  if (obj->type != OBJ_GROUP) return;
  for (OBJ *c = obj->u.group.children; c != NULL; c = c->next)
    if (c->undo_mark == MARK_NONE) adopt(log, s, c);
}

// ---- What the commands report ------------------------------------------------------

void undo_save(OBJ *obj) {
  if (obj == NULL || obj->undo_mark == MARK_NONE || cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  UNDO_STEP *s = log->open;
  if (s == NULL) {
    undo_unrecorded();
    return;
  }
  if (obj->undo_mark == s->serial || log->broken) return;
  obj->undo_mark = s->serial;
  UNDO_SAVE e;
  e.obj = obj;
  e.copy = *obj;
  if (!copy_owned(&e.copy)) {
    log->broken = 1;
    return;
  }
  if (!undo_push(&s->saves, &e, sizeof e)) {
    free_copy(&e.copy);
    log->broken = 1;
  }
}

int16_t undo_retain(OBJ *obj) {
  if (obj->undo_mark == MARK_NONE || cur_doc == NULL) return 0;
  UNDO_LOG *log = &cur_doc->undo;
  UNDO_STEP *s = log->open;
  if (s == NULL) {
    undo_unrecorded();
    return 0;
  }
  if (log->broken) return 0;
  if (!undo_push(&s->gone, &obj, sizeof obj)) {
    log->broken = 1;
    return 0;
  }
  return 1;
}

void undo_created(OBJ *obj) {
  if (obj == NULL || cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  adopt(log, log->open, obj);
  if (log->open == NULL) undo_unrecorded();
}

void undo_world(void) {
  if (cur_doc == NULL) return;
  UNDO_STEP *s = cur_doc->undo.open;
  if (s == NULL) {
    undo_unrecorded();
    return;
  }
  if (s->has_world) return;
  s->has_world = 1;
  s->world = UNDO_WORLD{cur_doc->world, cur_doc->page_unit_size, cur_doc->grid_step};
}

void undo_unrecorded(void) {
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  log->saved = 0;
  if (log->first == NULL) return;
  clear_steps(log);
  undo_menus();
}

// ---- Steps --------------------------------------------------------------------------

// The selection the last press found, while no step has begun since.
static UNDO_ARRAY press_sel;
static DOCUMENT *press_doc = NULL;

void undo_note_press(void) {
  press_doc = NULL;
  if (cur_doc == NULL || !undo_take_selection(&press_sel)) return;
  press_doc = cur_doc;
}

static void begin(const char *name, int16_t after_press);

void undo_begin(const char *name) { begin(name, 0); }

void undo_begin_press(const char *name) { begin(name, 1); }

static void begin(const char *name, int16_t after_press) {
  const int16_t noted = after_press && press_doc == cur_doc;
  press_doc = NULL;
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  // A line being typed is a step of its own, ended before any command.
  if (log->open != NULL && log->typing) {
    if (cur_doc->typing) end_text_entry();
    undo_typed();
  }
  if (log->depth++ > 0) return;
  log->broken = 0;
  log->typing = 0;
  log->changed_before = cur_doc->changed;
  UNDO_STEP *s = (UNDO_STEP *)undo_realloc(NULL, sizeof(UNDO_STEP));
  // Without a step the command's changes are unrecorded ones.
  if (s == NULL) return;
  memset(s, 0, sizeof *s);
  s->name = name;
  s->serial = next_serial++;
  if (next_serial < FIRST_SERIAL) next_serial = FIRST_SERIAL;
  s->head = cur_doc->objs;
  log->open = s;
  if (noted) {
    // The noted selection becomes the step's: its array changes hands.
    s->sel_before = press_sel;
    press_sel = UNDO_ARRAY{NULL, 0, 0};
  } else if (!undo_take_selection(&s->sel_before)) {
    log->broken = 1;
  }
}

// Whether the step changed anything.
static int16_t step_empty(const UNDO_STEP *s) {
  return s->saves.count == 0 && s->made.count == 0 && s->gone.count == 0 && !s->has_world &&
         s->head == cur_doc->objs;
}

static void close_step(UNDO_LOG *log) {
  UNDO_STEP *s = log->open;
  log->open = NULL;
  log->typing = 0;
  log->depth = 0;
  if (s == NULL) return;
  if (log->broken || !undo_take_selection(&s->sel_after)) {
    // A change went unrecorded: nothing before it can be undone.
    log->broken = 0;
    discard(s, 1);
    clear_steps(log);
    log->saved = 0;
    cur_doc->changed = 1;
    undo_menus();
    return;
  }
  if (step_empty(s)) {
    discard(s, 1);
    cur_doc->changed = log->changed_before;
    return;
  }
  drop_undone(log);
  s->prev = log->last;
  if (log->last != NULL)
    log->last->next = s;
  else
    log->first = s;
  log->last = log->done = s;
  s->before = log->state;
  s->after = log->state = next_state++;
  s->bytes = step_bytes(s);
  log->bytes += s->bytes;
  cur_doc->changed = 1;
  // The oldest steps go until the rest fit; the newest always stays.
  while (log->bytes > undo_budget && log->first != s) {
    UNDO_STEP *old = log->first;
    unlink_step(log, old);
    discard(old, 1);
  }
  undo_menus();
}

void undo_end(void) {
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  SK_ASSERT(log->depth > 0, "undo_end 1");
  if (--log->depth > 0) return;
  close_step(log);
}

void undo_begin_typing(void) {
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  // Typed within another command, the line belongs to its step.
  if (log->depth > 0) return;
  undo_begin_press("Typing");
  if (log->open != NULL)
    log->typing = 1;
  else
    log->depth = 0;  // no memory for the step: the line goes unrecorded
}

void undo_typed(void) {
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  if (!log->typing) return;
  close_step(log);
}

int16_t undo_abandon(void) {
  if (cur_doc == NULL) return 0;
  UNDO_LOG *log = &cur_doc->undo;
  if (!log->typing || log->open == NULL || log->broken) return 0;
  UNDO_STEP *s = log->open;
  log->open = NULL;
  log->typing = 0;
  log->depth = 0;
  undo_replay(s, 0);
  discard(s, 0);
  cur_doc->changed = log->changed_before;
  return 1;
}

// ---- The history ------------------------------------------------------------------

void undo_reset(void) {
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  clear_steps(log);
  if (log->open != NULL) discard(log->open, 1);
  log->open = NULL;
  log->depth = log->typing = log->broken = 0;
  mark_tree(cur_doc->objs, MARK_DRAWING);
  log->state = log->saved = next_state++;
  undo_menus();
}

void undo_clear(void) {
  if (cur_doc == NULL) return;
  UNDO_LOG *log = &cur_doc->undo;
  // A line still being typed (a window closing ends no text entry) is
  // closed first: its step must not keep the records that go now.
  if (log->open != NULL && log->typing) close_step(log);
  if (log->first == NULL) return;
  clear_steps(log);
  undo_menus();
}

void undo_saved(void) {
  if (cur_doc == NULL) return;
  cur_doc->undo.saved = cur_doc->undo.state;
}

const char *undo_name(int16_t redo) {
  if (cur_doc == NULL) return NULL;
  const UNDO_LOG *log = &cur_doc->undo;
  const UNDO_STEP *s = redo ? (log->done != NULL ? log->done->next : log->first) : log->done;
  return s != NULL ? s->name : NULL;
}
