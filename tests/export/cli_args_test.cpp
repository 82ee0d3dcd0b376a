// The command line of qardraw: which action it asks for, the export's
// settings, and the one-line reasons a wrong one is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawprog/skexport.h"

namespace {

// The job, with what it points to (into the arguments) copied out.
struct Parsed {
  // Parse clears this job's out and dir and then releases it, so tests take those two and the file
  // names from the copies below.
  EXPORT_JOB job;
  std::vector<std::string> files;
  std::string out, dir;  // "<none>" when not given
};

// Takes args by value because cli_parse gets writable pointers into the strings. The program name
// goes in before any pointer is taken, since an insert moves the strings.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "qardraw");
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  Parsed p;
  cli_parse((int)argv.size(), argv.data(), &p.job);
  for (int i = 0; i < p.job.files; i++) p.files.push_back(p.job.file[i]);
  p.out = p.job.out ? p.job.out : "<none>";
  p.dir = p.job.dir ? p.job.dir : "<none>";
  // Both point into args, which ends with this call, so they are cleared before the job is handed
  // back. A null here says nothing about whether the option was given.
  p.job.out = p.job.dir = NULL;
  cli_release(&p.job);
  return p;
}

// Words that aren't options are the drawings to open, in the order given, and having none is a
// valid start too. After -- even --export is a name, and the -- itself isn't listed.
TEST(CommandLine, StartsTheWindowWithoutOptions) {
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::vector<std::string> files;
  } cases[] = {
      {"nothing", {}, {}},
      {"one drawing", {"house.ard"}, {"house.ard"}},
      {"single dashes are names", {"-x", "-"}, {"-x", "-"}},
      {"after --, options are names", {"--", "--export", "a.ard"}, {"--export", "a.ard"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Parsed p = Parse(c.args);
    EXPECT_EQ(p.job.action, CLI_START) << p.job.error;
    EXPECT_EQ(p.files, c.files);
  }
}

// The version is asked for between an export's name and its drawing and still replaces the export.
// Help takes no value, so --help=yes is refused.
TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
  EXPECT_EQ(Parse({"--help"}).job.action, CLI_HELP);
  EXPECT_EQ(Parse({"--export", "x.png", "--version", "a.ard"}).job.action, CLI_VERSION);
  EXPECT_EQ(Parse({"--help=yes"}).job.action, CLI_BAD);
  char line[64];
  cli_version(line, sizeof line);
  EXPECT_STREQ(line, "qardraw 2.2.99");
  EXPECT_NE(std::string(cli_usage()).find("--export-dir DIR"), std::string::npos);
}

