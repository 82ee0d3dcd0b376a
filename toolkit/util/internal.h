// String-list helpers for the toolkit's own builders of long lists.
#ifndef QAR_UTIL_INTERNAL_H
#define QAR_UTIL_INTERNAL_H

#include "toolkit/api.h"

// Appends a copy of s with the value after *tail, the list's last element
// (NULL while the list is empty), and makes the new element *tail: appending
// n strings costs n steps, where slist_add would walk the list each time.
// 0 (_QARERRNO 1 or 3) on failure.
int16_t slist_append(SLIST list, SLIST_ELT *tail, const char *s, SLIST_VALUE value);
// Sorts the list as slist_add_sorted orders it (bytes unsigned; with
// case_sensitive 0 A..Z as a..z), equal strings in their order: a list
// appended in any order and sorted once costs n log n steps, where n
// sorted insertions cost n squared.
void slist_sort(SLIST list, int16_t case_sensitive);

#endif
