// Cut and Copy's half of the clipboard: the objects in the private format
// and as a picture.
#include "drawprog/skclip.h"
#include "drawprog/skfile_stream.h"

// The private format: the list sized, written into the clipboard's block
// and handed over.  NULL when it went, else the alert to give once the
// clipboard is closed again.
static const char *put_private(const OBJ *first) {
  stream_size = 0;
  if (!write_list(STREAM_SIZING, first)) return "Clipboard sizing error.";
  const uint32_t size = (uint32_t)stream_size;
  if (size > CLIP_WAIT_BYTES) wait_cursor();
  // A selection larger than one clipboard block gets none.
  void *block = cb_malloc(size);
  if (block == NULL) return "Clipboard allocation error [1].";
  stream_memory(block, size);
  const int16_t written = write_list(STREAM_MEMORY, first) && stream_memory_used() == size;
  stream_memory(NULL, 0);
  if (!written) {
    cb_free();
    return "Clipboard writing error.";
  }
  cb_put(CBK_NAMED, QARD_FORMAT, size, 0);
  cb_free();
  return NULL;
}

int16_t put_clipboard(const OBJ *first, PICTURE pic) {
  cb_open(1);
  const char *alert = put_private(first);
  if (pic != 0) cb_put(CBK_PICTURE, NULL, 0, pic);
  // The alerts wait until the clipboard is closed: other programs may ask
  // for it while the message box is up.
  const int16_t closed = cb_close();
  if (alert != NULL) error("%s", alert);
  if (alert != NULL || pic == 0) return 0;
  if (!closed) {
    error("Clipboard closing error.");
    return 0;
  }
  return 1;
}
