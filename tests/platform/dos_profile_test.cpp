// The system profile: reading and writing the INI file, and the printer
// entries offered when it names no printer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/dos/prf_internal.h"
#include "platform/pmshl.h"

namespace {

// The print system as the tests want it: a destination, or none.
std::string g_fakeDestination;
// An empty g_fakeDestination plays a print system with no default: the query returns false and
// leaves the argument as it was.
bool FakeQuery(std::string &destination) {
  if (g_fakeDestination.empty()) return false;
  destination = g_fakeDestination;
  return true;
}

// Each test gets a new directory under /tmp and a profile path inside it. SetUp does not create
// system.ini, so a test that writes nothing first runs without a profile.
class DosProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qarprf_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/system.ini";
    // This has to come before any profile call. Without QAR_PROFILE the path falls back to the
    // user's configuration directory, and the tests would read and change a real profile.
    setenv("QAR_PROFILE", path_.c_str(), 1);
    g_fakeDestination.clear();
    PmSetDefaultPrinterQuery(FakeQuery);
  }
  void TearDown() override {
    // A null query puts the real one back, so FakeQuery does not stay installed after the test.
    PmSetDefaultPrinterQuery(nullptr);
    std::string cmd = "rm -rf '" + dir_ + "'";
    // A failed removal is only reported on stderr; it does not fail the test.
    if (std::system(cmd.c_str()) != 0) std::perror("rm");
  }
  // The text goes through fputs and so ends at its first NUL. Content with NUL bytes needs
  // WriteBytes. An existing file is truncated and keeps its mode.
  void Write(const std::string &text) const {
    FILE *f = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  void WriteBytes(const std::string &bytes) const {
    // Removing the name first gives every call a fresh file. A read-only mode set by the case
    // before would otherwise carry over, and fopen would write through a symbolic link instead of
    // replacing it.
    unlink(path_.c_str());
    FILE *f = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }
  // Reads in binary, so that line ends and NULs are compared exactly as they lie on disk. A
  // missing file gives a marker text, which keeps it apart from an empty one.
  std::string FileText() const {
    FILE *f = std::fopen(path_.c_str(), "rb");
    if (!f) return "<missing>";
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += char(c);
    std::fclose(f);
    return s;
  }
  // The value, or "<none>" when there is no entry and no default.
  static std::string Query(const char *app, const char *key, const char *deflt = nullptr,
                           ULONG size = 300) {
    // The array is not initialised, so the check for an empty string below holds only if the call
    // stores a NUL even when it finds nothing. A caller's size must not exceed these 300 bytes.
    char buf[300];
    ULONG n = PrfQueryProfileString(app, key, deflt, buf, size);
    if (n == 0) {
      EXPECT_STREQ(buf, "");
      return "<none>";
    }
    // The count includes the closing NUL: "Laser ;" has 7 characters and returns 8. An empty value
    // therefore returns 1, which is how it differs from the 0 of a missing entry.
    EXPECT_EQ(n, std::string(buf).size() + 1);
    return buf;
  }
  // The toolkit's reading of the default printer: its name, then its
  // entry, then its queue's processor.
  static std::string PrinterChain() {
    // 32 bytes hold a name of 30 characters, its semicolon and the NUL. The case with the long
    // destination fills them exactly.
    std::string name = Query(PRF_APP_SPOOLER, PRF_KEY_PRINTER, nullptr, 32);
    if (name == "<none>" || name.empty()) return "<no printer>";
    // Drops the semicolon that ends the value, so "Laser;" becomes the key "Laser". The last
    // character goes whatever it is, so a profile used here must end its PRINTER value with a
    // semicolon.
    name.pop_back();
    std::string entry = Query(PRF_APP_PRINTERS, name.c_str(), nullptr, 256);
    if (entry == "<none>") return name + " <no entry>";
    // The queue is the field after the second semicolon. In "LPT1;LASERJET.HP LaserJet,OTHER;LQ;"
    // the rest is "LQ;", and cutting that at its semicolon leaves "LQ", the key for the last
    // lookup.
    size_t semi1 = entry.find(';'), semi2 = entry.find(';', semi1 + 1);
    std::string queue = entry.substr(semi2 + 1);
    queue = queue.substr(0, queue.find(';'));
    std::string proc = Query(PRF_APP_QUEUES, queue.c_str(), nullptr, 256);
    return name + " | " + entry + " | " + proc;
  }
  std::string dir_, path_;
};

