// The menu bar's state: which items are enabled and checked and how the
// View items are titled, as the drawing, its selection and its view change.
#include "drawprog/skclip.h"
#include "drawprog/skdoc.h"
#include "drawprog/skmenu.h"
#include "drawprog/skobj.h"
#include "drawprog/skundo.h"

// Pushes the current document's state into the menu bar through enable, check and title calls.
// doc_menus is the full refresh, while the narrower functions redo one group of items after a
// smaller change. Calls cascade: sel_menus ends in tool_menus, which ends in view_menus, so a
// selection change also updates check marks and alignment items. The state is derived afresh from
// cur_doc each time; what is kept here is the two arrow flags, the selection switch and its
// counter, and the last activation value.
int16_t line_arrow_start, line_arrow_end;
int16_t sel_menus_on = 1;
uint32_t sel_menus_refreshes = 0;

// The last value given to doc_menus (-1: none yet).
static int16_t last_active = -1;

// The numeric tags have item part 0: 512 is 2 * 256 + 0, so they name menus 2 to 7 rather than
// single items.
static const MENU_TAG document_menus[] = {512, 768, 1024, 1280, 1536, 1792, MENU_TAG_FONT};

void doc_menus(int16_t active) {
  int16_t more = free_doc_slot() != NULL;
  menu_enable(M_FILE_NEW, more);
  menu_enable(M_FILE_OPEN, more);
  menu_enable(M_FILE_CLOSE, active);
  for (MENU_TAG t : document_menus) menu_enable(t, active);
  // Only a change to a nonzero value updates the bar: 0 to 1 does, a repeated 1 or a change to 0
  // does not.
  if (active != last_active && active) update_menu_bar();
  last_active = active;
  file_menus();
  undo_menus();
  if (active) {
    sel_menus();
    // Another program may have changed the clipboard while this one was
    // in the background.
    paste_menu();
  }
  // Repeated outside the branch because sel_menus returns early while sel_menus_on is 0, and is
  // not called at all when active is 0.
  tool_menus();
}

void file_menus(void) {
  int16_t doc = cur_doc != NULL;
  int16_t objs = doc && cur_doc->objs != NULL;
  menu_enable(M_EDIT_SEL_ALL, objs);
  // A drawing emptied by deletion can still be saved, since its changed flag is enough without
  // objects.
  menu_enable(M_FILE_SAVE, objs || (doc && cur_doc->changed));
  menu_enable(M_FILE_SAVE_AS, objs || (doc && cur_doc->changed));
  menu_enable(M_FILE_REVERT, doc && cur_doc->on_disk);
  menu_enable(M_FILE_PRINT, objs);
  menu_enable(M_FILE_PG_SETUP, doc);
}

// Items that need at least one selected object.
static const MENU_TAG one_selected[] = {M_EDIT_CUT,       M_EDIT_COPY,    M_EDIT_CLEAR,
                                        M_EDIT_DESEL_ALL, M_EDIT_HFLIP,   M_EDIT_VFLIP,
                                        M_EDIT_BITMAP,    M_LAYOUT_FRONT, M_LAYOUT_BACK};

void sel_menus(void) {
  // Suppressed calls leave before the counter, so it counts real refreshes only.
  if (!sel_menus_on || cur_doc == NULL) return;
  sel_menus_refreshes++;
  menu_enable(M_LAYOUT_GROUP, cur_doc->nsel > 1);
  menu_enable(M_LAYOUT_UNGROUP, cur_doc->ngroups_sel > 0);
  for (MENU_TAG t : one_selected) menu_enable(t, cur_doc->nsel > 0);
  tool_menus();
}

void paste_menu(void) {
  menu_enable(M_EDIT_PASTE, cb_format_avail(CBK_TEXT, NULL) || cb_format_avail(CBK_PICTURE, NULL) ||
                                cb_format_avail(CBK_NAMED, QARD_FORMAT));
}

// Checks the one item of a table whose value equals value (none when
// `none` is set).
static void check_table(const TAG_VALUE *table, int16_t value, int16_t none) {
  // Visits the whole table instead of stopping at the match, which clears the check of the
  // previous value.
  for (; table->tag != 0; table++) menu_check(table->tag, !none && table->value == value);
}

void tool_menus(void) {
  if (cur_doc == NULL || cur_doc->win == NULL) return;
  const DOC_TOOLS *t = &cur_doc->tools;
  // A single selected group also counts as mixed, as its children may differ.
  const int16_t mixed = cur_doc->ngroups_sel > 0 || cur_doc->nsel > 1;
  PEN pen = t->pen;
  int16_t brush = t->brush;
  FONT font = t->font;
  if (mixed) {
    font = cur_doc->sel_font;
    font.size = -1;
    line_arrow_start = line_arrow_end = 0;
  } else if (cur_doc->nsel == 1) {
    // The one selected object's own attributes, -1 where it has none.
    obj_attributes(&pen, &brush, &font, &line_arrow_start, &line_arrow_end);
  } else {
    // Turns the arrow codes into the 0 or 1 flags the line-ends dialog works with.
    line_arrow_start = t->arrow_start == ARROW_HEAD;
    line_arrow_end = t->arrow_end == ARROW_HEAD;
  }
  check_table(pen_width_table, pen.width, mixed);
  check_table(pen_pattern_table, pen.pattern, mixed);
  check_table(fill_table, brush, mixed);
  set_font_menu(&font);
  check_table(tool_table, t->shape, 0);
  view_menus();
}

static const MENU_TAG align_items[] = {M_LAYOUT_LEFT, M_LAYOUT_CENTER, M_LAYOUT_RIGHT,
                                       M_LAYOUT_TOP,  M_LAYOUT_MIDDLE, M_LAYOUT_BOTTOM};

void view_menus(void) {
  if (cur_doc == NULL) return;
  const DOCUMENT *d = cur_doc;
  set_menu_text(M_OPT_RULER, d->rulers_on ? "~Hide Ruler" : "~Show Ruler");
  set_menu_text(M_OPT_FULL_VIEW, d->full_view ? "~Previous View\t^F" : "~Full View\t^F");
  set_menu_text(M_OPT_SNAP, d->world.snap_on ? "~Disable Snap" : "~Enable Snap");
  menu_enable(M_OPT_NORMAL, d->zoom != 1 || d->full_view);
  menu_check(M_OPT_NORMAL, d->zoom == 1 && !d->full_view);
  menu_enable(M_OPT_ZOOM_IN, d->zoom <= MAX_ZOOM_TO_DOUBLE);
  // At zoom 16 doubling is over, but in full view zoom_in merely returns to the earlier zoom, so
  // the tool stays usable.
  menu_enable(M_SHAPE_ZOOMER, d->zoom <= MAX_ZOOM_TO_DOUBLE || d->full_view);
  menu_enable(M_OPT_ZOOM_OUT, d->zoom > 1 && !d->full_view);
  // One object suffices with snap on, because alignment then moves it to the grid.
  int16_t can_align = d->nsel > 1 || (d->nsel == 1 && d->world.snap_on);
  for (MENU_TAG t : align_items) menu_enable(t, can_align);
  menu_enable(M_LAYOUT_PAGE_CENTER, d->nsel > 0);
  menu_enable(M_LAYOUT_PAGE_MIDDLE, d->nsel > 0);
  // The outermost two objects stay put, so spacing needs a third to move.
  menu_enable(M_LAYOUT_HSPACE, d->nsel > 2);
  menu_enable(M_LAYOUT_VSPACE, d->nsel > 2);
}

void show_font_menu(const FONT *font) { set_font_menu(font); }
