// The fixture of the file tests.
#include "file_fixture.h"

#include "drawprog/skmain.h"
#include "toolkit/dialogs/internal.h"

// No request has this size: the heap is asked with an unsigned 16-bit number, so -1 turns the
// fault off.
int ReadFaults::fail_size = -1;
bool ReadFaults::fail_galloc = false;
bool ReadFaults::fail_glock = false;

static void *failing_heap(uint16_t size) {
  return size == ReadFaults::fail_size ? NULL : qar_fmalloc(size);
}
static void *failing_galloc(uint32_t size) { return ReadFaults::fail_galloc ? NULL : galloc(size); }
static void *failing_glock(void *handle) { return ReadFaults::fail_glock ? NULL : glock(handle); }

void ReadFaults::Install() {
  // Installing alone fails nothing; the requests pass through until a test sets one of the fields.
  obj_heap_alloc = failing_heap;
  stream_galloc = failing_galloc;
  stream_glock = failing_glock;
}

void ReadFaults::Remove() {
  // The fields are reset with the hooks, so no fault carries over to the next test. TearDown calls
  // this even when nothing was installed.
  fail_size = -1;
  fail_galloc = fail_glock = false;
  obj_heap_alloc = qar_fmalloc;
  stream_galloc = galloc;
  stream_glock = glock;
}

int WriteFaults::calls = 0;
int WriteFaults::fail_at = 0;

static size_t failing_fwrite(const void *buf, size_t size, size_t count, FILE *f) {
  // With fail_at 3 the first two writes reach the file, and the third and later ones report 0
  // items written.
  if (++WriteFaults::calls >= WriteFaults::fail_at) return 0;
  return fwrite(buf, size, count, f);
}

void WriteFaults::Install(int at) {
  calls = 0;
  fail_at = at;
  stream_fwrite = failing_fwrite;
}

void WriteFaults::Remove() { stream_fwrite = fwrite; }

// How often ErrorsToBoxes raised the busy count; TearDown takes back exactly that many.
static int errors_as_boxes = 0;

void Files::SetUp() {
  Objects::SetUp();
  boxes.clear();
}

void Files::TearDown() {
  ReadFaults::Remove();
  WriteFaults::Remove();
  qar_dlg.busy = (int16_t)(qar_dlg.busy - errors_as_boxes);
  errors_as_boxes = 0;
  Objects::TearDown();
}

void Files::ErrorsToBoxes() {
  // error() takes the message box while the dialog engine counts itself
  // busy.
  qar_dlg.busy++;
  errors_as_boxes++;
}

FILE_SPEC Files::Spec(const char *name) {
  // Zeroed first, so the directory is left empty.
  FILE_SPEC spec{};
  snprintf(spec.name, sizeof spec.name, "%s", name);
  snprintf(spec.type, sizeof spec.type, "ARD");
  return spec;
}

void Files::Open(const char *name, int16_t reuse) {
  FILE_SPEC spec = Spec(name);
  file_open(&spec, reuse);
  Pump();
}

int Files::OpenDocs() {
  int n = 0;
  // A slot without a window is free.
  for (const DOCUMENT &d : docs) n += d.win != NULL;
  return n;
}

DOCUMENT *Files::DocTitled(const char *name) {
  for (DOCUMENT &d : docs)
    if (d.win != NULL && strcmp(d.spec.name, name) == 0) return &d;
  return NULL;
}

std::vector<uint8_t> Files::PictureData(int w, int h) {
  Ard a;
  a.i32(12).i16(w).i16(h).i16(1).i16(1);
  a.u8(0).u8(0).u8(0).u8(0xFF).u8(0xFF).u8(0xFF);
  // Whole rows are filled, including any padding bits at their ends.
  a.b.insert(a.b.end(), (size_t)PICTURE_ROW_BYTES(w) * h, 0xFF);
  return a.b;
}
