// The toolkit's printer: choosing it from the system profile (port or a file
// asked for, driver and device, queue, data type), the metrics the program
// sizes its page by, the capability test, and page setup.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "dlg_fixture.h"
#include "platform/dos/prf_internal.h"
#include "platform/gpi/gpi_printer.h"
#include "platform/pmwin.h"
#include "support/print_server.h"
#include "toolkit/core/internal.h"
#include "toolkit/print/internal.h"

namespace {

// Answers for the query after the system's default printer. False means there is none, so the
// results do not depend on the machine the tests run on.
bool no_destination(std::string &) { return false; }

// The print system's answer for destination "Office".
PmPrinterMedia office;
// Knows one destination, the part of the port "CUPS:Office" after the colon, and hands back
// whatever office holds at that moment. Tests alter office between calls to change the printer
// under the toolkit. Another name, such as "Gone", is answered with false, which stands for a
// destination that does not exist.
bool office_media(const std::string &d, PmPrinterMedia &m) {
  if (d != "Office") return false;
  m = office;
  return true;
}
// Letter without margins (2550 x 3300 at 300 per inch).
const PmPrinterMedia kLetter300 = {21590, 27940, 0, 0, 0, 0, true, 300, 300, false};

// A profile file of the test's own and the print system replaced.
class PrinterProfile {
 public:
  // Leaves an empty profile in place, since mkstemp creates the file with no contents; the
  // descriptor is closed because Write reopens the file by its path. Office is set back to Letter
  // here because tests alter that global and would otherwise pass their page on to the next one.
  PrinterProfile() {
    char pattern[] = "/tmp/qarprf_XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    path_ = pattern;
    setenv("QAR_PROFILE", path_.c_str(), 1);
    PmSetDefaultPrinterQuery(no_destination);
    PmSetPrinterMediaQuery(office_media);
    office = kLetter300;
  }
  // The two queries and QAR_PROFILE belong to the whole process, so they are put back before
  // another test runs. Null returns a query to the layer's own.
  ~PrinterProfile() {
    PmSetPrinterMediaQuery(nullptr);
    PmSetDefaultPrinterQuery(nullptr);
    unsetenv("QAR_PROFILE");
    std::remove(path_.c_str());
  }
  // Mode "w" truncates, so a call replaces the whole profile and a test can write several in turn.
  // A failed ASSERT_NE returns from this function alone; the calling test carries on with the
  // failure recorded.
  void Write(const std::string &text) const {
    FILE *f = std::fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }

