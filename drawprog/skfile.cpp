// File commands: new drawing windows, opening, saving and reverting
// drawings, closing, the change check and the quitting check.
#include "drawprog/skfile.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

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
    undo_clear();  // the drawing that comes in starts a history of its own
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

// The name of the drawing in questions: its file name, or "(Untitled)".
static const char *doc_name(void) {
  return cur_doc->spec.name[0] ? cur_doc->spec.name : "(Untitled)";
}

// Opening spec's file as stream_in: it is open, its directory cannot be
// entered, or the file cannot be opened.
enum { OPENED = 0, NO_DIRECTORY = 1, NO_FILE = 2 };

static int16_t open_named(FILE_SPEC *spec) {
  if (!chg_dir(&spec->dir)) return NO_DIRECTORY;
  stream_in = qar_fopen(spec->name, "rb");
  return stream_in != NULL ? OPENED : NO_FILE;
}

static void report_not_opened(int16_t why, const FILE_SPEC *spec) {
  if (why == NO_DIRECTORY)
    error("Can't change directory.");
  else
    error("Can't open \"%s\".", spec->name);
}

// Asks for a drawing to open until one is opened into *spec's name;
// 0 when the user cancelled.  stream_in is the open file.
static int16_t choose_and_open(FILE_SPEC *spec) {
  for (;;) {
    if (spec->name[0] == '\0') {
      switch (open_file_dlg(spec, "Select a Drawing:")) {
      case FDLG_REFUSED:
        error("Illegal file name: %s", spec->name);
        spec->name[0] = '\0';  // the dialog again
        continue;
      case FDLG_CHOSEN: break;
      // The dialog that could not be shown has said so.
      case FDLG_CANCELLED:
      case FDLG_NO_DIALOG: return 0;
      default: sk_assert_failed(SK_MODULE, __LINE__, "file_open");
      }
    }
    const int16_t why = open_named(spec);
    if (why == OPENED) return 1;
    report_not_opened(why, spec);
    spec->name[0] = '\0';
  }
}

static void close_input(void) {
  if (stream_in != NULL) fclose(stream_in);
  stream_in = NULL;
}

// Reads the open file into the current document, which has just been
// made or emptied; 1 when all of it was read.  Every failure is reported.
static int16_t read_open_file(const char *name) {
  int16_t ok = 0;
  errno = 0;  // the number reported is this read's, not a stale one
  if (!read_magic()) {
    error("Can't open \"%s\" - not in QAR-Draw Version 1 format", name);
  } else if (!read_drawing()) {
    error("Error reading \"%s\" [1;%d;%d].", name, errno, read_error);
  } else {
    ok = 1;
  }
  const int16_t closed = fclose(stream_in) == 0;
  stream_in = NULL;
  if (!closed && ok) {
    error("Error reading \"%s\" [2;%d;%d].", name, errno, read_error);
    ok = 0;
  }
  return ok;
}

// The file spec to open: a copy of the given one, or the default
// directory and no name; of type ARD either way.
static FILE_SPEC spec_to_open(const FILE_SPEC *given) {
  FILE_SPEC spec;
  if (given != NULL) {
    spec = *given;
  } else {
    memset(&spec, 0, sizeof spec);
    spec.dir = _DEFAULT_DIR;
  }
  copy_name(spec.type, sizeof spec.type, "ARD");
  return spec;
}

// Reads the open stream_in into a window for spec (see file_open); 1 when
// the drawing was read.
static int16_t open_into_window(const FILE_SPEC *spec, int16_t reuse) {
  wait_cursor();
  if (!file_new(reuse, spec->name)) {
    close_input();
    return 0;
  }
  DOCUMENT *doc = cur_doc;
  doc->spec = *spec;
  SK_ASSERT(doc != NULL && doc->win != NULL, "file_open");
  if (doc->print_rcd == NULL) {
    error("No print record.");
    close_input();
    return 0;
  }
  doc->named = 1;
  SK_ASSERT(doc->objs == NULL, "file_open 1");
  if (!read_open_file(spec->name)) {
    // Whatever was read goes with the window; there is nothing to save.
    doc->changed = 0;
    file_close();
    return 0;
  }
  set_screen_map();
  undo_reset();  // what was read is the saved state
  doc->changed = validate_print_rcd(doc->print_rcd);
  doc->on_disk = 1;
  file_menus();
  return 1;
}

void file_open(const FILE_SPEC *given, int16_t reuse) {
  FILE_SPEC spec = spec_to_open(given);
  if (choose_and_open(&spec)) open_into_window(&spec, reuse);
}

int16_t file_open_at_start(const FILE_SPEC *given, int16_t reuse) {
  FILE_SPEC spec = spec_to_open(given);
  const int16_t why = open_named(&spec);
  if (why == OPENED) return open_into_window(&spec, reuse);
  // Nobody asked for a dialog yet: the untitled drawing, then the report.
  if (cur_doc == NULL || !untouched(cur_doc)) file_new(reuse, NULL);
  report_not_opened(why, &spec);
  return 1;
}

enum { ANSWER_SAVE = 0, ANSWER_DISCARD = 1, ANSWER_CANCEL = 2 };

int16_t file_change_check(const char *verb) {
  if (cur_doc == NULL || !cur_doc->changed) return 1;
  switch (ask("Save", "Discard", "Cancel", "Save changes to \"%s\" before %s?", doc_name(), verb)) {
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
  // The line being typed is written as the step it becomes: undoing it
  // must leave a drawing that differs from the file.
  end_text_entry();
  if (!cur_doc->changed) {
    note("There haven't been any changes since the last save.");
    return 1;
  }
  if (!cur_doc->named) save_as = 1;
  FILE_SPEC *spec = &cur_doc->spec;
  if (save_as) {
    spec = fname();
    if (spec == NULL) return 0;
  }
  wait_cursor();
  DOCUMENT *doc = cur_doc;
  if (!doc->named) {
    doc->spec = *spec;
    set_doc_title(doc->win, doc->spec.name);
    doc->named = 1;
  }
  if (!write_file(spec)) return 0;
  SK_ASSERT(doc->win != NULL, "file_save");
  doc->changed = 0;
  undo_saved();
  doc->on_disk = 1;
  file_menus();
  return 1;
}

// "Discard changes to "%s"?" with Cancel and Discard.
enum { REVERT_CANCEL = 0, REVERT_DISCARD = 1, REVERT_ESCAPE = 2 };

void file_revert(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->on_disk && cur_doc->named, "file_revert");
  if (!cur_doc->changed) {
    note("There haven't been any changes since the last save.");
    return;
  }
  switch (ask("Cancel", "Discard", NULL, "Discard changes to \"%s\"?", doc_name())) {
  case REVERT_DISCARD: break;
  // Escape and closing the question answer as the middle button would,
  // and the question has none: they keep the drawing.
  case REVERT_CANCEL:
  case REVERT_ESCAPE: return;
  default: sk_assert_failed(SK_MODULE, __LINE__, "file_revert 2");
  }
  doc_clear(0);
  FILE_SPEC spec = cur_doc->spec;
  file_open(&spec, 1);
}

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
