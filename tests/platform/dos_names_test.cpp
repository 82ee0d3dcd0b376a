// The DOS view of host names: code page 850, escapes, case folding and
// wildcards.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos_names.h"
#include "platform/pmdos.h"

namespace {

// Checks the conversions between host names and DOS names, the folding of case and the wildcard
// match, all on plain strings without a file tree. The tables first go from host to DOS and back,
// then decode DOS names written in other ways, then list those that must be refused. Fold wraps
// PmFoldHostName, and the wildcard test passes both pattern and name through it, because
// PmWildMatch is given folded text.
std::u32string Fold(const std::string &host) {
  std::u32string out;
  PmFoldHostName(host.data(), host.size(), out);
  return out;
}

TEST(DosNames, HostNamesHaveAReversibleDosView) {
  struct Case {
    const char *name;
    std::string host;
    // A byte that is not valid UTF-8 is written as 0xDC00 plus its value, so FF becomes &#xDCFF;.
    // An ampersand is escaped only where the text after it would read as an escape, which keeps
    // "fish&chips" unchanged and "&#x41;" reversible.
    std::string dos;  // code page 850
  } cases[] = {
      {"plain ASCII stays", "house.ard", "house.ard"},
      {"accents become code page 850 bytes", "Caf\xC3\xA9.ard", "Caf\x82.ard"},
      {"box drawing is in code page 850", "\xE2\x96\x91", "\xB0"},
      {"euro sign is escaped",
       "\xE2\x82\xAC"
       "uro.txt",
       "&#x20AC;uro.txt"},
      {"characters beyond the BMP", "\xF0\x9F\x98\x80", "&#x1F600;"},
      {"invalid UTF-8 bytes keep their value", "a\xFF\xC3", "a&#xDCFF;&#xDCC3;"},
      {"backslash is not a separator in the view", "a\\b", "a&#x5C;b"},
      {"colon cannot look like a drive", "c:x", "c&#x3A;x"},
      {"control characters are escaped",
       "a\x01"
       "b",
       "a&#x1;b"},
      {"literal escape text is escaped itself", "&#x41;", "&#x26;#x41;"},
      {"ampersand alone stays", "fish&chips", "fish&chips"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string dos, back;
    PmHostNameToDos(c.host.data(), c.host.size(), dos);
    EXPECT_EQ(dos, c.dos);
    ASSERT_EQ(PmDosNameToHost(dos.data(), dos.size(), back), DOSERR_NONE);
    EXPECT_EQ(back, c.host);
  }
}

TEST(DosNames, DosNamesDecodeLeniently) {
  struct Case {
    const char *name;
    std::string dos;
    // An escape needs one to six hex digits and a semicolon. Anything else that looks like one is
    // kept letter by letter and is no error.
    std::string host;
  } cases[] = {
      {"upper-case escape as the toolkit writes names", "&#X20AC;.ARD", "\xE2\x82\xAC.ARD"},
      {"escape of a plain letter", "&#x41;", "A"},
      {"no semicolon is plain text", "&#x41", "&#x41"},
      {"no digits is plain text", "&#x;", "&#x;"},
      {"seven digits is plain text", "&#x0000041;", "&#x0000041;"},
      {"code page 850 upper half", "\x90t\x82", "\xC3\x89t\xC3\xA9"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string host;
    ASSERT_EQ(PmDosNameToHost(c.dos.data(), c.dos.size(), host), DOSERR_NONE);
    EXPECT_EQ(host, c.host);
  }
}

TEST(DosNames, EscapesThatWouldChangeThePathAreRefused) {
  struct Case {
    const char *name;
    // These are well-formed escapes with a forbidden result, or names bad in themselves. A decoded
    // slash would add a path level and a NUL would cut the name short. D800 is refused although
    // DCFF is accepted, since only the latter stands for a raw byte.
    std::string dos;
  } cases[] = {
      {"NUL", "a&#x0;b"},
      {"slash", "..&#x2F;etc"},
      {"lone surrogate", "&#xD800;"},
      {"beyond Unicode", "&#x110000;"},
      {"empty", ""},
      {"embedded NUL byte", std::string("a\0b", 3)},
      {"escaped parent", "&#x2E;&#x2E;"},
      {"half-escaped parent", ".&#x2e;"},
      {"escaped current directory", "&#X2E;"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::string host;
    EXPECT_EQ(PmDosNameToHost(c.dos.data(), c.dos.size(), host), DOSERR_INVALID_NAME);
  }
}

TEST(DosNames, FoldingIgnoresCaseButKeepsRawBytesApart) {
  EXPECT_EQ(Fold("HOUSE.ARD"), Fold("house.ard"));
  EXPECT_EQ(Fold("\xC3\x89T\xC3\x89"), Fold("\xC3\xA9t\xC3\xA9"));  // ÉTÉ / été
  // Undecodable bytes must stay distinct after folding, or two different files would count as one
  // name.
  EXPECT_NE(Fold("a\xFF"), Fold("a\xFE"));
  EXPECT_NE(Fold("a\xFF"), Fold("a"));
}

TEST(DosNames, WildcardsMatchLikeDos) {
  struct Case {
    const char *pattern;
    const char *name;
    // The match has to reach the end of the name, so "*.ARD" rejects "house.ard.bak". "*.*" is the
    // exception that needs no dot, while "*.ARD" does need one and rejects "ard".
    bool matches;
  } cases[] = {
      {"*.*", "README", true},
      {"*.*", "a.b.c", true},
      {"*.ARD", "house.ard", true},
      {"*.ARD", "house.ard.bak", false},
      {"*.ARD", "ard", false},
      {"?.TXT", "c.txt", true},
      {"?.TXT", "cc.txt", false},
      {"H*E.A?D", "HOUSE.ARD", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"abc*", "ab", false},
      {"*", "", true},
      {"\xC3\x89*", "\xC3\xA9t\xC3\xA9", true},  // É* finds été
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
    EXPECT_EQ(PmWildMatch(Fold(c.pattern), Fold(c.name)), c.matches);
  }
}

}  // namespace
