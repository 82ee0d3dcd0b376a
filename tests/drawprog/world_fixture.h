// The drawing program started on a printer of the test's choice: the
// profile names the print-system destination "Office", whose paper the
// test sets (Letter without margins at 300 per inch unless it says other).
#ifndef TESTS_DRAWPROG_WORLD_FIXTURE_H
#define TESTS_DRAWPROG_WORLD_FIXTURE_H

#include "platform/gpi/gpi_printer.h"
#include "shell_fixture.h"

// Letter without margins: 2550 x 3300 pixels at 300 per inch.
const PmPrinterMedia kLetter300 = {21590, 27940, 0, 0, 0, 0, true, 300, 300, false};

class World : public Shell {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the program on a printer with this paper.
  bool StartOn(const PmPrinterMedia &paper);
  // The paper the destination reports from now on.
  static void Paper(const PmPrinterMedia &paper);
};

#endif
