/* Part of toolkit/api.h: textedit -- multi-paragraph text editors living in
 * rectangles of windows.
 *
 * An editor holds paragraphs of code page 850 text (any byte value; no
 * terminator is stored), each wrapped into lines at the margin when
 * TXA_WRAP is set.  Places in the text are (paragraph, line, column), each
 * counted from 0; the column counts characters from the start of the line.
 *
 * The program passes every event it receives to tx_event: the editors of
 * the event's window (keys and Edit commands: the active editor of the
 * front window) react to it, and tx_event answers 1 when an editor took
 * the event.  E_UPDATE, E_ACTIVATE and E_KILL_WINDOW are never taken, so
 * the program still draws the rest of the window.  Keys: 8 backspace, 9 tab
 * (beeps, nothing inserted), 13 enter, 127 and 317 delete, 301..304 cursor
 * up, down, right, left (with shift: extend the selection); any other code
 * up to 256 is a character; other codes are left to the program.  Edit
 * commands: TXM_CUT, TXM_COPY, TXM_PASTE, TXM_CLEAR (515..518), through the
 * toolkit clipboard (paragraphs joined by "\r\n").  The active editor keeps
 * those four menu items enabled or greyed unless it has TXA_KEEP_MENU.
 *
 * Limits: a paragraph holds at most 65000 characters (or the editor's limit
 * when one is set) and an editor at most 6500 paragraphs; what would go
 * beyond is refused (0, _QARERRNO QERR_MEMORY), never cut silently.
 *
 * _QARERRNO codes: QERR_MEMORY (1) out of memory or a limit reached,
 * QERR_RANGE (4) a paragraph index beyond the last paragraph, QERR_NOT_FOUND
 * (6) deleting a paragraph that does not exist.
 *
 * Each call given the handle -1 (or an editor that does not exist) ends the
 * program with the internal error of its row in the toolkit's notes
 * (toolkit/textedit/errors.h names them). */
#ifndef QAR_API_TEXTEDIT_H
#define QAR_API_TEXTEDIT_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* An editor: the index of its slot; -1 is no editor. */
typedef int16_t TXEDIT;

/* Attribute bits; the others are ignored. */
#define TXA_READ_ONLY 0x0001     /* keys and commands change nothing; selecting still works */
#define TXA_WRAP 0x0002          /* paragraphs are broken into lines at the margin */
#define TXA_AUTO_V 0x0004        /* scrolls vertically to keep the caret or mouse in view */
#define TXA_AUTO_H 0x0008        /* the same horizontally */
#define TXA_BORDER 0x0010        /* a frame on the border; the text is inset by 4 pixels */
#define TXA_ONE_PARAGRAPH 0x0080 /* Enter does nothing, pasted line ends are dropped */
#define TXA_NO_COPY 0x0100       /* Copy refused; with TXA_READ_ONLY clicks are ignored */
#define TXA_NO_CUT 0x0200
#define TXA_NO_PASTE 0x0400
#define TXA_KEEP_MENU 0x0800 /* never touches the Edit menu */
#define TXA_CLEAR_ANY 0x1000 /* Clear stays enabled with an empty selection */

/* The Edit menu's tags (the program's menu bar has its items under them). */
enum { TXM_CUT = 515, TXM_COPY = 516, TXM_PASTE = 517, TXM_CLEAR = 518 };

/* The program's scroll notification: the editor, the absolute number of
 * the top line, the number of lines, the horizontal offset in pixels; -1
 * for each value that did not change. */
typedef int16_t (*TX_SCROLL_CALLBACK)(TXEDIT tx, int16_t top_line, int16_t total_lines,
                                      int16_t h_offset);

/* Pixels subtracted from the caret's horizontal position (0), and whether
 * tx_set_sel scrolls the selection into view (1). */
extern int16_t _QAR_TX_CARET_OFFSET;
extern int16_t _QAR_TX_SEL_SCROLL;

/* ---- Creating, destroying, events ------------------------------------------
 * tx_create makes an editor in the border rectangle of win with the
 * attributes, font, margin (0: the text rectangle's width - 2) and
 * character limit per paragraph (0: none), and makes it the window's active
 * editor.  It is drawn at the window's next update.  -1 with _QARERRNO
 * QERR_MEMORY when memory runs out (_QARERRNO is 0 on success).  Internal
 * errors: win NULL 64324, font NULL 64325, border NULL 64326. */
TXEDIT tx_create(WINDOW win, const RECT *border, int16_t attrib, const FONT *font, int16_t margin,
                 uint16_t limit);
/* Frees the editor; its handle may be given to a new editor.  1; 0 when its
 * text could not be cleared.  Closing its window does the same. */
int16_t tx_destroy(TXEDIT tx);
int16_t tx_event(WINDOW win, EVENT *ev);

/* ---- Text -------------------------------------------------------------------
 * Each answers 1, or 0 with _QARERRNO. */
/* A new paragraph before index (at the end when index >= the count). */
int16_t tx_add_par(TXEDIT tx, uint16_t index, const char *text);
/* Appends to paragraph min(index, count - 1); QERR_RANGE when the editor
 * holds no paragraph. */
