// The help dialogs: one modeless Help Topics dialog listing the topics,
// and modeless Help Text dialogs showing one topic each, with Next and
// Prev.  "Fresh Window" decides whether a chosen topic opens another text
// dialog or reuses the most recent one.  The help file stays open while
// any of them is open.
#include "drawprog/help.h"
#include "drawprog/help_errors.h"

enum {
  RID_HELP_TOPICS = 9057,
  RID_HELP_TEXT = 9058,
  HELP_OK = 1,  // "Help" in the topics dialog, "Topics" in a text dialog
  HELP_CANCEL = 2,
  HELP_LIST = 4,
  HELP_NEXT = 5,
  HELP_PREV = 6,
  HELP_FRESH = 6,        // the topics dialog's check box
  HELP_SHOW_TOPIC = 50,  // sent to a text dialog: show the topic in its app data
  HELP_REFRESH = 1001,   // sent to the topics dialog: a text dialog closed
  HELP_RECENT_MAX = 10,
  HELP_CASCADE = 24,  // pixels between cascaded text dialogs
};

static WINDOW topics_dlg;
static int16_t open_count;
static int16_t fresh_window;
// The Help Text dialogs, most recently used last.
static WINDOW recent[HELP_RECENT_MAX];
static int16_t recent_count;

int16_t help_open_count(void) { return open_count; }
int16_t help_recent_count(void) { return recent_count; }

static void recent_remove(WINDOW w) {
  int16_t kept = 0;
  for (int16_t i = 0; i < recent_count; i++)
    if (recent[i] != w) recent[kept++] = recent[i];
  recent_count = kept;
}

// The window becomes the most recent; an eleventh is not listed.
static void recent_push(WINDOW w) {
  recent_remove(w);
  if (recent_count < HELP_RECENT_MAX) recent[recent_count++] = w;
}

static WINDOW recent_top(void) { return recent_count ? recent[recent_count - 1] : NULL; }

static void close_all_text(void) {
  while (recent_count) {
    WINDOW w = recent_top();
    recent_remove(w);
    close_window(w);
  }
}

// One help dialog fewer; the last one takes the file with it.
static void dialog_gone(void) {
  if (--open_count == 0) help_close_file();
}

int16_t help_fill_list(WINDOW dlg, int16_t t) {
  HelpState &h = help_state;
  lbox_suspend(HELP_LIST);
  if (!lbox_clear(HELP_LIST)) qar_interr(ERR_HELP_CLEAR_LIST);
  if (!help_load_list(dlg, t)) {
    lbox_resume(HELP_LIST);
    return 0;
  }
  if (t == -1) {
    // A file read anew may have fewer topics than the one before.
    if (h.current >= h.count) h.current = 0;
    if (h.count > 0 && !lbox_set_sel(HELP_LIST, h.current, 1)) qar_interr(ERR_HELP_SELECT_TOPIC);
  } else {
    enable_item(HELP_NEXT, t < h.count - 1);
    enable_item(HELP_PREV, t > 0);
  }
  lbox_resume(HELP_LIST);
  return 1;
}

void help_show_topics(void) {
  if (topics_dlg) {
    set_front_window(topics_dlg);
    return;
  }
  if (!new_dialog(WT_MODELESS, RID_HELP_TOPICS, cb_help_topics, 0)) {
    help_close_file();
    error("Can't show help topics dialog.");
  }
}

// "Help": the selected topic into the most recent text dialog, or into a
// new one when there is none or "Fresh Window" is checked.
static void show_selected(int16_t sel) {
  WINDOW top = recent_top();
  if (top && !fresh_window) {
    set_app_data(top, sel);
    dlg_callback(top, HELP_SHOW_TOPIC);
    set_front_window(top);
  } else if (!new_dialog(WT_MODELESS, RID_HELP_TEXT, cb_help_text, sel)) {
    error("Can't show help text dialog.");
  }
}

