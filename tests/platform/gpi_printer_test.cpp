// Information contexts of printers: the page and resolution of a print
// system destination (a replaced query, and a private print server with
// file queues), the fixed page of the file printer, and what they refuse.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/gpi/gpi_printer.h"
#include "platform/pmgpi.h"
#include "platform/pmshl.h"
#include "support/print_server.h"

namespace {

// Wraps the array so that callers can pass it by pointer with its full length of CAPS_COUNT.
struct Caps {
  LONG v[CAPS_COUNT];
};

// Opens an information context for the log address; 0 when refused.
HDC OpenInfo(const char *address, const DRIVDATA *driv = nullptr, LONG count = 6) {
  // The count is a parameter so that it can differ from the usual 6. As no output file is
  // involved, even an empty address is accepted for an information context.
  DEVOPENSTRUC dop{};
  dop.pszLogAddress = address;
  dop.pszDriverName = "CUPS";
  dop.pdriv = driv;
  dop.pszDataType = "PM_Q_STD";
  return DevOpenDC(0, OD_INFO, "*", count, &dop, 0);
}

// Returns false both when the context is refused and when the query fails. The context is closed
// before returning, so callers hold nothing.
bool CapsOf(const char *address, Caps *caps) {
  HDC dc = OpenInfo(address);
  if (dc == 0) return false;
  bool ok = DevQueryCaps(dc, 0, CAPS_COUNT, caps->v);
  EXPECT_TRUE(DevCloseDC(dc));
  return ok;
}

// Pixels per metre of a resolution per inch, as the layer rounds them.
LONG PerMetre(LONG dpi) { return (dpi * 10000 + 127) / 254; }

// ---- The query replaced ---------------------------------------------------------

PmPrinterMedia answer;
// The name arrives without the port prefix. Returning false means that no such destination exists,
// which the caller sees as GPIERR_NO_PRINTER.
bool answered_destination(const std::string &d, PmPrinterMedia &m) {
  if (d != "Office") return false;
  m = answer;
  return true;
}

// Replaces the query for the length of one test. Setting it back to null matters because the tests
// outside this fixture expect the print system itself to be asked.
class PrinterInfo : public ::testing::Test {
 protected:
  void SetUp() override { PmSetPrinterMediaQuery(answered_destination); }
  void TearDown() override { PmSetPrinterMediaQuery(nullptr); }
};

// Pixels are the paper less its margins, times the resolution, over 2540 hundredths of a
// millimetre per inch, with the fraction dropped. Letter with side margins of 635 at 600 gives
// (21590 - 1270) x 600 / 2540 = 4800. A width of 21000 at 300 gives 2480.3, so 2480. In the last
// case 1000 - 1200 is negative and the size becomes 0.
struct MediaCase {
  const char *name;
  PmPrinterMedia media;
  LONG width, height, dpi_h, dpi_v, colors;
};
// Media in hundredths of a millimetre: Letter is 21590 x 27940.
const MediaCase kMediaCases[] = {
    {"letter without margins at 300",
     {21590, 27940, 0, 0, 0, 0, true, 300, 300, false},
     2550,
     3300,
     300,
     300,
     2},
    {"letter less margins at 600 in colour",
     {21590, 27940, 635, 635, 1270, 1270, true, 600, 600, true},
     4800,
     6000,
     600,
     600,
     1L << 24},
    {"no resolution named: 300",
     {21000, 29700, 0, 0, 0, 0, true, 0, 0, false},
     2480,
     3507,
     300,
     300,
     2},
    {"no media named: the file printer's page",
     {0, 0, 0, 0, 0, 0, false, 600, 600, false},
     2400,
     3000,
     300,
     300,
     1L << 24},
    {"margins larger than the paper: no pixels",
     {1000, 1000, 600, 600, 600, 600, true, 300, 300, false},
     0,
     0,
     300,
     300,
     2},
};

TEST_F(PrinterInfo, ADestinationReportsItsDefaultMediaLessItsMargins) {
  for (const MediaCase &c : kMediaCases) {
    SCOPED_TRACE(c.name);
    // The query runs while the context is being opened, so the answer must be in place before
    // CapsOf is called.
    answer = c.media;
    Caps caps;
    ASSERT_TRUE(CapsOf(PRF_CUPS_PORT_PREFIX "Office", &caps));
    EXPECT_EQ(caps.v[CAPS_WIDTH], c.width);
    EXPECT_EQ(caps.v[CAPS_HEIGHT], c.height);
    EXPECT_EQ(caps.v[CAPS_HORIZONTAL_RESOLUTION], PerMetre(c.dpi_h));
    EXPECT_EQ(caps.v[CAPS_VERTICAL_RESOLUTION], PerMetre(c.dpi_v));
    EXPECT_EQ(caps.v[CAPS_HORIZONTAL_FONT_RES], c.dpi_h);
    EXPECT_EQ(caps.v[CAPS_VERTICAL_FONT_RES], c.dpi_v);
    EXPECT_EQ(caps.v[CAPS_COLORS], c.colors);
  }
}

TEST_F(PrinterInfo, OtherPortsAreTheFilePrinterWithItsFixedPage) {
  // "CUPS" alone does not count as a destination, so it is treated like any other port name.
  for (const char *address : {"", "OUTPUT.PRN", "LPT1", "CUPS"}) {
    SCOPED_TRACE(address);
    Caps caps;
    ASSERT_TRUE(CapsOf(address, &caps));
    EXPECT_EQ(caps.v[CAPS_WIDTH], 2400);
    EXPECT_EQ(caps.v[CAPS_HEIGHT], 3000);
    // (300 x 10000 + 127) / 254 is 11811 in whole numbers.
    EXPECT_EQ(caps.v[CAPS_HORIZONTAL_RESOLUTION], 11811) << "300 per inch";
    EXPECT_EQ(caps.v[CAPS_VERTICAL_RESOLUTION], 11811);
    EXPECT_EQ(caps.v[CAPS_RASTER_CAPS], (LONG)(CAPS_RASTER_FONTS | CAPS_RASTER_BITBLT |
                                               CAPS_RASTER_BITBLT_SCALING | CAPS_RASTER_SET_PEL));
  }
}

TEST_F(PrinterInfo, RefusesMissingDestinationsAndBadArguments) {
  EXPECT_EQ(OpenInfo(PRF_CUPS_PORT_PREFIX "Ghost"), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_PRINTER);

  // The first member states the block's own length, and 4 is less than the structure needs.
  DRIVDATA short_block{4, 0, "LaserJet"};
  EXPECT_EQ(OpenInfo("", &short_block), 0u) << "driver data shorter than its header";
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_PARAMETER);
  DRIVDATA good{(LONG)sizeof(DRIVDATA), 0, "LaserJet"};
  HDC dc = OpenInfo("", &good);
  EXPECT_NE(dc, 0u);
  DevCloseDC(dc);
  // An odd size shows that the structure is packed: two 4-byte numbers, a 32-byte name and one
  // byte of data. With normal alignment it would be padded to 44.
  EXPECT_EQ(sizeof(DRIVDATA), 41u);