int16_t tx_append(TXEDIT tx, uint16_t index, const char *text);
/* Replaces paragraph index; QERR_RANGE when there is none. */
int16_t tx_set_par(TXEDIT tx, uint16_t index, const char *text);
/* QERR_NOT_FOUND when there is no such paragraph.  The selection stays. */
int16_t tx_del_par(TXEDIT tx, uint16_t index);
int16_t tx_clear(TXEDIT tx);
/* Reads one line in three phases: phase 0 opens paragraph par (NULL,
 * QERR_RANGE when there is none), phase 1 answers a pointer to the first
 * character of line (not terminated) and its length in *len (NULL and 0
 * past the last line), phase 2 closes it.  One paragraph of one editor is
 * open at a time.  Internal errors: phase 1 with none open 64044, another
 * phase 64045. */
const char *tx_get_line(TXEDIT tx, uint16_t par, int16_t phase, uint16_t line, uint16_t *len);

/* ---- Selection -----------------------------------------------------------------
 * tx_set_sel sets the selection from (par1, line1, col1) to (par2, line2,
 * col2), clamped to the text (a paragraph beyond the last: the end of the
 * last; a line beyond the paragraph's last: the end of its last; a column
 * beyond the line: its end); the ends keep their order.  Nothing happens
 * without paragraphs.  tx_get_sel answers the ends earlier first.  Both
 * answer 0. */
int16_t tx_set_sel(TXEDIT tx, uint16_t par1, uint16_t line1, uint16_t col1, uint16_t par2,
                   uint16_t line2, uint16_t col2);
int16_t tx_get_sel(TXEDIT tx, uint16_t *par1, uint16_t *line1, uint16_t *col1, uint16_t *par2,
                   uint16_t *line2, uint16_t *col2);

/* ---- Queries ------------------------------------------------------------------- */
uint16_t tx_get_num_pars(TXEDIT tx);
uint16_t tx_get_num_lines(TXEDIT tx);
/* 0 with QERR_RANGE for a paragraph that does not exist. */
uint16_t tx_get_num_par_lines(TXEDIT tx, uint16_t par);
/* Characters of the line (a line beyond the last: the last); 0 for a
 * paragraph that does not exist. */
uint16_t tx_get_num_chars(TXEDIT tx, uint16_t par, uint16_t line);
int16_t tx_get_attrib(TXEDIT tx);
int16_t tx_get_margin(TXEDIT tx);
uint16_t tx_get_limit(TXEDIT tx);
/* Copies the next call of the same function overwrites: the text rectangle
 * (whole lines high), the border rectangle, the font. */
RECT *tx_get_view(TXEDIT tx);
RECT *tx_get_border(TXEDIT tx);
FONT *tx_get_font(TXEDIT tx);
WINDOW tx_get_window(TXEDIT tx);
/* The top of the view: its paragraph, its line in the paragraph, its
 * absolute line number, and the horizontal offset (any pointer may be
 * NULL).  0. */
int16_t tx_get_origin(TXEDIT tx, int16_t *par, int16_t *line, int16_t *abs_line, int16_t *h_offset);

/* ---- Display and scrolling -----------------------------------------------------------
 * While suspended an editor draws nothing, shows no caret and sends no
 * scroll notifications; tx_resume redraws it, sends all three values and
 * scrolls the caret into view.  tx_vscroll scrolls by lines (positive:
 * earlier lines come into view), tx_hscroll by pixels (positive: toward
 * offset 0, never past it); the view never scrolls past the text's last
 * line at its bottom.  Each answers 0. */
int16_t tx_suspend(TXEDIT tx);
int16_t tx_resume(TXEDIT tx);
int16_t tx_vscroll(TXEDIT tx, int16_t lines);
int16_t tx_hscroll(TXEDIT tx, int16_t pixels);
/* The callback gets the editor's scroll notifications through the
 * program's te_do_scroll_callback gateway (NULL: none). */
int16_t tx_set_scroll_callback(TXEDIT tx, TX_SCROLL_CALLBACK callback);
/* For the program's te_do_scroll_callback(te, a, b, c): calls the callback
 * stored in the editor record te with the record's handle and a, b, c, and
 * answers its result (0 when there is none). */
int16_t tx_do_scroll_callback(void *te, int16_t a, int16_t b, int16_t c);
/* 1 while the editors themselves scroll window pixels, so that an update
 * handler can tell the updates that causes. */
int16_t tx_scroll_update(void);

/* ---- Settings ---------------------------------------------------------------------------
 * tx_set_attrib, tx_set_margin, tx_set_font and tx_reset wrap every
 * paragraph again and put the selection at the start of the text.  A change
 * of TXA_BORDER takes effect at the next tx_set_border.  tx_set_border(NULL)
 * recomputes the text rectangle from the border kept; nothing is redrawn
 * (the program invalidates what it moved).  tx_set_limit does not check the
 * text there is.  tx_set_colors takes effect when the editor is next drawn.
 * Each answers 0. */
int16_t tx_set_attrib(TXEDIT tx, int16_t attrib);
int16_t tx_set_border(TXEDIT tx, const RECT *border);
int16_t tx_set_margin(TXEDIT tx, int16_t margin);
int16_t tx_set_limit(TXEDIT tx, uint16_t limit);
int16_t tx_set_font(TXEDIT tx, const FONT *font);
int16_t tx_reset(TXEDIT tx);
int16_t tx_set_colors(TXEDIT tx, COLOR text, COLOR border, COLOR back);

/* ---- The active editor ------------------------------------------------------------------ */
/* The active editor of the front window, or -1. */
TXEDIT tx_get_active(void);
/* Brings the editor's window to the front and makes the editor its active
 * one.  0. */
int16_t tx_set_active(TXEDIT tx);

#ifdef __cplusplus
}
#endif

#endif
