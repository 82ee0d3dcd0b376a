// qaricon: the program's icon resource as desktop icon files.
//   qaricon --png SIZE OUT.png SOURCE.rc ID   SIZE x SIZE pixels, each taken
//                                            from the nearest icon pixel
//   qaricon --svg OUT.svg SOURCE.rc ID        the pixels as squares, so the
//                                            icon stays crisp at any size
// Black and white pixels keep their colours, transparent ones stay
// transparent, and inverted ones (which a file cannot show) become black.
// Errors go to standard error with exit status 1; no output is left then.
#include <QColor>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/pmres.h"
#include "platform/res/res_format.h"
#include "tools/qarrc/rc_unit.h"

namespace {

struct Icon {
  unsigned cx = 0, cy = 0;
  std::vector<unsigned char> pixel;  // 0 transparent, 1 black, 2 white, 3 inverted
};

unsigned Get16(const std::string &b, size_t at) {
  return (unsigned char)b[at] | (unsigned)(unsigned char)b[at + 1] << 8;
}

// The icon id of the compiled source, unpacked from the resource layout:
// cx, cy, hot spot x and y, bits per pixel, then the rows from the top.
bool FindIcon(const RcUnit &unit, unsigned id, Icon *icon) {
  auto it = unit.byKey.find(RT_ICON << 16 | id);
  if (it == unit.byKey.end()) return false;
  const std::string &b = unit.resources[it->second].bytes;
  if (b.size() < 10) return false;
  icon->cx = Get16(b, 0);
  icon->cy = Get16(b, 2);
  const unsigned bits = Get16(b, 8);
  const size_t row = PMRES_ROW_BYTES(icon->cx, bits);
  if (bits != 2 || b.size() < 10 + row * icon->cy) return false;
  for (unsigned y = 0; y < icon->cy; y++)
    for (unsigned x = 0; x < icon->cx; x++) {
      unsigned char byte = (unsigned char)b[10 + row * y + x / 4];
      icon->pixel.push_back((byte >> (6 - 2 * (x % 4))) & 3);
    }
  return true;
}

QRgb Colour(unsigned char p) {
  switch (p) {
  case 0: return qRgba(0, 0, 0, 0);
  case 2: return qRgba(255, 255, 255, 255);
  default: return qRgba(0, 0, 0, 255);
  }
}

bool WritePng(const Icon &icon, int size, const char *out) {
  QImage img(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      unsigned sx = (unsigned)x * icon.cx / (unsigned)size,
               sy = (unsigned)y * icon.cy / (unsigned)size;
      img.setPixel(x, y, Colour(icon.pixel[sy * icon.cx + sx]));
    }
  return img.save(out, "PNG");
}

// One rectangle per run of equal pixels in a row.
bool WriteSvg(const Icon &icon, const char *out) {
  std::ofstream f(out, std::ios::binary);
  f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 "
    << icon.cx << ' ' << icon.cy << "\" shape-rendering=\"crispEdges\">\n";
  for (unsigned y = 0; y < icon.cy; y++)
    for (unsigned x = 0; x < icon.cx;) {
      unsigned char p = icon.pixel[y * icon.cx + x];
      unsigned end = x;
      while (end < icon.cx && icon.pixel[y * icon.cx + end] == p) end++;
      if (p != 0)
        f << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
          << "\" height=\"1\" fill=\"" << (p == 2 ? "#fff" : "#000") << "\"/>\n";
      x = end;
    }
  f << "</svg>\n";
  return bool(f);
}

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
               "usage: qaricon --png SIZE OUT.png SOURCE.rc ID\n"
               "       qaricon --svg OUT.svg SOURCE.rc ID\n");
  return 1;
}

}  // namespace

int main(int argc, char **argv) {
  bool png = argc == 6 && std::strcmp(argv[1], "--png") == 0;
  bool svg = argc == 5 && std::strcmp(argv[1], "--svg") == 0;
  if (!png && !svg) return Usage();
  const int size = png ? std::atoi(argv[2]) : 0;
  const char *out = argv[png ? 3 : 2], *source = argv[png ? 4 : 3];
  const long id = std::strtol(argv[png ? 5 : 4], nullptr, 10);
  if ((png && (size < 1 || size > 1024)) || id < 0 || id > 0xFFFF) return Usage();
  std::string src;
  RcUnit unit;
  Icon icon;
  if (!ReadFile(source, &src)) {
    std::fprintf(stderr, "%s: cannot read the file\n", source);
    return 1;
  }
  if (!RcParseFile(source, src, &unit)) return 1;
  if (!FindIcon(unit, (unsigned)id, &icon)) {
    std::fprintf(stderr, "%s: no icon %ld\n", source, id);
    return 1;
  }
  if (!(png ? WritePng(icon, size, out) : WriteSvg(icon, out))) {
    std::fprintf(stderr, "%s: cannot write the file\n", out);
    std::remove(out);
    return 1;
  }
  return 0;
}
