// The menu bar's state: which items are enabled, checked and how they are
// titled.  Named routes that do nothing yet: they need the toolkit's menu
// calls.  The dialogs of the menu commands wait for the dialog engine.
#include "drawprog/skmenu.h"

void doc_menus(int16_t active) {}

void file_menus(void) {}

void sel_menus(void) {}

void paste_menu(void) {}

void tool_menus(void) {}

void view_menus(void) {}

void show_font_menu(const FONT *font) {}

// Cancelled: the arrow flags and the tools stay as they are.
int16_t line_ends_dialog(int16_t *arrow_start, int16_t *arrow_end) { return 0; }

void scale_dialog(void) {}
