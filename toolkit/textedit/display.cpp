// Drawing an editor: the nested drawing contexts, the editor's tools, one
// line or a run of lines in view, the whole editor for an update, moving
// what the screen shows by whole lines, and drawing it all again later.
#include "toolkit/textedit/internal.h"
#include "toolkit/windows/internal.h"

int16_t tx_painting;

namespace {
struct Ctx {
  TX_RECORD *rec;
  WINDOW prev;  // the current window before
  WINDOW win;
  DRAW_CTOOLS tools;
  RECT clip;
};
enum { kDepth = 4 };
Ctx stack[kDepth];
int depth;

DRAW_CTOOLS editor_tools(const TX_RECORD *r) {
  DRAW_CTOOLS t;
  get_normal_ctools(&t);
  t.font = r->font;
  t.opaque_text = 1;
  t.fore_color = r->text_color;
  t.back_color = r->back_color;
  t.brush = CBRUSH{PATTERN_SOLID, r->back_color};
  t.pen = CPEN{1, PATTERN_SOLID, 0, r->border_color};
  return t;
}

void fill(const RECT *band, COLOR color) {
  set_cpen(&_HOLLOW_CPEN);
  CBRUSH b{PATTERN_SOLID, color};
  set_cbrush(&b);
  draw_rect(band);
}

// One line at a row in view: its band, then the characters that show.
void draw_at(TX_RECORD *r, uint16_t k, uint16_t i, int32_t row) {
  const int16_t y = tx_baseline(r, row);
  RECT band{(int16_t)(y - r->ascent - r->leading), r->view.left, (int16_t)(y + r->descent),
            r->view.right};
  if (tx_painting) {
    RECT erase{(int16_t)(y - r->ascent), r->view.left, (int16_t)(y + r->descent), r->view.right};
    if (!needs_update(r->window, &erase)) return;
  } else {
    fill(&band, r->back_color);
  }
  const char *s = txb_text(tx_block(r, k)) + tx_line_start(r, k, i);
  const uint16_t len = tx_line_len(r, k, i);
  // Only what shows: from the first character the offset leaves visible.
  int16_t skipped = 0;
  uint16_t from = r->h_offset > 0 ? tx_fit(r, s, len, r->h_offset, &skipped) : 0;
  int16_t shown = 0;
  uint16_t count = tx_fit(r, s + from, (uint16_t)(len - from),
                          (r->view.right - r->view.left) + 2 * r->char_width, &shown);
  if (from + count < len) count++;
  if (count == 0) return;
  DRAW_CTOOLS t = editor_tools(r);
  set_draw_ctools(&t);
  draw_text((int16_t)(r->view.left - r->h_offset + skipped), y, s + from, (int16_t)count);
}
}  // namespace

TX_RECORD *tx_ctx_record(void) { return depth > 0 ? stack[depth - 1].rec : nullptr; }

void tx_ctx_open(TX_RECORD *r) {
  if (depth >= kDepth) qar_interr(ERR_TEXTEDIT_CONTEXT_DEEP);
  Ctx &c = stack[depth++];
  c.rec = r;
  c.prev = get_cur_window_raw();
  c.win = r->window;
  set_cur_window(c.win);
  get_draw_ctools(&c.tools);
  get_clip(c.win, &c.clip);
  set_clip(c.win, &r->view);
  DRAW_CTOOLS t = editor_tools(r);
  set_draw_ctools(&t);
}

void tx_ctx_close(void) {
  if (depth <= 0) qar_interr(ERR_TEXTEDIT_CONTEXT_EMPTY);
  Ctx &c = stack[--depth];
  if (win_is_valid(c.win)) {
    set_cur_window(c.win);
    set_draw_ctools(&c.tools);
    set_clip(c.win, &c.clip);
  }
  set_cur_window(c.prev && win_is_valid(c.prev) ? c.prev : nullptr);
}

bool tx_drawn(TX_RECORD *r) {
  return !(r->state & TXS_SUSPENDED) && win_is_live(r->window) && r->window->ps;
}

void tx_draw_line(TX_RECORD *r, uint16_t k, uint16_t i) { tx_draw_lines(r, k, i, k, i); }

