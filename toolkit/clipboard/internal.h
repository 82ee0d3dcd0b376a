// The toolkit clipboard's state (one copy) and the helpers its files share.
#ifndef QAR_CLIPBOARD_INTERNAL_H
#define QAR_CLIPBOARD_INTERNAL_H

#include "platform/pmclip.h"
#include "toolkit/core/internal.h"

struct QarClipState {
  bool open;      // the clipboard is open by this program
  void *put;      // the put block made by cb_malloc, not yet handed over
  void *put_ptr;  // its far pointer as cb_malloc answered it
  void *got;      // the data cb_get answered last
  bool got_ours;  // got is a converted picture, freed by the toolkit
  bool closing;   // cb_close is running
};
extern QarClipState qar_clip;

// The window-system format of a kind (internal errors 33501, 33517).
USHORT cb_format_of(int16_t kind, const char *name);
// Frees the data cb_get answered last.
void cb_release_get(void);
// Frees a put block that was not handed over.
void cb_release_put(void);
// The clipboard's bitmap as packed picture data in a new segment; NULL with
// _QARERRNO QERR_MEMORY when it is too large for a picture or memory runs
// out, after pmerror for a failing window-system call.
void *cb_picture_from_bitmap(HBITMAP hbm);

#endif
