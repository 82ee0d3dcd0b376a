// The checks of objects that come from outside the program: drawing files
// and the private clipboard format of another copy of the program.  Their
// bytes are untrusted; whatever they hold, the records that pass here can
// be drawn, copied, grouped, broken and saved without an internal error,
// an assertion or a read out of bounds.
//
// The stream reader (skfile_stream.cpp) calls these at each stage of an
// object, in memory and in file mode alike; the file reader also passes
// the settings block through outside_settings.
#ifndef SKFILE_CHECK_H
#define SKFILE_CHECK_H

#include "drawprog/skobj.h"

enum {
  OUTSIDE_MAX_POINTS = 8000,  // points of one shape
  OUTSIDE_MAX_TEXT = 5000,    // bytes of one text with its terminating zero
  // Groups inside groups: far beyond what anyone makes with Layout >
  // Group, and small enough that reading, drawing and freeing them (each
  // recursive) stay far from the end of the stack.
  OUTSIDE_MAX_DEPTH = 100
};

// The record as read, before its payload, at nesting depth depth (0: the
// drawing's own list).  Answers 0 when its payload may be read, or the read
// error code that refuses it: 12 for a type no drawing holds (0, 1, 6, 15,
// above 17, negative), 1 for a point shape whose count is not 1..8000, 11
// for a group deeper than OUTSIDE_MAX_DEPTH.  Terminators (16, 17) pass.
// Fields that would fault later are mended in place: the pointer fields
// are cleared, and a text's font family that is none of the four becomes
// the system family.
int16_t outside_record(OBJ *rec, int16_t depth);
// A text length word: 0 when 1..5000, else 5.
int16_t outside_text_length(int32_t length);
// The text block of length bytes as read: it ends with its last byte when
// the terminating zero is missing.
void outside_text(char *text, int32_t length);
// A picture size word: 0 when one block of the mode can hold it (a file
// block 0..32767; in memory, what galloc takes: 0..65534), else 10.
int16_t outside_picture_size(int32_t size, int16_t mode);
// 1 when the completely read group is kept: a group with no children has
// nothing to draw, select or break, and is dropped.
int16_t outside_group_kept(const OBJ *group);
// The settings block of a file into the current document, which must have
// its print record: units other than 0 and 1, unit sizes other than 1000,
// a grid index outside 0..4, page sizes of 0 or less or beyond 16-bit
// world coordinates, and paper sizes of 0 or less or beyond what the
// screen mapping's 16-bit device extents hold, give way to the values
// default_world gives; page_unit_size and grid_step follow the units and
// the grid index as default_world derives them.
void outside_settings(const WORLD_BLOCK *settings);

#endif
