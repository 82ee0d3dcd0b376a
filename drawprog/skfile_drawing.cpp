// The drawing file around the object stream: the magic number, the
// settings block and the print record, and saving a whole drawing safely.
#include <string.h>

#include "drawprog/skassert.h"
#include "drawprog/skfile_check.h"
#include "drawprog/skfile_record.h"
#include "drawprog/skfile_stream.h"

#define SK_MODULE "skfile"

int16_t read_magic(void) {
  uint8_t magic[2];
  return read_data(STREAM_FILE, magic, 2) && (uint16_t)get16(magic) == DRAWING_MAGIC;
}

int16_t read_drawing(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->print_rcd != NULL, "read_drawing");
  uint8_t block[SETTINGS_BLOCK_SIZE];
  if (!read_data(STREAM_FILE, block, SETTINGS_BLOCK_SIZE)) return 0;
  WORLD_BLOCK settings;
  unpack_settings(block, &settings);
  outside_settings(&settings);
  if (!read_data(STREAM_FILE, cur_doc->print_rcd->bytes, cur_doc->print_rcd_size)) return 0;
  return read_list(STREAM_FILE, &cur_doc->objs);
}

int16_t write_drawing(void) {
  SK_ASSERT(cur_doc != NULL && cur_doc->print_rcd != NULL, "write_drawing");
  uint8_t magic[2];
  put16(magic, DRAWING_MAGIC);
  uint8_t block[SETTINGS_BLOCK_SIZE];
  pack_settings(&cur_doc->world, block);
  return write_data(STREAM_FILE, magic, 2) && write_data(STREAM_FILE, block, SETTINGS_BLOCK_SIZE) &&
         write_data(STREAM_FILE, cur_doc->print_rcd->bytes, cur_doc->print_rcd_size) &&
         write_list(STREAM_FILE, cur_doc->objs);
}

int16_t write_file(FILE_SPEC *spec) {
  if (!chg_dir(&spec->dir)) {
    error("Can't change directory.");
    return 0;
  }
  // A new file beside the old one, which stays as it is until the new one
  // is complete.
  stream_out = qar_fcreate(spec->name);
  if (stream_out == NULL) {
    error("Can't create \"%s\".", spec->name);
    return 0;
  }
  snprintf(spec->type, sizeof spec->type, "ARD");
  set_file_type(spec, "QARD");
  int16_t ok = write_drawing();
  FILE *f = stream_out;
  stream_out = NULL;
  if (!ok) {
    qar_fabandon(f);
  } else if (!qar_fcommit(f)) {
    error("Write error - changes not saved.");
    ok = 0;
  }
  return ok;
}
