// The per-control table of notifications that become E_CONTROL.
#include "toolkit/core/control_notify.h"
#include "platform/pmdlg.h"

bool control_notify_fields(int16_t type, USHORT notify, int16_t *v1, int16_t *v2) {
  *v1 = *v2 = 0;
  switch (type) {
  case CT_PUSH_BUTTON: return true;  // its one report is the command itself
  case CT_RADIO_BUTTON:
  case CT_CHECK_BOX: return notify == BN_CLICKED;
  case CT_EDIT:
    if (notify == EN_SETFOCUS || notify == EN_KILLFOCUS) {
      *v1 = 1;
      *v2 = notify == EN_SETFOCUS ? 1 : 0;
      return true;
    }
    return notify == EN_CHANGE;
  case CT_LIST_BOX:
    if (notify == LN_ENTER) *v1 = 1;
    return notify == LN_SELECT || notify == LN_ENTER;
  case CT_TEXT: return false;
  case CT_HSCROLL:
  case CT_VSCROLL: return false;  // scroll bars report through scroll messages
  default: return true;           // an unknown class: no further fields
  }
}
