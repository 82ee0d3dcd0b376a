// The help file's reader: the header, the index entries and the topics'
// lines, checked against the file so that no file can make it read
// outside what it holds.
#include <string.h>

#include "drawprog/help.h"

static uint16_t get16(const unsigned char *p) { return (uint16_t)(p[0] | p[1] << 8); }
static int32_t get32(const unsigned char *p) {
  return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 |
                   (uint32_t)p[3] << 24);
}

int16_t help_read_header(FILE *f, HelpIndex *index) {
  unsigned char header[HELP_HEADER_SIZE];
  if (fseek(f, 0, SEEK_END) != 0) return 0;
  long size = ftell(f);
  if (size < 0 || fseek(f, 0, SEEK_SET) != 0) return 0;
  if (fread(header, 1, sizeof header, f) != sizeof header) return 0;
  if (get16(header) != HELP_MAGIC) return 0;
  index->count = get16(header + 2);
  index->size = size;
  // The whole index must be there before anything is made of it.
  return (int64_t)HELP_HEADER_SIZE + (int64_t)HELP_ENTRY_SIZE * index->count <= size;
}

int16_t help_read_entry(FILE *f, const HelpIndex *index, char title[HELP_TITLE_SIZE],
                        int32_t *position) {
  unsigned char entry[HELP_ENTRY_SIZE];
  if (fread(entry, 1, sizeof entry, f) != sizeof entry) return 0;
  if (memchr(entry, '\0', HELP_TITLE_SIZE) == NULL) return 0;
  memcpy(title, entry, HELP_TITLE_SIZE);
  help_expand_tabs(title, (int16_t)strlen(title), HELP_TITLE_LIMIT);
  int32_t offset = get32(entry + HELP_TITLE_SIZE);
  int64_t at = (int64_t)HELP_HEADER_SIZE + (int64_t)HELP_ENTRY_SIZE * index->count + offset;
  if (offset < 0 || at >= index->size || at > INT32_MAX) return 0;
  *position = (int32_t)at;
  return 1;
}

int16_t help_read_line(FILE *f, char *buf, int16_t size) {
  int16_t n = 0;
  int c = EOF;
  while (n < size - 1 && (c = getc(f)) != EOF && c != '\n' && c != '\r') buf[n++] = (char)c;
  buf[n] = '\0';
  return (n == 0 && c == EOF) ? -1 : n;
}

int16_t help_expand_tabs(char *text, int16_t length, int16_t limit) {
  for (int16_t at = 0; text[at] == '\t' && length + 6 < limit; at += 6) {
    memmove(text + at + 6, text + at + 1, (size_t)(length - at));  // with the NUL
    memset(text + at, ' ', 6);
    length += 5;
  }
  return length;
}

// The dialog title out of a header line: the first "@" after the first
// character becomes a space, and the title starts at the first character
// after it that is neither a space nor a tab.
static void header_title(char *line, char *title, size_t size) {
  if (line[0] != '\0') {
    char *at = strchr(line + 1, '@');
    if (at) *at = ' ';
  }
  const char *start = line[0] ? line + 1 : line;
  while (*start == ' ' || *start == '\t') start++;
  snprintf(title, size, "%s", start);
}

int16_t help_read_topic_text(FILE *f, int32_t position, char *buf, char *title, size_t title_size,
                             int32_t max_lines, HelpLineSink line, void *ctx) {
  if (fseek(f, position, SEEK_SET) != 0) return 0;
  title[0] = '\0';
  if (help_read_line(f, buf, HELP_LINE_SIZE) < 0) return 1;
  header_title(buf, title, title_size);
  for (int32_t shown = 0; shown < max_lines; shown++) {
    int16_t n = help_read_line(f, buf, HELP_LINE_SIZE);
    if (n < 0) break;
    if (buf[0] == '@') {
      if (shown == 0) line("No help on this topic yet.", ctx);
      break;
    }
    help_expand_tabs(buf, n, HELP_LINE_LIMIT);
    line(buf, ctx);
  }
  return 1;
}
