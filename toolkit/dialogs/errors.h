// Internal-error numbers raised by the dialog engine, the dialog items, the
// list boxes and the controls placed in windows.
#ifndef QAR_DIALOGS_ERRORS_H
#define QAR_DIALOGS_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_DIALOG_CALLBACK_NOT_OPEN = 34501,  // dlg_callback on a window that is no open dialog
  ERR_DIALOG_CHECK_BOX = 34508,          // check_box without a current dialog
  ERR_DIALOG_CHECK_RADIO = 34509,        // check_radio_button without a current dialog
  ERR_DIALOG_GET_TEXT = 34510,           // get_item_text without a current dialog
  ERR_DIALOG_SET_TEXT = 34511,           // set_item_text without a current dialog
  ERR_DIALOG_SELECT_TEXT = 34512,        // select_item_text without a current dialog
  ERR_DIALOG_ENABLE_ITEM = 34513,        // enable_item without a current dialog
  ERR_DIALOG_UNLINK = 34515,             // a dialog record not on the list
  ERR_DIALOG_OWNER = 34516,              // a dialog's owner is no window
  ERR_DIALOG_CALL_DEPTH = 34517,         // handler calls nested more than ten deep
  ERR_DIALOG_CALL_NEGATIVE = 34518,      // handler nesting below zero
  ERR_DIALOG_NO_RECORD = 34521,          // a dialog message without a current record
  ERR_DIALOG_INIT_NO_HWND = 34522,       // initialisation without a window handle
  ERR_DIALOG_MODELESS_TEMPLATE = 34523,  // a modeless dialog with a template and a negative id
  ERR_DIALOG_MODAL_TEMPLATE = 34524,     // a modal dialog with a template and a negative id
  ERR_DIALOG_MSG_DEPTH = 34534,          // dialog messages nested more than ten deep
  ERR_DIALOG_NO_KEPT_PROC = 34537,       // a disabled dialog without its kept procedure
  ERR_DIALOG_LBOX_COUNT_ALL = 37501,     // the list-box calls without a current dialog,
  ERR_DIALOG_LBOX_COUNT_SEL = 37502,     // one number each
  ERR_DIALOG_LBOX_IS_SEL = 37503,
  ERR_DIALOG_LBOX_GET_SEL_INDEX = 37504,
  ERR_DIALOG_LBOX_GET_FIRST_SEL = 37505,
  ERR_DIALOG_LBOX_GET_ELT = 37506,
  ERR_DIALOG_LBOX_GET_ALL = 37507,
  ERR_DIALOG_LBOX_GET_SEL = 37508,
  ERR_DIALOG_LBOX_SET_SEL = 37509,
  ERR_DIALOG_LBOX_ADD = 37510,
  ERR_DIALOG_LBOX_DELETE = 37511,
  ERR_DIALOG_LBOX_CLEAR = 37512,
  ERR_DIALOG_LBOX_SUSPEND = 37513,
  ERR_DIALOG_LBOX_RESUME = 37514,
  ERR_DIALOG_LBOX_ADD_NULL = 37515,   // lbox_add of NULL
  ERR_DIALOG_RADIO_CONTROLS = 41101,  // win_check_radio_button with a control not live
};

#endif
