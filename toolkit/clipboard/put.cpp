// Putting: the one put block, and handing it or a picture to the clipboard.
#include "platform/pmdos.h"
#include "toolkit/clipboard/errors.h"
#include "toolkit/clipboard/internal.h"

void *cb_malloc(uint32_t size) {
  if (qar_clip.put) qar_interr(ERR_CLIPBOARD_BLOCK_EXISTS);
  if (qar_clip.put_ptr) qar_interr(ERR_CLIPBOARD_BLOCK_POINTER);
  // A segment holds at most 65536 bytes: a larger selection is refused as
  // memory running out, which the program reports, instead of ending it.
  void *seg = nullptr;
  if (size >= 65536u ||
      DosAllocSeg((USHORT)(size + 1 == 65536u ? 0 : size + 1), &seg, SEG_GIVEABLE) != DOSERR_NONE) {
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  // DosAllocSeg zero-fills the segment.
  qar_clip.put = seg;
  qar_clip.put_ptr = seg;
  return seg;
}

int16_t cb_free(void) {
  cb_release_put();
  return 1;
}

int16_t cb_put(int16_t kind, const char *name, uint32_t size, PICTURE picture) {
  (void)size;
  USHORT fmt = cb_format_of(kind, name);
  bool ok;
  if (kind == CBK_PICTURE) {
    ok = WinSetClipbrdData(qar_ev.hab, picture, fmt, CFI_HANDLE);
  } else {
    if (picture) qar_interr(ERR_CLIPBOARD_PICTURE_ARG);
    ok = WinSetClipbrdData(qar_ev.hab, (uintptr_t)qar_clip.put, fmt, CFI_SELECTOR);
    // The clipboard owns the segment now; cb_free still has to follow.
    if (ok) qar_clip.put = nullptr;
  }
  if (!ok) qar_pmerror();
  return 1;
}
