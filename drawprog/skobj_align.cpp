// The Layout menu's alignments: edges and middles of the selection, the
// page's centre and middle, and even spacing.
#include <stdlib.h>

#include <algorithm>

#include "drawprog/skassert.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/skscale.h"
#include "drawprog/sktrack.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skobj"

static int16_t half(int32_t lo, int32_t hi) { return (int16_t)((lo + hi) / 2); }

// What an alignment lines the selection up on: lo and hi of the range the
// kind uses.  The extremes start at the far ends of 16 bits, so objects
// lying left of 0 (dragged there) align like any others.
static void align_range(int16_t kind, int16_t *lo, int16_t *hi) {
  *lo = INT16_MAX;
  *hi = INT16_MIN;
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) {
    if (!obj->sel) continue;
    const RECT *b = &obj->bounds;
    switch (kind) {
    case ALIGN_LEFT: *lo = std::min(*lo, b->left); break;
    case ALIGN_CENTER:
      *lo = std::min(*lo, b->left);
      *hi = std::max(*hi, b->right);
      break;
    case ALIGN_RIGHT: *hi = std::max(*hi, b->right); break;
    case ALIGN_TOP: *lo = std::min(*lo, b->top); break;
    case ALIGN_MIDDLE:
      *lo = std::min(*lo, b->top);
      *hi = std::max(*hi, b->bottom);
      break;
    case ALIGN_BOTTOM: *hi = std::max(*hi, b->bottom); break;
    default: SK_ASSERT(0, "obj_align 2");
    }
  }
}

// The reference point of an object and where the alignment puts it; only
// the aligned coordinate of the target snaps to the grid.
static void align_target(int16_t kind, const RECT *b, int16_t lo, int16_t hi, POINT *p, POINT *q) {
  switch (kind) {
  case ALIGN_LEFT:
    *p = POINT{b->top, b->left};
    *q = POINT{b->top, lo};
    break;
  case ALIGN_CENTER:
    *p = POINT{b->top, half(b->left, b->right)};
    *q = POINT{b->top, half(lo, hi)};
    break;
  case ALIGN_RIGHT:
    *p = POINT{b->top, b->right};
    *q = POINT{b->top, hi};
    break;
  case ALIGN_TOP:
    *p = POINT{b->top, b->left};
    *q = POINT{lo, b->left};
    break;
  case ALIGN_MIDDLE:
    *p = POINT{half(b->top, b->bottom), b->left};
    *q = POINT{half(lo, hi), b->left};
    break;
  case ALIGN_BOTTOM:
    *p = POINT{b->bottom, b->left};
    *q = POINT{hi, b->left};
    break;
  default: SK_ASSERT(0, "obj_align 3");
  }
  snap_point(q);
  if (kind <= ALIGN_RIGHT)
    q->v = p->v;
  else
    q->h = p->h;
}

void obj_align(int16_t kind) {
  SK_ASSERT(cur_doc != NULL, "obj_align 1");
  if (kind == ALIGN_HSPACE || kind == ALIGN_VSPACE) {
    even_space(kind);
    return;
  }
  edit_begin();
  int16_t lo, hi;
  if (kind == ALIGN_PAGE_CENTER) {
    lo = 0;
    hi = page_world_width();
    kind = ALIGN_CENTER;
  } else if (kind == ALIGN_PAGE_MIDDLE) {
    lo = 0;
    hi = page_world_height();
    kind = ALIGN_MIDDLE;
  } else {
    align_range(kind, &lo, &hi);
  }
  sel_menus_on = 0;
  handles_hold();
  for (OBJ *obj = cur_doc->objs; obj != NULL; obj = obj->next) {
    if (!obj->sel) continue;
    POINT p, q;
    align_target(kind, &obj->bounds, lo, hi, &p, &q);
    if (p.v != q.v || p.h != q.h) reshape(obj, PSEL_MOVE, p, q);
  }
  handles_restore();
  sel_menus_on = 1;
  sel_menus();
}

OBJ **gather(int16_t kind) {
  SK_ASSERT(kind == ALIGN_HSPACE || kind == ALIGN_VSPACE, "compare 1");
  const int32_t n = cur_doc->nsel;
  if (n <= 0) return NULL;
  OBJ **all = (OBJ **)malloc((size_t)n * sizeof(OBJ *));
  if (all == NULL) return NULL;
  int32_t found = 0;
  for (OBJ *obj = cur_doc->objs; obj != NULL && found < n; obj = obj->next)
    if (obj->sel) all[found++] = obj;
  SK_ASSERT(found == n, "gather 1");
  // The edges themselves are compared: their 16-bit difference wraps for
  // objects far apart and would make the order inconsistent.
  if (kind == ALIGN_HSPACE)
    std::stable_sort(all, all + n,
                     [](const OBJ *x, const OBJ *y) { return x->bounds.left < y->bounds.left; });
  else
    std::stable_sort(all, all + n,
                     [](const OBJ *x, const OBJ *y) { return x->bounds.top < y->bounds.top; });
  return all;
}

void even_space(int16_t kind) {
  SK_ASSERT(cur_doc != NULL, "even_space 1");
  edit_begin();
  const int32_t n = cur_doc->nsel;
  if (n < 3) return;  // the first and the last stay: nothing between them
  OBJ **a = gather(kind);
  if (a == NULL) return;
  const int16_t across = kind == ALIGN_HSPACE;
  // 64 bits: tens of thousands of objects of up to 65,535 units each.
  int64_t total = 0;
  for (int32_t i = 0; i < n; i++) {
    const RECT *b = &a[i]->bounds;
    total += across ? b->right - b->left : b->bottom - b->top;
  }
  int64_t space = across ? (int64_t)a[n - 1]->bounds.right - a[0]->bounds.left - total
                         : (int64_t)a[n - 1]->bounds.bottom - a[0]->bounds.top - total;
  int32_t gap = (int32_t)(space / (n - 1));
  sel_menus_on = 0;
  handles_hold();
  for (int32_t i = 1; i < n - 1; i++) {
    const RECT *prev = &a[i - 1]->bounds, *b = &a[i]->bounds;
    POINT p = {b->top, b->left};
    POINT q = p;
    if (across)
      q.h = fit16(prev->right + gap);
    else
      q.v = fit16(prev->bottom + gap);
    if (q.v != p.v || q.h != p.h) reshape(a[i], PSEL_MOVE, p, q);
  }
  handles_restore();
  sel_menus_on = 1;
  sel_menus();
  free(a);
}
