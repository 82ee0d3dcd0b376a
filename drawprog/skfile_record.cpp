// Packing and unpacking the object record and the settings block.
#include "drawprog/skfile_record.h"

#include <string.h>

// Offsets of the record's common part and of the type-specific part.
enum {
  AT_TYPE = 0,
  AT_PEN = 2,
  AT_BOUNDS = 8,
  AT_INVAL = 16,
  AT_SEL = 24,
  AT_NEXT = 26,  // a pointer: always zero in the stream
  // The part runs to the end of the 48-byte record, so it has 18 bytes. The arc fills them
  // exactly: an 8-byte rectangle, two 4-byte points and a 2-byte brush end at 30 + 18 = 48.
  AT_PART = 30
};

static void put_point(uint8_t *p, POINT pt) {
  put16(p, pt.v);
  put16(p + 2, pt.h);
}

// The braces fill POINT in its member order, so the vertical coordinate comes first, as put_point
// stores it.
static POINT get_point(const uint8_t *p) { return POINT{get16(p), get16(p + 2)}; }

static void put_rect(uint8_t *p, const RECT *r) {
  put16(p, r->top);
  put16(p + 2, r->left);
  put16(p + 4, r->bottom);
  put16(p + 6, r->right);
}

static RECT get_rect(const uint8_t *p) {
  return RECT{get16(p), get16(p + 2), get16(p + 4), get16(p + 6)};
}

static void put_pen(uint8_t *p, const PEN *pen) {
  put16(p, pen->width);
  put16(p + 2, pen->pattern);
  put16(p + 4, pen->style);
}

static PEN get_pen(const uint8_t *p) { return PEN{get16(p), get16(p + 2), get16(p + 4)}; }

// FONT: style, flags, reserved byte, family, size (9 bytes).
static void put_font(uint8_t *p, const FONT *f) {
  put16(p, f->style);
  put16(p + 2, f->flags);
  // One byte wide, which puts family and size at the odd offsets 5 and 7; put16 stores single
  // bytes, so alignment does not matter.
  p[4] = f->reserved;
  put16(p + 5, f->family);
  put16(p + 7, f->size);
}

static FONT get_font(const uint8_t *p) {
  FONT f;
  // get16 gives a signed value; the cast brings back the upper half of the range, so stored 0x8001
  // reads as -32767 and becomes 32769 again.
  f.style = (uint16_t)get16(p);
  f.flags = (uint16_t)get16(p + 2);
  f.reserved = p[4];
  f.family = get16(p + 5);
  f.size = get16(p + 7);
  return f;
}

void pack_record(const OBJ *obj, uint8_t rec[OBJ_PACKED_SIZE]) {
  // Clearing first is what keeps the pointer slots and unused bytes zero, since the code below
  // stores only the fields a type has. A terminator record is little more than its type on top of
  // these zeros.
  memset(rec, 0, OBJ_PACKED_SIZE);
  put16(rec + AT_TYPE, obj->type);
  put_pen(rec + AT_PEN, &obj->pen);
  put_rect(rec + AT_BOUNDS, &obj->bounds);
  put_rect(rec + AT_INVAL, &obj->inval);
  put16(rec + AT_SEL, obj->sel);
  uint8_t *p = rec + AT_PART;
  switch (obj->type) {
  case OBJ_ARC:
  case OBJ_WEDGE:
    put_rect(p, &obj->u.arc.oval);
    put_point(p + 8, obj->u.arc.start);
    put_point(p + 12, obj->u.arc.end);
    put16(p + 16, obj->u.arc.brush);
    break;
  case OBJ_OVAL:
  case OBJ_RECT: put16(p, obj->u.fill.brush); break;
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    // The first four bytes of the part are skipped and stay zero. The points follow the record as
    // a payload of their own, 4 bytes for each one counted here.
    put16(p + 4, obj->u.pts.count);
    put16(p + 6, obj->u.pts.arrow_start);
    put16(p + 8, obj->u.pts.arrow_end);
    put16(p + 10, obj->u.pts.brush);
    break;
  case OBJ_ROUND_RECT:
    put16(p, obj->u.round.corner_w);
    put16(p + 2, obj->u.round.corner_h);
    put16(p + 4, obj->u.round.brush);
    break;
  case OBJ_TEXT:
    put_point(p, obj->u.text.anchor);
    put_font(p + 8, &obj->u.text.font);
    break;
  case OBJ_HANDLE:
    put16(p, obj->u.handle.index);
    put16(p + 10, obj->u.handle.brush);
    break;
  default: break;  // pictures and groups hold only a handle or pointer
  }
}

