// The view of a drawing: world units and the mapping to the device, zoom,
// scrolling, rulers and the repaint of a document window.
#ifndef SKWIN_H
#define SKWIN_H

#include "toolkit/api.h"

// Sets the current document's units, page and grid from its printer.
// Does nothing yet.
void default_world(int16_t units, int16_t snap_index);
// Resets the current document's mapping block.
void clear_mapping(void);
// Recomputes the current document's screen mapping.  Does nothing yet.
void set_screen_map(void);
// Computes the ruler bands' sizes.  Does nothing yet.
void size_rulers(void);
// Sets both scroll-bar ranges.  Does nothing yet.
void scroll_bars(void);
// Moves the origin by a scroll event.  Does nothing yet.
void scroll(EVENT *ev);
// Moves the origin to (or, with centre, around) a world point.  Does
// nothing yet.
void jump(int16_t centre, POINT point, int16_t scroll);
// Convert points in place with the current document's mapping.
void world_to_device(POINT *pts, int16_t count);
void device_to_world(POINT *pts, int16_t count);
// Repaints the current document's window (E_UPDATE).  Does nothing yet.
void draw_window(void);

#endif
