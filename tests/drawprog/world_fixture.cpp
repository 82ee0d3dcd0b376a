// The drawing program on a printer of the test's choice.
#include "world_fixture.h"

// Answers the platform's paper query for "Office" from this one variable, so a test can change the
// paper while the program runs.
static PmPrinterMedia office_paper;

static bool office(const std::string &destination, PmPrinterMedia &m) {
  if (destination != "Office") return false;
  m = office_paper;
  return true;
}

void World::SetUp() {
  Shell::SetUp();
  PmSetPrinterMediaQuery(office);
  Profile(
      "[PM_SPOOLER]\nPRINTER=Office;\n[PM_SPOOLER_PRINTER]\nOffice=CUPS:Office;CUPS;Office;\n"
      "[PM_SPOOLER_QUEUE]\nOffice=QARPRINT;\n");
}

void World::TearDown() {
  Shell::TearDown();
  PmSetPrinterMediaQuery(nullptr);
}

void World::Paper(const PmPrinterMedia &paper) { office_paper = paper; }

bool World::StartOn(const PmPrinterMedia &paper) {
  // Set before Start, because a new drawing takes its page from the printer.
  Paper(paper);
  return Start();
}
