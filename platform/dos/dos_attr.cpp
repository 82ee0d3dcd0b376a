// Attributes and packed time stamps of host files.
#include "platform/dos/dos_attr.h"

// Turns host stat data into the attribute bits and packed date and time words of the DOS view,
// using the name and writability the caller supplies.
USHORT PmAttributesOf(const struct stat &st, const char *name, bool writable) {
  USHORT attr = FILE_NORMAL;
  if (S_ISDIR(st.st_mode))
    attr |= FILE_DIRECTORY;
  else if (!S_ISREG(st.st_mode))
    attr |= FILE_SYSTEM;
  if (name[0] == '.') attr |= FILE_HIDDEN;
  if (!writable) attr |= FILE_READONLY;
  return attr;
}

// Years count from 1980 and seconds in pairs: 2024-03-15 13:45:30 packs to date 22639 and time
// 28079.
void PmDosDateTime(time_t when, USHORT *pdate, USHORT *ptime) {
  struct tm tm;
  if (!localtime_r(&when, &tm) || tm.tm_year < 80) {
    *pdate = (USHORT)((0 << 9) | (1 << 5) | 1);
    *ptime = 0;
    return;
  }
  if (tm.tm_year > 207) {
    *pdate = (USHORT)((127 << 9) | (12 << 5) | 31);
    *ptime = (USHORT)((23 << 11) | (59 << 5) | 29);
    return;
  }
  *pdate = (USHORT)(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
  *ptime = (USHORT)((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
}
