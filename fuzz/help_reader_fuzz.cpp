// Fuzz target of the help viewer's reader: the header, every index entry
// and every topic of arbitrary bytes read as a help file.  Whatever the
// bytes, the reader must stay inside the file and its buffers: positions
// lie inside the file, titles end inside their 50 bytes and lines inside
// the 300-byte line block.
#include <stdio.h>
#include <string.h>

#include <cstdint>
#include <vector>

#include "drawprog/help.h"

namespace {

void CheckLine(const char *text, void *ctx) {
  if (strlen(text) >= HELP_LINE_SIZE) __builtin_trap();
  ++*static_cast<int *>(ctx);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > (1u << 20)) return 0;
  FILE *f = tmpfile();
  if (!f) return 0;
  if (size && fwrite(data, 1, size, f) != size) {
    fclose(f);
    return 0;
  }
  rewind(f);
  HelpIndex index;
  std::vector<int32_t> positions;
  if (help_read_header(f, &index)) {
    if ((int64_t)index.size != (int64_t)size) __builtin_trap();
    for (uint16_t t = 0; t < index.count; t++) {
      char title[HELP_TITLE_SIZE];
      memset(title, 'x', sizeof title);
      int32_t pos = -1;
      if (!help_read_entry(f, &index, title, &pos)) break;
      if (memchr(title, '\0', sizeof title) == nullptr) __builtin_trap();
      if (pos < 0 || (size_t)pos >= size) __builtin_trap();
      positions.push_back(pos);
    }
  }
  char buf[HELP_LINE_SIZE], title[HELP_LINE_SIZE];
  for (size_t t = 0; t < positions.size() && t < 64; t++) {
    int lines = 0;
    if (!help_read_topic_text(f, positions[t], buf, title, sizeof title, 2000, CheckLine, &lines))
      __builtin_trap();  // a position inside the file can always be reached
    if (strlen(title) >= sizeof title || lines > 2000) __builtin_trap();
  }
  fclose(f);
  return 0;
}
