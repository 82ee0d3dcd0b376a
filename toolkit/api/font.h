/* Part of toolkit/api.h: font -- native fonts, font metrics, text widths
 * and the list of the faces the window system offers. */
#ifndef QAR_API_FONT_H
#define QAR_API_FONT_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The window system's attributes of a logical font (56 bytes, the layout of
 * the platform's own record). */
typedef struct FONT_ATTRS {
  uint16_t record_length; /* 56 */
  uint16_t selection;     /* FA_SEL_: styles drawn on top of the face */
  int32_t match;          /* the face's match identifier, or 0: by name */
  char face_name[32];
  uint16_t registry;
  uint16_t code_page; /* 850 */
  int32_t max_baseline_ext;
  int32_t ave_char_width;
  uint16_t type; /* FA_TYPE_ */
  uint16_t font_use;
} FONT_ATTRS;
#define FA_SEL_ITALIC 0x0001u
#define FA_SEL_UNDERSCORE 0x0002u
#define FA_SEL_BOLD 0x0020u
#define FA_TYPE_FIXED 0x0002u

/* While _NPW_USERFONT is non-zero, set_font ignores its arguments and stores
 * a native font built from _NPW_FATTRS. */
extern int16_t _NPW_USERFONT;
extern FONT_ATTRS _NPW_FATTRS;

/* External leading, largest ascender and largest descender in pixels of the
 * current window's font (each pointer may be NULL).  Internal error 35049
 * without a valid current window. */
void get_font_metrics(int16_t *leading, int16_t *ascent, int16_t *descent);
/* Width in pixels of the whole string in the current window's font. */
int16_t text_width(const char *s);
/* Width of count characters (-1: up to the NUL).  Internal error 35050
 * without a valid current window. */
int16_t get_text_width(const char *s, int16_t count);
/* A new list with one "<face>: <points>p (<baseline extent>/<average
 * width>/<code page>)" per face, sorted, each valued with the face's match
 * identifier; NULL when there are none or it cannot be made.  The caller
 * disposes of it. */
SLIST list_faces(void);

#ifdef __cplusplus
}
#endif

#endif
