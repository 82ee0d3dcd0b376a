// Conversions between the monochrome and colour tool records.
#ifndef QAR_DRAW_INTERNAL_H
#define QAR_DRAW_INTERNAL_H

#include "toolkit/api.h"

// PEN to CPEN: width and style copied; an unknown pattern leaves the
// target's pattern and colour as they were.
void pen_to_cpen(const PEN *pen, CPEN *cpen);
void cpen_to_pen(const CPEN *cpen, PEN *pen);
// Brush code to CBRUSH and back.
void brush_to_cbrush(int16_t code, CBRUSH *cbrush);
int16_t cbrush_to_brush(const CBRUSH *cbrush);
// The current window's drawing state (internal error 41007 when there is
// no valid current window).
DRAW_CTOOLS *cur_tools(void);

#endif
