// Getting: the kinds' formats, what the clipboard holds, and its data.
#include <string.h>

#include "platform/pmdos.h"
#include "toolkit/clipboard/errors.h"
#include "toolkit/clipboard/internal.h"

USHORT cb_format_of(int16_t kind, const char *name) {
  switch (kind) {
  case CBK_TEXT: return CF_TEXT;
  case CBK_PICTURE: return CF_BITMAP;
  case CBK_NAMED: {
    // The name's atom in the system table is the format, so every program
    // that names it alike shares it.
    ATOM atom = name ? WinAddAtom(WinQuerySystemAtomTable(), name) : 0;
    if (!atom) qar_interr(ERR_CLIPBOARD_NO_ATOM);
    return atom;
  }
  default: qar_interr(ERR_CLIPBOARD_KIND);
  }
}

int16_t cb_format_avail(int16_t kind, const char *name) {
  USHORT fmt = cb_format_of(kind, name);
  USHORT info = 0;
  return WinQueryClipbrdFmtInfo(qar_ev.hab, fmt, &info) ? 1 : 0;
}

void *cb_get(int16_t kind, const char *name, uint32_t *size) {
  if (!size) qar_interr(ERR_CLIPBOARD_SIZE_POINTER);
  cb_release_get();
  *size = 0;
  USHORT fmt = cb_format_of(kind, name);
  uintptr_t data = WinQueryClipbrdData(qar_ev.hab, fmt);
  if (!data) {
    // Held but unreadable (an image too large for a bitmap, a private
    // block beyond a segment) is not the same as absent: the program
    // reports it as memory running out.
    if (WinQueryClipbrdFmtInfo(qar_ev.hab, fmt, nullptr)) {
      _QARERRNO = QERR_MEMORY;
      return nullptr;
    }
    cb_close();
    _QARERRNO = QERR_NOT_FOUND;
    return nullptr;
  }
  void *p;
  if (kind == CBK_PICTURE) {
    p = cb_picture_from_bitmap((HBITMAP)data);
    if (!p) return nullptr;
    qar_clip.got_ours = true;
  } else {
    p = (void *)data;
  }
  qar_clip.got = p;
  ULONG have = 0;
  DosSizeSeg(p, &have);
  *size = kind == CBK_TEXT ? (uint32_t)strnlen((const char *)p, have) : have;
  return p;
}
