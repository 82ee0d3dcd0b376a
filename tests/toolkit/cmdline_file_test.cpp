// The file named on the command line: the name rules applied to the file
// part, and a host path's directories resolved through the DOS view.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_tree.h"
#include "toolkit/api.h"
#include "toolkit/stddlg/internal.h"

namespace {

// Feeds command lines to qar_parse_cmdline_file and checks its result code and the FILE_SPEC it
// fills: the name in capitals with its extension, the extension alone as type, and the directory
// as a DOS path. The tests work in a temporary tree whose root is the current directory at the
// start; At gives a host path in it and Dos the same place in the DOS view. One test goes a step
// further: cmdline_file takes a line, and count_files and next_file then hand its file out once.
class CmdlineFile : public TempTreeTest {};

TEST_F(CmdlineFile, NameRulesApplyToTheFilePart) {
  // The lengths sit on both sides of two limits. A name alone may have 62 characters but not 63;
  // with an extension the whole may reach 63, so 59 + 4 fits and 60 + 4 = 64 does not.
  const std::string n59(59, 'n'), n60(60, 'n'), n62(62, 'n'), n63(63, 'n');
  struct Case {
    const char *name;
    std::string line;
    int16_t rc;
    std::string file, type;
  } cases[] = {
      {"no arguments", "", CMDFILE_NONE, "", ""},
      {"only blanks", "   ", CMDFILE_NONE, "", ""},
      {"plain name", "house", CMDFILE_OK, "HOUSE", ""},
      {"name with extension", "house.ard", CMDFILE_OK, "HOUSE.ARD", "ARD"},
      {"leading blank and a second word", " drawing.ard other", CMDFILE_OK, "DRAWING.ARD", "ARD"},
      {"extension cut to three characters", "notes.text", CMDFILE_OK, "NOTES.TEX", "TEX"},
      {"a dot and nothing after it", "house.", CMDFILE_OK, "HOUSE", ""},
      {"an extension without a name", ".ard", CMDFILE_NONE, "", ""},
      {"a name of 62 characters", n62, CMDFILE_OK, std::string(62, 'N'), ""},
      {"a name of 63 characters", n63, CMDFILE_TOO_LONG, "", ""},
      {"59 characters and an extension fill the field", n59 + ".ard", CMDFILE_OK,
       std::string(59, 'N') + ".ARD", "ARD"},
      {"60 characters and an extension overflow it", n60 + ".ard", CMDFILE_TOO_LONG, "", ""},
      {"a directory alone", "sub/", CMDFILE_NONE, "", ""},
  };
  // Has to exist, so that "sub/" is answered for its missing file name and not for a bad
  // directory.
  Dir("sub");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FILE_SPEC spec;
    // Filled with a byte that is not zero, so a refused line that wrote anything shows, and an
    // accepted one must terminate its strings itself.
    memset(&spec, 0x5A, sizeof spec);
    FILE_SPEC before = spec;
    ASSERT_EQ(qar_parse_cmdline_file(c.line.c_str(), &spec), c.rc);
    if (c.rc != CMDFILE_OK) {
      EXPECT_EQ(memcmp(&spec, &before, sizeof spec), 0)
          << "a refused name leaves the FILE_SPEC alone";
      continue;
    }
    EXPECT_EQ(std::string(spec.name), c.file);
    EXPECT_EQ(std::string(spec.type), c.type);
    EXPECT_EQ(std::string(spec.dir.path), "") << "a bare name lives in the current directory";
  }
}

