/* Part of toolkit/api.h: draw -- tool codes, the predefined tools, the
 * current drawing window, the tool setters and getters, the drawing
 * primitives and the rectangle arithmetic. */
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

/* ---- Setters and getters of the current window's tools -------------------
 * Each needs a valid current window (internal error 41007 otherwise) and
 * takes effect at the next primitive; none draws. */
void set_pen(const PEN *pen); /* converted to the colour pen */
void set_cpen(const CPEN *pen);
void set_brush(int16_t brush); /* brush code, converted */
void set_cbrush(const CBRUSH *brush);
void set_fore_color(COLOR color); /* text colour */
void set_back_color(COLOR color); /* text and pattern background */
void set_draw_mode(int16_t mode); /* DRAW_..., not checked */
/* Pen, brush, mode and font; colours and the opaque flag stay. */
void set_draw_tools(const DRAW_TOOLS *tools);
void set_draw_ctools(const DRAW_CTOOLS *tools);
DRAW_TOOLS *get_draw_tools(DRAW_TOOLS *tools);
DRAW_CTOOLS *get_draw_ctools(DRAW_CTOOLS *tools);

/* ---- Drawing primitives ----------------------------------------------------
 * They draw into the current window (or the picture being recorded) with its
 * tools, in toolkit coordinates; without a valid current window they raise
 * internal error 41007. */
void move_to(POINT p);
void draw_line(POINT p);
/* A line to p with filled arrow heads at its start and/or at p. */
void draw_aline(POINT p, int16_t arrow_at_start, int16_t arrow_at_end);
void draw_rect(const RECT *r);
/* Corners rounded by quarter ellipses of full width oval_h, height oval_v. */
void draw_roundrect(const RECT *r, int16_t oval_h, int16_t oval_v);
void draw_oval(const RECT *r);
/* The inscribed ellipse counter-clockwise from the direction of the first
 * point to that of the second; the pie closes it by two radii. */
void draw_arc(const RECT *r, int16_t start_h, int16_t start_v, int16_t end_h, int16_t end_v);
void draw_pie(const RECT *r, int16_t start_h, int16_t start_v, int16_t end_h, int16_t end_v);
/* count >= 1 vertices (internal error 35020 otherwise). */
void draw_polyline(const POINT *pts, int16_t count);
void draw_polygon(const POINT *pts, int16_t count); /* filled even-odd */
/* count characters (negative: the whole string), baseline's left end at
 * (h, v). */
void draw_text(int16_t h, int16_t v, const char *text, int16_t count);
/* The program's bitmap resource id with its top-left corner at (h, v). */
void draw_icon(int16_t h, int16_t v, int16_t resource_id);
/* Moves the window contents inside r by dh right and dv down; the
 * uncovered strip is repainted (E_UPDATE) before the call returns. */
int16_t scroll_rect(const RECT *r, int16_t dh, int16_t dv);

/* ---- Rectangle arithmetic ------------------------------------------------- */
/* Note the order: horizontal first. */
void set_rect(RECT *r, int16_t left, int16_t top, int16_t right, int16_t bottom);
void set_rect_empty(RECT *r);
void offset_rect(RECT *r, int16_t dh, int16_t dv);
/* 1 when top <= p.v < bottom and left <= p.h < right. */
int16_t pt_in_rect(const RECT *r, POINT p);
/* 1 when right <= left or bottom <= top. */
int16_t is_rect_empty(const RECT *r);
/* out := the overlap of a and b (out may be a or b); 1 when not empty. */
int16_t rect_intersect(RECT *out, const RECT *a, const RECT *b);

#ifdef __cplusplus
}
#endif

#endif
