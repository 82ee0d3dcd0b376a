// The drawing file format: the block layer with its three modes, and the
// object stream written and read through it.
//
// A drawing file is the magic number 54321 (bytes 31 D4), the 100-byte
// settings block, the document's print record (print_rcd_size bytes) and
// the object stream.  The stream is a list of objects closed by a
// terminator record: each object is its 48-byte record followed by the
// payload of its type (points, text, picture data, or a group's children as
// a list of their own closed by a type-16 terminator); the drawing's own
// list ends with a type-17 terminator.  Everything is little-endian and is
// packed and unpacked field by field (docs/objects.md gives the record,
// docs/program.md the rest).  The same stream without the header, in
// memory, is the program's private clipboard format.
#ifndef SKFILE_STREAM_H
#define SKFILE_STREAM_H

#include <stdio.h>

#include "drawprog/skobj.h"

// ---- Modes of the block layer --------------------------------------------
enum {
  STREAM_FILE = 0,    // stream_in / stream_out
  STREAM_MEMORY = 1,  // the memory cursor, within its block
  STREAM_SIZING = 2   // writing only: adds the lengths to stream_size
};

enum {
  DRAWING_MAGIC = 54321,
  SETTINGS_BLOCK_SIZE = 100,
  BLOCK_MAX = 32767,  // the longest block one transfer moves
  TYPE_END_GROUP = 16,
  TYPE_END_DRAWING = 17
};

// Read error codes: the last number of "Error reading "%s" [1;%d;%d]." and
// of the clipboard's reading error.
enum {
  RD_END = 0,                // the terminator was reached
  RD_POINTS_COUNT = 1,       // too many points (or none, or a negative count)
  RD_POINTS_MEMORY = 2,      // no memory for points
  RD_POINTS_READ = 3,        // points could not be read
  RD_TEXT_LENGTH_READ = 4,   // text length could not be read
  RD_TEXT_LENGTH = 5,        // text length outside 1..5000
  RD_TEXT_MEMORY = 6,        // no memory for the text
  RD_TEXT_READ = 7,          // text could not be read
  RD_PICTURE_SIZE_READ = 8,  // picture size could not be read
  RD_PICTURE_MAKE = 9,       // picture could not be made from its data
  RD_PICTURE_READ = 10,      // picture data could not be read (or is too big)
  RD_GROUP = 11,             // a group's children could not be read (or nest too deep)
  RD_ADD = 12,               // the object could not be added (or has no such type)
  RD_RECORD = 13,            // an object record could not be read
  RD_PICTURE_MEMORY = 14,    // no memory for the picture data
  RD_PICTURE_LOCK = 15,      // picture memory could not be locked
  RD_SHORT = 51              // a block was shorter than asked for
};

// ---- State of the block layer ----------------------------------------------
// The open input and output files (NULL when none), the 32-bit size counter
// of the sizing mode, and the last read error code (kept until the next
// read sets it).
extern FILE *stream_in;
extern FILE *stream_out;
extern int32_t stream_size;
extern int16_t read_error;

// Points the memory cursor at size bytes from block: memory-mode transfers
// start there and never pass its end (a read that would gives code 51 as a
// short file does, a write fails).
void stream_memory(void *block, uint32_t size);
// The bytes the memory cursor has moved past since stream_memory.
uint32_t stream_memory_used(void);

// Reads length bytes into buf: 1 on success, 0 on failure.  In file mode a
// length above 32767 is the alert "Read error - max block size exceeded.";
// fewer bytes than asked fill buf with zeros and set read_error to 51.  The
// sizing mode is the assertion "read_data".
int16_t read_data(int16_t mode, void *buf, int32_t length);
// Writes length bytes from buf: 1 / 0.  In file mode a length above 32767 is
// "Write error - max block size exceeded.", a short write "Write error -
// changes not saved.".  In sizing mode only the counter grows.
int16_t write_data(int16_t mode, const void *buf, int32_t length);

// ---- The object stream -------------------------------------------------------
// One object: its record and payload (a group's children with their type-16
// terminator).  A picture that cannot be lent out is "Write error - changes
// not saved [1].".  A point shape without points and a group without
// children are left out (readers refuse or drop them); more than 8000
// points or a text of more than 5000 bytes fail, in file mode with "Write
// error - max block size exceeded.", so that what is written reads back.
int16_t write_obj(int16_t mode, const OBJ *obj);
// The chain from first on, then its terminator: type 17 when first is the
// current document's drawing list, else 16.
int16_t write_list(int16_t mode, const OBJ *first);
// Reads objects into the list *head until a terminator (16 or 17): 1 when
// one was reached, 0 on error with read_error set.  Every record passes the
// checks of outside objects (skfile_check.h) before it is added.  The
// objects added before an error stay in the list; the caller disposes of
// them.  The current document must exist (the records get their extents at
// its mapping).
int16_t read_list(int16_t mode, OBJ **head);

// ---- The drawing file ----------------------------------------------------------
// The magic number: 1 when it was read and is 54321.
int16_t read_magic(void);
// After the magic: the settings block (checked, and the view values derived
// from it), the print record and the drawing list of the current document,
// whose list must be empty.  1 / 0 with read_error set.
int16_t read_drawing(void);
// The whole drawing of the current document to stream_out.
int16_t write_drawing(void);
// Saves the current document under spec: the directory is entered, a new
// file is written beside the old one and replaces it only when complete.
// Alerts: "Can't change directory.", "Can't create "%s".", the block
// layer's, and "Write error - changes not saved." when it cannot be put in
// place.  1 / 0.
int16_t write_file(FILE_SPEC *spec);

// ---- Hooks for tests ---------------------------------------------------------------
// Where file-mode writes, picture memory and its locking come from.  Tests
// put failing ones in.
extern size_t (*stream_fwrite)(const void *buf, size_t size, size_t count, FILE *f);
extern void *(*stream_galloc)(uint32_t size);
extern void *(*stream_glock)(void *handle);

#endif
