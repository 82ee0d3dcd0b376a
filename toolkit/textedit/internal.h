// The text editor inside the toolkit: the editor table and record, the
// paragraph blocks, and the functions the storage, layout, display,
// scrolling, editing and interface files share.  All positions are
// (paragraph, line, column); screen rows count lines from the origin.
#ifndef QAR_TEXTEDIT_INTERNAL_H
#define QAR_TEXTEDIT_INTERNAL_H

#include "toolkit/core/internal.h"
#include "toolkit/textedit/errors.h"

// ---- Records -------------------------------------------------------------------

enum : uint16_t { TX_MAGIC = 31987 };
// state bits
enum : uint8_t { TXS_HIDDEN = 0x01, TXS_SUSPENDED = 0x02, TXS_WORD_DRAG = 0x04 };
// slot flags
enum : uint16_t { TXF_ACTIVE = 0x0001 };
// A column meaning "the end of the line".
enum : uint16_t { TX_COL_END = 0xFFFF };

struct TX_POS {
  uint16_t par;
  uint16_t line;
  uint16_t col;
  int16_t x;  // width of the line's first col characters
};

struct QAR_PACKED TX_PAR {
  uint16_t lines;  // wrapped lines, at least 1
  void *block;     // the paragraph's TX_BLOCK
};

struct TX_RECORD {
  uint16_t magic;
  TXEDIT self;
  uint16_t attrib;
  uint8_t state;
  WINDOW window;
  RECT view;    // text rectangle, whole lines high
  RECT border;  // as the program gave it
  FONT font;
  int16_t margin;
  uint16_t limit;  // characters per paragraph, 0: none
  TX_POS anchor;   // start of the selection, where the caret is
  TX_POS end;      // its other end
  int16_t h_offset;
  uint16_t top_par, top_line;  // the origin
  uint16_t total_lines;
  int16_t line_height, ascent, descent, leading;
  int16_t char_width;
  uint16_t par_count;
  void *pars;           // the paragraph array (handle)
  TX_PAR *pars_locked;  // its address while locked
  TX_SCROLL_CALLBACK scroll_callback;
  COLOR text_color, back_color, border_color;
  // Beyond the fields above: widths of single characters in the font
  // (-1: not measured yet), for the fit rule's one-character steps.
  int16_t char_widths[256];
};

struct TX_SLOT {
  WINDOW window;  // NULL: a free slot
  RECT rect;      // the border rectangle
  void *record;   // handle of the TX_RECORD
  TX_RECORD *locked;
  uint16_t flags;  // TXF_
  uint16_t lock_count;
};

// The internal errors of one tx_ call: handle -1, lock, unlock.
struct TxCallErrs {
  uint16_t handle, lock, unlock;
};

// ---- Editor table (table.cpp) -----------------------------------------------------
extern uint16_t tx_slot_count;
TX_SLOT *tx_slot(TXEDIT tx);  // NULL outside the table
// A slot for a new editor (the first free one, else one more): its index,
// -1 when the table cannot grow.
TXEDIT tx_register(WINDOW win, void *record);
TX_RECORD *tx_lock(TXEDIT tx);
int16_t tx_unlock(TXEDIT tx);
// Lock and unlock for a tx_ call, raising its errors.
TX_RECORD *tx_enter(TXEDIT tx, const TxCallErrs *e);
void tx_leave(TXEDIT tx, const TxCallErrs *e);
// Active editor of a window (-1: none), and making one active.
TXEDIT tx_active_of(WINDOW win);
void tx_make_active(TX_RECORD *r);
// The editors of a window in slot order, through a callback; stops when it
// answers false.
void tx_for_window(WINDOW win, bool (*fn)(TXEDIT tx, void *ctx), void *ctx);
// Frees the text and record of an editor and clears its slot.
bool tx_free_editor(TXEDIT tx);

// ---- Paragraph blocks (block.cpp) ------------------------------------------------------
struct TX_BLOCK {
  uint16_t flags;  // TXB_SIGNATURE | TXB_WRAPPED
  uint16_t length;
  uint16_t capacity;  // block size - 6
};
enum : uint16_t { TXB_SIGNATURE = 0x0F21, TXB_WRAPPED = 0x1000, TXB_HEADER = 6 };
// The largest block the memory services make.
enum : uint32_t { TXB_MAX_SIZE = 65534 };