static void topics_gone(void) {
  topics_dlg = NULL;
  dialog_gone();
}

int16_t cb_help_topics(int16_t item_id, DLG_EVENT *dlg_ev) {
  switch (item_id) {
  case DLG_ID_INIT:
    if (!help_fill_list(dlg_ev->dlg_win, -1)) return 0;
    open_count++;
    topics_dlg = dlg_ev->dlg_win;
    check_box(HELP_FRESH, fresh_window);
    enable_item(HELP_OK, lbox_get_sel_index(HELP_LIST) >= 0);
    break;
  case HELP_LIST: {
    int16_t sel = lbox_get_sel_index(HELP_LIST);
    enable_item(HELP_OK, sel >= 0);
    if (dlg_ev->value1 && sel >= 0) show_selected(sel);  // a double click
    break;
  }
  case HELP_OK: {
    int16_t sel = lbox_get_sel_index(HELP_LIST);
    if (sel >= 0) show_selected(sel);
    break;
  }
  case HELP_FRESH:
    fresh_window = !fresh_window;
    check_box(HELP_FRESH, fresh_window);
    break;
  case HELP_CANCEL:
    topics_dlg = NULL;
    close_all_text();
    topics_gone();
    return 0;
  case DLG_ID_CLOSE: topics_gone(); return 1;
  default: break;  // activation, HELP_REFRESH
  }
  // "Fresh Window" means something only while a text dialog is open.
  show_window((WINDOW)(intptr_t)HELP_FRESH, open_count > 1);
  return 1;
}

// Shows topic t in the text dialog dlg, which then remembers it.
static void show_topic(WINDOW dlg, int16_t t) {
  if (help_fill_list(dlg, t)) set_app_data(dlg, t);
}

static void text_gone(WINDOW self) {
  dialog_gone();
  recent_remove(self);
  if (topics_dlg) dlg_callback(topics_dlg, HELP_REFRESH);
}

// A further text dialog opens a little below and to the right of the most
// recent one, so that it does not hide it exactly.
static void cascade_text_dialog(WINDOW dlg) {
  WINDOW prev = recent_top();
  if (prev == NULL || prev == dlg) return;
  POINT corner = {0, 0};
  local_global(prev, &corner, 1);
  RECT size;
  get_client_rect(dlg, &size);
  RECT r;
  r.top = (int16_t)(corner.v + HELP_CASCADE);
  r.left = (int16_t)(corner.h + HELP_CASCADE);
  r.bottom = (int16_t)(r.top + size.bottom);
  r.right = (int16_t)(r.left + size.right);
  move_window(dlg, &r);
}

int16_t cb_help_text(int16_t item_id, DLG_EVENT *dlg_ev) {
  WINDOW self = dlg_ev->dlg_win;
  int16_t t = (int16_t)get_app_data(self);
  switch (item_id) {
  case DLG_ID_INIT:
    if (!help_fill_list(self, t)) return 0;
    cascade_text_dialog(self);
    recent_push(self);
    open_count++;
    return 1;
  case HELP_OK: help_show_topics(); return 1;
  case HELP_NEXT:
    if (t + 1 >= help_state.count) qar_interr(ERR_HELP_NEXT);
    show_topic(self, (int16_t)(t + 1));
    return 1;
  case HELP_PREV:
    if (t - 1 < 0) qar_interr(ERR_HELP_PREV);
    show_topic(self, (int16_t)(t - 1));
    return 1;
  case HELP_SHOW_TOPIC: show_topic(self, t); return 1;
  case DLG_ID_ACTIVATE: recent_push(self); return 1;
  case HELP_CANCEL:
    recent_remove(self);
    close_all_text();
    if (topics_dlg) close_window(topics_dlg);
    text_gone(self);
    return 0;
  case DLG_ID_CLOSE: text_gone(self); return 1;
  default: return 1;
  }
}
