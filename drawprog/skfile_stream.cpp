// The object stream: writing a list of objects with their payloads, and
// reading one back through the checks of outside objects.
#include "drawprog/skfile_stream.h"

#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skfile_check.h"
#include "drawprog/skfile_record.h"
#include "drawprog/skmain.h"

#define SK_MODULE "skfile"

void *(*stream_galloc)(uint32_t size) = galloc;
void *(*stream_glock)(void *handle) = glock;

// Point lists are packed here: a list that does not fit is longer than a
// block and fails anyway.
static uint8_t point_bytes[BLOCK_MAX + 1];

// ---- Writing ---------------------------------------------------------------

// What readers refuse is not written either, so that every file the
// program writes can be read again.  In file mode the user is told.
static int16_t refuse(int16_t mode) {
  if (mode == STREAM_FILE) error("Write error - max block size exceeded.");
  return 0;
}

static int16_t write_points(int16_t mode, const OBJ *obj) {
  const int32_t n = (int32_t)obj->u.pts.count * 4;
  if (obj->u.pts.count > OUTSIDE_MAX_POINTS) return refuse(mode);
  for (int16_t i = 0; i < obj->u.pts.count; i++) {
    put16(point_bytes + 4 * i, obj->u.pts.points[i].v);
    put16(point_bytes + 4 * i + 2, obj->u.pts.points[i].h);
  }
  return write_data(mode, point_bytes, n);
}

static int16_t write_text(int16_t mode, const OBJ *obj) {
  const char *text = obj->u.text.text != NULL ? obj->u.text.text : "";
  const size_t length = strlen(text) + 1;
  if (length > OUTSIDE_MAX_TEXT) return refuse(mode);
  uint8_t word[4];
  put32(word, (int32_t)length);
  return write_data(mode, word, 4) && write_data(mode, text, (int32_t)length);
}

static int16_t write_picture(int16_t mode, const OBJ *obj) {
  uint32_t size = 0;
  const void *data = picture_lock(obj->u.pic.pic, &size);
  if (data == NULL) {
    error("Write error - changes not saved [1].");
    return 0;
  }
  uint8_t word[4];
  put32(word, (int32_t)size);
  int16_t ok = write_data(mode, word, 4) && write_data(mode, data, (int32_t)size);
  picture_unlock(obj->u.pic.pic);
  return ok;
}

static int16_t write_chain(int16_t mode, const OBJ *first, int16_t end_type);

// A point shape without points and a group without children have nothing
// to draw; readers drop the group and refuse the shape, so neither is
// written.
static int16_t worth_writing(const OBJ *obj) {
  if (obj_has_points(obj->type)) return obj->u.pts.count >= 1 && obj->u.pts.points != NULL;
  if (obj->type == OBJ_GROUP) return obj->u.group.children != NULL;
  return 1;
}

int16_t write_obj(int16_t mode, const OBJ *obj) {
  if (!worth_writing(obj)) return 1;
  uint8_t rec[OBJ_PACKED_SIZE];
  pack_record(obj, rec);
  if (!write_data(mode, rec, OBJ_PACKED_SIZE)) return 0;
  if (obj_has_points(obj->type)) return write_points(mode, obj);
  switch (obj->type) {
  case OBJ_TEXT: return write_text(mode, obj);
  case OBJ_PICTURE: return write_picture(mode, obj);
  case OBJ_GROUP: return write_chain(mode, obj->u.group.children, TYPE_END_GROUP);
  default: return 1;
  }
}

static int16_t write_chain(int16_t mode, const OBJ *first, int16_t end_type) {
  for (const OBJ *obj = first; obj != NULL; obj = obj->next)
    if (!write_obj(mode, obj)) return 0;
  OBJ end;
  memset(&end, 0, sizeof end);
  end.type = end_type;
  uint8_t rec[OBJ_PACKED_SIZE];
  pack_record(&end, rec);
  return write_data(mode, rec, OBJ_PACKED_SIZE);
}

int16_t write_list(int16_t mode, const OBJ *first) {
  const int16_t top = cur_doc != NULL && first == cur_doc->objs;
  return write_chain(mode, first, top ? TYPE_END_DRAWING : TYPE_END_GROUP);
}

// ---- Reading ---------------------------------------------------------------

// What a record that is not added owns goes back.
static void release_payload(OBJ *rec) {
  if (obj_has_points(rec->type)) {
    qar_ffree(rec->u.pts.points);
    rec->u.pts.points = NULL;
  } else if (rec->type == OBJ_TEXT) {
    qar_ffree(rec->u.text.text);
    rec->u.text.text = NULL;
  } else if (rec->type == OBJ_PICTURE) {
    if (rec->u.pic.pic != 0) picture_free(rec->u.pic.pic);
    rec->u.pic.pic = 0;
  } else if (rec->type == OBJ_GROUP) {
    chain_dispose(&rec->u.group.children);
  }
}

