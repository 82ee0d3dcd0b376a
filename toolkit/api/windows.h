/* Part of toolkit/api.h: windows -- types, creation, closing, placement,
 * queries, titles, scroll bars, invalidation, clipping, app data, carets
 * and mouse pointers. */
#ifndef QAR_API_WINDOWS_H
#define QAR_API_WINDOWS_H

#include "toolkit/api/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Window types (0..7) and control types (8..15). */
enum {
  WT_DOCUMENT = 0,     /* framed window with title bar */
  WT_BORDERED = 1,     /* thin border, no title bar */
  WT_DIALOG_FRAME = 2, /* dialog border */
  WT_PRINT = 3,        /* no window: drawing onto printer pages */
  WT_TASK = 4,         /* the task window */
  WT_BORDERLESS = 5,
  WT_MODAL = 6,    /* modal dialog */
  WT_MODELESS = 7, /* modeless dialog */
  CT_PUSH_BUTTON = 8,
  CT_RADIO_BUTTON = 9,
  CT_CHECK_BOX = 10,
  CT_HSCROLL = 11,
  CT_VSCROLL = 12,
  CT_EDIT = 13,
  CT_TEXT = 14,    /* dialog items only */
  CT_LIST_BOX = 15 /* dialog items only */
};

/* Scroll-bar selectors of set_scroll_pos / set_scroll_range. */
enum { SB_SEL_HORZ = 0, SB_SEL_VERT = 1, SB_SEL_CONTROL = 2 };

/* _STD_WIN: the document living in the task window's frame, or NULL.
 * _NPW_POPUP: non-zero makes new document windows top-level windows owned
 * by the task window instead of children of its client area. */
extern WINDOW _STD_WIN;
extern int16_t _NPW_POPUP;

/* ---- Creation, closing, placement --------------------------------------- */
/* new_child_window with no parent, app data 0, visible and enabled. */
WINDOW new_window(const RECT *rect, const char *title, int16_t type, int16_t size, int16_t vscroll,
                  int16_t hscroll, int16_t close);
/* A new window; rect (NULL: the system's choice) is the client area in the
 * parent's client coordinates.  The three reserved values are ignored. */
WINDOW new_child_window(const RECT *rect, const char *title, int16_t type, int16_t size,
                        int16_t vscroll, int16_t hscroll, int16_t close, WINDOW parent,
                        int32_t app_data, int16_t reserved1, int16_t reserved2, int16_t reserved3,
                        int16_t visible, int16_t enabled);
/* A control (types 8..13) in parent's client area. */
WINDOW new_control(const RECT *rect, const char *title, int16_t type, WINDOW parent,
                   int16_t visible, int16_t id, int32_t app_data);
/* Closes win and, first, every window whose parent it is. */
void close_window(WINDOW win);
/* Places the frame around the client rectangle (NULL: over the task
 * window's client area). */
void move_window(WINDOW win, const RECT *rect);

/* ---- Image windows ------------------------------------------------------------
 * A window without a screen window, for drawing a picture to a file:
 * drawing into it (with it the current window) goes into a white image of
 * width x height pixels at the screen's resolution, exactly as it would go
 * into a window's client area of that size.  Its type is WT_PRINT; it is
 * never listed and gets no events; close_window frees it.  NULL when the
 * image cannot be had: a side outside 1..16384 (QERR_RANGE) or no memory
 * (QERR_MEMORY). */
WINDOW new_image_window(int16_t width, int16_t height);
/* Writes the image as a PNG file to path, a host file name (UTF-8, the
 * host's own spelling, not the program's text); fit > 0 first scales it
 * smoothly to fit fit x fit pixels, keeping its proportions.  The file is
 * written beside its name and renamed onto it when complete, so a failure
 * leaves no partial file and an older file of the name as it was.  1
 * written; 0 not (QERR_RANGE, the reason in the window system's error
 * information).  Internal error 41110 for a window that is no image
 * window. */
int16_t save_image_window(WINDOW win, const char *path, int16_t fit);

