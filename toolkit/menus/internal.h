// The menu code's shared helpers: the task frame's menu bar and item
// attributes by tag.
#ifndef QAR_MENUS_INTERNAL_H
#define QAR_MENUS_INTERNAL_H

#include "toolkit/windows/internal.h"

// The menu window of the task window's frame, or 0.
HWND menu_bar(void);
// Sets (on) or clears the attribute bits `mask` of item tag of the bar;
// submenus are searched when deep.  FALSE when there is no such item.
BOOL menu_set_attr(MENU_TAG tag, bool deep, USHORT mask, bool on);
// The font menu's part: resets the current font at start-up.
void font_menu_reset(void);

#endif
