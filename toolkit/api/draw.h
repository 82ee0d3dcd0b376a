/* Part of toolkit/api.h: draw -- tool codes, the predefined tools, the
 * current drawing window and the normal tool sets. */
#ifndef QAR_API_DRAW_H
#define QAR_API_DRAW_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Colours the toolkit uses: colour code in bits 24..31, RGB below. */
#define QAR_COLOR_BLACK 0x07000000u
#define QAR_COLOR_DARK_GRAY 0x08404040u
#define QAR_COLOR_GRAY 0x09808080u
#define QAR_COLOR_LIGHT_GRAY 0x0AC0C0C0u
#define QAR_COLOR_WHITE 0x0BFFFFFFu

/* Pattern codes of CPEN and CBRUSH. */
enum {
  PATTERN_NONE = 0,
  PATTERN_HOLLOW = 1,
  PATTERN_SOLID = 2,
  PATTERN_HORIZONTAL = 3,
  PATTERN_VERTICAL = 4,
  PATTERN_RISING = 5,
  PATTERN_FALLING = 6,
  PATTERN_GRID = 7,
  PATTERN_DIAGONAL_GRID = 8,
  PATTERN_RUBBER = 9
};

/* Monochrome pen patterns (PEN.pattern). */
enum { PEN_HOLLOW = 0, PEN_WHITE = 1, PEN_BLACK = 2, PEN_RUBBER = 3 };

/* Monochrome brush codes. */
enum {
  BRUSH_HOLLOW = 0,
  BRUSH_WHITE = 1,
  BRUSH_LIGHT_GRAY = 2,
  BRUSH_GRAY = 3,
  BRUSH_DARK_GRAY = 4,
  BRUSH_BLACK = 5,
  BRUSH_HORIZONTAL = 6,
  BRUSH_VERTICAL = 7,
  BRUSH_RISING = 8,
  BRUSH_FALLING = 9,
  BRUSH_GRID = 10,
  BRUSH_DIAGONAL_GRID = 11
};

/* Draw modes, in ink terms (black ink on white paper). */
enum {
  DRAW_COPY = 0,
  DRAW_OR = 1,
  DRAW_XOR = 2,
  DRAW_CLEAR = 3,
  DRAW_NOT_COPY = 4,
  DRAW_NOT_OR = 5,
  DRAW_NOT_XOR = 6,
  DRAW_NOT_CLEAR = 7
};

/* Font families, style bits and flag bits. */
enum { FAMILY_SYSTEM = 1, FAMILY_COURIER = 2, FAMILY_HELVETICA = 3, FAMILY_TIMES = 4 };
#define FONT_BOLD 0x0001u
#define FONT_ITALIC 0x0002u
#define FONT_UNDERLINE 0x0004u
#define FONT_FIXED_PITCH 0x0001u /* FONT.flags */
#define FONT_PREDEFINED 0x0002u  /* FONT.flags: cleared by set_font(f, 1) */
#define FONT_NATIVE_SIZE 9999    /* FONT.size of a native font */

/* ---- Predefined tools ---------------------------------------------------- */
extern const PEN _BLACK_PEN;
extern const PEN _WHITE_PEN;
extern const PEN _HOLLOW_PEN;
extern const PEN _RUBBER_PEN;
extern const CPEN _BLACK_CPEN;
extern const CPEN _WHITE_CPEN;
extern const CPEN _HOLLOW_CPEN;
extern const CPEN _RUBBER_CPEN;
extern const CBRUSH _WHITE_CBRUSH;
extern const FONT _NORMAL_FONT;
extern const FONT _SMALL_FONT;
extern const FONT _BIG_FONT;
extern const FONT _FIXED_FONT;

/* ---- The current window and its tools ------------------------------------ */
/* Makes win (or none) the window drawing goes to; a control changes nothing. */
void set_cur_window(WINDOW win);
WINDOW get_cur_window(void);
/* The current window's font := *font; clear != 0 clears FONT_PREDEFINED. */
void set_font(const FONT *font, int16_t clear);
/* Black pen, white brush, copy mode, normal font; no current window needed. */
DRAW_TOOLS *get_normal_tools(DRAW_TOOLS *tools);
/* The same in colour form, black text on white, transparent text. */
DRAW_CTOOLS *get_normal_ctools(DRAW_CTOOLS *tools);

#ifdef __cplusplus
}
#endif

#endif
