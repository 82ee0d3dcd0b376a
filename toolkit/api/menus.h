/* Part of toolkit/api.h: menus -- the menu bar and its items, and the font
 * menu. */
#ifndef QAR_API_MENUS_H
#define QAR_API_MENUS_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Menu bar -------------------------------------------------------------
 * Every call acts on the menu bar of the task window's frame.  Tags whose
 * low byte is 0 name menus on the bar itself. */
enum {
  MENU_TAG_ABOUT = 271, /* opens the about box, no event */
  MENU_TAG_FONT = 5120, /* the font menu on the bar */
  MENU_TAG_FONT_LAST = 5375,
  MENU_TAG_HELP = 5376,  /* calls help(), no event */
  MENU_TAG_NEVER = 65000 /* tags above are never delivered */
};

/* The portable menu record; a menu is an array of them ended by tag 0. */
typedef struct MENU_ITEM {
  MENU_TAG tag;            /* a window-system id of 0 is stored as 0xFFFF */
  char *text;              /* without the "~" marker, owned; NULL for separators */
  int16_t mkey;            /* the character that followed "~", 0 if none */
  uint16_t item_flags;     /* MIF_ */
  struct MENU_ITEM *child; /* submenu, or NULL */
  uint16_t style;          /* the window system's item style as fetched */
  uint16_t attrib;         /* the window system's item attributes as fetched */
} MENU_ITEM;
#define MIF_ENABLED 0x0001u
#define MIF_CHECKED 0x0002u
#define MIF_ENABLED_COPY 0x0004u /* equal to MIF_ENABLED when fetched; not read when shown */
#define MIF_SEPARATOR 0x0008u
/* menu_show keeps these layout bits of `style`: the item drawn as a button
 * at the bar's right end, the start of a column (with or without a line),
 * and the plain heading. */

/* The tag under which the program knows the font menu (initially -1):
 * menu_enable on it acts on 5120; menu_check and set_menu_text on it are
 * internal errors. */
extern int16_t _FONT_MENU_TAG;

/* Check mark on or off (submenus searched).  A menu tag (low byte 0) or
 * _FONT_MENU_TAG is internal error 39503. */
void menu_check(MENU_TAG tag, int16_t on);
/* Enables or greys an item; a tag whose low byte is 0 greys the whole menu
 * on the bar. */
void menu_enable(MENU_TAG tag, int16_t on);
/* Replaces an item's text ("~" before the mnemonic).  Internal errors:
 * 39505 _FONT_MENU_TAG, 39506 no menu bar, 39508 text refused. */
void set_menu_text(MENU_TAG tag, const char *text);
/* Nothing to do: the window system redraws the bar itself. */
void update_menu_bar(void);
/* A new tree describing the whole bar (selector must be NULL: internal
 * error 39513); NULL with _QARERRNO QERR_MEMORY, or QERR_NOT_FOUND for no
 * or an empty menu.  Free it with menu_free. */
MENU_ITEM *menu_fetch(void *selector);
/* Replaces the bar by the tree (selector must be NULL: 39518); 1 on
 * success, 0 with _QARERRNO QERR_RANGE when items is NULL. */
int16_t menu_show(void *selector, const MENU_ITEM *items);
/* Frees texts, submenus and the array; NULL is allowed. */
void menu_free(MENU_ITEM *items);

/* ---- Font menu --------------------------------------------------------------
 * Items 5121..5375 belong to the toolkit; choosing one delivers E_FONT with
 * the changed font and NULL window.  The font becomes the current font of
 * the menu and its check marks are set from it; a negative size clears
 * every mark. */
void set_font_menu(const FONT *font);

#ifdef __cplusplus
}
#endif

#endif
