// Fuzz target of the system profile: any bytes as the profile file.  The
// reader's entries hold no line breaks; a write either leaves the file as
// it was or adds its entry, which then reads back, and keeps every byte of
// the old file.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos/prf_internal.h"
#include "platform/pmshl.h"

namespace {
std::string g_path;

bool put(const uint8_t *data, size_t size) {
  FILE *f = fopen(g_path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(data, 1, size, f) == size;
  return fclose(f) == 0 && ok;
}

// Whether text holds word, ignoring ASCII case.
bool mentions(const std::string &text, const char *word) {
  std::string lower = text;
  for (char &c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower.find(word) != std::string::npos;
}

std::string get() {
  std::string s;
  FILE *f = fopen(g_path.c_str(), "rb");
  if (!f) return s;
  int c;
  while ((c = fgetc(f)) != EOF) s += char(c);
  fclose(f);
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  char dir[] = "/tmp/qarprf_fuzz_XXXXXX";
  if (!mkdtemp(dir)) abort();
  g_path = std::string(dir) + "/system.ini";
  static std::string s_dir = dir;
  atexit([] {
    unlink(g_path.c_str());
    rmdir(s_dir.c_str());
  });
  setenv("QAR_PROFILE", g_path.c_str(), 1);
  setenv("QAR_CUPS", "0", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 65536 || !put(data, size)) return 0;
  std::vector<PmProfileEntry> entries;
  PmReadProfile(g_path, entries);
  for (const PmProfileEntry &e : entries)
    for (const std::string *t : {&e.app, &e.key, &e.value})
      if (t->find_first_of(std::string("\r\n\0", 3)) != std::string::npos) __builtin_trap();
  const std::string before = get();
  if (PrfWriteProfileString("FUZZAPP", "fuzzkey", "value")) {
    char buf[16];
    PrfQueryProfileString("FUZZAPP", "fuzzkey", nullptr, buf, sizeof buf);
    if (std::string(buf) != "value") __builtin_trap();
    // Unless the file held the key already, the write only added bytes:
    // the old file is still there, in order.
    if (!mentions(before, "fuzzkey")) {
      const std::string now = get();
      size_t at = 0;
      for (char c : now)
        if (at < before.size() && c == before[at]) at++;
      if (at != before.size()) __builtin_trap();
    }
  } else if (get() != before) {
    __builtin_trap();  // a refused write changes nothing
  }
  return 0;
}
