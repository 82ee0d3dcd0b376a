// find_eol: walks a text buffer line by line across calls, learning the
// buffer's line-end convention from the first line end it meets.
#include "toolkit/api.h"

// One buffer at a time.  pos is where the scan stands: after a line end it
// is the last character of that line end, so the next call steps past it.
static struct {
  const char *buf;
  int32_t len;
  int32_t pos;
  char term[2];  // the learned terminator; term_len 0 until the first line end
  int16_t term_len;
} eol;

static bool is_eol(char c) { return c == '\r' || c == '\n'; }
static char opposite(char c) { return c == '\r' ? '\n' : '\r'; }

const char *find_eol(const char *buf, int32_t len, int32_t *n, int16_t *kind) {
  if (buf != NULL) {
    if (len < 0) {
      _QARERRNO = QERR_RANGE;
      return NULL;
    }
    eol.buf = buf;
    eol.len = len;
    eol.pos = 0;
    eol.term_len = 0;
  } else {
    if (eol.buf == NULL) {
      _QARERRNO = QERR_ARGUMENT;
      return NULL;
    }
    if (eol.pos >= eol.len) {
      _QARERRNO = QERR_NONE;
      return NULL;
    }
    eol.pos++;
  }
  const int32_t start = eol.pos;
  const char *text = eol.buf;
  int32_t i = start;
  while (i < eol.len && !is_eol(text[i])) i++;
  int32_t length = i - start;
  int16_t how;
  // Whether the character after i is the other line-end character.
  const bool pair = i + 1 < eol.len && text[i + 1] == opposite(text[i]);
  if (i >= eol.len) {
    how = 2;
    eol.pos = eol.len;
  } else if (eol.term_len == 0) {
    eol.term[0] = text[i];
    eol.term_len = 1;
    if (pair) eol.term[eol.term_len++] = text[++i];
    how = 0;
    eol.pos = i;
  } else if (text[i] == eol.term[0] &&
             (eol.term_len == 1 || (i + 1 < eol.len && text[i + 1] == eol.term[1]))) {
    i += eol.term_len - 1;
    how = 0;
    eol.pos = i;
  } else {
    if (pair) i++;
    how = 1;
    eol.pos = i;
  }
  if (n) *n = length;
  if (kind) *kind = how;
  return text + start;
}