TEST_F(DosProfile, ReadsEntriesOfTheFile) {
  Write(
      "; the user's printers\r\n"
      "[PM_SPOOLER]\r\n"
      "  PRINTER = Laser ;\r\n"
      "[Other]\n"
      "key=first\n"
      "# a comment=not an entry\n"
      "accent=caf\xC3\xA9\n"
      "empty=\n"
      "long=" +
      std::string(5000, 'x') +
      "\n"
      "after=still read\n"
      "noequals\n");
  // A size of 4 leaves room for "fir" and its NUL. The two UTF-8 bytes C3 A9 come back as the
  // single byte 82. The default stands in only for a missing key: "empty" is present, so its empty
  // value wins over "dflt".
  struct Case {
    const char *name;
    const char *app;
    const char *key;
    const char *deflt;
    ULONG size;
    std::string expected;
  } cases[] = {
      {"trimmed value", "PM_SPOOLER", "PRINTER", nullptr, 300, "Laser ;"},
      {"names ignore case", "pm_spooler", "printer", nullptr, 300, "Laser ;"},
      {"cut to the buffer", "Other", "key", nullptr, 4, "fir"},
      {"UTF-8 becomes code page 850", "Other", "accent", nullptr, 300, "caf\x82"},
      {"empty value is an entry", "Other", "empty", "dflt", 300, ""},
      {"comment is no entry", "Other", "# a comment", nullptr, 300, "<none>"},
      {"over-long line is dropped", "Other", "long", nullptr, 300, "<none>"},
      {"line after it is read", "Other", "after", nullptr, 300, "still read"},
      {"missing key gives the default", "Other", "missing", "dflt", 300, "dflt"},
      {"missing key without default", "Other", "missing", nullptr, 300, "<none>"},
      {"missing application", "None", "key", nullptr, 300, "<none>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Query(c.app, c.key, c.deflt, c.size), c.expected);
  }
  // With a size of 0 there is no room even for a NUL, so the buffer must stay untouched and keep
  // its "abc".
  char buf[4] = "abc";
  EXPECT_EQ(PrfQueryProfileString("Other", "key", nullptr, buf, 0), 0u);
  EXPECT_STREQ(buf, "abc");
}

TEST_F(DosProfile, ListsApplicationsAndKeys) {
  // The key A repeats a in another case. The list below must show it once, in the spelling that
  // came first.
  Write("[PM_SPOOLER]\nPRINTER=P;\n[Other]\na=1\nb=2\nA=3\n");
  char buf[64];
  // A null key asks for the names of the keys in the section; a null application, further down,
  // asks for the names of the sections.
  ULONG n = PrfQueryProfileString("Other", nullptr, nullptr, buf, sizeof buf);
  // Every name ends in a NUL and one more NUL ends the list, all of them counted: 2 + 2 + 1 = 5.
  // The expected string needs its length given, since it would otherwise stop at the first NUL.
  EXPECT_EQ(std::string(buf, n), std::string("a\0b\0\0", 5));
  n = PrfQueryProfileString(nullptr, nullptr, nullptr, buf, sizeof buf);
  EXPECT_EQ(std::string(buf, n), std::string("PM_SPOOLER\0Other\0\0", 18));
  // Only whole names fit.
  n = PrfQueryProfileString(nullptr, nullptr, nullptr, buf, 14);
  // "PM_SPOOLER" takes 11 of the 14 bytes. "Other" would need 6 more, so it is left out whole
  // rather than cut, and the closing NUL makes 12.
  EXPECT_EQ(std::string(buf, n), std::string("PM_SPOOLER\0\0", 12));
}

TEST_F(DosProfile, PrinterEntriesComeFromTheFileOrThePrintSystem) {
  // The file's printer wins over the print system's. A name of 42 characters is cut to 30 for the
  // printer and queue names, while the port keeps it whole. A semicolon in "bad;name" would split
  // the entry into wrong fields, so that destination counts as none. "Gone" shows that a printer
  // named by the file gets no entry made up for it.
  struct Case {
    const char *name;
    std::string file;         // profile text; "" no file
    std::string destination;  // the print system's default; "" none
    std::string chain;
  } cases[] = {
      {"the file's printer",
       "[PM_SPOOLER]\nPRINTER=Laser;\n[PM_SPOOLER_PRINTER]\n"
       "Laser=LPT1;LASERJET.HP LaserJet,OTHER;LQ;\n[PM_SPOOLER_QUEUE]\nLQ=PROC;x\n",
       "Office", "Laser | LPT1;LASERJET.HP LaserJet,OTHER;LQ; | PROC;x"},
      {"the print system's default", "", "Office_Laser",
       "Office_Laser | CUPS:Office_Laser;CUPS;Office_Laser; | QARPRINT;"},
      {"a long destination keeps its name in the port", "", std::string(40, 'L') + ".x",
       std::string(30, 'L') + " | CUPS:" + std::string(40, 'L') + ".x;CUPS;" +
           std::string(30, 'L') + "; | QARPRINT;"},
      {"no printer anywhere: a printer without a port", "", "", "PDF | ;PDF;PDF; | QARPRINT;"},
      {"a destination the entries cannot hold", "", "bad;name", "PDF | ;PDF;PDF; | QARPRINT;"},
      {"other entries do not name a printer", "[Other]\nk=v\n", "", "PDF | ;PDF;PDF; | QARPRINT;"},
      {"a named printer without its entry", "[PM_SPOOLER]\nPRINTER=Gone;\n", "Office",
       "Gone <no entry>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // An empty text means no file at all, so the profile of the case before has to go first.
    unlink(path_.c_str());
    if (!c.file.empty()) Write(c.file);
    g_fakeDestination = c.destination;
    PmSetDefaultPrinterQuery(FakeQuery);  // ask again
    EXPECT_EQ(PrinterChain(), c.chain);
  }
}

TEST_F(DosProfile, PrintSystemCanBeLeftOut) {
  setenv("QAR_CUPS", "0", 1);
  PmSetDefaultPrinterQuery(nullptr);  // the real query, switched off
  // There is no profile here either, so with the print system off only the built-in PDF printer is
  // left. Its port field is empty, hence the leading semicolon.
  EXPECT_EQ(PrinterChain(), "PDF | ;PDF;PDF; | QARPRINT;");
  // The environment belongs to the whole process, so the switch is taken back for the tests that
  // follow.
  unsetenv("QAR_CUPS");
}

TEST_F(DosProfile, WritesKeepTheRestOfTheFile) {
  Write("; mine\n[A]\nx=1\ny=2\n\n[B]\nz=3\n");
  // The steps build on each other: each expected text is what the next step starts from, so their
  // order matters. Names match whatever their case and keep the file's spelling. A new key goes
  // before the blank line that ends its section, and a new section gets a blank line before it. A
  // null value removes the key, a null key the whole section with its trailing blank line.
  struct Step {
    const char *name;
    const char *app;
    const char *key;
    const char *value;
    std::string file;
  } steps[] = {
      {"replace a value", "a", "X", "10", "; mine\n[A]\nx=10\ny=2\n\n[B]\nz=3\n"},
      {"add a key to a section", "A", "new", "n", "; mine\n[A]\nx=10\ny=2\nnew=n\n\n[B]\nz=3\n"},
      {"remove a key", "A", "y", nullptr, "; mine\n[A]\nx=10\nnew=n\n\n[B]\nz=3\n"},
      {"add a section", "C", "w", "caf\x82",
       "; mine\n[A]\nx=10\nnew=n\n\n[B]\nz=3\n\n[C]\nw=caf\xC3\xA9\n"},
      {"remove a section", "B", nullptr, nullptr,
       "; mine\n[A]\nx=10\nnew=n\n\n[C]\nw=caf\xC3\xA9\n"},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(PrfWriteProfileString(s.app, s.key, s.value), TRUE);
    EXPECT_EQ(FileText(), s.file);
  }
  // The file holds the value as UTF-8, and reading turns it back into the code page byte that was
  // written.
  EXPECT_EQ(Query("C", "W"), "caf\x82");
}

TEST_F(DosProfile, WritesThatWouldBreakTheFormatAreRefused) {
  Write("[A]\nx=1\n");
  // Each of these would read back as something else. The value "1\n[PM_SPOOLER]" would open a new
  // section, and the key "k=v" with value "w" would give the line "k=v=w", whose key is k.
  struct Case {
    const char *name;
    const char *app;
    const char *key;
    const char *value;
  } cases[] = {
      {"no application", nullptr, "k", "v"},
      {"line break in a value", "A", "x", "1\n[PM_SPOOLER]"},
      {"line break in a key", "A", "k\r", "v"},
      {"equals sign in a key", "A", "k=v", "w"},
      {"bracket in an application", "A]", "k", "v"},
      {"empty key", "A", "", "v"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrfWriteProfileString(c.app, c.key, c.value), FALSE);
    // A refusal must leave the file byte for byte as it was, so this is checked after every case
    // and not just at the end.
    EXPECT_EQ(FileText(), "[A]\nx=1\n");
  }
}

TEST_F(DosProfile, DefaultPlaceIsTheUsersConfigurationDirectory) {
  // QAR_PROFILE takes precedence over the other places, so it has to be gone before they can show.
  unsetenv("QAR_PROFILE");
  setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  EXPECT_EQ(PmProfilePath(), dir_ + "/qardraw/system.ini");
  // The directory qardraw does not exist yet, as the test's directory is new. The write has to
  // make it before it can make the file.
  ASSERT_EQ(PrfWriteProfileString("A", "k", "v"), TRUE);
  EXPECT_EQ(Query("A", "k"), "v");
  // Without XDG_CONFIG_HOME the path is built from HOME and ".config".
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(PmProfilePath(), dir_ + "/.config/qardraw/system.ini");
}

bool g_failRead = false;
// Installed as the profile's read fault: while the flag is set, reading the file counts as failed.
bool ReadFails() { return g_failRead; }

// A write never loses what the file held: it changes the one entry and
// keeps every other byte.
TEST_F(DosProfile, WritesKeepEveryLineTheyDoNotChange) {
  const std::string longLine = "comment=" + std::string(5000, 'x');
  // The length of 18 is 3 for "k=v", 1 for the NUL, 13 for the text after it and 1 for the
  // literal's own closing NUL. The line thus has a NUL inside and another at its end, and both
  // must survive.
  const std::string withNul = std::string("k=v\0after the NUL", 18);
  // Only the line of the changed entry is written anew: "  x = 1  " becomes "x=2" without its
  // blanks. A new line takes over the CR LF of the file, and a last line that had no line end
  // still has none.
  struct Case {
    const char *name;
    std::string before, after;
  } cases[] = {
      {"a line of 4096 bytes or more stays", "[A]\n" + longLine + "\nx=1\n",
       "[A]\n" + longLine + "\nx=2\n"},
      {"text after a NUL stays", "[A]\n" + withNul + "\nx=1\n", "[A]\n" + withNul + "\nx=2\n"},
      {"a line with a carriage return inside stays", "[A]\nk\rj=v\nx=1\n", "[A]\nk\rj=v\nx=2\n"},
      {"CR LF line ends stay, new lines get them", "[A]\r\ny=0\r\n", "[A]\r\ny=0\r\nx=2\r\n"},
      {"a last line without a line end", "[A]\nx=1", "[A]\nx=2"},
      {"blanks and comments stay", "; note\n[A]\n  x = 1  \n\n# end\n",
       "; note\n[A]\nx=2\n\n# end\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(c.before);
    EXPECT_EQ(PrfWriteProfileString("A", "x", "2"), TRUE);
    EXPECT_EQ(FileText(), c.after);
  }
}

TEST_F(DosProfile, AProfileThatCannotBeReadWhollyIsNotWritten) {
  WriteBytes("[A]\nx=1\n[B]\ny=1\n");
  g_failRead = true;
  PmSetProfileReadFault(ReadFails);
  // A write puts the whole file back from what was read, so going on after a failed read could
  // drop the part that was not seen, here section B.
  EXPECT_EQ(PrfWriteProfileString("A", "x", "2"), FALSE);
  g_failRead = false;
  PmSetProfileReadFault(nullptr);
  EXPECT_EQ(FileText(), "[A]\nx=1\n[B]\ny=1\n");
  // loop.ini leads to system.ini, which is then replaced by a link to loop.ini. Following either
  // name never reaches a file.
  ASSERT_EQ(symlink("system.ini", (dir_ + "/loop.ini").c_str()), 0);
  ASSERT_EQ(unlink(path_.c_str()), 0);
  ASSERT_EQ(symlink("loop.ini", path_.c_str()), 0);  // a loop of links
  EXPECT_EQ(PrfWriteProfileString("A", "x", "2"), FALSE);
  struct stat st;
  // lstat looks at the link itself; stat would follow the loop and fail.
  ASSERT_EQ(lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link is not replaced";
}

// The mode is the profile's own: kept on a write, and a profile its owner
// may not write is refused (tests run as root, which would write anyway).
TEST_F(DosProfile, WritesKeepTheModeAndRefuseReadOnlyProfiles) {
  // The owner's write bit decides. With 0464 the group may write but the owner may not, and the
  // write is still refused.
  const struct {
    const char *name;
    mode_t mode;
    bool written;
  } cases[] = {
      {"owner and group may read and write", 0660, true},
      {"everybody may read", 0644, true},
      {"read-only", 0444, false},
      {"only the group may write", 0464, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("[A]\nx=1\n");
    // The mode is set by chmod because the umask can take bits away from a newly created file,
    // such as the group's write bit in 0660.
    ASSERT_EQ(chmod(path_.c_str(), c.mode), 0);
    EXPECT_EQ(PrfWriteProfileString("A", "x", "2"), c.written ? TRUE : FALSE);
    EXPECT_EQ(FileText(), c.written ? "[A]\nx=2\n" : "[A]\nx=1\n");
    struct stat st;
    ASSERT_EQ(stat(path_.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits with set-user-id, set-group-id
    // and sticky.
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
}

// A profile that is a symbolic link stays one: the file it leads to is
// replaced, through a new file beside it.
TEST_F(DosProfile, WritesThroughASymbolicLinkReplaceItsTarget) {
  ASSERT_EQ(mkdir((dir_ + "/real").c_str(), 0700), 0);
  const std::string target = dir_ + "/real/profile.ini";
  FILE *f = std::fopen(target.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("[A]\nx=1\n", f);
  std::fclose(f);
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  // A relative link is resolved from the directory it lies in, not from the working directory, so
  // it leads to real/profile.ini under dir_.
  ASSERT_EQ(symlink("real/profile.ini", path_.c_str()), 0);
  EXPECT_EQ(PrfWriteProfileString("A", "x", "2"), TRUE);
  struct stat st;
  ASSERT_EQ(lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(FileText(), "[A]\nx=2\n");
  // The new file that takes the target's place must have been given the old one's mode.
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // A link to a file that does not exist yet makes that file.
  ASSERT_EQ(unlink(target.c_str()), 0);
  // The link now leads nowhere. The write has to create the file at its far end instead of putting
  // a plain file in place of the link.
  EXPECT_EQ(PrfWriteProfileString("B", "y", "1"), TRUE);
  EXPECT_EQ(FileText(), "[B]\ny=1\n");
  ASSERT_EQ(lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(DosProfile, LinesThatAreNoEntriesAreNotRead) {
  // Three lines that are dropped whole: one too long, one with a NUL and one with a carriage
  // return inside. The NUL line must not be read as the shorter value "a". The length of 8 carries
  // the literal past that NUL.
  WriteBytes("[A]\nlong=" + std::string(5000, 'x') + "\n" + std::string("nul=a\0b\n", 8) +
             "cr=a\rb\nx=1\n");
  EXPECT_EQ(Query("A", "long"), "<none>");
  EXPECT_EQ(Query("A", "nul"), "<none>");
  EXPECT_EQ(Query("A", "cr"), "<none>");
  // The entry after the dropped lines is still found, so none of them ends the reading of the
  // section.
  EXPECT_EQ(Query("A", "x"), "1");
}

}  // namespace