// Each row lists all the settings expected, so it also checks the defaults of the options it
// leaves out: 96 dpi, zoom 1, thumbnail 0. The first row takes a.PNG as PNG despite the capitals
// and keeps the name as typed.
TEST(CommandLine, ReadsAnExport) {
  struct Case {
    const char *name;
    std::vector<std::string> args;
    int16_t format, dpi, zoom, thumbnail;
    const char *out, *dir;
  } cases[] = {
      {"png by its extension", {"--export", "a.PNG", "a.ard"}, EXPORT_PNG, 96, 1, 0, "a.PNG", NULL},
      {"pdf", {"--export", "out/a.pdf", "a.ard"}, EXPORT_PDF, 96, 1, 0, "out/a.pdf", NULL},
      {"svg with =", {"--export=a.svg", "a.ard"}, EXPORT_SVG, 96, 1, 0, "a.svg", NULL},
      {"dpi and zoom",
       {"--dpi", "300", "--zoom=4", "--export", "a.png", "a.ard"},
       EXPORT_PNG,
       300,
       4,
       0,
       "a.png",
       NULL},
      {"a thumbnail is png whatever the name",
       {"--thumbnail", "128", "--export", "/tmp/thumb-XXXX", "a.ard"},
       EXPORT_PNG,
       96,
       1,
       128,
       "/tmp/thumb-XXXX",
       NULL},
      {"--format overrides the extension",
       {"--format", "svg", "--export", "a.png", "a.ard"},
       EXPORT_SVG,
       96,
       1,
       0,
       "a.png",
       NULL},
      {"a directory, png by default",
       {"--export-dir", "out", "a.ard", "b.ard"},
       EXPORT_PNG,
       96,
       1,
       0,
       NULL,
       "out"},
      {"pdf at the printer's resolution",
       {"--dpi", "300", "--export", "a.pdf", "a.ard"},
       EXPORT_PDF,
       300,
       1,
       0,
       "a.pdf",
       NULL},
      {"a directory of pdf",
       {"--export-dir", "out", "--format", "PDF", "a.ard"},
       EXPORT_PDF,
       96,
       1,
       0,
       NULL,
       "out"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Parsed p = Parse(c.args);
    // Ends the whole test at the first row that isn't an export, as the settings below mean
    // something only for one.
    ASSERT_EQ(p.job.action, CLI_EXPORT) << p.job.error;
    EXPECT_EQ(p.job.format, c.format);
    EXPECT_EQ(p.job.dpi, c.dpi);
    EXPECT_EQ(p.job.zoom, c.zoom);
    EXPECT_EQ(p.job.thumbnail, c.thumbnail);
    // Parse writes the same marker for a null pointer, so both sides are compared as text.
    EXPECT_EQ(p.out, c.out ? c.out : "<none>");
    EXPECT_EQ(p.dir, c.dir ? c.dir : "<none>");
  }
}

// Some rows sit just outside a limit: 23 and 1201 against 24 to 1200, 0 against 1 to 4096. The
// drawings x/a.ard and y/a.ARD clash because their folders and extensions are dropped, which
// leaves d/a.png for both.
TEST(CommandLine, RefusesWhatItCannotDo) {
  struct Case {
    const char *name;
    std::vector<std::string> args;
    const char *says;  // part of the one-line reason
  } cases[] = {
      {"unknown option", {"--bogus"}, "unknown option '--bogus'"},
      {"value missing at the end", {"a.ard", "--export"}, "--export needs a value"},
      {"no drawing", {"--export", "a.png"}, "no drawing to export"},
      {"two drawings for one file", {"--export", "a.png", "a.ard", "b.ard"}, "give --export-dir"},
      {"both outputs", {"--export", "a.png", "--export-dir", "d", "a.ard"}, "don't go together"},
      {"no extension", {"--export", "drawing", "a.ard"}, "can't tell the format of 'drawing'"},
      {"foreign extension", {"--export", "a.jpg", "a.ard"}, "must end in .png, .pdf or .svg"},
      {"a dot in the folder is no extension", {"--export", "v1.png/a", "a.ard"}, "can't tell"},
      {"unknown format", {"--export-dir", "d", "--format", "gif", "a.ard"}, "unknown format"},
      {"empty output name", {"--export=", "a.ard"}, "--export needs a name"},
      {"dpi too low", {"--dpi", "23", "--export", "a.png", "a.ard"}, "--dpi must be 24 to 1200"},
      {"dpi too high", {"--dpi", "1201", "--export", "a.png", "a.ard"}, "not '1201'"},
      {"dpi not a number", {"--dpi", "96x", "--export", "a.png", "a.ard"}, "not '96x'"},
      {"dpi with a sign", {"--dpi", "+96", "--export", "a.png", "a.ard"}, "not '+96'"},
      {"zoom not a power of two", {"--zoom", "3", "--export", "a.png", "a.ard"}, "1, 2, 4, 8"},
      {"zoom beyond 16", {"--zoom", "32", "--export", "a.png", "a.ard"}, "not '32'"},
      {"thumbnail zero", {"--thumbnail", "0", "--export", "a.png", "a.ard"}, "1 to 4096"},
      {"thumbnail and zoom",
       {"--thumbnail", "64", "--zoom", "2", "--export", "t", "a.ard"},
       "don't go together"},
      {"zoom for pdf", {"--zoom", "2", "--export", "a.pdf", "a.ard"}, "applies to PNG only"},
      {"thumbnail as svg",
       {"--thumbnail", "64", "--format", "svg", "--export", "t", "a.ard"},
       "applies to PNG only"},
      {"twice", {"--dpi", "96", "--dpi", "300", "--export", "a.png", "a.ard"}, "given twice"},
      {"dpi without export", {"--dpi", "300", "a.ard"}, "is for exporting"},
      {"two drawings, one output name",
       {"--export-dir", "d", "x/a.ard", "y/a.ARD"},
       "both be written to 'd/a.png'"},
      {"no name to make", {"--export-dir", "d", "plans/"}, "can't make an output name"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Parsed p = Parse(c.args);
    ASSERT_EQ(p.job.action, CLI_BAD);
    // Looks for a part of the reason only, so the wording around it may change. The check after it
    // covers the whole message, where even a newline at the end fails.
    EXPECT_NE(std::string(p.job.error).find(c.says), std::string::npos) << p.job.error;
    EXPECT_EQ(std::string(p.job.error).find('\n'), std::string::npos) << "one line";
  }
}

// The drawing's own folder is dropped, and a slash is added only if the output folder doesn't end
// in one. Just a final .ard, in capitals too, gives way to the new extension: a.b.ard becomes
// a.b.svg, while .hidden stays whole and becomes .hidden.png.
TEST(CommandLine, OutputNamesOfADirectory) {
  struct Case {
    const char *dir, *drawing;
    int16_t format;
    const char *name;
  } cases[] = {
      {"out", "plans/HOUSE.ARD", EXPORT_PNG, "out/HOUSE.png"},
      {"out/", "house.ard", EXPORT_PDF, "out/house.pdf"},
      {"/", "a.b.ard", EXPORT_SVG, "/a.b.svg"},
      {"out", "noextension", EXPORT_PNG, "out/noextension.png"},
      {"out", ".hidden", EXPORT_PNG, "out/.hidden.png"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.drawing);
    char buf[256];
    ASSERT_TRUE(export_name(c.dir, c.drawing, c.format, buf, sizeof buf));
    EXPECT_STREQ(buf, c.name);
  }
  // The name out/house.png needs 13 characters and a closing null, 14 bytes in all, so 8 must give
  // a failure and not a shortened name.
  char small[8];
  EXPECT_FALSE(export_name("out", "house.ard", EXPORT_PNG, small, sizeof small));
}

}  // namespace
