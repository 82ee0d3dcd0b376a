// The print record and the default printer read from the system profile:
// a printer the profile names, the printers the layer offers when it names
// none, and profiles that describe no usable printer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/dos/prf_internal.h"
#include "toolkit/api.h"

namespace {

bool no_destination(std::string &) { return false; }
// Names a destination without a prefix; the toolkit is expected to report the port as
// "CUPS:Office_Laser".
bool office_destination(std::string &d) {
  d = "Office_Laser";
  return true;
}

// Gives each test an empty profile of its own and a print system without a default printer, so the
// printers of the machine have no influence. A test that never calls Profile therefore runs with a
// profile that names nothing.
class Printer : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qarprf_XXXXXX";
    int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    close(fd);
    path_ = pattern;
    setenv("QAR_PROFILE", path_.c_str(), 1);
    PmSetDefaultPrinterQuery(no_destination);
  }
  void TearDown() override {
    PmSetDefaultPrinterQuery(nullptr);
    unsetenv("QAR_PROFILE");
    std::remove(path_.c_str());
  }
  void Profile(const std::string &text) const {
    FILE *f = std::fopen(path_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  std::string path_;
};

// The sizes start at different values so that the 1 in each must have been written by the call.
// Callers share one record and do not own it: after free_print_rcd the pointer is still valid, and
// the next request returns it again.
TEST_F(Printer, TheRecordIsOneSharedZeroByte) {
  int16_t size_a = 5, size_b = 9;
  PRINT_RCD *a = get_print_rcd(&size_a);
  PRINT_RCD *b = get_print_rcd(&size_b);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(size_a, 1);
  EXPECT_EQ(size_b, 1);
  EXPECT_EQ(a->bytes[0], 0);
  EXPECT_EQ(validate_print_rcd(a), 0);
  free_print_rcd(a);
  EXPECT_EQ(get_print_rcd(&size_a), a) << "freeing leaves the shared record";
}

TEST_F(Printer, ThePrinterTheProfileNames) {
  Profile(
      "[PM_SPOOLER]\nPRINTER=LaserJet;\n"
      "[PM_SPOOLER_PRINTER]\nLaserJet=LPT1;PSCRIPT.HP LaserJet 4,IBMNULL;LJQ;\n"
      "[PM_SPOOLER_QUEUE]\nLJQ=PMPRINT;extra\n");
  // The driver field is cut at the comma first and then at the dot, giving "PSCRIPT" and "HP
  // LaserJet 4". The third field, LJQ, is the key looked up in the queue section, where the text
  // before the semicolon is the queue processor.
  PRINTER_INFO info;
  ASSERT_EQ(get_default_printer(&info), 1);
  EXPECT_STREQ(info.name, "LaserJet");
  EXPECT_STREQ(info.port, "LPT1");
  EXPECT_STREQ(info.driver, "PSCRIPT") << "the first of several drivers";
  EXPECT_STREQ(info.device, "HP LaserJet 4");
  EXPECT_STREQ(info.queue, "LJQ");
  EXPECT_STREQ(info.queue_proc, "PMPRINT");
  EXPECT_EQ(print_begin(), 1);
}

// The profile stays empty here, and that is what makes the layer offer a printer. Both cases must
// count as usable, with a queue processor that is not empty, even where the port is.
TEST_F(Printer, WithoutAPrinterOfItsOwnTheLayerOffersOne) {
  struct Case {
    const char *name;
    PmDefaultPrinterQuery query;
    const char *port, *driver;
  } cases[] = {
      {"no print-system printer: a printer without a port", no_destination, "", "PDF"},
      {"the print system's default destination", office_destination, "CUPS:Office_Laser", "CUPS"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PmSetDefaultPrinterQuery(c.query);
    PRINTER_INFO info;
    ASSERT_EQ(get_default_printer(&info), 1);
    EXPECT_STREQ(info.port, c.port);
    EXPECT_STREQ(info.driver, c.driver);
    EXPECT_STREQ(info.device, "");
    EXPECT_STRNE(info.queue_proc, "");
    EXPECT_EQ(print_begin(), 1) << "a machine without printers can still start";
  }
}

// Once the profile has a PRINTER entry, the layer's own offer no longer steps in, even if the name
// before the semicolon is empty. Each broken entry therefore gives 0 from both calls, whereas a
// profile without the entry gives 1.
TEST_F(Printer, ProfilesThatDescribeNoUsablePrinter) {
  struct Case {
    const char *name;
    const char *profile;
  } cases[] = {
      {"the named printer has no entry", "[PM_SPOOLER]\nPRINTER=Ghost;\n"},
      {"its queue has no entry",
       "[PM_SPOOLER]\nPRINTER=LaserJet;\n[PM_SPOOLER_PRINTER]\nLaserJet=LPT1;PSCRIPT;LJQ;\n"},
      {"the name is only the separator", "[PM_SPOOLER]\nPRINTER=;\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Profile(c.profile);
    PRINTER_INFO info;
    EXPECT_EQ(get_default_printer(&info), 0);
    EXPECT_EQ(print_begin(), 0);
  }
}

}  // namespace
