// Strings of the program's string tables: one into a buffer, or a range
// of them as a list.
#include "platform/pmres.h"
#include "toolkit/stddlg/alert_state.h"
#include "toolkit/util/internal.h"

// Each string of list_res_str is read through a buffer of this size.
enum { RES_STR_MAX = 256 };

char *get_res_str(int16_t id, char *buf, int16_t size) {
  if (!buf || size <= 0) {
    _QARERRNO = QERR_ARGUMENT;
    return nullptr;
  }
  DlgBusy busy;
  buf[0] = 0;
  if (WinLoadString(qar_ev.hab, 0, (USHORT)id, size, buf) <= 0) {
    buf[0] = 0;
    _QARERRNO = QERR_RESOURCE;
    return nullptr;
  }
  return buf;
}

SLIST list_res_str(int16_t first, int16_t last) {
  DlgBusy busy;
  char *buf = (char *)qmem_alloc(RES_STR_MAX);
  if (!buf) {
    _QARERRNO = QERR_MEMORY;
    return nullptr;
  }
  SLIST list = slist_new();
  int32_t lo = first < last ? first : last, hi = first < last ? last : first;
  SLIST_ELT tail = nullptr;
  for (int32_t id = lo; list && id <= hi; id++) {
    if (!get_res_str((int16_t)id, buf, RES_STR_MAX) ||
        !slist_append(list, &tail, buf, (SLIST_VALUE)id)) {
      slist_dispose(list);
      list = nullptr;
    }
  }
  qmem_free(buf);
  return list;
}
