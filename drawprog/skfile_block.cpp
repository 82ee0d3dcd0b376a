// The block layer beneath the object stream: one transfer per record or
// payload, to or from a file, a block of memory, or (writing) only counted.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skfile_stream.h"

#define SK_MODULE "skfile"

FILE *stream_in = NULL;
FILE *stream_out = NULL;
int32_t stream_size = 0;
int16_t read_error = 0;

size_t (*stream_fwrite)(const void *buf, size_t size, size_t count, FILE *f) = fwrite;

// The memory cursor and the end of its block.
static uint8_t *mem_start = NULL;
static uint8_t *mem_cursor = NULL;
static uint8_t *mem_end = NULL;

void stream_memory(void *block, uint32_t size) {
  mem_start = mem_cursor = (uint8_t *)block;
  mem_end = mem_cursor == NULL ? NULL : mem_cursor + size;
}

uint32_t stream_memory_used(void) { return (uint32_t)(mem_cursor - mem_start); }

static int16_t memory_holds(int32_t length) {
  return length >= 0 && mem_cursor != NULL && (size_t)length <= (size_t)(mem_end - mem_cursor);
}

// A block that was not there to read: the buffer comes back zero-filled.
static int16_t short_read(void *buf, int32_t length) {
  if (length > 0) memset(buf, 0, (size_t)length);
  read_error = RD_SHORT;
  return 0;
}

int16_t read_data(int16_t mode, void *buf, int32_t length) {
  switch (mode) {
  case STREAM_MEMORY:
    if (length == 0) return 1;
    if (!memory_holds(length)) return short_read(buf, length < 0 ? 0 : length);
    memcpy(buf, mem_cursor, (size_t)length);
    mem_cursor += length;
    return 1;
  case STREAM_FILE:
    if (length > BLOCK_MAX || length < 0) {
      error("Read error - max block size exceeded.");
      return 0;
    }
    if (length == 0) return 1;
    if (stream_in == NULL || fread(buf, 1, (size_t)length, stream_in) != (size_t)length)
      return short_read(buf, length);
    return 1;
  default: sk_assert_failed(SK_MODULE, __LINE__, "read_data");
  }
}

int16_t write_data(int16_t mode, const void *buf, int32_t length) {
  switch (mode) {
  case STREAM_SIZING: stream_size += length; return 1;
  case STREAM_MEMORY:
    if (length == 0) return 1;
    if (!memory_holds(length)) return 0;
    memcpy(mem_cursor, buf, (size_t)length);
    mem_cursor += length;
    return 1;
  case STREAM_FILE:
    if (length > BLOCK_MAX || length < 0) {
      error("Write error - max block size exceeded.");
      return 0;
    }
    if (length == 0) return 1;
    if (stream_out == NULL || stream_fwrite(buf, 1, (size_t)length, stream_out) != (size_t)length) {
      error("Write error - changes not saved.");
      return 0;
    }
    return 1;
  default: sk_assert_failed(SK_MODULE, __LINE__, "write_data");
  }
}
