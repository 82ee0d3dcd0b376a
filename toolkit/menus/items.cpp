// Menu items by tag: check marks, enabling, texts, and the set-up at start.
#include "toolkit/menus/errors.h"
#include "toolkit/menus/internal.h"

int16_t _FONT_MENU_TAG = -1;

HWND menu_bar(void) {
  if (!qar_task_win || !qar_task_win->frame) return 0;
  return WinWindowFromID(qar_task_win->frame, FID_MENU);
}

BOOL menu_set_attr(MENU_TAG tag, bool deep, USHORT mask, bool on) {
  HWND bar = menu_bar();
  if (!bar) return FALSE;
  return (BOOL)WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(tag, deep ? TRUE : FALSE),
                          MPFROM2SHORT(mask, on ? mask : 0));
}

static bool is_font_menu_tag(MENU_TAG tag) {
  return _FONT_MENU_TAG != -1 && tag == (MENU_TAG)_FONT_MENU_TAG;
}

void menu_check(MENU_TAG tag, int16_t on) {
  if ((tag & 0xFFu) == 0 || is_font_menu_tag(tag)) qar_interr(ERR_MENU_CHECK_HEADING);
  menu_set_attr(tag, true, MIA_CHECKED, on != 0);
}

void menu_enable(MENU_TAG tag, int16_t on) {
  if (is_font_menu_tag(tag)) tag = MENU_TAG_FONT;
  // A menu on the bar is found on the bar itself, never a heading inside.
  menu_set_attr(tag, (tag & 0xFFu) != 0, MIA_DISABLED, on == 0);
}

void set_menu_text(MENU_TAG tag, const char *text) {
  if (is_font_menu_tag(tag)) qar_interr(ERR_MENU_TEXT_FONT_MENU);
  HWND bar = menu_bar();
  if (!bar) qar_interr(ERR_MENU_TEXT_NO_BAR);
  if (!text || !WinSendMsg(bar, MM_SETITEMTEXT, MPFROMSHORT(tag), MPFROMP(text)))
    qar_interr(ERR_MENU_TEXT_REFUSED);
}

void update_menu_bar(void) {}

void qar_menu_setup(uint16_t rid) {
  (void)rid;  // the bar came with the task window's frame
  font_menu_reset();
}
