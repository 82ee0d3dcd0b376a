// Which control notifications become E_CONTROL, and the two values each
// carries.  The notification codes are the window manager's own.
#ifndef QAR_CORE_CONTROL_NOTIFY_H
#define QAR_CORE_CONTROL_NOTIFY_H

#include "toolkit/core/internal.h"

// False when the notification gives no event (static texts, codes the
// control kind does not report).
bool control_notify_fields(int16_t type, USHORT notify, int16_t *v1, int16_t *v2);

#endif
