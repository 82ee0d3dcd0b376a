// The debug log: lines appended to the file "debug" in the directory the
// log was first used in, or sent to the debug output when the file QARDEBA
// existed at start.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "toolkit/core/errors.h"
#include "toolkit/core/internal.h"

int16_t _DBGSET = 2;
int16_t qar_dbg_terminal = 0;

enum { DBG_LINE_MAX = 200 };

static FILE *log_file;
static bool log_append;    // write at first, append once the log was closed
static bool log_resolved;  // the path is resolved once, on first use
static bool log_busy;      // re-entry guard
static char log_path[4096];
static char *line_buf;  // from the program's allocator on first use
static char line_static[DBG_LINE_MAX];

static bool file_exists(const char *name) { return access(name, F_OK) == 0; }

void qar_dbg_test_markers(void) {
  if (_DBGSET == 2) _DBGSET = file_exists("QARDEBUG") ? 1 : 0;
  qar_dbg_terminal = file_exists("QARDEBA") ? 1 : 0;
}

// The full path of the log, so that later changes of the current directory
// do not move it; the bare name when the directory cannot be read.
static void resolve_path(void) {
  const char *name = qar_dbg_terminal ? "AUX" : "debug";
  char cwd[sizeof log_path];
  if (getcwd(cwd, sizeof cwd) && snprintf(log_path, sizeof log_path, "%s/%s",
                                          strcmp(cwd, "/") ? cwd : "", name) < (int)sizeof log_path)
    return;
  snprintf(log_path, sizeof log_path, "%s", name);
}

static void close_log(void) {
  if (!log_file) return;
  fputs("---------- CLOSED ----------\n", log_file);
  fclose(log_file);
  log_file = nullptr;
  log_append = true;
}

// False when the log cannot be used while a fatal message is on its way:
// the message box matters more than its log line.
static bool open_log(void) {
  log_file = fopen(log_path, log_append ? "a" : "w");
  if (!log_file) {
    if (qar_ev.in_fatal) return false;
    qar_interr(ERR_CORE_DBG_OPEN);
  }
  if (fseek(log_file, 0, SEEK_END) != 0) {
    if (qar_ev.in_fatal) return false;
    qar_interr(ERR_CORE_DBG_SEEK);
  }
  setvbuf(log_file, nullptr, _IONBF, 0);
  return true;
}

void dbg(const char *fmt, ...) {
  if (log_busy) return;
  log_busy = true;
  if (!log_resolved) {
    resolve_path();
    line_buf = (char *)qmem_alloc(DBG_LINE_MAX);
    log_resolved = true;
  }
  if (!fmt) {
    close_log();
    log_busy = false;
    return;
  }
  if (!qar_dbg_terminal && !log_file && !open_log()) {
    if (log_file) fclose(log_file);
    log_file = nullptr;
    log_busy = false;
    return;
  }
  char *line = line_buf ? line_buf : line_static;
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(line, DBG_LINE_MAX, fmt, ap);
  va_end(ap);
  if (qar_dbg_terminal) {
    PmDebugOutput(line);
    PmDebugOutput("\r\n");
  } else {
    fputs(line, log_file);
    fputc('\n', log_file);
  }
  log_busy = false;
}
