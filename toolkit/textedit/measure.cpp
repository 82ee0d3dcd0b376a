// Measuring text in the editor's font: widths (in pieces the window system
// measures in one go), single characters (kept per editor), the fit rule,
// a column's pixel offset, the nearest boundary to a pixel offset, and the
// font's metrics.
#include <string.h>

#include "toolkit/textedit/internal.h"

namespace {
// The window system measures at most this many characters at once.
constexpr uint16_t kPiece = 2048;

// Measuring needs the editor's font in its window: a context of its own
// unless the editor's is open already.
struct Measure {
  bool opened;
};
void begin(TX_RECORD *r, Measure *m) {
  m->opened = tx_ctx_record() != r;
  if (m->opened) tx_ctx_open(r);
}
void end(Measure *m) {
  if (m->opened) tx_ctx_close();
}

int16_t raw_width(const char *s, uint16_t n) {
  int32_t w = 0;
  while (n > 0 && w < 32767) {
    uint16_t piece = n < kPiece ? n : kPiece;
    w += get_text_width(s, (int16_t)piece);
    s += piece;
    n = (uint16_t)(n - piece);
  }
  return (int16_t)(w > 32767 ? 32767 : w < 0 ? 0 : w);
}
}  // namespace

int16_t tx_width(TX_RECORD *r, const char *s, uint16_t n) {
  if (n == 0) return 0;
  Measure m;
  begin(r, &m);
  int16_t w = raw_width(s, n);
  end(&m);
  return w;
}

int16_t tx_char_width(TX_RECORD *r, unsigned char c) {
  int16_t &w = r->char_widths[c];
  if (w < 0) w = tx_width(r, (const char *)&c, 1);
  return w;
}

uint16_t tx_fit(TX_RECORD *r, const char *s, uint16_t n, int32_t w, int16_t *width) {
  int32_t c = r->char_width > 0 ? w / r->char_width : w;
  if (c > n) c = n;
  if (c < 0) c = 0;
  Measure m;
  begin(r, &m);
  int32_t sum = raw_width(s, (uint16_t)c);
  if (sum < w) {
    while (c < n) {
      int32_t cw = tx_char_width(r, (unsigned char)s[c]);
      if (sum + cw > w) break;
      sum += cw;
      c++;
    }
  } else {
    while (sum > w && c > 0) {
      c--;
      sum -= tx_char_width(r, (unsigned char)s[c]);
    }
  }
  end(&m);
  if (width) *width = (int16_t)(sum > 32767 ? 32767 : sum < 0 ? 0 : sum);
  return (uint16_t)c;
}

void tx_set_x(TX_RECORD *r, TX_POS *p) {
  if (p->par >= r->par_count) {
    p->x = 0;
    return;
  }
  uint16_t len = tx_line_len(r, p->par, p->line);
  if (p->col > len) p->col = len;
  p->x = p->col ? tx_width(r, txb_text(tx_block(r, p->par)) + tx_line_start(r, p->par, p->line),
                           p->col)
                : 0;
}

TX_POS tx_nearest(TX_RECORD *r, uint16_t k, uint16_t i, int32_t x) {
  TX_POS p{k, i, 0, 0};
  if (k >= r->par_count) return p;
  const char *s = txb_text(tx_block(r, k)) + tx_line_start(r, k, i);
  const uint16_t len = tx_line_len(r, k, i);
  int16_t w = 0;
  uint16_t f = tx_fit(r, s, len, x < 0 ? 0 : x, &w);
  if (f < len) {
    int32_t next = w + tx_char_width(r, (unsigned char)s[f]);
    if (!(x - w < next - x)) f++;  // a tie goes to the right
  }
  p.col = f;
  tx_set_x(r, &p);
  return p;
}

void tx_font_metrics(TX_RECORD *r) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (int16_t &w : r->char_widths) w = -1;
  tx_ctx_open(r);
  int16_t leading = 0, ascent = 0, descent = 0;
  get_font_metrics(&leading, &ascent, &descent);
  int16_t cw = (int16_t)(text_width(kAlphabet) / 52);
  tx_ctx_close();
  r->leading = leading;
  r->ascent = ascent;
  r->descent = descent;
  r->char_width = cw > 0 ? cw : 1;
  r->line_height = (int16_t)(ascent + descent + leading);
  if (r->line_height < 1) r->line_height = 1;
}
