// Internal-error numbers raised by the menu bar and the font menu.
#ifndef QAR_MENUS_ERRORS_H
#define QAR_MENUS_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_MENU_FONT_NULL = 39501,       // set_font_menu(NULL)
  ERR_MENU_FONT_TAG = 39502,        // a font-menu tag that names no item
  ERR_MENU_CHECK_HEADING = 39503,   // menu_check of a heading or the font menu's tag
  ERR_MENU_TEXT_FONT_MENU = 39505,  // set_menu_text of the font menu's tag
  ERR_MENU_TEXT_NO_BAR = 39506,     // set_menu_text without a menu bar
  ERR_MENU_TEXT_REFUSED = 39508,    // set_menu_text: NULL text, or the text refused
  ERR_MENU_FETCH_SELECTOR = 39513,  // menu_fetch with a selector
  ERR_MENU_SHOW_TEMPLATE = 39514,   // menu_show: the template could not be built
  ERR_MENU_SHOW_NO_BAR = 39515,     // menu_show without a menu bar
  ERR_MENU_SHOW_CREATE = 39516,     // menu_show: the new menu bar could not be made
  ERR_MENU_SHOW_DESTROY = 39517,    // menu_show: the old menu bar could not be destroyed
  ERR_MENU_SHOW_SELECTOR = 39518,   // menu_show with a selector
};

#endif
