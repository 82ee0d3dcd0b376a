// Attributes and time stamps of host files as the DOS view reports them.
// Internal to platform/dos.
#ifndef PM_DOS_ATTR_H
#define PM_DOS_ATTR_H

#include <sys/stat.h>
#include <time.h>

#include "platform/pmdos.h"

// FILE_ bits of an entry: directory, hidden (the name begins with a dot;
// pass "" for "." and ".."), read-only (not writable by this process),
// system (anything that is neither a plain file nor a directory).
USHORT PmAttributesOf(const struct stat &st, const char *name, bool writable);
// The packed date and time of a host time stamp in local time, clamped to
// the years 1980 to 2107 the packed form holds.
void PmDosDateTime(time_t when, USHORT *pdate, USHORT *ptime);

#endif