inline TX_BLOCK *txb(void *block) { return (TX_BLOCK *)block; }
inline char *txb_text(void *block) { return (char *)block + TXB_HEADER; }
// The start of line i (0: 0); the table grows back from the block's end.
inline uint16_t txb_start(void *block, uint16_t i) {
  if (i == 0) return 0;
  const uint8_t *end = (const uint8_t *)block + TXB_HEADER + txb(block)->capacity;
  uint16_t v;
  __builtin_memcpy(&v, end - 2 * i, 2);
  return v;
}
inline void txb_set_start(void *block, uint16_t i, uint16_t v) {
  uint8_t *end = (uint8_t *)block + TXB_HEADER + txb(block)->capacity;
  __builtin_memcpy(end - 2 * i, &v, 2);
}
// Free bytes between the text and a table of `lines` lines.
inline int32_t txb_free(void *block, uint16_t lines) {
  return (int32_t)txb(block)->capacity - txb(block)->length - 2 * ((int32_t)lines - 1);
}
// A new block holding len bytes of src (NULL: none); NULL when memory runs
// out.
void *txb_new(const char *src, uint16_t len);
// Grows paragraph k's block so that it has n more free bytes, moving the
// line table to the new end; false (QERR_MEMORY) when it cannot grow.
bool txb_need(TX_RECORD *r, uint16_t k, int32_t n);

// ---- Paragraphs (storage.cpp, chars.cpp) ------------------------------------------------
inline TX_PAR *tx_par(TX_RECORD *r, uint16_t k) { return &r->pars_locked[k]; }
inline void *tx_block(TX_RECORD *r, uint16_t k) { return r->pars_locked[k].block; }
inline uint16_t tx_len(TX_RECORD *r, uint16_t k) { return txb(tx_block(r, k))->length; }
inline uint16_t tx_lines(TX_RECORD *r, uint16_t k) { return r->pars_locked[k].lines; }
// Start and length of line i of paragraph k (i clamped to the last line).
uint16_t tx_line_start(TX_RECORD *r, uint16_t k, uint16_t i);
uint16_t tx_line_len(TX_RECORD *r, uint16_t k, uint16_t i);
// The text offset of a position in its paragraph (col TX_COL_END: the end
// of the paragraph), and the position of an offset (at a line boundary:
// the start of the later line), with its pixel offset.
uint16_t tx_offset(TX_RECORD *r, const TX_POS *p);
TX_POS tx_pos_at(TX_RECORD *r, uint16_t k, uint16_t offset);

bool tx_add_par_at(TX_RECORD *r, uint16_t index, const char *src, uint16_t len);
bool tx_set_par_text(TX_RECORD *r, uint16_t index, const char *s, uint16_t len);
bool tx_delete_par(TX_RECORD *r, uint16_t k);
void tx_clear_all(TX_RECORD *r);
// count -1: up to the NUL.  p moves behind what was inserted.  0 when the
// limit or memory refused everything.
bool tx_insert(TX_RECORD *r, TX_POS *p, const char *bytes, int32_t count);
bool tx_split(TX_RECORD *r, const TX_POS *p);
// a before b.  Returns whether the editor was suspended for the deletion.
bool tx_delete_range(TX_RECORD *r, const TX_POS *a, const TX_POS *b, bool *suspended);

// ---- Layout (wrap.cpp, measure.cpp) --------------------------------------------------------
// Re-wraps paragraph k from line b and redraws what changed.  False when
// its new line table does not fit its block (nothing changed then).
bool tx_wrap(TX_RECORD *r, uint16_t k, uint16_t b);
// Every paragraph from line 0, inside a suspension, the selection at the
// start.
void tx_wrap_all(TX_RECORD *r);
// Width of n characters (saturating at 32767) and the fit rule.
int16_t tx_width(TX_RECORD *r, const char *s, uint16_t n);
int16_t tx_char_width(TX_RECORD *r, unsigned char c);
uint16_t tx_fit(TX_RECORD *r, const char *s, uint16_t n, int32_t w, int16_t *width);
// x of a position from its column.
void tx_set_x(TX_RECORD *r, TX_POS *p);
// The nearest boundary of line (k, i) to pixel offset x.
TX_POS tx_nearest(TX_RECORD *r, uint16_t k, uint16_t i, int32_t x);
// Font metrics into the record (on creation and tx_set_font).
void tx_font_metrics(TX_RECORD *r);
// The border rectangle (NULL: the one kept), the text rectangle and the
// view from it (api_create.cpp).
void tx_apply_border(TX_RECORD *r, const RECT *border);