  DEVOPENSTRUC dop{};
  // One count below and one above the accepted range; the data itself is the same zeroed
  // structure.
  for (LONG count : {0, 10}) {
    EXPECT_EQ(DevOpenDC(0, OD_INFO, "*", count, &dop, 0), 0u) << count;
    EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_PARAMETER);
  }
  EXPECT_EQ(DevOpenDC(0, OD_INFO, "*", 6, nullptr, 0), 0u);
  // An output context of the file printer needs the file's name.
  for (LONG output : {OD_QUEUED, OD_DIRECT}) {
    EXPECT_EQ(DevOpenDC(0, output, "*", 6, &dop, 0), 0u) << "no file named";
    EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_PRINT_OUTPUT);
  }
}

TEST_F(PrinterInfo, AnInformationContextDrawsNothing) {
  HDC dc = OpenInfo("");
  ASSERT_NE(dc, 0u);
  // The space can be created and associated as usual; it is the drawing that fails.
  HPS ps = GpiCreatePS(0, dc, nullptr, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(ps, 0u);
  POINTL corner{10, 10};
  EXPECT_EQ(GpiBox(ps, DRO_OUTLINE, &corner, 0, 0), GPI_ERROR);
  GpiDestroyPS(ps);
  EXPECT_TRUE(DevCloseDC(dc));
}

TEST(PrinterInfoPrintSystem, LeftOutByQarCups0) {
  // The variable holds for the whole process, so it is removed again below, or the tests that
  // follow would find the print system left out too.
  setenv("QAR_CUPS", "0", 1);
  EXPECT_EQ(OpenInfo(PRF_CUPS_PORT_PREFIX "Office"), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_PRINTER);
  unsetenv("QAR_CUPS");
}

// ---- A private print server --------------------------------------------------------

TEST(PrinterInfoPrintSystem, QueuesReportTheirDefaultMedia) {
  PrintServer server;
  if (!server.Start()) GTEST_SKIP() << server.why();
  ASSERT_TRUE(server.AddQueue("qartest", "")) << server.why();
  ASSERT_TRUE(server.AddRawQueue("rawq")) << server.why();
  // The expected sizes follow from the paper less the margins. For A4, 595 - 36 = 559 points
  // across give 559 x 300 / 72 = 2329 pixels, and 842 - 72 = 770 points down give 3208.
  struct Case {
    const char *media;
    LONG width, height;
  } cases[] = {
      // The test driver's margins: a quarter inch at the sides, half an
      // inch at top and bottom, at 300 per inch.
      {"", 2400, 3000},       // Letter, 8 x 10 inches printable
      {"legal", 2400, 3900},  // 8 x 13 inches
      {"a4", 2329, 3208},     // the driver's A4 is 595 x 842 points
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.media);
    // An empty name leaves the queue's own default in place. That row has to come first, because a
    // medium once set stays for the later rows.
    if (c.media[0]) {
      ASSERT_TRUE(server.SetMedia("qartest", c.media)) << server.why();
    }
    Caps caps;
    ASSERT_TRUE(CapsOf(PRF_CUPS_PORT_PREFIX "qartest", &caps));
    EXPECT_EQ(caps.v[CAPS_WIDTH], c.width);
    EXPECT_EQ(caps.v[CAPS_HEIGHT], c.height);
    EXPECT_EQ(caps.v[CAPS_HORIZONTAL_FONT_RES], 300);
    EXPECT_EQ(caps.v[CAPS_COLORS], 2) << "the test driver prints in grey";
  }
  Caps caps;
  ASSERT_TRUE(CapsOf(PRF_CUPS_PORT_PREFIX "rawq", &caps)) << "a queue without a driver exists";
  EXPECT_EQ(caps.v[CAPS_WIDTH], 2400) << "but names no media: the fixed page";
  EXPECT_EQ(caps.v[CAPS_HEIGHT], 3000);
  EXPECT_EQ(OpenInfo(PRF_CUPS_PORT_PREFIX "ghost"), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NO_PRINTER);
}

}  // namespace
