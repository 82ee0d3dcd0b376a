/* Part of toolkit/api.h: the records handed between the toolkit and the
 * program.  Tool records (COLOR, PEN, CPEN, CBRUSH, FONT, DRAW_TOOLS,
 * DRAW_CTOOLS) are packed to their stored sizes, because the program copies
 * them byte for byte into its own records.  Records that carry pointers keep
 * natural alignment; files and the clipboard never see them as memory. */
#ifndef QAR_API_TYPES_H
#define QAR_API_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QAR_PACKED __attribute__((packed))

/* ---- Geometry ----------------------------------------------------------
 * Toolkit coordinates are pixels from the top left of a client area, v down,
 * h right.  A RECT covers h in [left, right) and v in [top, bottom). */
typedef struct POINT {
  int16_t v;
  int16_t h;
} POINT;

typedef struct RECT {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
} RECT;

/* ---- Windows and menus ------------------------------------------------- */
typedef struct WINDOW_RCD *WINDOW; /* a toolkit window record; NULL: none */
typedef uint16_t MENU_TAG;         /* menu * 256 + item */

/* ---- Drawing tools ----------------------------------------------------- */
typedef uint32_t COLOR; /* 0xCCRRGGBB: colour code, then the RGB value */

typedef struct QAR_PACKED PEN {
  int16_t width;
  int16_t pattern; /* PEN_HOLLOW 0, PEN_WHITE 1, PEN_BLACK 2, PEN_RUBBER 3 */
  int16_t style;
} PEN; /* 6 bytes */

typedef struct QAR_PACKED CPEN {
  int16_t width;
  int16_t pattern; /* pattern code */
  int16_t style;
  COLOR color;
} CPEN; /* 10 bytes */

typedef struct QAR_PACKED CBRUSH {
  int16_t pattern; /* pattern code */
  COLOR color;
} CBRUSH; /* 6 bytes */

typedef struct QAR_PACKED FONT {
  uint16_t style; /* bit 0 bold, bit 1 italic, bit 2 underline */
  uint16_t flags; /* bit 0 fixed pitch wanted, bit 1 predefined */
  uint8_t reserved;
  int16_t family; /* FAMILY_...; for a native font (size 9999) a cache index */
  int16_t size;   /* points; 9999 marks a native font */
} FONT;           /* 9 bytes */

typedef struct QAR_PACKED DRAW_TOOLS {
  PEN pen;
  int16_t brush; /* brush code 0..12 */
  int16_t mode;  /* draw mode 0..7 */
  FONT font;
} DRAW_TOOLS; /* 19 bytes */

typedef struct QAR_PACKED DRAW_CTOOLS {
  CPEN pen;
  CBRUSH brush;
  int16_t mode;
  FONT font;
  COLOR fore_color;
  COLOR back_color;
  int16_t opaque_text;
} DRAW_CTOOLS; /* 37 bytes */

/* ---- Events -------------------------------------------------------------- */
enum {
  E_MOUSE_DOWN = 0,
  E_MOUSE_UP = 1,
  E_MOUSE_MOVE = 2,
  E_MOUSE_DOUBLE = 3,
  E_CHAR = 4,
  E_UPDATE = 5,
  E_ACTIVATE = 6,
  E_KILL_WINDOW = 7,
  E_VSCROLL = 8,
  E_HSCROLL = 9,
  E_COMMAND = 10,
  E_CLOSE = 11,
  E_SIZE = 12,
  E_FONT = 13,
  E_QUIT = 14,
  E_CONTROL = 15
};

enum {
  SC_LINE_UP = 1,
  SC_LINE_DOWN = 2,
  SC_PAGE_UP = 3,
  SC_PAGE_DOWN = 4,
  SC_THUMB = 5,
  SC_THUMBTRACK = 6
};

typedef struct EVENT {
  int16_t type;
  union {
    struct {
      POINT where;
      int16_t shift;
      int16_t control;
      int16_t button; /* 0 first, 1 second, 2 third */
    } mouse;          /* E_MOUSE_DOWN, _UP, _MOVE, _DOUBLE */
    struct {
      int16_t ch; /* key code as key_hook left it */
      int16_t shift;
      int16_t control;
    } key; /* E_CHAR */
    struct {
      int16_t active;
    } activate; /* E_ACTIVATE */
    struct {
      int16_t what; /* scroll code */
      int16_t pos;
    } scroll; /* E_VSCROLL, E_HSCROLL */
    struct {
      MENU_TAG tag;
      int16_t shift;
      int16_t control;
    } command; /* E_COMMAND */
    struct {
      int16_t v; /* new client height */
      int16_t h; /* new client width */
    } size;      /* E_SIZE */
    struct QAR_PACKED {
      FONT font;
      int16_t part; /* 0 style, 1 face or pitch, 2 size */
    } font;         /* E_FONT */
    struct {
      int16_t query; /* always 1 */
    } quit;          /* E_QUIT */
    struct {
      int16_t id;
      int16_t ctl_type; /* window type of the control */
      WINDOW ctl_win;
      int16_t value1; /* per control kind */
      int16_t value2;
    } control; /* E_CONTROL */
  } u;
} EVENT;

