// Writing the compiled resources as a C++ file: one byte array each, the
// resource table, and its registration as module 0 during static
// initialisation.  The file is written beside the target and renamed into
// place, so a failed run never leaves half a file behind.
#include "tools/qarrc/rc_unit.h"

#include <cstdio>
#include <string>

namespace {
void WriteBytes(std::FILE *f, const std::string &bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::fprintf(f, "%s0x%02X,", i % 16 == 0 ? "\n    " : " ", (unsigned char)bytes[i]);
  }
  std::fputc('\n', f);
}

bool WriteAll(std::FILE *f, const RcUnit &unit, const std::vector<std::string> &sources) {
  std::fprintf(f, "// Resources compiled by qarrc; generated from");
  for (const std::string &s : sources) std::fprintf(f, " %s", s.c_str());
  std::fprintf(f, ".\n#include \"platform/pmres.h\"\n\nnamespace {\n");
  for (size_t i = 0; i < unit.resources.size(); ++i) {
    const RcResource &r = unit.resources[i];
    std::fprintf(f, "\n// %s %u (%s:%d)\nconst BYTE kRes%zu[] = {", RcTypeName(r.type), r.id,
                 r.file.c_str(), r.line, i);
    // An empty resource still needs one element for a valid array.
    WriteBytes(f, r.bytes.empty() ? std::string(1, '\0') : r.bytes);
    std::fprintf(f, "};\n");
  }
  if (unit.resources.empty()) {
    std::fprintf(f, "\n[[maybe_unused]] const BOOL kRegistered = PmResRegister(0, nullptr, 0);\n");
  } else {
    std::fprintf(f, "\nconst PMRESOURCE kResources[] = {\n");
    for (size_t i = 0; i < unit.resources.size(); ++i) {
      const RcResource &r = unit.resources[i];
      std::fprintf(f, "    {%u, %u, %zuu, kRes%zu},\n", r.type, r.id, r.bytes.size(), i);
    }
    std::fprintf(f,
                 "};\n\n// The program's own resources, registered before main runs.\n"
                 "[[maybe_unused]] const BOOL kRegistered =\n"
                 "    PmResRegister(0, kResources, sizeof kResources / sizeof kResources[0]);\n");
  }
  std::fprintf(f, "} // namespace\n");
  return !std::ferror(f);
}
}  // namespace

bool RcWriteCpp(const RcUnit &unit, const std::vector<std::string> &sources, const char *outPath) {
  std::string tmp = std::string(outPath) + ".tmp";
  std::FILE *f = std::fopen(tmp.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "qarrc: cannot create %s\n", tmp.c_str());
    return false;
  }
  bool ok = WriteAll(f, unit, sources);
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), outPath) != 0) {
    std::fprintf(stderr, "qarrc: cannot write %s\n", outPath);
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}
