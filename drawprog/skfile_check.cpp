// The checks of objects and settings from outside the program (drawing
// files, the private clipboard format).
#include "drawprog/skfile_check.h"

#include <string.h>

#include <algorithm>

#include "drawprog/skassert.h"
#include "drawprog/skfile_stream.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skfile"

static const int32_t MAX_WORLD = 32767;         // world coordinates are 16-bit
static const int32_t MAX_DEVICE = 32767;        // and so are device extents
static const int32_t MEMORY_BLOCK_MAX = 65534;  // the largest block galloc gives
static const int16_t DEFAULT_UNITS = 0;         // inches
static const int16_t DEFAULT_SNAP = 3;          // 1/8 unit, as a new drawing has
static const int16_t MAX_SNAP = 4;

// The record types a drawing holds, and the two terminators.
static int16_t known_type(int16_t type) {
  switch (type) {
  case OBJ_ARC:
  case OBJ_OVAL:
  case OBJ_SCRIBBLE:
  case OBJ_POLYGON:
  case OBJ_BENT_LINE:
  case OBJ_LINE:
  case OBJ_WEDGE:
  case OBJ_ROUND_RECT:
  case OBJ_RECT:
  case OBJ_TEXT:
  case OBJ_PICTURE:
  case OBJ_GROUP:
  case TYPE_END_GROUP:
  case TYPE_END_DRAWING: return 1;
  default: return 0;
  }
}

static int16_t known_family(int16_t family) {
  return family == FAMILY_SYSTEM || family == FAMILY_COURIER || family == FAMILY_HELVETICA ||
         family == FAMILY_TIMES;
}

int16_t outside_record(OBJ *rec, int16_t depth) {
  rec->next = NULL;
  if (!known_type(rec->type)) return RD_ADD;
  if (obj_has_points(rec->type)) {
    rec->u.pts.points = NULL;
    // Compared as a count, never as the 16-bit byte count it gives.
    if (rec->u.pts.count < 1 || rec->u.pts.count > OUTSIDE_MAX_POINTS) return RD_POINTS_COUNT;
  } else if (rec->type == OBJ_TEXT) {
    rec->u.text.text = NULL;
    if (!known_family(rec->u.text.font.family)) rec->u.text.font.family = FAMILY_SYSTEM;
  } else if (rec->type == OBJ_PICTURE) {
    rec->u.pic.pic = 0;
  } else if (rec->type == OBJ_GROUP) {
    rec->u.group.children = NULL;
    if (depth >= OUTSIDE_MAX_DEPTH) return RD_GROUP;
  }
  return 0;
}

int16_t outside_text_length(int32_t length) {
  return length >= 1 && length <= OUTSIDE_MAX_TEXT ? 0 : RD_TEXT_LENGTH;
}

void outside_text(char *text, int32_t length) {
  if (length >= 1) text[length - 1] = '\0';
}

int16_t outside_picture_size(int32_t size, int16_t mode) {
  const int32_t max = mode == STREAM_FILE ? (int32_t)BLOCK_MAX : MEMORY_BLOCK_MAX;
  return size >= 0 && size <= max ? 0 : RD_PICTURE_READ;
}

int16_t outside_group_kept(const OBJ *group) { return group->u.group.children != NULL; }

// 1 when both lengths are 1..max.
static int16_t both_within(int16_t a, int16_t b, int32_t max) {
  return a >= 1 && b >= 1 && a <= max && b <= max;
}

// The longest paper (tenths of an inch) whose screen extent at dpi pixels
// per inch fits 16 bits.
static int32_t paper_max(int16_t dpi) {
  return dpi >= 1 ? (int32_t)MAX_DEVICE * 10 / dpi : MAX_WORLD;
}

void outside_settings(const WORLD_BLOCK *in) {
  SK_ASSERT(cur_doc != NULL, "outside_settings");
  const int16_t units = in->units == 0 || in->units == 1 ? in->units : DEFAULT_UNITS;
  const int16_t snap =
      in->snap_index >= 0 && in->snap_index <= MAX_SNAP ? in->snap_index : DEFAULT_SNAP;
  // The defaults for these units and this grid, with page_unit_size,
  // grid_step and the unit sizes as they follow from them.
  default_world(units, snap);
  WORLD_BLOCK *w = &cur_doc->world;
  if (both_within(in->page_width, in->page_height, MAX_WORLD / cur_doc->page_unit_size)) {
    w->page_width = in->page_width;
    w->page_height = in->page_height;
  }
  const int32_t max_paper = std::min(paper_max(_SYS_METRICS.dpi_h), paper_max(_SYS_METRICS.dpi_v));
  if (both_within(in->paper_width, in->paper_height, max_paper)) {
    w->paper_width = in->paper_width;
    w->paper_height = in->paper_height;
  }
  w->snap_on = in->snap_on != 0;
  memcpy(w->reserved, in->reserved, sizeof w->reserved);
}