void unpack_record(const uint8_t rec[OBJ_PACKED_SIZE], OBJ *obj) {
  // Pointers and handles are not in the record, so they must be cleared here: release_payload
  // frees what they hold when a payload fails to read.
  memset(obj, 0, sizeof *obj);
  obj->type = get16(rec + AT_TYPE);
  obj->pen = get_pen(rec + AT_PEN);
  obj->bounds = get_rect(rec + AT_BOUNDS);
  obj->inval = get_rect(rec + AT_INVAL);
  obj->sel = get16(rec + AT_SEL);
  const uint8_t *p = rec + AT_PART;
  switch (obj->type) {
  case OBJ_ARC:
  case OBJ_WEDGE:
    obj->u.arc.oval = get_rect(p);
    obj->u.arc.start = get_point(p + 8);
    obj->u.arc.end = get_point(p + 12);
    obj->u.arc.brush = get16(p + 16);
    break;
  case OBJ_OVAL:
  case OBJ_RECT: obj->u.fill.brush = get16(p); break;
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
    // Taken as stored, even when zero or negative; outside_record checks the range before
    // read_points sizes its buffer from it.
    obj->u.pts.count = get16(p + 4);
    obj->u.pts.arrow_start = get16(p + 6);
    obj->u.pts.arrow_end = get16(p + 8);
    obj->u.pts.brush = get16(p + 10);
    break;
  case OBJ_ROUND_RECT:
    obj->u.round.corner_w = get16(p);
    obj->u.round.corner_h = get16(p + 2);
    obj->u.round.brush = get16(p + 4);
    break;
  case OBJ_TEXT:
    obj->u.text.anchor = get_point(p);
    obj->u.text.font = get_font(p + 8);
    break;
  case OBJ_HANDLE:
    obj->u.handle.index = get16(p);
    obj->u.handle.brush = get16(p + 10);
    break;
  // Terminators and unknown types also end here with a zeroed part; read_chain sorts them out
  // afterwards by type.
  default: break;
  }
}

// Settings: nine 16-bit fields, then the reserved bytes.
enum { SETTINGS_FIELDS = 9 };

void pack_settings(const WORLD_BLOCK *w, uint8_t *block) {
  // The array order is the file order, with each unit size after its page length. Field i lies at
  // byte 2 * i, so snap_index, at i = 7, is at 14, where unpack_settings reads it; a change here
  // needs the same change there.
  const int16_t fields[SETTINGS_FIELDS] = {w->units,        w->page_width,  w->unit_size_h,
                                           w->page_height,  w->unit_size_v, w->paper_width,
                                           w->paper_height, w->snap_index,  w->snap_on};
  for (int i = 0; i < SETTINGS_FIELDS; i++) put16(block + 2 * i, fields[i]);
  memcpy(block + 2 * SETTINGS_FIELDS, w->reserved, sizeof w->reserved);
}

// Nothing is checked here. read_drawing unpacks into a local block, and outside_settings then
// carries over only acceptable values; the unit sizes read here are not among them.
void unpack_settings(const uint8_t *block, WORLD_BLOCK *w) {
  w->units = get16(block);
  w->page_width = get16(block + 2);
  w->unit_size_h = get16(block + 4);
  w->page_height = get16(block + 6);
  w->unit_size_v = get16(block + 8);
  w->paper_width = get16(block + 10);
  w->paper_height = get16(block + 12);
  w->snap_index = get16(block + 14);
  w->snap_on = get16(block + 16);
  memcpy(w->reserved, block + 2 * SETTINGS_FIELDS, sizeof w->reserved);
}
