// qarrc, the resource compiler: qarrc -o out.cpp source.rc...
// Reads every source, checks it, and writes the C++ file that holds the
// compiled resources.  Errors are "file:line: message" on standard error and
// exit status 1; the output is then not written.
#include "tools/qarrc/rc_unit.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
bool ReadFile(const char *path, std::string *out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return !in.bad();
}

int Usage() {
  std::fprintf(stderr, "usage: qarrc -o out.cpp source.rc...\n");
  return 1;
}
}  // namespace

int main(int argc, char **argv) {
  const char *outPath = nullptr;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-o") == 0) {
      if (++i >= argc || outPath) return Usage();
      outPath = argv[i];
    } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      return Usage();
    } else {
      sources.push_back(argv[i]);
    }
  }
  if (!outPath || sources.empty()) return Usage();
  RcUnit unit;
  for (const std::string &path : sources) {
    std::string src;
    if (!ReadFile(path.c_str(), &src)) {
      std::fprintf(stderr, "%s: cannot read the file\n", path.c_str());
      std::remove(outPath);
      return 1;
    }
    // A failed compile leaves no output behind, not even an old one.
    if (!RcParseFile(path.c_str(), src, &unit)) {
      std::remove(outPath);
      return 1;
    }
  }
  return RcWriteCpp(unit, sources, outPath) ? 0 : 1;
}
