/* Part of toolkit/api.h: clipboard -- the desktop's clipboard with three
 * kinds of data: plain text, a picture, and formats the program names,
 * carrying any bytes it chooses.
 *
 * Text is code page 850, zero-terminated, lines ended by "\r\n"; other
 * programs see it as Unicode text with "\n" line ends, and their text comes
 * in with "\r\n" line ends and "?" for characters code page 850 lacks.  A
 * picture put is offered to other programs as an image (PNG and the other
 * usual types); any image another program offers is read as a two-colour
 * picture: pixels of at least half brightness (transparent ones too) become
 * paper, the others ink.  A named kind is seen by other copies of this
 * program under the same name.
 *
 * Putting:  cb_open(1); per format either
 *             p = cb_malloc(n); fill p[0..n-1]; cb_put(kind, name, n, 0); cb_free();
 *           or cb_put(CBK_PICTURE, NULL, 0, picture);
 *           cb_close().
 * Getting:  cb_open(0); cb_format_avail and cb_get for each format tried;
 *           cb_close().
 * The data goes to the desktop at cb_close and stays available to other
 * programs while this one runs.
 *
 * Misuse ends the program with an internal error: an unknown kind 33501, a
 * name that gives no format 33517, cb_open before the task window exists
 * 33506 or while open 33516, the window system refusing to open 33507, to
 * empty 33508 (the clipboard is closed again first) or to close 33509, a
 * second put block 33510 (33511 while the last block's cb_free is due), a
 * picture given with another kind 33513, cb_get without a size pointer
 * 33515.  Window-system failures while putting or converting go to the
 * program's pmerror callback. */
#ifndef QAR_API_CLIPBOARD_H
#define QAR_API_CLIPBOARD_H

#include "toolkit/api/picture.h"
#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Clipboard kinds. */
enum { CBK_TEXT = 0, CBK_PICTURE = 1, CBK_NAMED = 2 };

/* Opens the clipboard; a non-zero empty drops everything it held (also what
 * other programs put).  Releases what an earlier opening left.  Answers 1. */
int16_t cb_open(int16_t empty);
/* Releases the data cb_get answered and a put block not handed over, and
 * closes the clipboard (nothing happens while a close is running).  1; 0
 * after internal error 33509 has been reported. */
int16_t cb_close(void);
/* Non-zero when the clipboard holds the kind (name: only for CBK_NAMED);
 * the clipboard need not be open. */
int16_t cb_format_avail(int16_t kind, const char *name);
/* The put block: size + 1 bytes, zeroed, at most 65536 in all.  NULL with
 * _QARERRNO QERR_MEMORY when it cannot be had (a selection too large for
 * the clipboard); the clipboard stays open, so the caller reports and
 * closes it. */
void *cb_malloc(uint32_t size);
/* Frees a put block that was not handed over and allows the next cb_malloc.
 * Answers 1. */
int16_t cb_free(void);
/* CBK_PICTURE: hands the picture to the clipboard, which owns it from then
 * on (the caller must not picture_free it).  Other kinds: hands the put
 * block over under the kind's format (picture must be 0); size is not
 * used, the block's whole size goes.  Answers 1; a refusal goes to
 * pmerror. */
int16_t cb_put(int16_t kind, const char *name, uint32_t size, PICTURE picture);
/* The clipboard's data of the kind, its size into *size:
 *   CBK_TEXT     the text up to its zero byte, *size its length;
 *   CBK_PICTURE  packed picture data (picture.h), for picture_make;
 *   CBK_NAMED    the bytes put, *size the block's size (which may exceed
 *                the bytes that were put: cb_malloc's block is size + 1).
 * The pointer stays valid until the next cb_get, cb_open or cb_close.
 * NULL when there is none:
 *   _QARERRNO QERR_NOT_FOUND  the clipboard holds no such data; it has been
 *                             closed (cb_close);
 *   _QARERRNO QERR_MEMORY     it does, but the data cannot be had: an image
 *                             too large for a picture (its packed data
 *                             beyond 65536 bytes) or memory ran out; the
 *                             clipboard stays open. */
void *cb_get(int16_t kind, const char *name, uint32_t *size);

#ifdef __cplusplus
}
#endif

#endif
