// Opening and closing the clipboard, and what each releases.
#include "platform/pmdos.h"
#include "toolkit/clipboard/errors.h"
#include "toolkit/clipboard/internal.h"
#include "toolkit/windows/internal.h"

// Opens and closes the clipboard; both calls first drop the last fetched data and any put block,
// so neither is carried into another session.
QarClipState qar_clip;

void cb_release_get(void) {
  // Only a converted picture is freed; other data stays the clipboard's.
  if (qar_clip.got && qar_clip.got_ours) DosFreeSeg(qar_clip.got);
  qar_clip.got = nullptr;
  qar_clip.got_ours = false;
}

void cb_release_put(void) {
  // After a successful cb_put of a block, put is null and only put_ptr remains; cb_malloc refuses
  // until it is cleared.
  if (qar_clip.put) DosFreeSeg(qar_clip.put);
  qar_clip.put = nullptr;
  qar_clip.put_ptr = nullptr;
}

int16_t cb_open(int16_t empty) {
  if (!qar_task_win) qar_interr(ERR_CLIPBOARD_NO_TASK_WINDOW);
  if (qar_clip.open) qar_interr(ERR_CLIPBOARD_OPEN_TWICE);
  cb_release_get();
  cb_release_put();
  if (!WinOpenClipbrd(qar_ev.hab)) qar_interr(ERR_CLIPBOARD_OPEN_REFUSED);
  qar_clip.open = true;
  if (empty && !WinEmptyClipbrd(qar_ev.hab)) {
    // qar_interr ends the process without reaching cb_close, so the clipboard is closed first.
    WinCloseClipbrd(qar_ev.hab);
    qar_clip.open = false;
    qar_interr(ERR_CLIPBOARD_EMPTY_REFUSED);
  }
  return 1;
}

int16_t cb_close(void) {
  if (qar_clip.closing) return 1;
  qar_clip.closing = true;
  cb_release_get();
  cb_release_put();
  int16_t result = 1;
  if (qar_clip.open) {
    qar_clip.open = false;
    if (!WinCloseClipbrd(qar_ev.hab)) {
      result = 0;
      qar_interr(ERR_CLIPBOARD_CLOSE_REFUSED);
    }
  }
  qar_clip.closing = false;
  return result;
}

// terminate: nothing stays open or allocated behind the program's back.
void qar_clipboard_close(void) {
  // Leftover blocks alone also need cb_close, which then skips the window-system call.
  if (qar_clip.open || qar_clip.got || qar_clip.put) cb_close();
}
