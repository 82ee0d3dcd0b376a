// The view of a drawing: world units and the mapping to the device, zoom,
// origins and scrolling, rulers and the repaint of a document window.
//
// World coordinates are 16-bit POINTs, 1000 world units per inch or
// centimetre, from the page's top-left corner.  Every call here acts on the
// current document (cur_doc), which must exist; those that ask for the
// window need it to have one.
#ifndef SKWIN_H
#define SKWIN_H

#include "toolkit/api.h"

// ---- Program-wide view state ------------------------------------------------
// The ruler bands along the top (height) and the left edge (width) of a
// document window, in screen pixels, multiples of 8 (size_rulers).
extern int16_t ruler_h, ruler_w;
// 1 between print_mapping and screen_mapping: the current document is
// mapped to the printer, and repaints only erase the tablet.
extern int16_t print_mapped;

// ---- The world model ---------------------------------------------------------
// The printer's printable width and height in pixels (each at most 32766)
// and its horizontal and vertical pixels per inch.
void printer_metrics(int16_t m[4]);
// Sets the current document's units (0 inches, 1 centimetres; another
// value shows "Bad units - inches assumed." and takes inches), page, paper
// and snap grid (index 0..4: 1 .. 1/16 unit) from its printer.  The mapping
// is left as it is.  A page longer than 32767 world units is cut to the
// whole page units that fit.
void default_world(int16_t units, int16_t snap_index);

// The current document's page in world units: page_width (page_height)
// times page_unit_size, at most 32767 whatever a drawing file held.
int16_t page_world_width(void);
int16_t page_world_height(void);

// ---- Mapping -----------------------------------------------------------------
// Fits the page onto a device of w x h pixels at hres x vres pixels per
// inch (at the zoom, or whole in the full view), resets the view to the
// page's top-left corner, sets the scroll bars when asked, repaints the
// window and recomputes the objects' cached extents.
void map(int16_t w, int16_t h, int16_t hres, int16_t vres, int16_t set_bars);
// The screen mapping of the current document: the paper at its true size
// (or the default document size in the full view).  Nothing without a
// window.
void set_screen_map(void);
// Switches the current document to its printer (the whole page on the
// printable area) and back.  The view comes back at the page's top-left
// corner with its zoom.
void print_mapping(void);
void screen_mapping(void);
// Resets the current document's mapping block.
void clear_mapping(void);
// The device offsets before any scrolling: the ruler bands when shown.
void reset_offsets(void);
// Convert points in place with the current document's mapping (integer
// arithmetic; results beyond 16 bits are held at -32768 or 32767).
void world_to_device(POINT *pts, int16_t count);
void device_to_world(POINT *pts, int16_t count);

// ---- The tablet: the part of the window that shows the page -----------------
// The tablet in device pixels, never past the page's far corner; the
// client rectangle too when client is not NULL.  Answers tablet.
RECT *get_tablet_rect(RECT *tablet, RECT *client);
// The size of the client area less the ruler bands, in world units.
void get_tablet_size(int16_t *width, int16_t *height);
// Computes ruler_h and ruler_w from the small font (the current window's
// font is the current document's again afterwards).
void size_rulers(void);

// ---- Origins and scrolling -----------------------------------------------------
// The nearest multiple of 8, halves away from zero.
int16_t round8(int16_t x);
// Keeps the origin inside the page and on a device position that is a
// multiple of 8; *dh and *dv are the pixels the contents must move, which
// the offsets take up.
void align_origins(int16_t *dh, int16_t *dv);
// Brings the window up to date with the origin: scrolls the contents
// (scroll 1) or repaints it all (0); sets the scroll-bar positions.
void origins(int16_t scroll);
// Sets both scroll-bar ranges: 0 to the largest origin that keeps the
// tablet on the page, on the 8-pixel grid.
void scroll_bars(void);
// Moves the origin by a scroll event (line, page or thumb of either bar).
void scroll(EVENT *ev);
// Moves the origin to (or, with centre, around) a world point, scrolling
// the contents (scroll 1) or repainting the window (0).
void jump(int16_t centre, POINT point, int16_t scroll);

// ---- The repaint and the rulers ------------------------------------------------
// Repaints the current document's window (E_UPDATE): the tablet erased,
// then, unless printing, the page edge, desk and rulers, and the drawing
// with its handles on top.  The window's tools are left as they were.
void draw_window(void);
// Draws the page's right and bottom edges and the grey desk beyond them;
// answers the tablet.  Leaves clipping removed.
void page_edge(RECT *tablet);
// The page edge, the desk and, when shown, the rulers (each band only
// where the repaint needs it); leaves clipping set to the tablet.
void draw_rulers(void);
// The major ruler steps in world units: one unit, doubled until the ticks
// are more than 2 * min pixels apart both ways (assertion
// "reasonable_incr" when nine tries are not enough).
void reasonable_incr(int32_t *inc_h, int32_t *inc_v, int16_t min);
// The ruler label of a world coordinate in units: 1000 gives "1", 2500
// "2.5", 500 ".5", 0 "0".  The text lives until the next call.
const char *ruler_label(int16_t x);

#endif
