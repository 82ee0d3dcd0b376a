// List boxes of the current dialog: counts, selection, item texts, whole
// lists in and out as SLISTs, deleting, clearing, and suspending redraw.
#include "toolkit/dialogs/errors.h"
#include "toolkit/dialogs/internal.h"
#include "toolkit/util/internal.h"

// Item texts read into lists are cut at this length.
enum { LBOX_TEXT_MAX = 300 };

// The list box id of the current dialog (internal error err without one);
// 0 with _QARERRNO 4 when the dialog has no such item.
static HWND lbox(int16_t id, uint16_t err) {
  HWND h = dlg_item(id, err);
  if (!h) _QARERRNO = QERR_RANGE;
  return h;
}

static SHORT send(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2 = 0) {
  return (SHORT)(USHORT)WinSendMsg(h, msg, mp1, mp2);
}

static SHORT item_count(HWND h) { return send(h, LM_QUERYITEMCOUNT, 0); }

// The next selected item after index `after` (LIT_FIRST: from the start).
static SHORT next_sel(HWND h, SHORT after) {
  return send(h, LM_QUERYSELECTION, MPFROMSHORT(after));
}

static bool item_selected(HWND h, SHORT i) {
  return next_sel(h, i == 0 ? LIT_FIRST : (SHORT)(i - 1)) == i;
}

int16_t lbox_count_all(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_COUNT_ALL);
  if (!h) return -1;
  SHORT n = item_count(h);
  if (n < 0) {
    _QARERRNO = QERR_RANGE;
    return -1;
  }
  return n;
}

int16_t lbox_count_sel(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_COUNT_SEL);
  if (!h) return -1;
  SHORT total = item_count(h);
  if (total < 0) {
    _QARERRNO = QERR_RANGE;
    return -1;
  }
  int16_t n = 0;
  // Each answer lies beyond the last, so at most `total` steps.
  for (SHORT i = next_sel(h, LIT_FIRST), last = -1; i > last && n < total;
       last = i, i = next_sel(h, i))
    n++;
  return n;
}

int16_t lbox_is_sel(int16_t id, int16_t index) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_IS_SEL);
  if (!h || index < 0) return 0;
  return item_selected(h, index) ? 1 : 0;
}

int16_t lbox_get_sel_index(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_GET_SEL_INDEX);
  if (!h) return -1;
  SHORT i = next_sel(h, LIT_FIRST);
  return i < 0 ? -1 : i;
}

// The text of item i into buf (at most len - 1 characters); false when
// there is no such item or its text is empty.
static bool item_text(HWND h, SHORT i, char *buf, int16_t len) {
  if (!buf || len <= 0) return false;
  buf[0] = 0;
  if (i < 0) return false;
  SHORT n = send(h, LM_QUERYITEMTEXT, MPFROM2SHORT(i, len), MPFROMP(buf));
  if (n <= 0) {
    buf[0] = 0;
    return false;
  }
  buf[len - 1] = 0;
  return true;
}

int16_t lbox_get_first_sel(int16_t id, char *buf, int16_t len) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_GET_FIRST_SEL);
  if (!h) return 0;
  SHORT i = next_sel(h, LIT_FIRST);
  if (i < 0 || !item_text(h, i, buf, len)) {
    _QARERRNO = QERR_NOT_FOUND;
    return 0;
  }
  return 1;
}

int16_t lbox_get_elt(int16_t id, int16_t index, char *buf, int16_t len) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_GET_ELT);
  if (!h) return 0;
  if (!item_text(h, index, buf, len)) {
    _QARERRNO = QERR_NOT_FOUND;
    return 0;
  }
  return 1;
}

