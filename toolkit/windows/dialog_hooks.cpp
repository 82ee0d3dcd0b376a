// What the window code needs of the dialog engine.  The dialog engine
// fills these in; until then there are no dialogs.
#include "toolkit/windows/internal.h"

void dialog_close(WINDOW dlg) {}
HWND dialog_item(int16_t id) { return NULLHANDLE; }
void dialog_enable_modeless(WINDOW dlg, int16_t on) {}
