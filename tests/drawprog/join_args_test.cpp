// main's command line: the arguments after the program name, joined by
// single blanks, in a segment of their own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

#include "drawprog/skmain.h"
#include "platform/pmdos.h"

namespace {

// The arguments are taken by value because join_args needs writable characters. The pointers stay
// valid until the return, as args is not changed after they are collected. No null pointer follows
// the last one, so the count alone marks the end.
std::string Join(std::vector<std::string> args, ULONG *segment_size = nullptr) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  char *line = join_args((int)argv.size(), argv.data());
  if (segment_size) {
    *segment_size = 0;
    // If this call fails, the size stays 0 and the caller's check fails, since it asks for at
    // least one byte.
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
    // The extra byte is for the terminating zero, so even the empty line needs a segment of 1
    // byte.
    EXPECT_GE(size, c.line.size() + 1) << "the line lives in its own segment";
  }
}

// A host argument is one name: the first goes whole, quoted, when it holds a
// blank or a quote or names something that exists.
TEST(JoinArgs, TheFirstArgumentIsOneName) {
  // mkdtemp writes the final name over the X characters, so this must be a writable array.
  char dir[] = "/tmp/qarargs_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string existing = std::string(dir) + "/plan.ard";
  FILE *f = fopen(existing.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {"a name with a blank", {"qardraw", "my house.ard"}, "\"my house.ard\""},
      {"then the other words", {"qardraw", "my house.ard", "x", "y"}, "\"my house.ard\" x y"},
      {"a quote inside is doubled", {"qardraw", "say \"hi\".ard"}, "\"say \"\"hi\"\".ard\""},
      {"an existing file", {"qardraw", existing, "x"}, "\"" + existing + "\" x"},
      {"an existing directory", {"qardraw", dir}, "\"" + std::string(dir) + "\""},
      {"a plain name that does not exist", {"qardraw", "house.ard", "x"}, "house.ard x"},
      {"blanks in a later word stay plain", {"qardraw", "house.ard", "a b"}, "house.ard a b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Join(c.args), c.line);
  }
  // The file has to go first, as rmdir removes only an empty directory.
  remove(existing.c_str());
  rmdir(dir);
}

TEST(JoinArgs, ArgumentsBeyondOneSegmentAreLeftOut) {
  // The first two words take 40000 + 1 + 6 = 40007 characters. Another blank and 40000 more would
  // make 80008, beyond the 65536 bytes of a segment, so the last argument is dropped whole and not
  // cut.
  const std::string big(40000, 'x');
  std::string line = Join({"qardraw", big, "second", big});
  EXPECT_EQ(line, big + " second");
}

}  // namespace
