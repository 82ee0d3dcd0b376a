// Recording the failures of the resource calls as the calling thread's
// error information.
#ifndef PLATFORM_RES_RES_ERROR_H
#define PLATFORM_RES_RES_ERROR_H

#include "platform/pmtypes.h"

// Records code and text, so that WinGetErrorInfo reports them.
void PmResFail(ULONG code, const char *text);
// The same for a fault of a call's arguments: the text names the call.
void PmResFailIn(const char *func, ULONG code, const char *text);

#endif
