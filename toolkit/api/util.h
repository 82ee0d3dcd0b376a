/* Part of toolkit/api.h: util -- string lists and text utilities. */
#ifndef QAR_API_UTIL_H
#define QAR_API_UTIL_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The value an element carries.  Wide enough for a pointer on this host,
 * because list_windows stores each WINDOW in it; other users keep 32-bit
 * values in it. */
typedef intptr_t SLIST_VALUE;

/* A list of strings, each with a value.  Elements stay valid until
 * they are removed or the list is disposed of.  Failures return 0 or NULL
 * and leave a code in _QARERRNO. */
SLIST slist_new(void);
/* 1 when p is a live list made by slist_new and not yet disposed; 0 for
 * anything else, whatever bytes it starts with. */
int16_t slist_valid(const void *p);
SLIST_ELT slist_first(SLIST list);
SLIST_ELT slist_next(SLIST list, SLIST_ELT elt);
/* The element's string, and its value into *value when value is not NULL. */
char *slist_get(SLIST list, SLIST_ELT elt, SLIST_VALUE *value);
/* String and value of the element at index (0 first); NULL past the end. */
char *slist_elt(SLIST list, int16_t index, SLIST_VALUE *value);
/* Where the element's value lives, so the caller can change it. */
SLIST_VALUE *slist_data(SLIST_ELT elt);
int16_t slist_count(SLIST list);
/* Inserts after `after` (NULL: at the end) a copy of the string x with the
 * value, or, when x is itself a list, all of its elements (x is left empty). */
int16_t slist_add(SLIST list, SLIST_ELT after, const void *x, SLIST_VALUE value);
/* Inserts s before the first element not less than it (case-sensitive:
 * bytes compared unsigned; otherwise A..Z as a..z); with unique set an equal
 * string is refused (still 1). */
int16_t slist_add_sorted(SLIST list, const char *s, SLIST_VALUE value, int16_t unique,
                         int16_t case_sensitive);
int16_t slist_rem(SLIST list, SLIST_ELT elt);
void slist_dispose(SLIST list);
/* Writes the list into the debug log. */
void slist_dbg(SLIST list);

/* ---- Text utilities --------------------------------------------------------- */

/* 1 when the whole string s matches the pattern p: "*" matches any run
 * (also an empty one), "?" any one character, "\" makes the next pattern
 * character literal (a "\" that ends the pattern ends it there).  With cs
 * zero the ASCII capitals A..Z compare as a..z.  0 (QERR_ARGUMENT) for a
 * NULL string or pattern. */
int16_t match(const char *s, const char *p, int16_t cs);

/* Splits a buffer into lines across calls; one buffer at a time.  Start
 * with the buffer and its length (negative: QERR_RANGE, NULL), then pass
 * NULL to continue.  Answers the start of the next line inside the buffer
 * and stores its length without its line end in *n and in *kind how it
 * ended (either pointer may be NULL):
 *   0  with the terminator the buffer uses, learned from its first line
 *      end (CR, LF, CR LF or LF CR);
 *   1  with a CR or LF that does not begin that terminator (taken
 *      together with an opposite character right after it);
 *   2  at the end of the buffer, without a line end.
 * NULL when the buffer is used up (QERR_NONE), or when continuing without
 * a buffer (QERR_ARGUMENT).  A buffer that ends with a line end yields a
 * last, empty line of kind 2. */
const char *find_eol(const char *buf, int32_t len, int32_t *n, int16_t *kind);

#ifdef __cplusplus
}
#endif

#endif
