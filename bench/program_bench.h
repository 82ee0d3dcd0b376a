// The drawing program started in-process for a benchmark: offscreen, no
// print system, its profile in a temporary directory that becomes the
// current one, message boxes answered OK (their text to stderr), and the
// path of a shared benchmark drawing (QAR_BENCH_DRAWINGS, /work/shared/bench
// by default).
#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "drawprog/skmain.h"
#include "platform/internal/wm_auto.h"
#include "toolkit/core/internal.h"

namespace bench_program {

inline USHORT answer_box(const char *text, const char *, USHORT) {
  fprintf(stderr, "message box: %s\n", text ? text : "");
  return MBID_OK;
}

inline std::string drawing(int64_t n) {
  const char *d = getenv("QAR_BENCH_DRAWINGS");
  return std::string(d && *d ? d : "/work/shared/bench") + "/mix-" + std::to_string(n) + ".ard";
}

// Once per process; true when the program runs with its untitled drawing.
inline bool start() {
  static bool started = false;
  if (started) return true;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QAR_CUPS", "0", 1);
  char dir[] = "/tmp/qarbench_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) return false;
  setenv("QAR_PROFILE", (std::string(dir) + "/system.ini").c_str(), 1);
  PmSetMsgBoxHook(answer_box);
  started = qar_boot(&callback_table, "", &version_record) == 1 && cur_doc != NULL;
  return started;
}

}  // namespace bench_program
