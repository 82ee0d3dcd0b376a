/* Part of toolkit/api.h: picture -- one-bit pictures recorded from drawing,
 * drawn scaled, and turned into packed data and back. */
#ifndef QAR_API_PICTURE_H
#define QAR_API_PICTURE_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A recorded picture (a one-plane, one-bit bitmap); 0: none. */
typedef uint32_t PICTURE;

/* Packed picture data: u32 header size 12, u16 width, u16 height, u16
 * planes 1, u16 bits 1, the colours of 0 and of 1 bits (blue, green, red),
 * then the rows, bottom row first, each padded to a multiple of 4 bytes.
 * Little-endian. */
#define PICTURE_HEADER_SIZE 18
#define PICTURE_ROW_BYTES(width) ((((uint32_t)(width) + 31u) / 32u) * 4u)

/* Starts recording the rectangle r of the current window: until
 * picture_close every primitive draws into the picture instead of the
 * window.  1 when started, 0 when not (also while a recording runs).
 * Internal error 35040 without a valid current window with a
 * presentation space. */
int16_t picture_open(const RECT *r);
/* Ends the recording and hands out its picture; 0 without one. */
PICTURE picture_close(void);
/* Draws the picture stretched into r of the current window: 1 bits in the
 * back colour, 0 bits in the fore colour.  Internal error 35051 without a
 * valid current window. */
void picture_draw(PICTURE pic, const RECT *r);
/* Deletes the picture; while data is lent out, says "Picture still locked."
 * and takes the data back first. */
void picture_free(PICTURE pic);
/* Lends out the picture's packed data (one block at a time: internal error
 * 35041 otherwise), its size into *size when size is not NULL; NULL for
 * picture 0 or on failure.  Data of more than 65536 bytes cannot be lent. */
void *picture_lock(PICTURE pic, uint32_t *size);
/* Takes the lent-out data back. */
void picture_unlock(PICTURE pic);
/* A new picture from the packed data of size bytes, which must hold the
 * header and every row; r (may be NULL) receives (0, 0, height, width).
 * 0 when the data is no one-bit picture or too short. */
PICTURE picture_make(const void *data, uint32_t size, RECT *r);

#ifdef __cplusplus
}
#endif

#endif