 private:
  std::string path_;
};

// A printer of the profile: port, driver field and queue.
std::string ProfileOf(const std::string &port, const std::string &driver,
                      const std::string &queue = "LaserQ") {
  // The port "CUPS:Office" with the driver "CUPS" gives the entry
  // "Laser=CUPS:Office;CUPS;LaserQ;". The queue section describes LaserQ whatever the queue
  // argument is, so another queue name would make a printer whose queue has no entry.
  return "[PM_SPOOLER]\nPRINTER=Laser;\n[PM_SPOOLER_PRINTER]\nLaser=" + port + ";" + driver + ";" +
         queue + ";\n[PM_SPOOLER_QUEUE]\nLaserQ=QPROC;more\n";
}

class Metrics : public ::testing::Test {
 protected:
  void SetUp() override { spine_use_callbacks(); }
  // Asks for the metrics afresh and compares all four. The array starts at -1, which no test
  // expects, so an entry left unwritten shows up. The call must also return the very array it was
  // given.
  void Expect(int16_t w, int16_t h, int16_t hres, int16_t vres) {
    int16_t m[4] = {-1, -1, -1, -1};
    EXPECT_EQ(get_printer_metrics(get_print_rcd(&size_), m), m);
    EXPECT_EQ(m[0], w);
    EXPECT_EQ(m[1], h);
    EXPECT_EQ(m[2], hres);
    EXPECT_EQ(m[3], vres);
  }
  PrinterProfile profile_;
  int16_t size_ = 1;
};

// ---- Metrics from the device's capabilities ------------------------------------

TEST(PrinterCaps, BecomeMetricsOrTheFixedPage) {
  // Pixels per metre become pixels per inch by a factor of 0.0254: 11811 gives 299.9994 and is
  // expected as 300, while 393700 gives 9999.98 and is expected as 10000. The limits lie close by:
  // 394000 gives 10007.6 and is refused, and 39 gives 0.99 and is refused too, although rounding
  // to the nearest whole number would make it 1. One bad value replaces all four metrics with the
  // fixed page, not just its own.
  struct Case {
    const char *name;
    LONG caps[4];  // width, height, pixels per metre across and down
    int16_t m[4];
  } cases[] = {
      {"letter at 300", {2550, 3300, 11811, 11811}, {2550, 3300, 300, 300}},
      {"unequal resolutions", {4800, 3000, 23622, 11811}, {4800, 3000, 600, 300}},
      {"sizes held at 32766", {40000, 32767, 11811, 11811}, {32766, 32766, 300, 300}},
      {"10000 per inch is still a printer",
       {2550, 3300, 393700, 393700},
       {2550, 3300, 10000, 10000}},
      {"no resolution", {2550, 3300, 0, 11811}, {2400, 3000, 300, 300}},
      {"below one per inch", {2550, 3300, 11811, 39}, {2400, 3000, 300, 300}},
      {"negative resolution", {2550, 3300, -11811, 11811}, {2400, 3000, 300, 300}},
      {"above 10000 per inch", {2550, 3300, 11811, 394000}, {2400, 3000, 300, 300}},
      {"no pixels across", {0, 3300, 11811, 11811}, {2400, 3000, 300, 300}},
      {"negative height", {2550, -5, 11811, 11811}, {2400, 3000, 300, 300}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    int16_t m[4];
    qar_metrics_from_caps(c.caps, m);
    for (int i = 0; i < 4; i++) EXPECT_EQ(m[i], c.m[i]) << i;
  }
}

// ---- get_printer_metrics with the profile's printer -------------------------------

TEST_F(Metrics, ThePrinterAQueueNamesHasItsDestinationsPage) {
  profile_.Write(ProfileOf("CUPS:Office", "CUPS"));
  Expect(2550, 3300, 300, 300);
  office = {21590, 35560, 635, 635, 1270, 1270, true, 600, 600, false};  // legal less margins
  // In hundredths of a millimetre the width is 21590 - 635 - 635 = 20320, or 8 inches, and the
  // height 35560 - 1270 - 1270 = 33020, or 13 inches. At 600 per inch that is 4800 by 7800. The
  // profile is unchanged, so the new page shows that the media are asked for again on each call.
  Expect(4800, 7800, 600, 600);
}

// The lookup runs from the default printer's name to its entry, then to its queue and its
// destination. The cases break that chain at different links, and each must end in the fixed page
// of 8 by 10 inches at 300 per inch, so the program can still size a page without a usable
// printer.
TEST_F(Metrics, PrintersWithoutAPageOfTheirOwnHaveTheFixedOne) {
  struct Case {
    const char *name, *profile;
  } cases[] = {
      {"a printer with an empty port",
       "[PM_SPOOLER]\nPRINTER=File;\n[PM_SPOOLER_PRINTER]\n"
       "File=;PDF;FileQ;\n[PM_SPOOLER_QUEUE]\nFileQ=QPROC;\n"},
      {"no profile entry and no print-system printer", ""},
      {"the named printer has no entry", "[PM_SPOOLER]\nPRINTER=Ghost;\n"},
      {"its queue has no entry",
       "[PM_SPOOLER]\nPRINTER=Laser;\n[PM_SPOOLER_PRINTER]\nLaser=CUPS:Office;CUPS;LaserQ;\n"},
      {"its destination is missing",
       "[PM_SPOOLER]\nPRINTER=Laser;\n[PM_SPOOLER_PRINTER]\n"
       "Laser=CUPS:Gone;CUPS;LaserQ;\n[PM_SPOOLER_QUEUE]\n"
       "LaserQ=QPROC;\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    profile_.Write(c.profile);
    Expect(2400, 3000, 300, 300);
  }
}

TEST_F(Metrics, AResolutionThatCannotBeDividedByGivesTheFixedPage) {
  profile_.Write(ProfileOf("CUPS:Office", "CUPS"));
  // 20000 per inch is above the accepted limit of 10000, so the sound paper size is dropped along
  // with the resolution.
  office.dpiX = office.dpiY = 20000;
  Expect(2400, 3000, 300, 300);
  // The margins take 600 + 600 from a paper 1000 wide and high, which leaves -200 each way.
  office = {1000, 1000, 600, 600, 600, 600, true, 300, 300, false};  // nothing printable
  Expect(2400, 3000, 300, 300);
}

TEST_F(Metrics, ThePrintingContextIsAskedWhileADocumentPrints) {
  profile_.Write(ProfileOf("CUPS:Office", "CUPS"));
  office = {21590, 35560, 0, 0, 0, 0, true, 300, 300, false};
  // While qar_print_dc holds an open context, the metrics come from it and the profile's printer
  // is not opened anew.
  ASSERT_EQ(qar_printer_open(OD_INFO, &qar_print_dc), 1);
  office = kLetter300;  // the printer changed; the open document's context did not
  // 35560 is 14 inches, so 4200 is the height the context was opened with; the Letter page now in
  // office would give 3300.
  Expect(2550, 4200, 300, 300);
  DevCloseDC(qar_print_dc);
  // The handle is a global that outlives this test, and closing the context does not clear it.
  // While it is not zero, the next Expect would ask the closed context.
  qar_print_dc = 0;
  Expect(2550, 3300, 300, 300);
}

// ---- Choosing the printer ------------------------------------------------------------

TEST_F(Metrics, TheDriverFieldNamesTheFirstDriverAndItsDevice) {
  profile_.Write(ProfileOf("LPT1", "PSCRIPT.HP LaserJet 4,IBMNULL.Other"));
  PRINTER_OPEN po;
  ASSERT_EQ(qar_choose_printer(OD_INFO, &po), 1);
  EXPECT_STREQ(po.dop.pszLogAddress, "LPT1");
  EXPECT_STREQ(po.dop.pszDriverName, "PSCRIPT") << "the second driver is ignored";
  ASSERT_NE(po.driv, nullptr);
  EXPECT_EQ(po.driv->cb, 41);
  EXPECT_EQ(po.driv->lVersion, 0);
  EXPECT_STREQ(po.driv->szDeviceName, "HP LaserJet 4");
  // Both pointers lead to one block, so it is freed once, through po.driv, by whoever called
  // qar_choose_printer.
  EXPECT_EQ(po.dop.pdriv, po.driv);
  EXPECT_STREQ(po.dop.pszQueueProcName, "QPROC");
  EXPECT_STREQ(po.dop.pszDataType, "PM_Q_STD");
  EXPECT_EQ(po.dop.pszComment, nullptr);
  EXPECT_EQ(po.type, OD_INFO);
  qmem_free(po.driv);
}

TEST_F(Metrics, DriverDataOnlyForADeviceAndItsNameCutTo32) {
  // A device is what follows the dot in the driver field. "PDF" has no dot and "PSCRIPT." has
  // nothing after it, so neither gets driver data. The long name has 36 characters, of which the
  // 26 letters and the digits 0 to 5 remain, 32 in all. The string comparison also needs a
  // terminating zero right behind them.
  struct Case {
    const char *driver, *device;
  } cases[] = {
      {"PDF", nullptr},
      {"PSCRIPT.", nullptr},
      {"PSCRIPT.ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.driver);
    profile_.Write(ProfileOf("LPT1", c.driver));
    PRINTER_OPEN po;
    ASSERT_EQ(qar_choose_printer(OD_INFO, &po), 1);
    if (c.device == nullptr) {
      EXPECT_EQ(po.driv, nullptr);
    } else {
      ASSERT_NE(po.driv, nullptr);
      EXPECT_STREQ(po.driv->szDeviceName, c.device);
    }
    qmem_free(po.driv);
  }
}

TEST_F(Metrics, PrintingOpensDirectlyWithTheRawDataType) {
  profile_.Write(ProfileOf("CUPS:Office", "CUPS"));
  // A queued request is turned into a direct one, so both types must give the same answer. An
  // information context keeps its own type and gets PM_Q_STD instead.
  for (LONG type : {OD_QUEUED, OD_DIRECT}) {
    PRINTER_OPEN po;
    ASSERT_EQ(qar_choose_printer(type, &po), 1);
    EXPECT_EQ(po.type, OD_DIRECT);
    EXPECT_STREQ(po.dop.pszDataType, "PM_Q_RAW");
    EXPECT_STREQ(po.dop.pszLogAddress, "CUPS:Office");
  }
}

TEST_F(Metrics, NoPrinterOpensNoContext) {
  profile_.Write("[PM_SPOOLER]\nPRINTER=Ghost;\n");
  // Starts at a value other than zero, so the check below proves that a failed open clears the
  // caller's handle.
  HDC dc = 99;
  EXPECT_EQ(qar_printer_open(OD_INFO, &dc), 0);
  EXPECT_EQ(dc, 0u);
}

// ---- The capability test -------------------------------------------------------------

TEST_F(Metrics, TheCapabilityTestAsksThePrintingContext) {
  profile_.Write(ProfileOf("CUPS:Office", "CUPS"));
  ASSERT_EQ(qar_printer_open(OD_INFO, &qar_print_dc), 1);
  // Relies on the capability codes being consecutive numbers between these two.
  for (int16_t what = PRINTER_CAN_RASTER_FONTS; what <= PRINTER_CAN_SET_PIXELS; what++)
    EXPECT_EQ(qar_printer_can(what), 1) << what;
  DevCloseDC(qar_print_dc);
  qar_print_dc = 0;
}

TEST(PrinterCapsDeathTest, WithoutAContextOrForAnotherCode) {
  spine_temp_cwd();
  spine_answer_boxes(MBID_OK);
  // The statement runs in a child process, so the toolkit started there and the changed handle do
  // not reach this one. With no context open, even a valid capability code ends the program.
  EXPECT_EXIT(
      {
        spine_start();
        qar_print_dc = 0;
        qar_printer_can(PRINTER_CAN_RASTER_FONTS);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 40520-");
  // A context has to be open here, or the missing one would be reported as 40520 before the
  // unknown code is looked at. The empty profile will do, because a printer without a port still
  // opens for information.
  EXPECT_EXIT(
      {
        spine_start();
        PrinterProfile profile;
        profile.Write("");
        qar_printer_open(OD_INFO, &qar_print_dc);
        qar_printer_can(5);
      },
      ::testing::ExitedWithCode(1), "Internal QAR Error: 40521-");
}

// ---- Dialogs: the print-to-file prompt and page setup -----------------------------

class PrinterDialogs : public DlgTest {
 protected:
  PrinterProfile profile_;
};

TEST_F(PrinterDialogs, APrinterWithoutAPortAsksForAFileWhenPrinting) {
  profile_.Write(ProfileOf("", "PDF"));
  PRINTER_OPEN po;
  int16_t chosen = 0;
  // The choice has to run from the program's event handling while the script works the dialog, as
  // the call does not return until the prompt is answered. The name typed in then takes the place
  // of the empty port.
  ASSERT_TRUE(RunWith([&] { chosen = qar_choose_printer(OD_QUEUED, &po); },
                      "expect-dialog 9059\n"
                      "expect-item 4 text \"Print driver is not assigned to a port.\\nPrint to "
                      "file:\"\n"
                      "expect-item 5 text \"OUTPUT.PRN\"\n"
                      "dialog fill 5 \"PLAN.PDF\"\ndialog press 1\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(chosen, 1);
  EXPECT_STREQ(po.dop.pszLogAddress, "PLAN.PDF");

  ASSERT_TRUE(RunWith([&] { chosen = qar_choose_printer(OD_DIRECT, &po); },
                      "expect-dialog 9059\ndialog press 2\nexpect-no-dialog\n"))
      << Message();
  // The result tells three outcomes apart: 1 for a printer chosen, 0 for none usable and -1 for a
  // prompt the user cancelled.
  EXPECT_EQ(chosen, -1) << "Cancel ends the attempt";

  // An information context asks nothing: the printer without a port has
  // the fixed page.
  ASSERT_EQ(qar_choose_printer(OD_INFO, &po), 1);
  EXPECT_STREQ(po.dop.pszLogAddress, "");
}

TEST_F(PrinterDialogs, PageSetupIsANoteAndChangesNothing) {
  int16_t changed = -1;
  // The null argument shows that the record can be had without asking for its size. Since changed
  // starts at -1, the 0 below must come from the dialog's return.
  ASSERT_TRUE(RunWith([&] { changed = page_setup_dlg(get_print_rcd(nullptr)); },
                      "expect-dialog 9053\nexpect-item 5 text \"Page setup dialog not "
                      "implemented.\"\ndialog press 1\nexpect-no-dialog\n"))
      << Message();
  EXPECT_EQ(changed, 0);
}

// ---- A private print server ----------------------------------------------------------

TEST_F(Metrics, AQueueOfThePrintServerGivesItsDefaultMedia) {
  PmSetPrinterMediaQuery(nullptr);  // the real print system
  PrintServer server;
  if (!server.Start()) GTEST_SKIP() << server.why();
  ASSERT_TRUE(server.AddQueue("qartest", "legal")) << server.why();
  profile_.Write(ProfileOf("CUPS:qartest", "CUPS"));
  // Legal comes first because its height differs from the fixed page's 3000. The Letter result
  // below equals the fixed page, so by itself it would not show that the server had answered.
  Expect(2400, 3900, 300, 300);  // 8 x 13 printable inches
  // The profile is not written again, so the new size must come from asking the server a second
  // time.
  ASSERT_TRUE(server.SetMedia("qartest", "letter")) << server.why();
  Expect(2400, 3000, 300, 300);
}

}  // namespace
