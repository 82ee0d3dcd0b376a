// String lists: a marked header and a chain of elements, each one block
// holding the link, the value and the string inline.  A list is told from
// a string by the registry of live lists, never by the bytes it starts with:
// any text may start with the marker byte 0xFF (U+00A0 in code page 850).
#include <stdint.h>
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/util/internal.h"

enum : uint8_t { SLIST_MARKER = 0xFF };

struct SLIST_HDR {
  uint8_t marker;
  SLIST_ELT first;
  SLIST live_next;  // the next live list of the same registry bucket
};

// The registry of live lists: buckets of headers chained through the
// headers themselves, hashed by address.  Looking a pointer up compares
// addresses only, so asking about a string never reads it.
enum { LIVE_BUCKETS = 512 };
static SLIST live_lists[LIVE_BUCKETS];

static SLIST *live_bucket(const void *p) {
  uint64_t h = ((uint64_t)(uintptr_t)p >> 4) * 0x9E3779B97F4A7C15ull;
  return &live_lists[h >> 55];  // the top 9 bits: 512 buckets
}

static void live_add(SLIST list) {
  SLIST *bucket = live_bucket(list);
  list->live_next = *bucket;
  *bucket = list;
}

static void live_remove(SLIST list) {
  for (SLIST *link = live_bucket(list); *link; link = &(*link)->live_next) {
    if (*link == list) {
      *link = list->live_next;
      return;
    }
  }
}

static bool is_live(const void *p) {
  if (!p) return false;
  for (SLIST l = *live_bucket(p); l; l = l->live_next)
    if (l == p) return true;
  return false;
}

struct SLIST_ELT_RCD {
  SLIST_ELT next;
  SLIST_VALUE value;
  // the NUL-terminated string follows the record
};

static char *elt_text(SLIST_ELT e) { return (char *)(e + 1); }

