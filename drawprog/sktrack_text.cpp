// Text entry: a text object takes characters at its end and loses them from
// its end, its box and the caret following; Enter starts the next line.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skmain.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

#define SK_MODULE "sktrack"

static int16_t is_text(const OBJ *obj) { return obj != NULL && obj->type == OBJ_TEXT; }

// The caret at the world point p on the base line, as high as the tool
// font at the document's scale.
static void caret_at(POINT p) {
  world_to_device(&p, 1);
  set_cur_window(cur_doc->win);
  scaled_font(&cur_doc->tools.font);
  caret_on(cur_doc->win, p.h, p.v);
  set_font(&cur_doc->tools.font, 0);
}

void start_text(POINT p) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "start_text 1");
  end_text_entry();
  RECT r = {p.v, p.h, p.v, p.h};
  // The line typed is one step, open until text entry ends.
  undo_begin_typing();
  save_obj(&r, p, p);
  if (!is_text(cur_doc->cur_obj)) {  // no object could be made
    undo_typed();
    return;
  }
  cur_doc->typing = 1;
  obscure_cursor();
  caret_at(p);
}

void end_text_entry(void) {
  if (cur_doc == NULL || cur_doc->win == NULL || !cur_doc->typing) return;
  cur_doc->typing = 0;
  caret_off(cur_doc->win);
  OBJ *obj = cur_doc->cur_obj;
  if (is_text(obj) && (obj->u.text.text == NULL || obj->u.text.text[0] == '\0')) {
    // An empty line leaves nothing, not even a step.
    if (!undo_abandon()) obj_del(obj, 0);
    cur_doc->cur_obj = NULL;
  }
  undo_typed();
}

void more_text(int16_t ch) {
  SK_ASSERT(cur_doc != NULL, "more_text 0");
  OBJ *obj = cur_doc->cur_obj;
  SK_ASSERT(is_text(obj), "more_text 1");
  // The object typed into is the last of the drawing: nothing follows it.
  SK_ASSERT(obj->next == NULL, "more_text 3");
  SK_ASSERT(cur_doc->typing, "more_text 4");
  // A text object whose string could not be had takes no characters.
  if (obj->u.text.text == NULL) return;
  set_cur_window(cur_doc->win);
  if (ch == 8)
    delete_char(obj);
  else
    append_char(obj, ch, 1);
  show_caret();
}

POINT next_line_start(const OBJ *obj) {
  SK_ASSERT(is_text(obj), "next_line_start 1");
  int16_t leading = 0, ascent = 0, descent = 0;
  get_font_metrics(&leading, &ascent, &descent);
  POINT p[2] = {{0, 0}, {(int16_t)(leading + ascent + descent), 0}};
  device_to_world(p, 2);
  int64_t w = (int64_t)(p[1].v - p[0].v) * cur_doc->scale_num;
  if (cur_doc->scale_den != 0) w /= cur_doc->scale_den;
  return POINT{fit16(obj->u.text.anchor.v + w), obj->u.text.anchor.h};
}

void new_line(void) {
  SK_ASSERT(cur_doc != NULL, "new_line 1");
  SK_ASSERT(is_text(cur_doc->cur_obj), "new_line 2");
  cur_doc->tools.shape = TOOL_TEXT;
  set_cur_window(cur_doc->win);
  POINT p = next_line_start(cur_doc->cur_obj);
  track_state.hit = NULL;
  track_state.code = TRACK_NEW;
  track(E_MOUSE_DOWN, p, NULL, TRACK_NEW, 0);
}

int16_t append_char(OBJ *obj, int16_t ch, int16_t draw) {
  SK_ASSERT(is_text(obj), "append_char 1");
  undo_save(obj);
  cur_doc->changed = 1;
  char *s = obj->u.text.text;
  if (s == NULL) return 0;
  size_t len = strlen(s);
  // A longer string would not be read back from a drawing file.
  if (len >= MAX_TEXT_CHARS) return 0;
  if (qar_msize(s) < len + 2) {
    char *grown = (char *)obj_heap_alloc((uint16_t)(len + 2));
    if (grown == NULL) {
      error("Out of memory [a1].");
      return 0;
    }
    memcpy(grown, s, len + 1);
    qar_ffree(s);
    obj->u.text.text = s = grown;
  }
  s[len] = (char)ch;
  s[len + 1] = '\0';
  if (draw) draw_text_obj(obj, 0);
  text_bounds(obj);
  return 1;
}

void delete_char(OBJ *obj) {
  SK_ASSERT(is_text(obj), "delete_char 1");
  undo_save(obj);
  cur_doc->changed = 1;
  char *s = obj->u.text.text;
  if (s == NULL || s[0] == '\0') return;
  s[strlen(s) - 1] = '\0';
  RECT r = obj->inval;
  text_bounds(obj);
  // The strip where the removed character stood.
  int32_t left = 2 * (int32_t)obj->bounds.right - r.right;
  r.left = fit16(left < 0 ? 0 : left);
  inval_obj(&r);
}

void show_caret(void) {
  if (cur_doc == NULL || cur_doc->win == NULL || !cur_doc->typing) return;
  const OBJ *obj = cur_doc->cur_obj;
  if (!is_text(obj)) return;
  caret_at(POINT{obj->u.text.anchor.v, obj->bounds.right});
}
