// main's command line: the arguments after the program name, joined by
// single blanks, in a segment of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawprog/skmain.h"
#include "platform/pmdos.h"

namespace {

std::string Join(std::vector<std::string> args, ULONG *segment_size = nullptr) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  char *line = join_args((int)argv.size(), argv.data());
  if (segment_size) {
    *segment_size = 0;
    DosSizeSeg(line, segment_size);
  }
  return line;
}

TEST(JoinArgs, JoinsTheArgumentsAfterTheProgramName) {
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"no arguments", {"qardraw"}, ""},
      {"one", {"qardraw", "house.ard"}, "house.ard"},
      {"three, single blanks between", {"qardraw", "a", "bc", "d"}, "a bc d"},
      {"an empty argument keeps its blank", {"qardraw", "", "x"}, " x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ULONG size = 0;
    EXPECT_EQ(Join(c.args, &size), c.line);
    EXPECT_GE(size, c.line.size() + 1) << "the line lives in its own segment";
  }
}

TEST(JoinArgs, ArgumentsBeyondOneSegmentAreLeftOut) {
  const std::string big(40000, 'x');
  std::string line = Join({"qardraw", big, "second", big});
  EXPECT_EQ(line, big + " second");
}

}  // namespace
