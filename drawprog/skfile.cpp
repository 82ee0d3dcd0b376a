// File commands: new drawing windows, closing, the change check and the
// quitting check.  Reading and writing drawing files come with the file
// format.
#include "drawprog/skfile.h"

#include <stdio.h>
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"

#define SK_MODULE "skfile"

int16_t untitled_count = 0;

static void copy_name(char *dst, size_t size, const char *src) { snprintf(dst, size, "%s", src); }

// Opening a file into the empty window the program starts with reuses it.
static int16_t untouched(const DOCUMENT *doc) {
  return doc != NULL && doc->win != NULL && !doc->changed && !doc->named && doc->objs == NULL;
}

// The n-th window sits at doc_rect moved down and right by n cascade steps.
// doc_rect's frame fills the task window's client area, so a moved window
// keeps its bottom and right edges there, shrinking rather than reaching
// past the client's edge (which would hide its scroll bars and sizing
// corner).
static RECT cascaded_rect(int slot) {
  const RECT base = _SYS_METRICS.doc_rect;
  RECT r = base;
  r.top = (int16_t)(base.top + slot * _SYS_METRICS.cascade_v);
  r.left = (int16_t)(base.left + slot * _SYS_METRICS.cascade_h);
  if (r.bottom < r.top) r.bottom = r.top;
  if (r.right < r.left) r.right = r.left;
  return r;
}

int16_t file_new(int16_t reuse, const char *name) {
  if (!reuse && name != NULL && untouched(cur_doc)) reuse = 1;
  DOCUMENT *previous = cur_doc;
  if (!reuse) {
    DOCUMENT *slot = free_doc_slot();
    if (slot == NULL) fatal("At most %d windows can be open.", MAX_DOCS);
    cur_doc = slot;
  }
  SK_ASSERT(cur_doc != NULL, "file_new");

  char title[sizeof cur_doc->spec.name];
  cur_doc->named = name != NULL;
  if (name != NULL) {
    copy_name(cur_doc->spec.name, sizeof cur_doc->spec.name, name);
  } else {
    cur_doc->spec.dir = _DEFAULT_DIR;
    copy_name(cur_doc->spec.type, sizeof cur_doc->spec.type, "ARD");
    untitled_count++;
    snprintf(cur_doc->spec.name, sizeof cur_doc->spec.name, "Untitled%d", untitled_count);
  }
  copy_name(title, sizeof title, cur_doc->spec.name);

  if (reuse) {
    set_doc_title(cur_doc->win, title);
    return 1;
  }
  // Making the window delivers events (activation, size, repaint) that
  // may make another document current meanwhile; the slot is kept here.
  DOCUMENT *doc = cur_doc;
  RECT r = cascaded_rect((int)(doc - docs));
  WINDOW win = new_window(&r, title, WT_DOCUMENT, 1, 1, 1, 1);
  if (win == NULL) {
    cur_doc = previous;  // the slot stays free
    error("Insufficient memory to create new window.");
    return 0;
  }
  doc->win = win;
  cur_doc = doc;
  doc_init(name);
  return 1;
}

// Until drawing files can be read, opening one tells the user so and gives
// an untitled drawing instead -- never an empty drawing under the file's
// name, which a later save would write over the file.
void file_open(const FILE_SPEC *spec, int16_t reuse) {
  if (spec == NULL) return;  // the open dialog comes with the file dialogs
  // The untitled drawing first, so the report shows over the program's
  // window rather than before anything is on the screen.
  if (cur_doc == NULL || !untouched(cur_doc)) file_new(reuse, NULL);
  error("Can't open \"%s\" - reading drawings is not available yet.", spec->name);
}

// "Save changes to "%s" before %s?" with Save, Discard and Cancel.  Until
// saving drawings exists the question is not put and the answer is Cancel,
// so no unsaved drawing is ever thrown away unasked.
enum { ANSWER_SAVE = 0, ANSWER_DISCARD = 1, ANSWER_CANCEL = 2 };
static int16_t ask_save_changes(const char *name, const char *verb) { return ANSWER_CANCEL; }

int16_t file_change_check(const char *verb) {
  if (cur_doc == NULL || !cur_doc->changed) return 1;
  const char *name = cur_doc->spec.name[0] ? cur_doc->spec.name : "(Untitled)";
  switch (ask_save_changes(name, verb)) {
  case ANSWER_SAVE: return file_save(0);
  case ANSWER_DISCARD: return 1;
  case ANSWER_CANCEL: return 0;
  default: sk_assert_failed(SK_MODULE, __LINE__, "file_change_check");
  }
}

int16_t file_close(void) {
  if (cur_doc == NULL) return 1;
  if (!file_change_check("closing")) return 0;
  // Nothing is drawn while the objects go.
  WINDOW win = cur_doc->win;
  cur_doc->win = NULL;
  doc_clear(0);
  cur_doc->win = win;
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "file_close 1");
  close_window(win);
  return 1;
}

int16_t file_save(int16_t save_as) {
  if (cur_doc == NULL) return 1;
  if (!cur_doc->changed) {
    note("There haven't been any changes since the last save.");
    return 1;
  }
  return 0;  // writing drawings comes with the file format
}

void file_revert(void) {}

int16_t quit_check(void) {
  DOCUMENT *kept = cur_doc;
  int16_t ok = 1;
  for (int i = 0; i < MAX_DOCS && ok; i++) {
    if (docs[i].win == NULL) continue;
    cur_doc = &docs[i];
    ok = file_change_check("quitting");
  }
  cur_doc = kept;
  return ok;
}