// A new element holding a copy of s; NULL (_QARERRNO 1) when out of memory.
static SLIST_ELT elt_new(const char *s, SLIST_VALUE value) {
  size_t len = strlen(s);
  SLIST_ELT e = (SLIST_ELT)qmem_alloc(sizeof(SLIST_ELT_RCD) + len + 1);
  if (!e) {
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  e->next = nullptr;
  e->value = value;
  memcpy(elt_text(e), s, len + 1);
  return e;
}

SLIST slist_new(void) {
  SLIST list = (SLIST)qmem_alloc(sizeof(SLIST_HDR));
  if (!list) {
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  list->marker = SLIST_MARKER;
  list->first = nullptr;
  live_add(list);
  return list;
}

int16_t slist_valid(const void *p) { return is_live(p) ? 1 : 0; }

SLIST_ELT slist_first(SLIST list) { return list ? list->first : nullptr; }

SLIST_ELT slist_next(SLIST list, SLIST_ELT elt) { return elt ? elt->next : nullptr; }

char *slist_get(SLIST list, SLIST_ELT elt, SLIST_VALUE *value) {
  if (!elt) return nullptr;
  if (value) *value = elt->value;
  return elt_text(elt);
}

char *slist_elt(SLIST list, int16_t index, SLIST_VALUE *value) {
  if (index < 0) return nullptr;
  SLIST_ELT e = slist_first(list);
  for (int16_t i = 0; e && i < index; i++) e = e->next;
  return slist_get(list, e, value);
}

SLIST_VALUE *slist_data(SLIST_ELT elt) { return elt ? &elt->value : nullptr; }

int16_t slist_count(SLIST list) {
  int32_t n = 0;
  for (SLIST_ELT e = slist_first(list); e; e = e->next) n++;
  return n > INT16_MAX ? INT16_MAX : (int16_t)n;
}

int16_t slist_add(SLIST list, SLIST_ELT after, const void *x, SLIST_VALUE value) {
  if (!list || !x || x == list) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  // The element the chain goes after: `after`, which must belong to this
  // list, or the last one; NULL for an empty list.
  SLIST_ELT at = list->first;
  if (after) {
    while (at && at != after) at = at->next;
    if (!at) {
      _QARERRNO = QERR_ARGUMENT;
      return 0;
    }
  } else if (at) {
    while (at->next) at = at->next;
  }
  SLIST_ELT head, tail;
  if (slist_valid(x)) {
    // Take over the other list's whole chain; its header stays, empty.
    SLIST other = (SLIST)x;
    head = other->first;
    if (!head) return 1;
    other->first = nullptr;
    for (tail = head; tail->next;) tail = tail->next;
  } else {
    head = tail = elt_new((const char *)x, value);
    if (!head) return 0;
  }
  if (!at) {
    list->first = head;
  } else {
    tail->next = at->next;
    at->next = head;
  }
  return 1;
}

// Byte comparison of two strings, as unsigned characters, optionally with
// A..Z folded to a..z.
static int compare(const char *a, const char *b, bool case_sensitive) {
  const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
  for (;; p++, q++) {
    unsigned c = *p, d = *q;
    if (!case_sensitive) {
      if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
      if (d >= 'A' && d <= 'Z') d += 'a' - 'A';
    }
    if (c != d) return c < d ? -1 : 1;
    if (!c) return 0;
  }
}

int16_t slist_add_sorted(SLIST list, const char *s, SLIST_VALUE value, int16_t unique,
                         int16_t case_sensitive) {
  if (!list || !s || slist_valid(s)) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  SLIST_ELT prev = nullptr, e = list->first;
  for (; e; prev = e, e = e->next) {
    int c = compare(elt_text(e), s, case_sensitive != 0);
    if (c == 0 && unique) return 1;
    if (c >= 0) break;
  }
  SLIST_ELT n = elt_new(s, value);
  if (!n) return 0;
  n->next = e;
  if (prev)
    prev->next = n;
  else
    list->first = n;
  return 1;
}

int16_t slist_rem(SLIST list, SLIST_ELT elt) {
  if (list && elt) {
    for (SLIST_ELT *link = &list->first; *link; link = &(*link)->next) {
      if (*link == elt) {
        *link = elt->next;
        qmem_free(elt);
        return 1;
      }
    }
  }
  _QARERRNO = QERR_ARGUMENT;
  return 0;
}

void slist_dispose(SLIST list) {
  if (!list) return;
  for (SLIST_ELT e = list->first; e;) {
    SLIST_ELT next = e->next;
    qmem_free(e);
    e = next;
  }
  live_remove(list);
  qmem_free(list);
}

void slist_dbg(SLIST list) {
  if (!list) {
    dbg("NULL argument.");
    return;
  }
  if (!list->first) {
    dbg("Empty list.");
    return;
  }
  int n = 1;
  for (SLIST_ELT e = list->first; e; e = e->next, n++) {
    SLIST_VALUE v = 0;
    const char *s = slist_get(list, e, &v);
    if (!s) {
      dbg("slist_get failed on element %d", n);
      return;
    }
    // The log line is at most 200 bytes: long strings are cut.
    dbg("%4d: Refcon =%10ld   String = \"%.150s\"", n, (long)v, s);
  }
}

int16_t slist_append(SLIST list, SLIST_ELT *tail, const char *s, SLIST_VALUE value) {
  if (!list || !tail || !s || slist_valid(s) ||
      (*tail ? (*tail)->next != nullptr : list->first != nullptr)) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  SLIST_ELT e = elt_new(s, value);
  if (!e) return 0;
  if (*tail)
    (*tail)->next = e;
  else
    list->first = e;
  *tail = e;
  return 1;
}

// Bottom-up merge sort of the chain: runs of 1, 2, 4, ... elements are
// merged pairwise until one run is left.  n log n comparisons and no
// memory, where n sorted insertions would walk the list n times; equal
// strings keep their order.
void slist_sort(SLIST list, int16_t case_sensitive) {
  if (!list || !list->first) return;
  for (size_t run = 1;; run *= 2) {
    SLIST_ELT rest = list->first, *out = &list->first;
    size_t merges = 0;
    while (rest) {
      merges++;
      SLIST_ELT a = rest, b = rest;
      size_t na = 0, nb = run;
      while (na < run && b) na++, b = b->next;
      while (na > 0 || (nb > 0 && b)) {
        bool take_a = na > 0 && (nb == 0 || !b ||
                                 compare(elt_text(a), elt_text(b), case_sensitive != 0) <= 0);
        SLIST_ELT e = take_a ? a : b;
        if (take_a)
          a = a->next, na--;
        else
          b = b->next, nb--;
        *out = e;
        out = &e->next;
      }
      rest = b;
    }
    *out = nullptr;
    if (merges <= 1) return;
  }
}
