// list_faces: every face the platform offers, as a sorted string list.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/draw/font_internal.h"
#include "toolkit/windows/internal.h"

// By face name (bytes), then nominal point size, then baseline extent.
static int by_name_size(const void *a, const void *b) {
  const FONTMETRICS *x = (const FONTMETRICS *)a, *y = (const FONTMETRICS *)b;
  // The comparison is bounded by FACESIZE because a name that fills the field may have no NUL
  // within it.
  int c = strncmp(x->szFacename, y->szFacename, FACESIZE);
  if (c) return c;
  if (x->sNominalPointSize != y->sNominalPointSize)
    return x->sNominalPointSize < y->sNominalPointSize ? -1 : 1;
  if (x->lMaxBaselineExt != y->lMaxBaselineExt)
    return x->lMaxBaselineExt < y->lMaxBaselineExt ? -1 : 1;
  return 0;
}

// Asks for the faces twice, first for their number and then for their records, sorts the records
// and turns each into one line. NULL means no faces, no memory for the records, or a failed query.
static SLIST faces_of(HPS ps) {
  LONG n = 0;
  // With n at 0 no record is stored, and the return value, the number of fonts not retrieved, is
  // the total.
  LONG total = GpiQueryFonts(ps, QF_PUBLIC | QF_PRIVATE, nullptr, &n, sizeof(FONTMETRICS), nullptr);
  if (total <= 0) return nullptr;
  if (total > FACE_TABLE_MAX) total = FACE_TABLE_MAX;
  FONTMETRICS *fm = (FONTMETRICS *)qmem_alloc((size_t)total * sizeof(FONTMETRICS));
  if (!fm) return nullptr;
  // n goes in as the room in fm and comes back as the number of records filled, so the sort and
  // the loop run to n, not total.
  n = total;
  if (GpiQueryFonts(ps, QF_PUBLIC | QF_PRIVATE, nullptr, &n, sizeof(FONTMETRICS), fm) ==
      GPI_ALTERROR) {
    qmem_free(fm);
    return nullptr;
  }
  qsort(fm, (size_t)n, sizeof *fm, by_name_size);
  SLIST list = slist_new();
  for (LONG i = 0; list && i < n; i++) {
    char name[FACESIZE + 1];
    memcpy(name, fm[i].szFacename, FACESIZE);
    name[FACESIZE] = 0;
    char line[FACESIZE + 64];
    // The nominal size is in tenths of a point, so 120 prints as 12p.
    snprintf(line, sizeof line, "%s: %dp (%ld/%ld/%u)", name, fm[i].sNominalPointSize / 10,
             (long)fm[i].lMaxBaselineExt, (long)fm[i].lAveCharWidth, (unsigned)fm[i].usCodePage);
    // A line that cannot be added ends the loop, and the faces added so far are still returned.
    if (!slist_add(list, nullptr, line, (SLIST_VALUE)fm[i].lMatch)) break;
  }
  qmem_free(fm);
  return list;
}

SLIST list_faces(void) {
  WINDOW previous = get_cur_window_raw();
  set_cur_window(qar_task_win);
  SLIST list = qar_task_win && qar_task_win->ps ? faces_of(qar_task_win->ps) : nullptr;
  // Back to the window that was current (none when it has gone meanwhile).
  set_cur_window(previous && win_is_valid(previous) ? previous : nullptr);
  return list;
}
