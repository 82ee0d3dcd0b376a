// Paste's half of the clipboard: the private format, text or a picture,
// tried in that order, each turned into objects of a list.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skclip.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skmain.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skfile"

// What each reader answers: the format is not there, its objects were
// added, or it failed (the clipboard closed and the alert given).
enum { READER_ABSENT = 0, READER_ADDED = 1, READER_FAILED = 2 };

static OBJ **list_end(OBJ **head) {
  while (*head != NULL) head = &(*head)->next;
  return head;
}

// A reader's failure: the clipboard is closed before the alert, so that
// other programs may have it while the message box is up.
static int16_t fail(const char *alert) {
  cb_close();
  error("%s", alert);
  return READER_FAILED;
}

// The data of a kind the clipboard holds; NULL after the alert.  An image
// that is too large for a picture is memory running out, as the toolkit
// tells.
static const void *get_data(int16_t kind, const char *name, uint32_t *size) {
  const void *data = cb_get(kind, name, size);
  if (data == NULL) {
    const int16_t memory = _QARERRNO == QERR_MEMORY && kind == CBK_PICTURE;
    fail(memory ? "Out of memory [b3]." : "Clipboard accessing error.");
    return NULL;
  }
  if (*size > CLIP_WAIT_BYTES) wait_cursor();
  return data;
}

// ---- The private format --------------------------------------------------

int16_t clip_read_private(const void *data, uint32_t size, OBJ **head) {
  stream_memory((void *)data, size);
  const int16_t ok = read_list(STREAM_MEMORY, head);
  stream_memory(NULL, 0);
  if (ok) return 0;
  return read_error != 0 ? read_error : (int16_t)RD_RECORD;
}

static int16_t from_private(OBJ **head) {
  if (!cb_format_avail(CBK_NAMED, QARD_FORMAT)) return READER_ABSENT;
  uint32_t size = 0;
  const void *data = get_data(CBK_NAMED, QARD_FORMAT, &size);
  if (data == NULL) return READER_FAILED;
  const int16_t code = clip_read_private(data, size, head);
  if (code == 0) return READER_ADDED;
  cb_close();
  error("Clipboard reading error [%d].", code);
  return READER_FAILED;
}

// ---- Text ---------------------------------------------------------------------

// One line as a text object at anchor, appended at *tail; 0 or the
// alert's tag.
static int16_t add_line(OBJ *rec, const char *chars, int16_t n, int16_t first, OBJ ***tail) {
  const int16_t tag = first ? 1 : 2;
  char *text = (char *)obj_heap_alloc((uint16_t)(n + 1));
  if (text == NULL) return tag;
  memcpy(text, chars, (size_t)n);
  text[n] = '\0';
  rec->u.text.text = text;
  OBJ *obj = obj_insert(rec, 0, *tail, 0);
  rec->u.text.text = NULL;
  if (obj == NULL) {
    qar_ffree(text);
    return tag;
  }
  text_bounds(obj);
  *tail = &obj->next;
  return 0;
}

int16_t clip_read_text(const char *text, uint32_t size, OBJ **head) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "clip_read_text 1");
  OBJ **tail = list_end(head);
  OBJ rec;
  memset(&rec, 0, sizeof rec);
  rec.type = OBJ_TEXT;
  rec.pen = cur_doc->tools.pen;
  set_rect_empty(&rec.bounds);
  rec.u.text.font = cur_doc->tools.font;
  // The line spacing is the tool font's, which must be the window's.
  set_cur_window(cur_doc->win);
  set_font(&cur_doc->tools.font, 0);

  char line[CLIP_LINE_CHARS];
  int16_t n = 0, first = 1;
  for (uint32_t i = 0; i <= size; i++) {
    const int16_t end = i == size || text[i] == '\r';
    if (!end) {
      // Line feeds belong to the line ends; a zero byte would end the
      // string early.
      if (text[i] != '\n' && text[i] != '\0' && n < CLIP_LINE_CHARS) line[n++] = text[i];
      continue;
    }
    if (n > 0) {
      if (int16_t tag = add_line(&rec, line, n, first, &tail)) return tag;
      first = 0;
    }
    if (i == size) break;
    rec.u.text.anchor = next_line_start(&rec);
    n = 0;
  }
  return 0;
}

static int16_t from_text(OBJ **head) {
  if (!cb_format_avail(CBK_TEXT, NULL)) return READER_ABSENT;
  uint32_t size = 0;
  const char *text = (const char *)get_data(CBK_TEXT, NULL, &size);
  if (text == NULL) return READER_FAILED;
  switch (clip_read_text(text, size, head)) {
  case 0: return READER_ADDED;
  case 1: return fail("Out of memory [b1].");
  default: return fail("Out of memory [b2].");
  }
}

// ---- A picture -----------------------------------------------------------------

// A picture's world extent at the current mapping made what it is at
// normal size (the drawing's scale applied), so that its size does not
// depend on the zoom; at least 1.
static int16_t normal_size(int32_t world) {
  const int32_t scaled = scale_value(world);
  return fit16(scaled < 1 ? 1 : scaled);
}

static int16_t from_picture(OBJ **head) {
  if (!cb_format_avail(CBK_PICTURE, NULL)) return READER_ABSENT;
  uint32_t size = 0;
  const void *data = get_data(CBK_PICTURE, NULL, &size);
  if (data == NULL) return READER_FAILED;
  RECT frame;
  PICTURE pic = picture_make(data, size, &frame);
  if (pic == 0) return fail("Out of memory [b3].");
  POINT p[2] = {{0, 0}, {frame.bottom, frame.right}};
  device_to_world(p, 2);
  OBJ rec;
  memset(&rec, 0, sizeof rec);
  rec.type = OBJ_PICTURE;
  rec.pen = _BLACK_PEN;
  rec.bounds = RECT{0, 0, normal_size(p[1].v - p[0].v), normal_size(p[1].h - p[0].h)};
  rec.u.pic.pic = pic;
  if (obj_insert(&rec, 0, list_end(head), 0) == NULL) {
    picture_free(pic);
    return fail("Out of memory [b3].");
  }
  return READER_ADDED;
}

// ---- Paste ---------------------------------------------------------------------

int16_t get_clipboard(OBJ **head) {
  SK_ASSERT(cur_doc != NULL && cur_doc->win != NULL, "get_clipboard 0");
  cb_open(0);
  int16_t got = from_private(head);
  SK_ASSERT(got >= READER_ABSENT && got <= READER_FAILED, "get_clipboard 1");
  if (got == READER_ABSENT) {
    got = from_text(head);
    SK_ASSERT(got >= READER_ABSENT && got <= READER_FAILED, "get_clipboard 2");
  }
  if (got == READER_ABSENT) {
    got = from_picture(head);
    SK_ASSERT(got >= READER_ABSENT && got <= READER_FAILED, "get_clipboard 3");
  }
  if (got == READER_FAILED) return 0;
  if (!cb_close()) {
    error("Clipboard closing error.");
    return 0;
  }
  if (got == READER_ABSENT) error("Clipboard contains nothing usable.");
  return 1;
}