/* ---- Vector windows -----------------------------------------------------------
 * A window without a screen window whose drawing goes, as vectors and text,
 * into one page of width x height pixels at the screen's resolution, exactly
 * as it would go into a window's client area of that size: a PDF document
 * (VECTOR_PDF) or an SVG picture (VECTOR_SVG) written to path, a host file
 * name (UTF-8, the host's own spelling), titled title.  The page starts
 * blank (a PDF's paper; an SVG's nothing: draw its background).  The file is
 * written by end_vector_window, beside its name and renamed onto it, so a
 * failure, or a window closed before it ended, leaves no partial file and
 * an older file of the name as it was.  Its type is WT_PRINT; it is never
 * listed and gets no events; close_window frees it.  NULL when it cannot be
 * had: a side outside 1..32767 or a format unknown (QERR_RANGE), a file that
 * cannot be created (QERR_RANGE, the reason in the window system's error
 * information). */
enum { VECTOR_PDF = 1, VECTOR_SVG = 2 };
WINDOW new_vector_window(int16_t width, int16_t height, int16_t format, const char *path,
                         const char *title);
/* Ends the page and writes the file: 1, or 0 (QERR_RANGE, the reason in the
 * window system's error information; nothing is left at the path).  It
 * draws nothing more afterwards.  Internal error 41111 for a window that is
 * no vector window. */
int16_t end_vector_window(WINDOW win);

/* ---- Queries and setters --------------------------------------------------- */
RECT *get_client_rect(WINDOW win, RECT *rect); /* (0, 0, height, width) */
int16_t get_window_type(WINDOW win);           /* WT_TASK for NULL */
int16_t get_dlg_type(WINDOW win);              /* WT_MODAL/WT_MODELESS, else WT_TASK */
WINDOW get_parent(WINDOW win);
/* Every window (not controls, print windows or closed ones) with its frame
 * title, sorted by title ignoring case; the caller disposes of the list. */
SLIST list_windows(void);
WINDOW get_front_window(void);
void set_front_window(WINDOW win);
void show_window(WINDOW win, int16_t visible);
void enable_window(WINDOW win, int16_t enabled);

/* ---- Titles ------------------------------------------------------------------ */
void set_title(WINDOW win, const char *text);
/* Copies at most len - 1 characters of the frame title; returns buf. */
char *get_title(WINDOW win, char *buf, int16_t len);
/* Title "<appl_name> - <title>", "<appl_name> - (<Untitled...>)" or the
 * application name alone. */
void set_doc_title(WINDOW win, const char *title);

/* ---- Scroll bars ---------------------------------------------------------- */
void set_scroll_pos(WINDOW win, int16_t sel, int16_t pos);
void set_scroll_range(WINDOW win, int16_t sel, int16_t min, int16_t max);

/* ---- Invalidation, painting, clipping -------------------------------------- */
void invalidate_rect(WINDOW win, const RECT *rect); /* NULL: the whole window */
void update_window(WINDOW win);                     /* E_UPDATE now, if needed */
/* 1 when rect overlaps the area being painted (everything outside E_UPDATE). */
int16_t needs_update(WINDOW win, const RECT *rect);
void set_clip(WINDOW win, const RECT *rect); /* NULL: everything */
RECT *get_clip(WINDOW win, RECT *rect);

/* ---- Application data, coordinates --------------------------------------- */
int32_t get_app_data(WINDOW win);
void set_app_data(WINDOW win, int32_t value);
/* Client points to screen points (top-down from the top of the screen). */
void local_global(WINDOW win, POINT *pts, int16_t count);

/* ---- Carets ------------------------------------------------------------------
 * Width given to the window system (0: its choice), and the caret height
 * (0: the current font's ascent + descent). */
extern int16_t _QAR_CARET_WIDTH;
extern int16_t _QAR_CARET_HEIGHT;
/* Places the caret with its left edge at h and the text baseline at v;
 * shown when win is the front window, else kept until win gains the focus.
 * Nothing while E_UPDATE is being handled. */
void caret_on(WINDOW win, int16_t h, int16_t v);
void caret_off(WINDOW win);

/* ---- Mouse pointers ------------------------------------------------------------
 * Ids: 0 arrow, 1 text I-beam, 4 hourglass, any other the program's pointer
 * resource with that id (loaded once).  Internal errors: 41065 window not
 * live, 41066 no such pointer. */
void set_cursor(WINDOW win, int16_t id);
int16_t get_cursor(WINDOW win);
/* The hourglass until the current event has been handled. */
void wait_cursor(void);
/* Hides the pointer until the mouse next moves over a toolkit window. */
void obscure_cursor(void);

#ifdef __cplusplus
}
#endif

#endif