/* ---- Start-up records --------------------------------------------------- */
typedef uintptr_t QAR_MPARAM;

/* The message record event_hook receives and may change. */
typedef struct QAR_MSG {
  uint32_t hwnd;
  uint16_t msg;
  QAR_MPARAM mp1;
  QAR_MPARAM mp2;
} QAR_MSG;

typedef struct APPL_RECORD {
  uint16_t menu_bar_rid;
  uint16_t about_box_rid;
  const char *appl_name;
  int16_t std_win_type;
  int16_t std_win_size;
  int16_t std_win_vscroll;
  int16_t std_win_hscroll;
  int16_t std_win_close;
  int16_t font_menu_faces;
  int16_t font_menu_styles;
} APPL_RECORD;

typedef struct VERSION_RECORD {
  int16_t own_major, own_minor, own_release;
  int16_t oldest_major, oldest_minor, oldest_release;
} VERSION_RECORD;

/* Screen and default document placement, filled at start-up (twelve 16-bit
 * values, in screen pixels unless said). */
typedef struct SYS_METRICS {
  int16_t screen_width;
  int16_t screen_height;
  int16_t dpi_h; /* dots per inch */
  int16_t dpi_v;
  int16_t doc_width;  /* doc_rect.right - doc_rect.left */
  int16_t doc_height; /* doc_rect.bottom - doc_rect.top */
  RECT doc_rect;      /* default document window in the task window's client */
  int16_t cascade_v;  /* step between cascaded document windows */
  int16_t cascade_h;
} SYS_METRICS;

/* The dialog event area a dialog handler receives (see new_dialog). */
typedef struct DLG_EVENT {
  int16_t dlg_type; /* 6 modal, 7 modeless */
  WINDOW dlg_win;
  int16_t value1;
  int16_t value2;
} DLG_EVENT;

typedef int16_t (*DLG_HANDLER)(int16_t item_id, DLG_EVENT *dlg_ev);
typedef int16_t (*PRINT_FCN)(int16_t a, int16_t b);

/* The program's nineteen callbacks, in their fixed slot order. */
typedef struct CALLBACK_TABLE {
  APPL_RECORD *appl;                                                             /* 0 */
  int16_t (*appl_init)(void);                                                    /* 1 */
  int16_t (*appl_setup_init)(void);                                              /* 2 */
  int16_t (*appl_cleanup)(void);                                                 /* 3 */
  int16_t (*event_hook)(int16_t dialog_rid, int16_t modal, QAR_MSG *msg);        /* 4 */
  int16_t (*key_hook)(int16_t a, int16_t b, QAR_MPARAM *mp1, QAR_MPARAM *mp2);   /* 5 */
  void (*main_event)(WINDOW win, EVENT *ev);                                     /* 6 */
  int16_t (*local_callback)(DLG_HANDLER fn, int16_t item_id, DLG_EVENT *dlg_ev); /* 7 */
  int16_t (*help)(void);                                                         /* 8 */
  int16_t (*te_do_scroll_callback)(void *te, int16_t a, int16_t b, int16_t c);   /* 9 */
  void (*qar_ffree)(void *p);                                                    /* 10 */
  void *(*qar_fmalloc)(uint16_t size);                                           /* 11 */
  void *(*qar_frealloc)(void *p, uint16_t size);                                 /* 12 */
  void (*qar_free)(void *p);                                                     /* 13 */
  void *(*qar_malloc)(uint16_t size);                                            /* 14 */
  void *(*qar_realloc)(void *p, uint16_t size);                                  /* 15 */
  uint16_t (*qar_msize)(void *p);                                                /* 16 */
  int16_t (*pmerror)(void);                                                      /* 17 */
  int16_t (*print_fcn_gateway)(PRINT_FCN fn, int16_t a, int16_t b);              /* 18 */
} CALLBACK_TABLE;

/* ---- Lists, directories, files ----------------------------------------- */
typedef struct SLIST_HDR *SLIST;         /* list of strings with a 32-bit value each */
typedef struct SLIST_ELT_RCD *SLIST_ELT; /* an element of an SLIST */

typedef struct DIRECTORY {
  char path[68]; /* "C:\\DIR\\SUB"; a root ends with "\\"; "" = current */
} DIRECTORY;

typedef struct FILE_SPEC {
  DIRECTORY dir;
  char type[6]; /* extension without the dot */
  char name[64];
} FILE_SPEC;

#ifdef __cplusplus
}
#endif

#endif
