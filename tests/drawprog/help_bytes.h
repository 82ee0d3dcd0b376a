// Help files made byte by byte in the tests, independent of the help
// compiler: the header, the index entries and the topics' text.
#ifndef TESTS_DRAWPROG_HELP_BYTES_H
#define TESTS_DRAWPROG_HELP_BYTES_H

#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

struct HelpTopicBytes {
  std::string title;  // the index title
  std::string text;   // the topic's text, header line and body as written
};

inline void HelpPut16(std::string &b, uint32_t v) {
  b.push_back(char(v & 0xFF));
  b.push_back(char((v >> 8) & 0xFF));
}
inline void HelpPut32(std::string &b, uint32_t v) {
  HelpPut16(b, v & 0xFFFF);
  HelpPut16(b, v >> 16);
}

// An index entry: the title in its 50 bytes (cut or zero-padded; the
// caller may leave out the zero), the offset, two unused bytes.
inline std::string HelpEntry(const std::string &title, uint32_t offset) {
  std::string e = title.substr(0, 50);
  e.resize(50, '\0');
  HelpPut32(e, offset);
  HelpPut16(e, 0);
  return e;
}

// A well-formed help file of the topics, in order.
inline std::string HelpFileBytes(const std::vector<HelpTopicBytes> &topics) {
  std::string b, text;
  HelpPut16(b, 27637);
  HelpPut16(b, uint32_t(topics.size()));
  for (const HelpTopicBytes &t : topics) {
    b += HelpEntry(t.title, uint32_t(text.size()));
    text += t.text;
  }
  return b + text;
}

inline bool HelpWriteFile(const std::string &path, const std::string &bytes) {
  FILE *f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

#endif