static int16_t read_points(int16_t mode, OBJ *rec) {
  const int32_t n = (int32_t)rec->u.pts.count * 4;  // 4..32000: checked
  uint8_t *bytes = (uint8_t *)obj_heap_alloc((uint16_t)n);
  if (bytes == NULL) return RD_POINTS_MEMORY;
  if (!read_data(mode, bytes, n)) {
    qar_ffree(bytes);
    return RD_POINTS_READ;
  }
  // Decoded in place: point i takes the place its own four bytes held.
  POINT *pts = (POINT *)(void *)bytes;
  for (int16_t i = 0; i < rec->u.pts.count; i++) {
    const uint8_t *b = bytes + 4 * i;
    POINT p = {get16(b), get16(b + 2)};
    pts[i] = p;
  }
  rec->u.pts.points = pts;
  return 0;
}

static int16_t read_text(int16_t mode, OBJ *rec) {
  uint8_t word[4];
  if (!read_data(mode, word, 4)) return RD_TEXT_LENGTH_READ;
  const int32_t length = get32(word);
  if (int16_t code = outside_text_length(length)) return code;
  char *text = (char *)obj_heap_alloc((uint16_t)length);
  if (text == NULL) return RD_TEXT_MEMORY;
  if (!read_data(mode, text, length)) {
    qar_ffree(text);
    return RD_TEXT_READ;
  }
  outside_text(text, length);
  rec->u.text.text = text;
  return 0;
}

static int16_t read_picture(int16_t mode, OBJ *rec) {
  uint8_t word[4];
  if (!read_data(mode, word, 4)) return RD_PICTURE_SIZE_READ;
  const int32_t size = get32(word);
  if (int16_t code = outside_picture_size(size, mode)) {
    // As the block layer says of any block too long for a file.
    if (mode == STREAM_FILE) error("Read error - max block size exceeded.");
    return code;
  }
  void *block = stream_galloc(size > 0 ? (uint32_t)size : 1);
  if (block == NULL) return RD_PICTURE_MEMORY;
  void *data = stream_glock(block);
  if (data == NULL) {
    gfree(block);
    return RD_PICTURE_LOCK;
  }
  int16_t code = 0;
  if (!read_data(mode, data, size)) {
    code = RD_PICTURE_READ;
  } else {
    rec->u.pic.pic = picture_make(data, (uint32_t)size, NULL);
    if (rec->u.pic.pic == 0) code = RD_PICTURE_MAKE;
  }
  gunlock(block);
  gfree(block);
  return code;
}

static int16_t read_chain(int16_t mode, OBJ **head, int16_t depth);

// The payload of a checked record; 0 or the read error code.
static int16_t read_payload(int16_t mode, OBJ *rec, int16_t depth) {
  if (obj_has_points(rec->type)) return read_points(mode, rec);
  switch (rec->type) {
  case OBJ_TEXT: return read_text(mode, rec);
  case OBJ_PICTURE: return read_picture(mode, rec);
  case OBJ_GROUP:
    return read_chain(mode, &rec->u.group.children, (int16_t)(depth + 1)) ? 0 : RD_GROUP;
  default: return 0;
  }
}

static int16_t failed(int16_t code) {
  read_error = code;
  return 0;
}

static int16_t read_chain(int16_t mode, OBJ **head, int16_t depth) {
  // Appending at a kept tail: reading stays linear in the objects.
  OBJ **tail = head;
  while (*tail != NULL) tail = &(*tail)->next;
  for (;;) {
    uint8_t bytes[OBJ_PACKED_SIZE];
    if (!read_data(mode, bytes, OBJ_PACKED_SIZE)) return failed(RD_RECORD);
    OBJ rec;
    unpack_record(bytes, &rec);
    if (int16_t code = outside_record(&rec, depth)) return failed(code);
    if (rec.type == TYPE_END_GROUP || rec.type == TYPE_END_DRAWING) {
      read_error = RD_END;
      return 1;
    }
    if (int16_t code = read_payload(mode, &rec, depth)) {
      release_payload(&rec);
      return failed(code);
    }
    if (rec.type == OBJ_GROUP && !outside_group_kept(&rec)) continue;
    OBJ *obj = obj_insert(&rec, 0, tail, 0);
    if (obj == NULL) {
      release_payload(&rec);
      return failed(RD_ADD);
    }
    tail = &obj->next;
  }
}

int16_t read_list(int16_t mode, OBJ **head) {
  SK_ASSERT(mode == STREAM_FILE || mode == STREAM_MEMORY, "read_list 1");
  return read_chain(mode, head, 0);
}
