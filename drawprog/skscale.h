// The Scale dialog (units and snap grid) and snapping points to the grid.
#ifndef SKSCALE_H
#define SKSCALE_H

#include "toolkit/api.h"

// View > Scale...: the modal dialog 888 for the current document.
void scale_dialog(void);
// The dialog's handler: 1 keeps the dialog, 0 closes it.  Its application
// data is the document's slot in the table of documents.
int16_t cb_scale(int16_t item_id, DLG_EVENT *dlg_ev);
// With snapping on, moves a world point to the nearest grid point, held
// within the page's width and height; otherwise leaves it.
void snap_point(POINT *p);

#endif
