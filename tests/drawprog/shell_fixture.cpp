// The drawing program started in-process for the shell tests.
#include "shell_fixture.h"

#include <stdio.h>

#include "drawprog/skmain.h"
#include "platform/dos/prf_internal.h"
#include "platform/internal/wm_auto.h"
#include "support/pump.h"
#include "toolkit/windows/internal.h"

std::vector<std::string> boxes;

static bool no_destination(std::string &) { return false; }

// Every box is answered with its first button and written to standard
// error, where death tests look for it.
static USHORT answer_box(const char *text, const char *caption, USHORT style) {
  boxes.push_back(std::string(caption ? caption : "") + ": " + (text ? text : ""));
  fprintf(stderr, "BOX %s\n", boxes.back().c_str());
  fflush(stderr);
  return MBID_OK;
}

void Shell::SetUp() {
  TempTreeTest::SetUp();
  profile_ = At("system.ini");
  setenv("QAR_PROFILE", profile_.c_str(), 1);
  PmSetDefaultPrinterQuery(no_destination);
  PmSetMsgBoxHook(answer_box);
  boxes.clear();
}

static void ignore_event(WINDOW, EVENT *) {}

void Shell::TearDown() {
  // Tear the window system down without running the program's code on the
  // way (the windows' destruction is the harness's, not a user's).
  if (started_) {
    qar_cb.main_event = ignore_event;
    WinDestroyMsgQueue(qar_ev.hmq);
    WinTerminate(qar_ev.hab);
  }
  PmSetMsgBoxHook(nullptr);
  PmSetDefaultPrinterQuery(nullptr);
  unsetenv("QAR_PROFILE");
  TempTreeTest::TearDown();
}

bool Shell::Start(const char *cmdline) {
  if (qar_boot(&callback_table, cmdline, &version_record) != 1) return false;
  started_ = true;
  Pump();
  return true;
}

void Shell::Pump() { qar_test_pump(); }

std::string Shell::Title(WINDOW win) {
  char buf[128] = "";
  get_title(win, buf, sizeof buf);
  return buf;
}

RECT Shell::ClientPlace(WINDOW win) {
  HWND task_client = WinQueryWindow(win->frame, QW_PARENT, FALSE);
  RECTL outer{}, inner{};
  WinQueryWindowRect(task_client, &outer);
  WinQueryWindowRect(win->hwnd, &inner);
  POINTL corner{0, 0};
  WinMapWindowPoints(win->hwnd, task_client, &corner, 1);
  RECT r;
  r.left = (int16_t)corner.x;
  r.right = (int16_t)(corner.x + inner.xRight);
  r.bottom = (int16_t)(outer.yTop - corner.y);
  r.top = (int16_t)(r.bottom - inner.yTop);
  return r;
}

void Shell::Profile(const std::string &text) const {
  FILE *f = fopen(profile_.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
}