// The items up to the first empty one, all or only the selected ones.
static SLIST read_items(HWND h, bool selected_only) {
  SLIST list = slist_new();
  if (!list) return nullptr;
  char *buf = (char *)qmem_alloc(LBOX_TEXT_MAX);
  if (!buf) {
    _QARERRNO = QERR_MEMORY;
    slist_dispose(list);
    return nullptr;
  }
  SLIST_ELT tail = nullptr;
  bool ok = false;
  for (int32_t i = 0; i <= INT16_MAX; i++) {
    if (!item_text(h, (SHORT)i, buf, LBOX_TEXT_MAX)) {
      ok = true;  // the end of the list, or an empty item
      break;
    }
    if (selected_only && !item_selected(h, (SHORT)i)) continue;
    if (!slist_append(list, &tail, buf, (SLIST_VALUE)i)) break;
  }
  qmem_free(buf);
  if (!ok) {
    slist_dispose(list);
    return nullptr;
  }
  return list;
}

SLIST lbox_get_all(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_GET_ALL);
  return h ? read_items(h, false) : nullptr;
}

SLIST lbox_get_sel(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_GET_SEL);
  return h ? read_items(h, true) : nullptr;
}

// Selects or deselects item i when its state differs, then scrolls it to
// the top; the selection notification is the toolkit's own echo.
static bool set_one(HWND h, SHORT i, bool on) {
  if (item_selected(h, i) != on) {
    qar_dlg.echo_item = h;
    MRESULT r = WinSendMsg(h, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(on ? 1 : 0));
    qar_dlg.echo_item = 0;
    if (!r) return false;
  }
  return WinSendMsg(h, LM_SETTOPINDEX, MPFROMSHORT(i), 0) != 0;
}

int16_t lbox_set_sel(int16_t id, int16_t index, int16_t on) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_SET_SEL);
  if (!h) return 0;
  SHORT n = item_count(h);
  if (index >= 0) {
    if (index >= n || !set_one(h, index, on != 0)) {
      _QARERRNO = QERR_NOT_FOUND;
      return 0;
    }
    return 1;
  }
  for (SHORT i = (SHORT)(n - 1); i >= 0; i--) {
    if (item_selected(h, i) == (on != 0)) continue;
    qar_dlg.echo_item = h;
    MRESULT r = WinSendMsg(h, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(on ? 1 : 0));
    qar_dlg.echo_item = 0;
    if (!r) {
      _QARERRNO = QERR_NOT_FOUND;
      return 0;
    }
  }
  return 1;
}

// A string that starts below 32 carries a marker the list box never shows.
static const char *shown_text(const char *s) {
  return (unsigned char)s[0] < 32 && s[0] != 0 ? s + 1 : s;
}

static bool insert(HWND h, SHORT index, const char *s) {
  SHORT r = send(h, LM_INSERTITEM, MPFROMSHORT(index), MPFROMP(shown_text(s)));
  if (r < 0) {
    _QARERRNO = QERR_RANGE;
    return false;
  }
  return true;
}

int16_t lbox_add(int16_t id, int16_t index, const void *x) {
  if (!x) qar_interr(ERR_DIALOG_LBOX_ADD_NULL);
  HWND h = lbox(id, ERR_DIALOG_LBOX_ADD);
  if (!h) return 0;
  if (!slist_valid(x)) return insert(h, index, (const char *)x) ? 1 : 0;
  SLIST list = (SLIST)x;
  for (SLIST_ELT e = slist_first(list); e; e = slist_next(list, e)) {
    if (!insert(h, index, slist_get(list, e, nullptr))) return 0;
    if (index != -1) index++;
  }
  return 1;
}

int16_t lbox_delete(int16_t id, int16_t index) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_DELETE);
  if (h) WinSendMsg(h, LM_DELETEITEM, MPFROMSHORT(index), 0);
  return 1;
}

int16_t lbox_clear(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_CLEAR);
  if (!h) return 0;
  WinSendMsg(h, LM_DELETEALL, 0, 0);
  if (item_count(h) != 0) {
    _QARERRNO = QERR_ARGUMENT;
    return 0;
  }
  return 1;
}

void lbox_suspend(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_SUSPEND);
  if (h) WinEnableWindowUpdate(h, FALSE);
}

void lbox_resume(int16_t id) {
  HWND h = lbox(id, ERR_DIALOG_LBOX_RESUME);
  if (h) {
    WinEnableWindowUpdate(h, TRUE);
    WinShowWindow(h, TRUE);
  }
}
