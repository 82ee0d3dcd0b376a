// The window record, the window list and the window state shared by the
// toolkit's window and event code.
#ifndef QAR_WINDOWS_INTERNAL_H
#define QAR_WINDOWS_INTERNAL_H

#include "toolkit/core/internal.h"

// Record tags.
enum : uint16_t {
  TAG_LIVE = 72,
  TAG_BUILDING = 73,  // from allocation until its window-system window exists
  TAG_RETIRED = 80,   // the task window's record once it stops being a document
  TAG_DIALOG = 96
};

// Bits of the record's flags.
enum : uint16_t {
  WF_ACTIVATE_PENDING = 0x0001,
  WF_PAINT_PENDING = 0x0002,
  WF_SIZE_PENDING = 0x0004,
  WF_PENDING_MASK = 0x0007,
  WF_DESTROYED = 0x0008
};

struct CARET_RCD {
  int16_t h, v;    // left edge, top edge (top-down)
  int16_t height;  // 0: the caret is off
  int16_t width;
};

// The clip rectangle of a new window: everything.
enum { QAR_CLIP_ALL = 25000 };

struct WINDOW_RCD {
  HPS ps;          // presentation space for drawing; 0 for controls and print windows
  HWND hwnd;       // client window (a control's own handle; 0 for print windows)
  int16_t height;  // cached client height for the flip; -1 = read again
  HWND frame;      // frame window (controls and dialogs: their own handle)
  uint16_t tag;    // TAG_
  uint16_t flags;  // WF_
  int32_t app_data;
  int16_t size_flag;
  int16_t vscroll_flag;
  int16_t hscroll_flag;
  int16_t type;
  DRAW_CTOOLS tools;
  HPOINTER pointer;  // 0: the system arrow
  int16_t cursor_id;
  CARET_RCD caret;
  RECT clip;
  WINDOW next;          // window list, newest first
  void *disabled_list;  // dialogs: windows disabled while a modal dialog runs
  // Beyond the fields above: the clip region made from `clip` in ps.
  HRGN clip_rgn;
  // An image window: the bitmap its memory presentation space draws into.
  HBITMAP image;
  // A vector window: 1 while its document is open, 2 once it has ended.
  int16_t vector;
};

// ---- Global window state --------------------------------------------------
extern WINDOW qar_task_win;       // set once at start-up
extern WINDOW qar_win_list;       // newest first
extern WINDOW qar_win_building;   // record under construction, or NULL
extern bool qar_task_frame_free;  // _STD_WIN was closed: reuse the task frame
extern PFNWP qar_frame_proc;      // the frame procedure DOCFRAMEWNDPROC replaces
PFNWP qar_control_class_proc(int16_t type);
void qar_set_control_class_proc(int16_t type, PFNWP proc);

// ---- List and lookup --------------------------------------------------------
// The record of a client (or control) handle: the cache, the record under
// construction, then the list; NULL when none.
WINDOW win_find(HWND hwnd);
// The record of a frame handle, or NULL.
WINDOW win_find_frame(HWND frame);
bool win_in_list(WINDOW w);
bool win_is_live(WINDOW w);   // in the list, tag 72 or 73
bool win_is_valid(WINDOW w);  // in the list, tag 72 or 96
void win_list_push(WINDOW w);
bool win_list_unlink(WINDOW w);
// Live or dialog, else internal error `err`.
void win_require_valid(WINDOW w, uint16_t err);
void win_require_live(WINDOW w, uint16_t err);

// ---- Record helpers ------------------------------------------------------------
// The flip height of a window, read again when the cache was dropped.
int16_t win_height(WINDOW w);
int16_t win_width(WINDOW w);
// Height of a window-system window's client area (desktop: the screen).
int16_t hwnd_height(HWND hwnd);
// The task window's client handle, or 0.
HWND task_client(void);
bool win_is_control(WINDOW w);
// Toolkit window owning w's frame (NULL for the task window and documents).
WINDOW win_parent(WINDOW w);

// The current drawing window as stored, without the validity check.
WINDOW get_cur_window_raw(void);
// The presentation space of a window: the task window, one under
// construction or a live one (41087 otherwise); 41023 when it has none.
HPS win_ps(WINDOW w);
// The first window: the task window.
WINDOW win_create_task(int16_t type, int16_t size, int16_t vscroll, int16_t hscroll, int16_t close);

// ---- Creation, freeing, painting ----------------------------------------------
// Frees the record of a destroyed window: E_ACTIVATE 0 for the standard
// window, E_KILL_WINDOW unless it is a control, then the record.
void win_free_on_destroy(WINDOW w);
// Releases the record's drawing state and returns it (task window: retired).
void win_free_record(WINDOW w);
// The creation message of a client: attaches the record being built.
void win_attach_building(HWND hwnd);
// The painting protocol around E_UPDATE.
void win_paint(WINDOW w);
// Paints the invalid area of hwnd with the background and validates it.
void paint_background(HWND hwnd);
// The resize algorithm (size message).
void win_resize(WINDOW w, MPARAM mp1, MPARAM mp2);
// The update rectangle (bottom-up) and its flip height; reset: everything.
void update_rect_reset(void);
extern int16_t qar_paint_nesting;  // carets wait while painting
// Removes and re-applies the clip region made from the record's clip.
void clip_remove(WINDOW w);
void clip_apply(WINDOW w);
// Decorated title into the toolkit's title buffer.
const char *decorate_title(const char *title);
// Frame rectangle (top-down, parent's client) around a client rectangle.
RECT frame_rect_for(WINDOW w, const RECT *client);

// ---- Presentation spaces (graphics layer) -----------------------------------------
HPS wps_create(HWND hwnd);
void wps_destroy(HPS ps);
// Region from a bottom-up rectangle set as the clip of ps; the old region
// is destroyed; returns the new region (0 on failure).
HRGN wps_set_clip(HPS ps, HRGN old, const RECTL *rcl);
void wps_remove_clip(HPS ps, HRGN *rgn);
// Fills a bottom-up rectangle of ps with the window background.
void wps_fill_background(HPS ps, const RECTL *rcl);

// ---- Carets and pointers (toolkit/windows/caret.cpp, cursor.cpp) -------------------
void caret_activate(WINDOW w);      // w gained the focus
void caret_deactivate(WINDOW w);    // w lost the focus
void caret_refresh(bool force);     // after a resize, or when the caret moved
void caret_pump_hide(void);         // process_events hides the caret ...
void caret_pump_show(bool hidden);  // ... and shows it again at its end
void qar_pointer_for(WINDOW w);     // mouse moved over w: put up its pointer
void qar_pointer_unhide(void);      // show the pointer obscure_cursor hid
void qar_pointer_reset(void);       // wait cursor over: the task window's pointer

// ---- Image windows (toolkit/windows/image.cpp) -------------------------------------
// Releases an image window's presentation space, device and bitmap.
void image_window_free(WINDOW w);
// Releases a vector window's presentation space and output context (a
// document still open is abandoned: no file).
void vector_window_free(WINDOW w);

// ---- Dialogs (built with the dialog engine) ----------------------------------------
void dialog_close(WINDOW dlg);  // closes a dialog record
HWND dialog_item(int16_t id);   // item id of the current dialog, or 0
void dialog_enable_modeless(WINDOW dlg, int16_t on);

#endif
