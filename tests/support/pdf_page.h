// Reading printed PDF documents back in tests: a page rendered to grey
// pixels by pdftoppm, its text by pdftotext, its fonts by pdffonts and its
// facts by pdfinfo (poppler-utils, which scripts/setup installs); and the
// comparison of two one-bit renderings that allows for edges.
#ifndef TESTS_SUPPORT_PDF_PAGE_H
#define TESTS_SUPPORT_PDF_PAGE_H

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A page as ink in three shades: paper, grey and black.
enum : uint8_t { INK_PAPER = 0, INK_GREY = 1, INK_BLACK = 2 };
inline uint8_t InkShade(int grey) {
  return grey < 64 ? INK_BLACK : grey < 192 ? INK_GREY : INK_PAPER;
}
struct InkImage {
  int w = 0, h = 0;
  std::vector<uint8_t> ink;  // row by row, INK_
  uint8_t at(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? ink[(size_t)y * w + x] : (uint8_t)INK_PAPER;
  }
  // Pixels that are not paper.
  long count() const {
    long n = 0;
    for (uint8_t v : ink) n += v != INK_PAPER;
    return n;
  }
};

inline bool PdfToolsPresent() {
  return access("/usr/bin/pdftoppm", X_OK) == 0 && access("/usr/bin/pdftotext", X_OK) == 0 &&
         access("/usr/bin/pdfinfo", X_OK) == 0 && access("/usr/bin/pdffonts", X_OK) == 0;
}

// Runs a command and answers what it wrote to standard output.
inline std::string PdfRun(const std::string &command) {
  std::string out;
  FILE *p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

inline std::string PdfQuote(const std::string &s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Page `page` (from 1) of the document at dpi, the part from (x, y) of
// w x h pixels (w 0: the whole page), antialiased and cut into shades, so
// a pixel is black when a black shape covers most of it.
inline InkImage PdfRender(const std::string &pdf, int dpi, int page = 1, int x = 0, int y = 0,
                          int w = 0, int h = 0) {
  InkImage img;
  char dir[] = "/tmp/qarpdf_XXXXXX";
  if (!mkdtemp(dir)) return img;
  std::string prefix = std::string(dir) + "/page";
  std::string cmd = "pdftoppm -gray -singlefile -r " + std::to_string(dpi) + " -f " +
                    std::to_string(page) + " -l " + std::to_string(page);
  if (w > 0)
    cmd += " -x " + std::to_string(x) + " -y " + std::to_string(y) + " -W " + std::to_string(w) +
           " -H " + std::to_string(h);
  cmd += " " + PdfQuote(pdf) + " " + PdfQuote(prefix) + " 2>/dev/null";
  if (system(cmd.c_str()) == 0) {
    std::ifstream in(prefix + ".pgm", std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> img.w >> img.h >> maxval;
    in.get();
    if (magic == "P5" && img.w > 0 && img.h > 0 && maxval == 255) {
      std::vector<unsigned char> grey((size_t)img.w * img.h);
      in.read((char *)grey.data(), (std::streamsize)grey.size());
      img.ink.resize(grey.size());
      for (size_t i = 0; i < grey.size(); i++) img.ink[i] = InkShade(grey[i]);
    } else {
      img = InkImage();
    }
  }
  system(("rm -rf " + PdfQuote(dir)).c_str());
  return img;
}

inline std::string PdfText(const std::string &pdf) {
  return PdfRun("pdftotext -layout " + PdfQuote(pdf) + " - 2>/dev/null");
}

inline std::string PdfFonts(const std::string &pdf) {
  return PdfRun("pdffonts " + PdfQuote(pdf) + " 2>/dev/null");
}

// A field of pdfinfo ("Pages", "Title", "Page size"); empty when absent.
inline std::string PdfInfo(const std::string &pdf, const std::string &field) {
  std::istringstream in(PdfRun("pdfinfo " + PdfQuote(pdf) + " 2>/dev/null"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
    size_t at = line.find_first_not_of(' ', field.size() + 1);
    return at == std::string::npos ? std::string() : line.substr(at);
  }
  return std::string();
}

// Pixels of one image with no pixel of the same shade in the other within
// `radius` pixels: what a shape's edges may differ by is allowed, a
// missing, extra or differently filled shape is not.  Antialiasing greys
// the edges of black shapes and whole lines one pixel wide, so near edges
// of both images a grey pixel also matches black or paper, and a grey one
// is explained by an edge between black and paper nearby.
inline long InkMismatches(const InkImage &a, const InkImage &b, int radius) {
  if (a.w != b.w || a.h != b.h) return -1;
  auto near = [&](const InkImage &img, int x, int y, uint8_t want) {
    bool black = false, paper = false;
    for (int dy = -radius; dy <= radius; dy++)
      for (int dx = -radius; dx <= radius; dx++) {
        const uint8_t v = img.at(x + dx, y + dy);
        if (v == want) return true;
        black |= v == INK_BLACK;
        paper |= v == INK_PAPER;
      }
    return want == INK_GREY && black && paper;
  };
  // Another shade within the radius: the pixel lies at an edge.
  auto edge = [&](const InkImage &img, int x, int y) {
    const uint8_t here = img.at(x, y);
    for (int dy = -radius; dy <= radius; dy++)
      for (int dx = -radius; dx <= radius; dx++)
        if (img.at(x + dx, y + dy) != here) return true;
    return false;
  };
  long bad = 0;
  for (int y = 0; y < a.h; y++)
    for (int x = 0; x < a.w; x++) {
      const uint8_t va = a.at(x, y), vb = b.at(x, y);
      if (va == vb) continue;
      if (near(b, x, y, va) && near(a, x, y, vb)) continue;
      const bool adjacent = va == INK_GREY || vb == INK_GREY;
      if (adjacent && edge(a, x, y) && edge(b, x, y)) continue;
      bad++;
    }
  return bad;
}

#endif
