// Drawing objects: the drawing list, selection, groups, transforms and the
// Edit commands.
#ifndef SKOBJ_H
#define SKOBJ_H

#include "drawprog/skdoc.h"

// Attribute kinds of obj_retool, each one field of DOC_TOOLS.
enum {
  RETOOL_PEN_WIDTH = 0,
  RETOOL_PEN_PATTERN = 1,
  RETOOL_BRUSH = 2,
  RETOOL_ARROWS = 3,
  RETOOL_FONT_FACE = 4,
  RETOOL_FONT_STYLE = 5,
  RETOOL_FONT_SIZE = 6
};

// Applies one attribute of tools to every selected object; 1 when at least
// one object was selected.  No object can be selected yet, so it answers 0.
int16_t obj_retool(const DOC_TOOLS *tools, int16_t kind);
// Disposes of the whole drawing list and the handle list of the current
// document.  Does nothing yet (no drawing holds objects yet).
void doc_clear(int16_t menus);

// Edit and Layout commands on the selection.  Do nothing yet.
void cut_or_copy(int16_t cut);
void obj_paste(void);
void clear_sel(void);
void select_all(void);
void deselect_all(void);
void hflip(void);
void vflip(void);
void to_bitmap(void);
void to_front_back(int16_t front);
void obj_group(void);
void obj_ungroup(void);
void obj_align(int16_t kind);

#endif
