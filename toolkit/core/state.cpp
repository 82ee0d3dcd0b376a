// The toolkit core's state: the program's copied callbacks, the event
// state and the data the start-up fills.
#include "toolkit/core/internal.h"

CALLBACK_TABLE qar_cb;
QarEventState qar_ev;
EVENT qar_event;

uint32_t _NPW_HINSTANCE;
const char *_NPW_CMDLINE;
int16_t _QARERRNO;
SYS_METRICS _SYS_METRICS;

// Before dllmain copies the program's record, a zeroed one stands in, so
// that the toolkit never reads through a NULL record.
static APPL_RECORD no_appl;

APPL_RECORD *qar_appl(void) { return qar_cb.appl ? qar_cb.appl : &no_appl; }
