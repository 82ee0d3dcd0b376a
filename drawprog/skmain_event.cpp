// main_event: makes the event's window the current document and routes the
// event to the part of the program that handles it.
#include "drawprog/skassert.h"
#include "drawprog/skdoc.h"
#include "drawprog/skfile.h"
#include "drawprog/skmain.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/sktrack.h"
#include "drawprog/skundo.h"
#include "drawprog/skwin.h"

#define SK_MODULE "skmain"

// The document of win becomes current; a window that is no document (a
// dialog) leaves no current document.
static void select_doc(WINDOW win) {
  if (win == NULL || (cur_doc != NULL && cur_doc->win == win)) return;
  cur_doc = NULL;
  for (int i = 0; i < MAX_DOCS; i++) {
    if (docs[i].win == win) {
      cur_doc = &docs[i];
      set_cur_window(win);
    }
  }
}

static int16_t is_doc_window(WINDOW win) {
  return win != NULL && cur_doc != NULL && cur_doc->win == win;
}

static int16_t doc_in_front(void) {
  return cur_doc != NULL && cur_doc->win != NULL && get_front_window() == cur_doc->win;
}

// The attribute kind of obj_retool for the part of the font that changed.
static const int16_t font_part_kind[] = {RETOOL_FONT_STYLE, RETOOL_FONT_FACE, RETOOL_FONT_SIZE};

static void font_command(EVENT *ev) {
  if (!doc_in_front()) return;
  const FONT *font = &ev->u.font.font;
  if (cur_doc->ngroups_sel >= 1 || cur_doc->nsel >= 2) cur_doc->sel_font = *font;
  DOC_TOOLS copy = cur_doc->tools;
  copy.font = *font;
  int16_t part = ev->u.font.part;
  SK_ASSERT(part >= 0 && part <= 2, "main_event 1");
  undo_begin("Font");
  const int16_t restyled = obj_retool(&copy, font_part_kind[part]);
  undo_end();
  if (!restyled) {
    cur_doc->tools = copy;
    set_font(&cur_doc->tools.font, 0);
  }
  show_font_menu(font);
}

// A window of a document was destroyed: its slot becomes free.  The menus
// then belong to the drawing in front (the window system activated the
// next one, or a drawing behind it closed), or show that none is left.
static void kill_window(void) {
  SK_ASSERT(cur_doc != NULL, "main_event, E_KILL_WINDOW");
  undo_clear();
  if (cur_doc->print_rcd != NULL) {
    free_print_rcd(cur_doc->print_rcd);
    cur_doc->print_rcd = NULL;
  }
  cur_doc->win = NULL;
  cur_doc = NULL;
  DOCUMENT *front = find_doc(get_front_window());
  if (front != NULL) {
    select_doc(front->win);
    doc_menus(1);
  } else {
    doc_menus(0);
  }
}

void doc_size(void) {
  if (cur_doc == NULL) return;
  scroll_bars();
  jump(0, cur_doc->mapping.origin, 1);
}

void main_event(WINDOW win, EVENT *ev) {
  if (ev->type == E_ACTIVATE && ev->u.activate.active == 0) return;
  // Dialogs and other windows that hold no drawing end too; they free no
  // slot and must leave the current document as it is.
  if (ev->type == E_KILL_WINDOW && win != NULL && find_doc(win) == NULL) return;
  if (ev->type != E_MOUSE_MOVE) select_doc(win);

  switch (ev->type) {
  case E_MOUSE_DOWN:
  case E_MOUSE_DOUBLE:
    update_window(win);  // pending repaints first
    [[fallthrough]];
  case E_MOUSE_UP:
  case E_MOUSE_MOVE:
    if (is_doc_window(win)) {
      device_to_world(&ev->u.mouse.where, 1);
      do_mouse(ev);
    }
    break;
  case E_CHAR:
    if (doc_in_front()) do_char(ev);
    break;
  case E_UPDATE:
    if (is_doc_window(win)) draw_window();
    break;
  case E_ACTIVATE:
    paste_menu();
    doc_menus(1);
    break;
  case E_KILL_WINDOW: kill_window(); break;
  case E_VSCROLL:
  case E_HSCROLL: scroll(ev); break;
  case E_COMMAND:
    do_menu(win, ev->u.command.tag, ev->u.command.shift, ev->u.command.control);
    break;
  case E_CLOSE:
    SK_ASSERT(is_doc_window(win), "main_event, E_CLOSE");
    file_close();
    break;
  case E_SIZE: doc_size(); break;
  case E_FONT: font_command(ev); break;
  case E_QUIT:
    if (quit_check()) quit_ok();
    break;
  default:  // E_CONTROL and anything newer
    break;
  }
}
