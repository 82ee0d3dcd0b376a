// Recording the failures of the resource calls as the calling thread's
// error information.
#ifndef PLATFORM_RES_RES_ERROR_H
#define PLATFORM_RES_RES_ERROR_H

#include "platform/pmtypes.h"

// Records code and text, so that WinGetErrorInfo reports them.
void PmResFail(ULONG code, const char *text);

#endif
