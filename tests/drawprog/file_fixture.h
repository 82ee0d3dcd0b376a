// The file tests: the program started in-process with its untitled
// drawing, drawing files made by the reference writer, the program's error
// alerts collected as text, and faults put into the reader's allocations.
#ifndef TESTS_DRAWPROG_FILE_FIXTURE_H
#define TESTS_DRAWPROG_FILE_FIXTURE_H

#include <string>
#include <vector>

#include "ard_writer.h"
#include "drawprog/skfile.h"
#include "drawprog/skfile_stream.h"
#include "objects_fixture.h"

class Files : public Objects {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // From here on the program's error alerts are message boxes, so that
  // boxes collects their texts ("QAR-Draw: <text>") and each is answered
  // at once.  Questions and notes stay dialogs.
  static void ErrorsToBoxes();
  // Opens the file name of the current directory as File > Open does
  // once the name is chosen, with the window system left to settle.
  static void Open(const char *name, int16_t reuse = 0);
  // The open drawings.
  static int OpenDocs();
  static DOCUMENT *DocTitled(const char *name);
  // A packed one-bit picture of w x h pixels, all bits set.
  static std::vector<uint8_t> PictureData(int w, int h);
  // The file name in the current directory as a FILE_SPEC.
  static FILE_SPEC Spec(const char *name);
};

// Faults of the reader's memory: the program heap's request of one size
// fails (each time), galloc or glock fails.
struct ReadFaults {
  static int fail_size;
  static bool fail_galloc, fail_glock;
  static void Install();
  static void Remove();
};

// Faults of the writer: the file write number fail_at (1 = the first)
// fails, and every one after it.
struct WriteFaults {
  static int calls, fail_at;
  static void Install(int at);
  static void Remove();
};

#endif