void tx_draw_lines(TX_RECORD *r, uint16_t k1, uint16_t l1, uint16_t k2, uint16_t l2) {
  if (!tx_drawn(r) || r->par_count == 0) return;
  // From the origin at the earliest, to the last line at the latest.
  if (k1 < r->top_par || (k1 == r->top_par && l1 < r->top_line)) {
    k1 = r->top_par;
    l1 = r->top_line;
  }
  if (k2 >= r->par_count) {
    k2 = (uint16_t)(r->par_count - 1);
    l2 = 0xFFFF;
  }
  if (k1 > k2 || k1 >= r->par_count) return;
  if (l2 >= tx_lines(r, k2)) l2 = (uint16_t)(tx_lines(r, k2) - 1);
  if (l1 >= tx_lines(r, k1)) l1 = (uint16_t)(tx_lines(r, k1) - 1);
  const int32_t lines = tx_view_lines(r);
  int32_t row = tx_row(r, k1, l1, lines);
  if (row >= lines) return;
  tx_ctx_open(r);
  uint16_t k = k1, i = l1, lk = k1, li = l1;
  for (;;) {
    if (row >= 0) draw_at(r, k, i, row);
    lk = k;
    li = i;
    if ((k == k2 && i == l2) || ++row >= lines || !tx_next_line(r, &k, &i)) break;
  }
  // The selection shows again on the lines drawn.
  if (!(r->state & TXS_HIDDEN) && !tx_sel_empty(r))
    tx_invert_lines(r, &r->anchor, &r->end, k1, l1, lk, li);
  tx_ctx_close();
}

void tx_draw_all(TX_RECORD *r) {
  if (!tx_drawn(r)) return;
  tx_ctx_open(r);
  if (r->attrib & TXA_BORDER) {
    RECT grown{(int16_t)(r->border.top - 1), (int16_t)(r->border.left - 1),
               (int16_t)(r->border.bottom + 1), (int16_t)(r->border.right + 1)};
    set_clip(r->window, &grown);
    draw_rect(&r->border);  // outline in the border colour, filled with the back colour
  } else {
    set_clip(r->window, &r->border);
    fill(&r->border, r->back_color);
  }
  set_clip(r->window, &r->view);
  tx_painting++;
  if (r->par_count) {
    uint16_t hidden = r->state & TXS_HIDDEN;
    r->state |= TXS_HIDDEN;  // the selection once, below
    tx_draw_lines(r, r->top_par, r->top_line, (uint16_t)(r->par_count - 1), 0xFFFF);
    r->state = (uint8_t)((r->state & ~TXS_HIDDEN) | hidden);
    if (!hidden && !tx_sel_empty(r)) tx_invert(r, &r->anchor, &r->end);
  }
  tx_painting--;
  tx_ctx_close();
}

void tx_invalidate(TX_RECORD *r) {
  if (!win_is_live(r->window)) return;
  RECT grown{(int16_t)(r->border.top - 1), (int16_t)(r->border.left - 1),
             (int16_t)(r->border.bottom + 1), (int16_t)(r->border.right + 1)};
  invalidate_rect(r->window, &grown);
}

void tx_scroll_screen(TX_RECORD *r, int32_t row, int32_t n) {
  if (!tx_drawn(r) || n == 0) return;
  const int32_t lines = tx_view_lines(r);
  if (row < 0) {
    tx_invalidate(r);  // above the view: drawn again as a whole
    return;
  }
  if (row >= lines) return;
  int32_t top = n > 0 ? row : row + n;
  if (top < 0) top = 0;
  RECT area{(int16_t)(r->view.top + top * r->line_height), r->view.left, r->view.bottom,
            r->view.right};
  if ((n > 0 ? n : -n) >= lines - top) {
    invalidate_rect(r->window, &area);  // everything there moves out of view
    return;
  }
  tx_ctx_open(r);
  tx_scrolling = 1;
  scroll_rect(&area, 0, (int16_t)(n * r->line_height));
  tx_scrolling = 0;
  tx_ctx_close();
}
