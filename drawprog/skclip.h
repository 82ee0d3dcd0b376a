// The exchange with the desktop's clipboard: what Cut and Copy put there
// and what Paste takes from it.
//
// Objects go out twice: in the program's own format, the named kind "QARD"
// holding the object stream of a drawing file (the list and its type-16
// terminator, nothing before it), which carries them exactly; and as one
// picture of them, for other programs.  Paste takes, in this order, the
// program's own format, plain text (one text object per line) or a picture
// (one picture object).  Everything read is outside input: the object
// stream passes the same checks as a drawing file's, bounded by the data
// the clipboard gave.
#ifndef SKCLIP_H
#define SKCLIP_H

#include "drawprog/skobj.h"

// The name of the private format, shared by every copy of the program.
#define QARD_FORMAT "QARD"

enum {
  CLIP_WAIT_BYTES = 5000,  // more than this shows the hourglass
  CLIP_LINE_CHARS = 200    // characters kept of one pasted line of text
};

// Puts the list from first on on the clipboard in both formats.  pic is
// the list's picture, made where the objects lie on the screen so that it
// shows them pixel for pixel (handed over: the clipboard owns it from
// here), or 0 when make_picture could not make it and said so; then only
// the private format goes.  Alerts: "Clipboard sizing error.", "Clipboard
// allocation error [1].", "Clipboard writing error.", "Clipboard closing
// error.".  1 when both formats were put.
int16_t put_clipboard(const OBJ *first, PICTURE pic);

// Appends what the clipboard holds to the list *head.  1 on success, also
// after "Clipboard contains nothing usable." (nothing added); 0 after the
// alert of a failure ("Clipboard accessing error.", "Clipboard reading
// error [n].", "Out of memory [b1]." to "[b3].", "Clipboard closing
// error."), with the objects added before it still in the list.
int16_t get_clipboard(OBJ **head);

// The private format's reader: the object stream in data[0..size-1] into
// the list *head, never reading past size.  0 when its terminator was
// reached, else the read error code (the objects read before it stay in
// the list).
int16_t clip_read_private(const void *data, uint32_t size, OBJ **head);

// The text reader: one text object per line of text[0..size-1] (lines end
// at carriage returns; line feeds are skipped; the first 200 characters of
// a line are kept), each in the document's font one line below the one
// before, the first with its base line at (0, 0).  A line with no
// characters adds no object but keeps its place.  0 when every line was
// added, else the alert's tag: 1 or 2 ("Out of memory [b1]." / "[b2].").
int16_t clip_read_text(const char *text, uint32_t size, OBJ **head);

#endif
