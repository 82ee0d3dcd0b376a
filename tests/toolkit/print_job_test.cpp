// The print job: the print thread and its handshake with the abort dialog,
// the status texts in order, pages and bands, Cancel, the print-to-file
// prompt and "Cannot print." shown on the main thread, "Printing Error",
// a thread that cannot be made, no events while a job runs, fonts at the
// printer's resolution, and the internal errors of misuse.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dlg_fixture.h"
#include "platform/dos/dos_internal.h"
#include "platform/internal/wm_auto.h"
#include "platform/pmauto.h"
#include "support/pdf_page.h"
#include "toolkit/core/internal.h"
#include "toolkit/print/errors.h"
#include "toolkit/print/internal.h"
#include "toolkit/windows/internal.h"

namespace {

// ---- A print function the tests script ------------------------------------------------

struct Script {
  std::string name = "C:\\DRAWINGS\\HOUSE.ARD";
  int pages = 1;
  std::function<void()> at_start;      // on the print thread, first of all
  std::function<void()> before_close;  // on the print thread
  // What the steps answered, in order ("window", "page", "bands 1", ...).
  std::vector<std::string> log;
  int16_t ascent = 0;  // of the normal font in the print window
};
Script script;

int16_t scripted_print(int16_t lo, int16_t hi) {
  script.log.push_back("value " + std::to_string(lo) + " " + std::to_string(hi));
  if (script.at_start) script.at_start();
  int16_t size = 0;
  PRINT_RCD *rcd = get_print_rcd(&size);
  WINDOW w = new_print_window(rcd, script.name.c_str());
  script.log.push_back(w ? "window" : "no window");
  for (int p = 0; p < script.pages; p++) {
    if (!start_page(rcd)) {
      script.log.push_back("no page");
      break;
    }
    int bands = 0;
    for (RECT *band = next_band(); band; band = next_band()) {
      bands++;
      if (!w) continue;
      set_cur_window(w);
      set_pen(&_BLACK_PEN);
      set_brush(BRUSH_GRAY);
      RECT r;
      set_rect(&r, 100, 100, 600, 400);
      draw_rect(&r);
      set_font(&_NORMAL_FONT, 0);
      draw_text(120, 500, "Page text", 9);
      int16_t leading, descent;
      get_font_metrics(&leading, &script.ascent, &descent);
    }
    script.log.push_back("bands " + std::to_string(bands));
    script.log.push_back(finish_page(rcd) ? "ejected" : "not ejected");
  }
  if (script.before_close) script.before_close();
  script.log.push_back(close_print_window(w, rcd) ? "closed" : "not closed");
  return 1;
}

// Statuses in the order the print thread posted them.
std::mutex statuses_lock;
std::vector<std::string> statuses;
void record_status(const char *text) {
  std::lock_guard<std::mutex> guard(statuses_lock);
  statuses.push_back(text);
}

// The message boxes shown, as "caption: text", answered with OK.
std::vector<std::string> boxes_seen;
USHORT record_box(const char *text, const char *caption, USHORT) {
  boxes_seen.push_back(std::string(caption) + ": " + text);
  fprintf(stderr, "BOX %s: %s\n", caption, text);
  return MBID_OK;
}

// The steps that answer the error alert with this text.
std::string ErrorAlert(const char *text) {
  return std::string("await dialog-9052\nexpect-dialog 9052\nexpect-item 5 text \"") + text +
         "\"\ndialog press 1\nexpect-no-dialog 9052";
}

// Waits on the print thread until the file exists (the scenario's
// signal), or the dialog has gone (a scenario that failed ends it).
void await_file(const char *name) {
  while (access(name, F_OK) != 0 && !qar_print.done.load())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Tells the scenario (through a file it awaits) that the print thread is
// at its band.
void at_band() { std::ofstream("at-band") << 1; }

// Marks each toolkit dialog that comes up with a file "dialog-RID", so a
// scenario can await a dialog the print thread asks for.
int16_t note_dialogs(int16_t rid, int16_t, QAR_MSG *) {
  if (rid == 0) return 1;
  std::string name = "dialog-" + std::to_string(rid);
  if (access(name.c_str(), F_OK) != 0) std::ofstream(name) << 1;
  return 1;
}

class PrintJob : public DlgTest {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DlgTest::SetUp();
    PmSetMsgBoxHook(record_box);
    qar_cb.event_hook = note_dialogs;
    boxes_seen.clear();
    script = Script();
    statuses.clear();
    qar_print_status_hook = record_status;
    qar_print_band_hook = nullptr;
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    dir_ = cwd;
    PrinterAt(dir_ + "/JOB.PDF");
  }
  void TearDown() override {
    qar_print_status_hook = nullptr;
    qar_print_band_hook = nullptr;
    PmDosFailThreads(false);
    unsetenv("QAR_PROFILE");
    DlgTest::TearDown();
  }
  // The profile's default printer writes into the file port ("": a printer
  // without a port, which asks).
  void PrinterAt(const std::string &port) {
    std::string profile = dir_ + "/system.ini";
    std::ofstream(profile) << "[PM_SPOOLER]\nPRINTER=Test;\n[PM_SPOOLER_PRINTER]\nTest=" << port
                           << ";PDF;Test;\n[PM_SPOOLER_QUEUE]\nTest=QARPRINT;\n";
    setenv("QAR_PROFILE", profile.c_str(), 1);
  }
  // Runs the job; with steps, from the program's event handling while the
  // steps work the dialogs ("DONE" appears once start_print_thread
  // returned).
  bool Print(const std::string &steps, int16_t *result = nullptr) {
    if (steps.empty()) {
      int16_t r = start_print_thread(scripted_print, 0x00030002);
      if (result) *result = r;
      return true;
    }
    return RunWith(
        [result] {
          int16_t r = start_print_thread(scripted_print, 0x00030002);
          if (result) *result = r;
          std::ofstream("DONE") << r;
        },
        steps + "\nawait DONE");
  }
  std::string dir_;
};

const std::vector<std::string> kNormalJob = {
    "(Started Document)", "(Opening Printer)",  "(Starting Document)",
    "(Started Document)", "(Starting Page 1)",  "(Finishing Page 1)",
    "(Starting Page 2)",  "(Finishing Page 2)", "(Ending Document)"};

TEST_F(PrintJob, ANormalJobPostsItsStatusesInOrderAndPrintsItsPages) {
  script.pages = 2;
  WINDOW before = get_cur_window();
  int16_t result = 0;
  ASSERT_TRUE(Print("", &result)) << Message();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(statuses, kNormalJob);
  const std::vector<std::string> steps = {"value 2 3", "window",  "bands 1", "ejected",
                                          "bands 1",   "ejected", "closed"};
  EXPECT_EQ(script.log, steps) << "the value's low word first; one band a page";
  EXPECT_FALSE(qar_print_running());
  EXPECT_EQ(qar_print_dc, 0u) << "the printer is closed";
  EXPECT_EQ(get_cur_window(), before);
  EXPECT_EQ(_QARERRNO, 0);
  if (!PdfToolsPresent()) return;
  EXPECT_EQ(PdfInfo("JOB.PDF", "Pages"), "2");
  EXPECT_EQ(PdfInfo("JOB.PDF", "Title"), "C:\\DRAWINGS\\HOUSE.ARD");
  EXPECT_NE(PdfText("JOB.PDF").find("Page text"), std::string::npos);
  // The next job counts its pages from 1 again.
  script.pages = 1;
  statuses.clear();
  ASSERT_TRUE(Print("")) << Message();
  const std::vector<std::string> one_page = {
      "(Started Document)", "(Opening Printer)",  "(Starting Document)", "(Started Document)",
      "(Starting Page 1)",  "(Finishing Page 1)", "(Ending Document)"};
  EXPECT_EQ(statuses, one_page);
  EXPECT_EQ(PdfInfo("JOB.PDF", "Pages"), "1") << "the second document replaced the first";
}

TEST_F(PrintJob, TheDialogShowsTheNameAndTheStatusWhileThePageIsDrawn) {
  qar_print_band_hook = [] {
    at_band();
    await_file("go");
  };
  ASSERT_TRUE(
      Print("await at-band\n"
            "expect-dialog 9055\n"
            "expect-item 4 text \"HOUSE.ARD\"\n"
            "expect-item 5 text \"(Starting Page 1)\"\n"
            "signal go"))
      << Message();
}

TEST_F(PrintJob, AnUntitledDocumentIsShownAsUntitled) {
  script.name = "";
  qar_print_band_hook = [] {
    at_band();
    await_file("go");
  };
  ASSERT_TRUE(Print("await at-band\nexpect-item 4 text \"(untitled)\"\nsignal go")) << Message();
}

// Holds the print function at its band until Cancel, then until the
// scenario has looked.
void hold_until_cancelled() {
  at_band();
  while (!qar_print_cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  await_file("release");
}

TEST_F(PrintJob, CancelDuringAPageEndsTheJobWithoutIt) {
  script.pages = 3;
  qar_print_band_hook = hold_until_cancelled;
  ASSERT_TRUE(
      Print("await at-band\n"
            "dialog press 2\n"
            "expect-item 5 text \"(Cancelling...)\"\n"
            "signal release"))
      << Message();
  const std::vector<std::string> steps = {"value 2 3",   "window",  "bands 0",
                                          "not ejected", "no page", "closed"};
  EXPECT_EQ(script.log, steps);
  EXPECT_EQ(statuses.back(), "(Starting Page 1)") << "nothing more after Cancel";
  EXPECT_NE(access("JOB.PDF", F_OK), 0) << "the cancelled document is not written";
  // The next job prints again.
  qar_print_band_hook = nullptr;
  script.log.clear();
  unlink("DONE");
  ASSERT_TRUE(Print("")) << Message();
  EXPECT_EQ(access("JOB.PDF", F_OK), 0);
}

TEST_F(PrintJob, CancelBeforeTheWindowIsMadeStillCancels) {
  script.at_start = [] {
    while (!qar_print_cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  ASSERT_TRUE(Print("expect-dialog 9055\ndialog press 2")) << Message();
  const std::vector<std::string> steps = {"value 2 3", "window", "no page", "closed"};
  EXPECT_EQ(script.log, steps);
  EXPECT_NE(access("JOB.PDF", F_OK), 0);
}

TEST_F(PrintJob, APrinterWithoutAPortAsksForTheFileOnTheMainThread) {
  PrinterAt("");
  ASSERT_TRUE(
      Print("await dialog-9059\n"
            "expect-dialog 9059\n"
            "expect-item 4 text \"Print driver is not assigned to a port.\\nPrint to file:\"\n"
            "expect-item 5 text \"OUTPUT.PRN\"\n"
            "dialog fill 5 \"MINE.PDF\"\n"
            "dialog press 1"))
      << Message();
  EXPECT_EQ(script.log[1], "window");
  EXPECT_EQ(access("MINE.PDF", F_OK), 0);
  EXPECT_NE(access("OUTPUT.PRN", F_OK), 0);
}

TEST_F(PrintJob, CancelAtThePromptEndsTheJobQuietly) {
  PrinterAt("");
  ASSERT_TRUE(Print("await dialog-9059\ndialog press 2")) << Message();
  const std::vector<std::string> steps = {"value 2 3", "no window", "no page", "closed"};
  EXPECT_EQ(script.log, steps);
  EXPECT_NE(access("OUTPUT.PRN", F_OK), 0);
  const std::vector<std::string> opened = {"(Started Document)", "(Opening Printer)"};
  EXPECT_EQ(statuses, opened) << "no (Ending Document) for a document never started";
}

TEST_F(PrintJob, APrinterThatCannotBeOpenedSaysCannotPrintOnce) {
  PrinterAt(dir_ + "/NO-SUCH-DIRECTORY/JOB.PDF");
  script.pages = 2;
  ASSERT_TRUE(Print(ErrorAlert("Cannot print."))) << Message();
  const std::vector<std::string> steps = {"value 2 3", "no window", "no page", "closed"};
  EXPECT_EQ(script.log, steps);
}

TEST_F(PrintJob, WithoutAnyPrinterPrintingSaysCannotPrint) {
  // The profile names a printer it does not describe.
  std::ofstream(dir_ + "/system.ini") << "[PM_SPOOLER]\nPRINTER=Ghost;\n";
  ASSERT_TRUE(Print(ErrorAlert("Cannot print."))) << Message();
  EXPECT_EQ(script.log[1], "no window");
}

TEST_F(PrintJob, AFailingEndOfDocumentShowsPrintingError) {
  mkdir("SUB", 0755);
  PrinterAt(dir_ + "/SUB/JOB.PDF");
  // The directory goes while the document is written, so it cannot end.
  script.before_close = [] { EXPECT_EQ(system("rm -rf SUB"), 0); };
  ASSERT_TRUE(Print("")) << Message();
  EXPECT_EQ(script.log.back(), "closed");
  EXPECT_NE(access("SUB", F_OK), 0);
  ASSERT_EQ(boxes_seen.size(), 1u);
  EXPECT_EQ(boxes_seen[0], "Error: Printing Error");
}

TEST_F(PrintJob, AThreadThatCannotBeMadeIsReported) {
  PmDosFailThreads(true);
  int16_t result = -1;
  ASSERT_TRUE(Print(ErrorAlert("Could not create print thread"), &result)) << Message();
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(qar_print_running());
  EXPECT_TRUE(script.log.empty());
  PmDosFailThreads(false);
  unlink("DONE");
  ASSERT_TRUE(Print("", &result)) << Message();
  EXPECT_EQ(result, 1);
}

TEST_F(PrintJob, WindowsDeliverNoEventsWhileAJobRunsAndRepaintAfterwards) {
  WINDOW doc = new_window(nullptr, "Doc", WT_DOCUMENT, 1, 0, 0, 1);
  ASSERT_NE(doc, nullptr);
  spine_pump();
  static WINDOW target;
  target = doc;
  // Repainted while the job runs, and sized (the window is disabled under
  // the dialog, so the size comes as the window system would send it).
  qar_print_band_hook = [] {
    WinPostMsg(target->hwnd, WM_SIZE, MPFROM2SHORT(10, 10), MPFROM2SHORT(200, 150));
    at_band();
    await_file("go");
  };
  ASSERT_TRUE(RunWith(
      [] {
        prog.events.clear();
        invalidate_rect(target, nullptr);
        start_print_thread(scripted_print, 0);
        std::ofstream("DONE") << 1;
      },
      "await at-band\nwait 3\nsignal go\nawait DONE"))
      << Message();
  spine_pump();
  bool update_after = false, size_after = false;
  for (const RecordedEvent &e : prog.events) {
    EXPECT_FALSE(e.printing) << "event " << e.ev.type << " delivered during the job";
    update_after |= e.ev.type == E_UPDATE && e.win == doc;
    size_after |= e.ev.type == E_SIZE && e.win == doc;
  }
  EXPECT_TRUE(update_after) << "the remembered paint was delivered afterwards";
  EXPECT_TRUE(size_after) << "the remembered size was delivered afterwards";
}

TEST_F(PrintJob, TextIsMeasuredAtThePrintersResolution) {
  WINDOW doc = new_window(nullptr, "Doc", WT_DOCUMENT, 1, 0, 0, 1);
  ASSERT_NE(doc, nullptr);
  set_cur_window(doc);
  set_font(&_NORMAL_FONT, 0);
  int16_t leading, screen_ascent, descent;
  get_font_metrics(&leading, &screen_ascent, &descent);
  ASSERT_TRUE(Print("")) << Message();
  // 300 per inch on paper against 96 on the screen.
  EXPECT_NEAR(script.ascent, screen_ascent * 300 / 96, screen_ascent / 2 + 2);
  // Back on the screen the screen's faces serve again.
  set_cur_window(doc);
  set_font(&_NORMAL_FONT, 0);
  int16_t again;
  get_font_metrics(&leading, &again, &descent);
  EXPECT_EQ(again, screen_ascent);
}

TEST_F(PrintJob, TheMainThreadsPriorityIsRaisedForTheJobOnly) {
  const int before = getpriority(PRIO_PROCESS, 0);
  static std::atomic<int> during;
  script.at_start = [] { during = getpriority(PRIO_PROCESS, (id_t)getpid()); };
  ASSERT_TRUE(Print("")) << Message();
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
  if (geteuid() == 0) {
    EXPECT_EQ(during.load(), std::max(before - 5, -20));
  }
}

// ---- Misuse ------------------------------------------------------------------------------

TEST_F(PrintJob, ASecondJobDuringAJobIsAnInternalError) {
  std::string want = "Internal QAR Error: " + std::to_string(ERR_PRINT_SECOND_JOB) + "-";
  EXPECT_EXIT(
      {
        script.at_start = [] { start_print_thread(scripted_print, 0); };
        Print("");
      },
      ::testing::ExitedWithCode(1), want);
}

TEST_F(PrintJob, APrintWindowOnTheMainThreadIsAnInternalError) {
  std::string want = "Internal QAR Error: " + std::to_string(ERR_PRINT_WINDOW_ON_MAIN) + "-";
  EXPECT_EXIT(
      {
        int16_t n;
        new_print_window(get_print_rcd(&n), "X");
      },
      ::testing::ExitedWithCode(1), want);
}

TEST_F(PrintJob, AWindowProcedureOnThePrintThreadIsAnInternalError) {
  std::string want = "Internal QAR Error: " + std::to_string(ERR_PRINT_WRONG_THREAD) + "-";
  EXPECT_EXIT(
      {
        script.at_start = [] { QAR_WNDPROC(task_client(), WM_USER + 40, 0, 0); };
        Print("");
      },
      ::testing::ExitedWithCode(1), want);
}

TEST_F(PrintJob, APrinterContextLeftOpenIsAnInternalError) {
  std::string want = "Internal QAR Error: " + std::to_string(ERR_PRINT_CONTEXT_LEFT_OPEN) + "-";
  EXPECT_EXIT(
      {
        qar_print_dc = 1;  // a document of an earlier job never closed
        start_print_thread(scripted_print, 0);
      },
      ::testing::ExitedWithCode(1), want);
}

struct OutsideCase {
  const char *name;
  void (*call)();
  uint16_t error;
};
const OutsideCase kOutside[] = {
    {"start_page",
     [] {
       int16_t n;
       start_page(get_print_rcd(&n));
     },
     ERR_PRINT_PAGE_OUTSIDE_JOB},
    {"next_band", [] { next_band(); }, ERR_PRINT_BAND_OUTSIDE_JOB},
    {"finish_page",
     [] {
       int16_t n;
       finish_page(get_print_rcd(&n));
     },
     ERR_PRINT_FINISH_OUTSIDE_JOB},
};

TEST_F(PrintJob, PageStepsOutsideAJobAreInternalErrors) {
  for (const OutsideCase &c : kOutside) {
    std::string want = "Internal QAR Error: " + std::to_string(c.error) + "-";
    EXPECT_EXIT(c.call(), ::testing::ExitedWithCode(1), want) << c.name;
  }
}

}  // namespace