// ---- Geometry (geometry.cpp) --------------------------------------------------------------------
int16_t tx_view_lines(TX_RECORD *r);  // lines the view holds, at least 1
// Rows from the origin to line (k, i): negative above; beyond `limit`
// either way the answer is limit + 1 or -(limit + 1).
int32_t tx_row(TX_RECORD *r, uint16_t k, uint16_t i, int32_t limit);
int16_t tx_baseline(TX_RECORD *r, int32_t row);
// The next and previous line; false at the ends.
bool tx_next_line(TX_RECORD *r, uint16_t *k, uint16_t *i);
bool tx_prev_line(TX_RECORD *r, uint16_t *k, uint16_t *i);
int tx_cmp(const TX_POS *a, const TX_POS *b);  // by (par, line, col)
TX_POS tx_point_to_pos(TX_RECORD *r, POINT p);
// Absolute number of the origin's line.
uint16_t tx_top_abs(TX_RECORD *r);
// The origin stays on a line that exists.
void tx_clamp_origin(TX_RECORD *r);

// ---- Display (display.cpp, select.cpp) ----------------------------------------------------------
// A drawing context: the editor's window current, its tools and clip
// saved, clipped to the view, the editor's tools set.
void tx_ctx_open(TX_RECORD *r);
void tx_ctx_close(void);
TX_RECORD *tx_ctx_record(void);  // the editor of the innermost context, or NULL
extern int16_t tx_painting;      // drawing for the window's update event
bool tx_drawn(TX_RECORD *r);     // not suspended, in a live window
// Lines from (k1, l1) to (k2, l2) inclusive, as far as they are in view.
void tx_draw_lines(TX_RECORD *r, uint16_t k1, uint16_t l1, uint16_t k2, uint16_t l2);
void tx_draw_line(TX_RECORD *r, uint16_t k, uint16_t i);
void tx_draw_all(TX_RECORD *r);  // for the update event
// What the screen shows from row `row` down moves by n lines (n > 0: down;
// n < 0: over the n rows above it), clipped to the view; uncovered rows
// are repainted.
void tx_scroll_screen(TX_RECORD *r, int32_t row, int32_t n);
// The whole editor is drawn again at the next update.
void tx_invalidate(TX_RECORD *r);
// Inverts the selection bands between a and b (in either order), on the
// lines from (k1, l1) to (k2, l2) only.
void tx_invert_lines(TX_RECORD *r, const TX_POS *a, const TX_POS *b, uint16_t k1, uint16_t l1,
                     uint16_t k2, uint16_t l2);
void tx_invert(TX_RECORD *r, const TX_POS *a, const TX_POS *b);
bool tx_sel_empty(const TX_RECORD *r);
void tx_hilite_hide(TX_RECORD *r);  // take the highlight down
void tx_hilite_show(TX_RECORD *r);  // put it up again
bool tx_hilite_on(const TX_RECORD *r);

// ---- Caret, scrolling, notifications (caret.cpp, scroll.cpp) --------------------------------
void tx_caret(TX_RECORD *r, bool scroll);
void tx_caret_off(TX_RECORD *r);
extern int16_t tx_scrolling;
// Moves the origin by n lines (within 0 and the last origin); the lines moved.
int32_t tx_move_origin(TX_RECORD *r, int32_t n);
void tx_scroll_by(TX_RECORD *r, int32_t dh, int32_t dv);
// Scrolls the point into view when auto-scroll allows; the point follows.
void tx_keep_visible(TX_RECORD *r, int32_t *h, int32_t *v);
void tx_set_total(TX_RECORD *r, int32_t total);
// Notifies the program (each value -1 when unchanged).
void tx_notify(TX_RECORD *r, bool top, bool total, bool h);
void tx_suspend_rec(TX_RECORD *r);
void tx_resume_rec(TX_RECORD *r);

// ---- Editing (keys.cpp, mouse.cpp, edit_cmds.cpp, menu.cpp) ----------------------------------
int16_t tx_key(TX_RECORD *r, int16_t ch, bool shift);
void tx_move(TX_RECORD *r, int16_t ch, bool shift);
void tx_delete_sel(TX_RECORD *r);
void tx_extend_drag(TX_RECORD *r, const TX_POS *q);
void tx_press(TX_RECORD *r, POINT p, bool shift, bool dbl);
void tx_drag(TX_RECORD *r, POINT p);
void tx_release(TX_RECORD *r);
void tx_command(TX_RECORD *r, MENU_TAG tag);
void tx_copy(TX_RECORD *r);
void tx_paste(TX_RECORD *r);
// The Edit menu for the window's active editor (paste: check the clipboard).
void tx_menu(TX_RECORD *r, bool paste);
extern TXEDIT tx_tracking;

#endif