TEST_F(CmdlineFile, HostPathsKeepTheirDirectories) {
  Dir("drawings");
  Dir("drawings/v1.2");
  Dir("work");
  // The relative rows start with "..", so they only lead to drawings from a directory beside it.
  ASSERT_EQ(chdir(At("work").c_str()), 0);
  // The one path that all spellings in the table must come to.
  const std::string dir = Dos("drawings/v1.2");
  struct Case {
    const char *name;
    std::string line;
    std::string file, type;
  } cases[] = {
      {"relative with a dotted directory", "../drawings/v1.2/house.ard", "HOUSE.ARD", "ARD"},
      {"absolute host path", At("drawings/v1.2") + "/house.ard", "HOUSE.ARD", "ARD"},
      {"backslashes", "..\\drawings\\v1.2\\house.ard", "HOUSE.ARD", "ARD"},
      {"a dotted directory and a bare name", "../drawings/v1.2/house", "HOUSE", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FILE_SPEC spec{};
    ASSERT_EQ(qar_parse_cmdline_file(c.line.c_str(), &spec), CMDFILE_OK);
    EXPECT_EQ(std::string(spec.dir.path), dir);
    EXPECT_EQ(std::string(spec.name), c.file);
    // In the last row the file part has no dot; the one in v1.2 belongs to the directory and must
    // not yield a type.
    EXPECT_EQ(std::string(spec.type), c.type);
    EXPECT_EQ(Cwd(), Dos("work")) << "parsing leaves the current directory as it was";
  }
}

TEST_F(CmdlineFile, DirectoriesThatCannotBeUsedNameNoFile) {
  // Grows by 11 characters a step until the DOS form is at least 4 longer than a whole DIRECTORY,
  // so it cannot fit.
  std::string deep = "d";
  while (Dos(deep).size() < sizeof(DIRECTORY) + 4) deep += "/dddddddddd";
  // The long directory is really made, so its row fails for the length and not because the path is
  // missing.
  ASSERT_EQ(std::system(("mkdir -p '" + At(deep) + "'").c_str()), 0);
  struct Case {
    const char *name;
    std::string line;
  } cases[] = {
      {"a directory that does not exist", "missing/house.ard"},
      {"a directory too long for a DIRECTORY", deep + "/house.ard"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FILE_SPEC spec{};
    EXPECT_EQ(qar_parse_cmdline_file(c.line.c_str(), &spec), CMDFILE_BAD_DIR);
    EXPECT_EQ(Cwd(), Dos(""));
  }
}

TEST_F(CmdlineFile, NextFileAnswersTheFileOnce) {
  cmdline_file("drawing.ard other");
  // print starts at 7 to show that count_files writes the 0 itself.
  int16_t print = 7, count = 0;
  EXPECT_EQ(count_files(&print, &count), 1);
  EXPECT_EQ(print, 0);
  EXPECT_EQ(count, 1);
  FILE_SPEC *f = next_file();
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(f->name, "DRAWING.ARD");
  EXPECT_STREQ(f->type, "ARD");
  // Once handed out the file is gone: next_file answers null and the count falls to 0.
  EXPECT_EQ(next_file(), nullptr);
  EXPECT_EQ(count_files(&print, &count), 0);

  cmdline_file("");
  EXPECT_EQ(count_files(&print, &count), 0);
  EXPECT_EQ(next_file(), nullptr);
}

// The command line is host text: a name crosses into the DOS view before the
// name rules, so a directory of any spelling is entered and a character code
// page 850 lacks keeps the view's reversible escape.  A quoted first word is
// one name, blanks included.
TEST_F(CmdlineFile, NamesAreHostTextAndQuotesKeepThemWhole) {
  Dir("caf\xC3\xA9");  // café
  Dir("my drawings");
  // Split because the d of "dir" is a hex digit and would be taken into the escape before it.
  Dir("\xE2\x82\xAC"
      "dir");  // €dir
  struct Case {
    const char *name;
    std::string line;
    std::string dir;  // below the tree, "" for none
    std::string file, type;
  } cases[] = {
      {"a directory spelled in UTF-8", "caf\xC3\xA9/house.ard", "caf\xC3\xA9", "HOUSE.ARD", "ARD"},
      {"a file name spelled in UTF-8", "caf\xC3\xA9.ard", "", "CAF\x82.ARD", "ARD"},
      {"a character code page 850 lacks", "\xE2\x82\xACuro.ard", "", "&#X20AC;URO.ARD", "ARD"},
      {"a directory code page 850 lacks",
       "\xE2\x82\xAC"
       "dir/plan.ard",
       "\xE2\x82\xAC"
       "dir",
       "PLAN.ARD", "ARD"},
      {"a quoted name with a blank", "\"my house.ard\"", "", "MY HOUSE.ARD", "ARD"},
      {"a quoted name and more words", "\"my house.ard\" other", "", "MY HOUSE.ARD", "ARD"},
      {"a quoted directory with a blank", "\"my drawings/the house.ard\"", "my drawings",
       "THE HOUSE.ARD", "ARD"},
      {"two quotes stand for one", "\"say \"\"hi\"\".ard\"", "", "SAY \"HI\".ARD", "ARD"},
      {"a quote left open runs to the end", "\"open end.ard", "", "OPEN END.ARD", "ARD"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FILE_SPEC spec{};
    ASSERT_EQ(qar_parse_cmdline_file(c.line.c_str(), &spec), CMDFILE_OK);
    // A bare name leaves the path empty, whereas Dos("") would give the root of the tree, so the
    // two cases are kept apart.
    EXPECT_EQ(std::string(spec.dir.path), c.dir.empty() ? "" : Dos(c.dir));
    // Two UTF-8 bytes, C3 A9, become the single byte 82, which stays as it is while the ASCII
    // letters around it turn to capitals.
    EXPECT_EQ(std::string(spec.name), c.file);
    EXPECT_EQ(std::string(spec.type), c.type);
  }
  // The escape names the file a user means: it opens as "€URO.ARD".
  char host[CCHMAXPATH];
  // The name rules put the escape in capitals too, its X included, and it must still lead back to
  // the character. No such file is created; only the path is resolved.
  ASSERT_EQ(PmResolvePath("&#X20AC;URO.ARD", host, sizeof host), DOSERR_NONE);
  EXPECT_EQ(std::string(host), At("\xE2\x82\xACURO.ARD"));
}

}  // namespace
