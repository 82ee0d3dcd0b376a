/* Byte layout of compiled resources, shared by the resource compiler (which
 * writes it) and the readers of platform/res (which check it).
 *
 * Every number is little-endian.  The layouts, by resource type:
 *
 *   RT_STRING     u16 length, then length bytes of code page 850 text (no NUL).
 *   RT_MENU       menu := u16 count, then count items;
 *                 item := u16 style (MIS_), u16 attr (MIA_), u16 id,
 *                         u16 text length, the text bytes, and, when style has
 *                         MIS_SUBMENU, the submenu (a nested menu).
 *   RT_ACCELTABLE u16 count, then count entries of u16 fs (AF_), u16 key,
 *                 u16 cmd.
 *   RT_POINTER, RT_ICON, RT_BITMAP
 *                 u16 cx, u16 cy, u16 hotx, u16 hoty, u16 bits a pixel, then
 *                 cy rows from the top, each of PMRES_ROW_BYTES(cx, bits)
 *                 bytes; a row's pixels are packed from the high bits of its
 *                 first byte on, padding bits are zero.  Pointers and icons
 *                 have 2 bits a pixel (PMPIX_ values), bitmaps 1 bit.
 *   RT_DIALOG     u16 x, u16 y, u16 cx, u16 cy (dialog units, signed),
 *                 u32 fcf (FCF_), u32 style (WS_), u16 title length, the
 *                 title bytes, u16 count, then count items;
 *                 item := u16 id, u16 class (PMRES_DLG_), u32 style,
 *                 u16 x, u16 y, u16 cx, u16 cy (signed, sizes not negative),
 *                 u16 text length, the text bytes.
 *                 A u32 is two u16, the low half first.
 *
 * A resource is exactly as long as its layout: bytes left over are an error. */
#ifndef PLATFORM_RES_RES_FORMAT_H
#define PLATFORM_RES_RES_FORMAT_H

#include "platform/pmwin.h"

/* Longest STRING text. */
#define PMRES_STRING_MAX 1024
/* Longest menu item text. */
#define PMRES_MENU_TEXT_MAX 255
/* Menus nest at most this deep (the bar counts as level 1). */
#define PMRES_MENU_MAX_DEPTH 8
/* Largest image side. */
#define PMRES_IMAGE_MAX 256
/* Header bytes of an image. */
#define PMRES_IMAGE_HEADER 10
/* Bytes of one packed image row. */
#define PMRES_ROW_BYTES(cx, bits) (((unsigned)(cx) * (unsigned)(bits) + 7u) / 8u)

/* The style and attribute bits a menu item may carry. */
#define PMRES_MENU_STYLE_BITS                                                                      \
  (MIS_TEXT | MIS_SEPARATOR | MIS_SUBMENU | MIS_BUTTONSEPARATOR | MIS_BREAK | MIS_BREAKSEPARATOR | \
   MIS_STATIC | MIS_HELP | MIS_SYSCOMMAND)
#define PMRES_MENU_ATTR_BITS (MIA_CHECKED | MIA_DISABLED | MIA_HILITED)
/* The flag bits an accelerator entry may carry, and the key kinds of which
 * exactly one is set. */
#define PMRES_ACCEL_FLAG_BITS                                                            \
  (AF_CHAR | AF_VIRTUALKEY | AF_SCANCODE | AF_SHIFT | AF_CONTROL | AF_ALT | AF_LONEKEY | \
   AF_SYSCOMMAND | AF_HELP)
#define PMRES_ACCEL_KIND_BITS (AF_CHAR | AF_VIRTUALKEY | AF_SCANCODE)

/* Dialogs: the most items, the longest title or item text. */
#define PMRES_DIALOG_MAX_ITEMS 255
#define PMRES_DIALOG_TEXT_MAX 255
/* Item classes of a compiled dialog. */
#define PMRES_DLG_BUTTON 1
#define PMRES_DLG_ENTRYFIELD 2
#define PMRES_DLG_LISTBOX 3
#define PMRES_DLG_STATIC 4
#define PMRES_DLG_SCROLLBAR 5
/* The frame flags a dialog may ask for. */
#define PMRES_DIALOG_FCF_BITS \
  (FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER | FCF_DLGBORDER | FCF_NOBORDER)

#endif
