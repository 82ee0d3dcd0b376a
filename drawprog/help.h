// The help viewer: the help file's format and its reader (help_read.cpp),
// locating and opening the file (help.cpp), reading its index and topics
// into the dialogs' list boxes (help_list.cpp), and the Help Topics and
// Help Text dialogs (help_dlg.cpp).
#ifndef HELP_H
#define HELP_H

#include <stdio.h>

#include "toolkit/api.h"

// ---- The help file ----------------------------------------------------------------
// Little-endian: the magic, the topic count N, N index entries (a 50-byte
// zero-terminated title, the 32-bit offset of the topic's text from the
// end of the index, 2 unused bytes), then the topics' text.  A topic is a
// header line beginning with "@", then its body lines up to the next line
// that begins with "@"; lines end with a line feed or a carriage return,
// each on its own.
enum {
  HELP_MAGIC = 27637,
  HELP_HEADER_SIZE = 4,
  HELP_ENTRY_SIZE = 56,
  HELP_TITLE_SIZE = 50,     // with its NUL
  HELP_TITLE_LIMIT = 49,    // titles' leading tabs expand within this
  HELP_LINE_SIZE = 300,     // lines are read at most 299 characters at a time
  HELP_LINE_LIMIT = 300,    // body lines' leading tabs expand within this
  HELP_MAX_TOPICS = 16383,  // the position table must fit one block of 65535 bytes
  HELP_MAX_LINES = 32767,   // a list box holds at most this many lines
};

// What help_read_header found in a file.
struct HelpIndex {
  uint16_t count;  // topics
  int64_t size;    // bytes in the file
};

// Reads the header from the start of f: 1 when the magic is right and
// the file is long enough for the index of count entries.
int16_t help_read_header(FILE *f, HelpIndex *index);
// Reads the next index entry: its title (which must end inside its 50
// bytes; leading tabs expanded within HELP_TITLE_LIMIT) and the file
// position of its text, which must lie inside the file.  0 when the entry
// is cut short, its title has no end or its offset points outside.
int16_t help_read_entry(FILE *f, const HelpIndex *index, char title[HELP_TITLE_SIZE],
                        int32_t *position);
// One line of at most size - 1 characters, without its line end (a line
// feed or a carriage return); a longer line goes on as the next line.
// Answers its length, -1 at the end of the file.
int16_t help_read_line(FILE *f, char *buf, int16_t size);
// Turns each leading tab of text into six spaces while length + 6 stays
// below limit; answers the new length.  text has room for limit bytes.
int16_t help_expand_tabs(char *text, int16_t length, int16_t limit);
// Reads the topic whose text starts at position: the title out of its
// header line into title (title_size bytes), then each body line, its
// leading tabs expanded, through line(text, ctx), at most max_lines of
// them.  A topic whose header is followed at once by the next shows
// "No help on this topic yet.".  buf is a block of HELP_LINE_SIZE bytes
// to read through.  0 when the position cannot be reached.
typedef void (*HelpLineSink)(const char *text, void *ctx);
int16_t help_read_topic_text(FILE *f, int32_t position, char *buf, char *title, size_t title_size,
                             int32_t max_lines, HelpLineSink line, void *ctx);

// ---- The viewer's state --------------------------------------------------------------
struct HelpState {
  FILE_SPEC spec;      // where the help file is and its name
  int16_t located;     // its directory is known
  DIRECTORY dir;       // the help directory, once located
  FILE *file;          // open while any help dialog is open
  int32_t *positions;  // the file position of each topic's text
  uint16_t count;      // topics
  int16_t current;     // the topic last shown
};
extern HelpState help_state;

// Reads the index into list box 4 of the current dialog; 1, or 0 after an
// alert.
int16_t help_read_index(void);
// Reads topic t into list box 4 of the current dialog and titles the
// dialog dlg with it.
int16_t help_read_topic(WINDOW dlg, int16_t t);
// The index (t = -1) or topic t into list box 4 with its redrawing held;
// a failure alerts "Can't access data in help file.".
int16_t help_load_list(WINDOW dlg, int16_t t);
// Closes the file and forgets its directory and positions.
void help_close_file(void);

// ---- The dialogs ---------------------------------------------------------------------
// Brings the Help Topics dialog to the front, or makes it.
void help_show_topics(void);
// Empties list box 4 of dlg (the current dialog) and fills it with the
// index (t = -1) or topic t.
int16_t help_fill_list(WINDOW dlg, int16_t t);
int16_t cb_help_topics(int16_t item_id, DLG_EVENT *dlg_ev);
int16_t cb_help_text(int16_t item_id, DLG_EVENT *dlg_ev);
// Open help dialogs of both kinds, and the Help Text dialogs of the recent
// list (most recent last); for tests.
int16_t help_open_count(void);
int16_t help_recent_count(void);

#endif
