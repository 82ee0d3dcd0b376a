// QAR-Note: a window whose client area is one text editor (word wrap,
// automatic scrolling, a border), its vertical scroll bar kept in step
// through the editor's scroll callback, the Edit menu handled by the
// editor itself, and a File menu that opens and saves plain text.
//
// The pattern to copy: pass every event to tx_event first, and handle only
// what the editor did not take.
#include <malloc.h>
#include <stdlib.h>

#include "platform/pmwin.h"  // the key message's flags and virtual keys
#include "qarnote.h"

TXEDIT editor = -1;
int16_t changed;

static WINDOW win;                     // the task window's client: the standard window
static int16_t top_line, total_lines;  // as the scroll callback last told them

// ---- The editor and its scroll bar --------------------------------------

// Lines the editor's view shows (its height is a whole number of lines).
static int16_t view_lines(void) {
  int16_t leading = 0, ascent = 0, descent = 0;
  set_cur_window(win);
  set_font(tx_get_font(editor), 0);
  get_font_metrics(&leading, &ascent, &descent);
  RECT *v = tx_get_view(editor);
  int16_t height = (int16_t)(leading + ascent + descent);
  return height > 0 ? (int16_t)((v->bottom - v->top) / height) : 1;
}

// The thumb runs from the first line at the top to the last at the bottom.
static void update_scroll_bar(void) {
  int16_t last = (int16_t)(total_lines - view_lines());
  set_scroll_range(win, SB_SEL_VERT, 0, last > 0 ? last : 0);
  set_scroll_pos(win, SB_SEL_VERT, top_line);
}

static int16_t on_scroll(TXEDIT tx, int16_t top, int16_t total, int16_t h_offset) {
  if (top >= 0) top_line = top;
  if (total >= 0) total_lines = total;
  update_scroll_bar();
  return 0;
}

// A place as paragraph and character offset, which wrapping keeps.
static uint16_t offset_of(uint16_t par, uint16_t line, uint16_t col) {
  uint16_t off = col;
  for (uint16_t i = 0; i < line; i++) off = (uint16_t)(off + tx_get_num_chars(editor, par, i));
  return off;
}
static void line_of(uint16_t par, uint16_t off, uint16_t *line, uint16_t *col) {
  uint16_t lines = tx_get_num_par_lines(editor, par), i = 0;
  for (; i + 1 < lines && off >= tx_get_num_chars(editor, par, i); i++)
    off = (uint16_t)(off - tx_get_num_chars(editor, par, i));
  *line = i;
  *col = off;
}

// The editor fills the client area; a new width wraps the text again with
// the selection kept.
static void fit_editor(void) {
  RECT r;
  get_client_rect(win, &r);
  RECT *v = tx_get_view(editor);
  int16_t old_width = (int16_t)(v->right - v->left);
  tx_set_border(editor, &r);
  v = tx_get_view(editor);
  int16_t width = (int16_t)(v->right - v->left);
  if (width != old_width && width > 2) {
    uint16_t p1, l1, c1, p2, l2, c2;
    tx_get_sel(editor, &p1, &l1, &c1, &p2, &l2, &c2);
    uint16_t o1 = offset_of(p1, l1, c1), o2 = offset_of(p2, l2, c2);
    tx_set_margin(editor, (int16_t)(width - 2));
    line_of(p1, o1, &l1, &c1);
    line_of(p2, o2, &l2, &c2);
    tx_set_sel(editor, p1, l1, c1, p2, l2, c2);
  }
  invalidate_rect(win, NULL);
  update_scroll_bar();
}

static void scroll(int16_t what, int16_t pos) {
  int16_t page = view_lines() > 1 ? (int16_t)(view_lines() - 1) : 1;
  switch (what) {
  case SC_LINE_UP: tx_vscroll(editor, 1); break;
  case SC_LINE_DOWN: tx_vscroll(editor, -1); break;
  case SC_PAGE_UP: tx_vscroll(editor, page); break;
  case SC_PAGE_DOWN: tx_vscroll(editor, (int16_t)-page); break;
  case SC_THUMB:
  case SC_THUMBTRACK: tx_vscroll(editor, (int16_t)(top_line - pos)); break;
  }
}

// ---- Commands ------------------------------------------------------------

static void quit(void) {
  if (file_may_discard()) terminate();
}

