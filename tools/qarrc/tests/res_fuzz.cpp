// Fuzz target of the resource readers: the first byte picks the reader, the
// rest is the compiled resource.  Every input must be refused or read
// without a fault; a result is walked completely so that a tree pointing
// outside its allocation is caught by the sanitizer.
#include "platform/pmdlg.h"
#include "platform/pmres.h"
#include "platform/pmwin.h"

#include <cstring>
#include <memory>

// The readers record errors through the window manager; this target links
// the readers alone.
extern "C" void PmSetErrorInfo(ULONG, const char *) {}

namespace {
size_t WalkMenu(const PMMENUTPL *m) {
  size_t sum = 0;
  for (USHORT i = 0; i < m->count; ++i) {
    sum += std::strlen(m->items[i].text) + m->items[i].id;
    if (m->items[i].submenu) sum += WalkMenu(m->items[i].submenu);
  }
  return sum;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1 || size > 1 << 20) return 0;
  ULONG n = (ULONG)(size - 1);
  std::unique_ptr<BYTE[]> copy(new BYTE[n ? n : 1]);
  if (n) std::memcpy(copy.get(), data + 1, n);
  volatile size_t sink = 0;
  switch (data[0] % 5) {
  case 0:
    if (PMMENUTPL *m = PmResParseMenu(copy.get(), n)) {
      sink = WalkMenu(m);
      PmResFreeMenu(m);
    }
    break;
  case 1:
    if (PMACCELTPL *a = PmResParseAccel(copy.get(), n)) {
      for (USHORT i = 0; i < a->count; ++i) sink = sink + a->entries[i].cmd;
      PmResFreeAccel(a);
    }
    break;
  case 2:
    if (PMIMAGETPL *img = PmResParseImage(copy.get(), n)) {
      for (int i = 0; i < img->cx * img->cy; ++i) sink = sink + img->pixels[i];
      PmResFreeImage(img);
    }
    break;
  case 3:
    if (PMDLGTPL *d = PmResParseDialog(copy.get(), n)) {
      sink = std::strlen(d->title);
      for (USHORT i = 0; i < d->count; ++i)
        sink = sink + std::strlen(d->items[i].text) + std::strlen(d->items[i].cls);
      PmResFreeDialog(d);
    }
    break;
  default: {
    const PMRESOURCE entry = {RT_STRING, 1, n, copy.get()};
    PmResRegister(77, &entry, 1);
    char buf[64];
    sink = (size_t)WinLoadString(0, 77, 1, sizeof buf, buf);
    PmResRegister(77, nullptr, 0);
  }
  }
  (void)sink;
  return 0;
}
