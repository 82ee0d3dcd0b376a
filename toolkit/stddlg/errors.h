// Internal-error numbers raised by the standard alerts, the directory
// calls and the file dialogs.
#ifndef QAR_STDDLG_ERRORS_H
#define QAR_STDDLG_ERRORS_H

#include <stdint.h>

enum : uint16_t {
  ERR_STDDLG_ASK_ANSWER = 34529,       // a question answered by no button of its three
  ERR_STDDLG_RESPONSE_DIALOG = 34532,  // the prompt's dialog could not be made
  ERR_STDDLG_ALERT_DIALOG = 34536,     // an alert's dialog could not be made
  ERR_STDDLG_RESTORE_DIR = 36003,      // restore_dir without save_dir
  ERR_STDDLG_SAVE_DIR = 36004,         // save_dir could not keep the directory
  ERR_STDDLG_STARTUP_DIR = 36005,      // startup_dir could not keep the directory
  ERR_STDDLG_SAVE_DIALOG = 36006,      // the save dialog could not be made
};

#endif