static void command(MENU_TAG tag) {
  switch (tag) {
  case CMD_NEW:
    if (!file_may_discard()) return;
    tx_clear(editor);
    changed = 0;
    file_set_title();
    break;
  case CMD_OPEN: file_open(); break;
  case CMD_SAVE: file_save(0); break;
  case CMD_SAVE_AS: file_save(1); break;
  case CMD_EXIT: quit(); break;
  }
}

// Keys and Edit commands that reach the editor change the text, except the
// cursor keys.
static void note_change(const EVENT *ev) {
  if (ev->type == E_CHAR && (ev->u.key.ch < 301 || ev->u.key.ch > 304)) changed = 1;
  if (ev->type == E_COMMAND && ev->u.command.tag != TXM_COPY) changed = 1;
}

// ---- The callbacks -----------------------------------------------------------

static int16_t appl_init(void) {
  win = _STD_WIN;
  RECT r;
  get_client_rect(win, &r);
  editor = tx_create(win, &r, TXA_WRAP | TXA_AUTO_V | TXA_BORDER, &_NORMAL_FONT, 0, 0);
  if (editor < 0) return 0;
  tx_set_scroll_callback(editor, on_scroll);
  // A file named on the command line is opened at once.
  if (FILE_SPEC *named = next_file()) {
    finished_file();
    file_load(named);
  }
  file_set_title();
  return 1;
}

static void main_event(WINDOW w, EVENT *ev) {
  if (editor >= 0 && tx_event(w, ev)) {
    note_change(ev);
    return;
  }
  switch (ev->type) {
  case E_SIZE:
    if (editor >= 0) fit_editor();
    break;
  case E_VSCROLL: scroll(ev->u.scroll.what, ev->u.scroll.pos); break;
  case E_COMMAND: command(ev->u.command.tag); break;
  case E_QUIT:
    if (file_may_discard()) quit_ok();
    break;
  }
}

// Characters, and the keys the editor knows as codes above 256.
static int16_t key_hook(int16_t a, int16_t b, QAR_MPARAM *mp1, QAR_MPARAM *mp2) {
  static const struct {
    USHORT vk;
    int16_t code;
  } keys[] = {{VK_UP, 301}, {VK_DOWN, 302}, {VK_RIGHT, 303}, {VK_LEFT, 304}, {VK_DELETE, 317}};
  USHORT flags = SHORT1FROMMP(*mp1);
  if (flags & (KC_KEYUP | KC_ALT)) return 0;
  if (flags & KC_CHAR) {
    USHORT ch = SHORT1FROMMP(*mp2) & 0xFF;
    if (ch < 32 && ch != 8 && ch != 13) return 0;  // other control keys are no text
    *mp1 = ch;
    return 1;
  }
  if (flags & KC_VIRTUALKEY)
    for (const auto &k : keys)
      if (k.vk == SHORT2FROMMP(*mp2)) {
        *mp1 = (QAR_MPARAM)k.code;
        return 1;
      }
  return 0;
}

static int16_t scroll_gateway(void *te, int16_t a, int16_t b, int16_t c) {
  return tx_do_scroll_callback(te, a, b, c);
}

static int16_t yes(void) { return 1; }
static int16_t no_filter(int16_t, int16_t, QAR_MSG *) { return 1; }
static int16_t forward(DLG_HANDLER fn, int16_t id, DLG_EVENT *ev) { return fn(id, ev); }
static int16_t no_help(void) { return 0; }
static void *heap_alloc(uint16_t n) { return malloc(n ? n : 1); }
static void *heap_realloc(void *p, uint16_t n) { return realloc(p, n ? n : 1); }
static void heap_free(void *p) { free(p); }
static uint16_t heap_size(void *p) {
  size_t n = malloc_usable_size(p);
  return n > 0xFFFF ? 0xFFFF : (uint16_t)n;
}
static int16_t no_pmerror(void) { return 0; }
static int16_t print_gateway(PRINT_FCN fn, int16_t a, int16_t b) { return fn(a, b); }

// The task window's client area is the one document window, with a
// vertical scroll bar.
static APPL_RECORD appl = {0, 0, "QAR-Note", WT_DOCUMENT, 1, 1, 0, 1, 0, 0};
const VERSION_RECORD qarnote_version = {2, 2, 99, 2, 2, 99};
const CALLBACK_TABLE qarnote_callbacks = {&appl,        appl_init,      yes,          yes,
                                          no_filter,    key_hook,       main_event,   forward,
                                          no_help,      scroll_gateway, heap_free,    heap_alloc,
                                          heap_realloc, heap_free,      heap_alloc,   heap_realloc,
                                          heap_size,    no_pmerror,     print_gateway};
