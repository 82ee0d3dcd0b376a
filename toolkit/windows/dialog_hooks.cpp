// What the window code needs of the dialog engine: closing a dialog's
// window, dialog items by id, and disabling a modeless dialog.  The engine
// (toolkit/dialogs/items.cpp) defines them.
#include "toolkit/windows/internal.h"
