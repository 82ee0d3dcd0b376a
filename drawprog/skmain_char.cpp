// do_char: keys typed into a document -- text entry, Backspace on the
// selection, and the hint for keys that have nowhere to go.
#include "drawprog/skdoc.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"

int16_t hint_count = 0;

static void note_hint(const char *text) { note("%s", text); }

void (*show_hint)(const char *text) = note_hint;

// "Delete %d objects?" with Cancel (top, the default) and Delete.
static bool delete_confirmed(int32_t count) {
  return ask("Cancel", "Delete", NULL, "Delete %d objects?", count) == 1;
}

void do_char(EVENT *ev) {
  uint16_t ch = (uint16_t)ev->u.key.ch;
  if (ch >= 256) return;  // special keys are the text editor's
  if (cur_doc->typing) {
    hint_count = 0;
    obscure_cursor();  // until the mouse moves again
    if (ch == 13)
      new_line();
    else
      more_text((int16_t)ch);
    return;
  }
  if (ch == 8 && cur_doc->nsel > 0) {
    if (cur_doc->nsel == 1 || delete_confirmed(cur_doc->nsel)) {
      undo_begin("Clear");
      clear_sel();
      undo_end();
    }
    return;
  }
  // Every third stray key shows the hint once.
  if (++hint_count > 2) {
    hint_count = 0;
    show_hint(cur_doc->tools.shape == TOOL_TEXT ? "Click where you want to enter text."
                                                : "Choose Text from the Shape menu to enter text.");
  }
}
