// Fuzz target of the drawing-file reader: the object stream in memory mode
// (the private clipboard format) and a whole drawing file in file mode.
// The first byte chooses the mode, the rest is the data, in a block of
// exactly its size so that any read beyond it is caught.  Whatever is read
// must be written again and read back to the same stream: the checks of
// outside objects let nothing through that the program cannot handle.
#include <stdio.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "drawprog/skfile_stream.h"
#include "drawprog/skwin.h"
#include "platform/internal/wm_auto.h"

namespace {

USHORT answer_box(const char *, const char *, USHORT) { return MBID_OK; }

// A document without a window, as the reader needs one.
void setup_document() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("QAR_CUPS", "0", 1);
  setenv("QAR_PROFILE", "/nonexistent/qardraw-fuzz.ini", 1);
  PmSetMsgBoxHook(answer_box);
  cur_doc = &docs[0];
  cur_doc->print_rcd_size = 1;
  cur_doc->print_rcd = get_print_rcd(&cur_doc->print_rcd_size);
  clear_mapping();
  cur_doc->zoom = 1;
  cur_doc->scale_num = cur_doc->scale_den = 1;
  default_world(0, 3);
}

// The list written in sizing and memory mode; empty when writing fails.
std::vector<uint8_t> written(const OBJ *list) {
  stream_size = 0;
  if (!write_list(STREAM_SIZING, list)) return {};
  std::vector<uint8_t> out((size_t)stream_size);
  stream_memory(out.data(), (uint32_t)out.size());
  if (!write_list(STREAM_MEMORY, list) || stream_memory_used() != out.size()) __builtin_trap();
  return out;
}

// What was read is written and read again: the same bytes come back.
void round_trip(OBJ *list) {
  const std::vector<uint8_t> once = written(list);
  if (once.empty()) return;
  OBJ *again = NULL;
  stream_memory((void *)once.data(), (uint32_t)once.size());
  if (!read_list(STREAM_MEMORY, &again)) __builtin_trap();
  if (written(again) != once) __builtin_trap();
  chain_dispose(&again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1 || size > (1u << 20)) return 0;
  setup_document();
  const bool file_mode = data[0] & 1;
  std::unique_ptr<uint8_t[]> copy(new uint8_t[size - 1 ? size - 1 : 1]);
  std::memcpy(copy.get(), data + 1, size - 1);

  OBJ *list = NULL;
  if (file_mode) {
    if (size == 1) return 0;  // an empty file: no magic
    stream_in = fmemopen(copy.get(), size - 1, "rb");
    if (stream_in == NULL) return 0;
    if (read_magic()) read_drawing();
    fclose(stream_in);
    stream_in = NULL;
    list = cur_doc->objs;
    cur_doc->objs = NULL;
  } else {
    stream_memory(copy.get(), (uint32_t)(size - 1));
    read_list(STREAM_MEMORY, &list);
  }
  round_trip(list);
  chain_dispose(&list);
  return 0;
}
