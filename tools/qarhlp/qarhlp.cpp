// qarhlp, the help compiler:
//   qarhlp [-w WIDTH] -o OUT.hlp SOURCE   compiles the help source
//   qarhlp -d FILE.hlp                     prints a help file as source
// Errors are "file:line: message" on standard error and exit status 1; a
// failed compile leaves no output behind.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/qarhlp/hlp_binary.h"
#include "tools/qarhlp/hlp_source.h"

namespace {

// The Help Text dialog's list box is 252 dialog units wide, a dialog unit
// a quarter of the dialog font's average character; the scroll bar and
// the list's margins take about six characters of the 63, and two more are
// kept free for lines of wide letters.
constexpr int kDefaultWidth = 55;

bool ReadFile(const char *path, std::string *out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return !in.bad();
}

int Usage() {
  std::fprintf(stderr,
               "usage: qarhlp [-w WIDTH] -o OUT.hlp SOURCE\n"
               "       qarhlp -d FILE.hlp\n");
  return 1;
}

int Decompile(const char *path) {
  std::string bytes, err;
  std::vector<HlpTopic> topics;
  if (!ReadFile(path, &bytes)) {
    std::fprintf(stderr, "%s: cannot read the file\n", path);
    return 1;
  }
  if (!HlpRead(bytes, &topics, &err)) {
    std::fprintf(stderr, "%s: %s\n", path, err.c_str());
    return 1;
  }
  for (const HlpTopic &t : topics) {
    std::printf("@%s\n", t.title.c_str());
    for (const std::string &l : t.lines) std::printf("%s\n", l.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  const char *out = nullptr, *source = nullptr, *decompile = nullptr;
  int width = kDefaultWidth;
  for (int i = 1; i < argc; i++) {
    if (!std::strcmp(argv[i], "-o") && i + 1 < argc && !out) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "-d") && i + 1 < argc && !decompile) {
      decompile = argv[++i];
    } else if (!std::strcmp(argv[i], "-w") && i + 1 < argc) {
      width = std::atoi(argv[++i]);
      if (width < 20 || width > 299) return Usage();
    } else if (argv[i][0] != '-' && !source) {
      source = argv[i];
    } else {
      return Usage();
    }
  }
  if (decompile) return out || source ? Usage() : Decompile(decompile);
  if (!out || !source) return Usage();
  std::string src, err;
  std::vector<HlpTopic> topics;
  if (!ReadFile(source, &src)) {
    std::fprintf(stderr, "%s: cannot read the file\n", source);
    std::remove(out);
    return 1;
  }
  if (!HlpParse(src, source, width, &topics, &err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    std::remove(out);
    return 1;
  }
  std::string bytes = HlpWrite(topics);
  std::string tmp = std::string(out) + ".tmp";
  std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
  f.close();
  if (!f || std::rename(tmp.c_str(), out) != 0) {
    std::fprintf(stderr, "%s: cannot write the file\n", out);
    std::remove(tmp.c_str());
    std::remove(out);
    return 1;
  }
  return 0;
}
