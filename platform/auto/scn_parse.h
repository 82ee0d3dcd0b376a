// The scenario parser: scenario text to steps, with a precise message for
// the first line it cannot take.
#ifndef PM_AUTO_SCN_PARSE_H
#define PM_AUTO_SCN_PARSE_H

#include <stddef.h>

#include <string>

#include "platform/auto/scn_step.h"

// Largest scenario the runner takes, in bytes, and longest line.
enum : size_t { SCN_MAX_TEXT = 4u << 20, SCN_MAX_LINE = 4096 };

// Parses len bytes of UTF-8 scenario text.  name is the file name used in
// messages; relative snapshot file names are made absolute against baseDir.
// On failure returns false and *error holds
//   scenario NAME:LINE: step 'TEXT': expected X, found Y
bool ScnParse(const char *text, size_t len, const std::string &name, const std::string &baseDir,
              ScnScript *out, std::string *error);

// Formats a runner message in the one form every failure has; line 0 is a
// failure of the whole file ("scenario NAME: expected X, found Y").
std::string ScnMessage(const std::string &name, unsigned line, const std::string &step,
                       const std::string &expected, const std::string &found);

// Whether text matches pattern, where "*" in the pattern stands for any run
// of characters (also none).  Byte-wise.
bool ScnMatch(const std::string &pattern, const std::string &text);

#endif
