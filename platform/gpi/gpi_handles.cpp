// Handle tables of the graphics layer: small numbers with a generation, so a
// stale or foreign handle is found missing instead of being dereferenced.
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/gpi/gpi_job.h"
#include "platform/pmwin.h"

namespace {

struct Slot {
  void *rec = nullptr;
  uint8_t gen = 1;
};

struct Table {
  std::vector<Slot> entries;  // index 0 unused
  std::vector<uint32_t> freeList;
};

// One table per kind.  The mutex guards the tables only: a record is used
// by the thread that owns its presentation space.
std::mutex tablesLock;
Table tables[GPIK_COUNT];

constexpr uint32_t kSlotLimit = 0xFFFF;

}  // namespace

// Every primitive looks its presentation space up two or three times, the
// same handle each time.  Each thread remembers its last handle of each
// kind and record; gpiFree counts the frees, and a remembered entry serves
// only while no handle of any kind has been freed since it was looked up.
// Handles that still exist keep their record, so the answer is the table's
// own, without taking the lock.  (The remembered answer is read inline by
// gpiLookup in gpi_internal.h.)
std::atomic<uint64_t> gpiFreeCount{0};
__attribute__((tls_model("initial-exec"))) __thread GpiRemembered gpiRemembered[GPIK_COUNT];

thread_local ULONG gpiLastError = GPIERR_NONE;

static const char *errorText(ULONG code) {
  static const struct {
    ULONG code;
    const char *text;
  } texts[] = {
      {GPIERR_INVALID_HANDLE, "graphics: no such handle"},
      {GPIERR_INVALID_PARAMETER, "graphics: invalid parameter"},
      {GPIERR_NOT_ASSOCIATED, "graphics: presentation space has no device context"},
      {GPIERR_ALREADY_ASSOCIATED, "graphics: device context already associated"},
      {GPIERR_DC_GONE, "graphics: the surface of the device context is gone"},
      {GPIERR_INVALID_COLOR, "graphics: invalid colour"},
      {GPIERR_INVALID_MIX, "graphics: invalid mix"},
      {GPIERR_INVALID_LINETYPE, "graphics: invalid line type"},
      {GPIERR_INVALID_PATTERN, "graphics: invalid pattern symbol"},
      {GPIERR_INVALID_LCID, "graphics: invalid local identifier"},
      {GPIERR_PATH_STATE, "graphics: path call out of order"},
      {GPIERR_REGION_IN_USE, "graphics: region is a clip region"},
      {GPIERR_BITMAP_IN_USE, "graphics: bitmap carries a local identifier"},
      {GPIERR_NO_RESOURCE, "graphics: bitmap resource not found"},
      {GPIERR_NO_MEMORY, "graphics: out of memory"},
      {GPIERR_TOO_LARGE, "graphics: too large"},
      {GPIERR_NO_DISPLAY, "graphics: the window system is not running"},
      {GPIERR_INVALID_ANGLE, "graphics: invalid angle"},
      {GPIERR_INVALID_WINDOW, "graphics: not a window with a surface"},
      {GPIERR_NO_PRINTER, "graphics: no such printer"},
      {GPIERR_PRINT_STATE, "graphics: printer escape out of order, or no document open"},
      {GPIERR_PRINT_OUTPUT, "graphics: the printer's output cannot be written or sent"},
      {GPIERR_WRITE_FAILED, "graphics: the file could not be written"},
  };
  for (const auto &t : texts)
    if (t.code == code) return t.text;
  return "graphics: failure";
}

void gpiSetError(ULONG code) {
  gpiLastError = code;
  PmSetErrorInfo(code, errorText(code));
}

extern "C" ULONG PmGpiLastError(void) { return gpiLastError; }

uint32_t gpiAlloc(GpiKind kind, void *rec) {
  std::lock_guard<std::mutex> guard(tablesLock);
  Table &t = tables[kind];
  if (t.entries.empty()) t.entries.resize(1);
  uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    if (t.entries.size() > kSlotLimit) return 0;
    index = (uint32_t)t.entries.size();
    t.entries.push_back(Slot{});
  }
  t.entries[index].rec = rec;
  return (uint32_t)kind << 24 | (uint32_t)t.entries[index].gen << 16 | index;
}

static Slot *findSlot(Table &t, GpiKind kind, uint32_t handle) {
  uint32_t index = handle & 0xFFFF;
  if (handle >> 24 != kind || index == 0 || index >= t.entries.size()) return nullptr;
  Slot &s = t.entries[index];
  if (!s.rec || s.gen != ((handle >> 16) & 0xFF)) return nullptr;
  return &s;
}

void *gpiLookupTable(GpiKind kind, uint32_t handle) {
  GpiRemembered &r = gpiRemembered[kind];
  const uint64_t frees = gpiFreeCount.load(std::memory_order_acquire);
  std::lock_guard<std::mutex> guard(tablesLock);
  Slot *s = findSlot(tables[kind], kind, handle);
  if (!s) return gpiFail(GPIERR_INVALID_HANDLE, nullptr);
  // frees was read before the lock: a free in between makes the entry
  // stale at once, never valid for a record already gone.
  r = GpiRemembered{handle, frees, s->rec};
  return s->rec;
}

void gpiFree(GpiKind kind, uint32_t handle) {
  std::lock_guard<std::mutex> guard(tablesLock);
  Table &t = tables[kind];
  Slot *s = findSlot(t, kind, handle);
  if (!s) return;
  s->rec = nullptr;
  s->gen = (uint8_t)(s->gen == 0xFF ? 1 : s->gen + 1);
  t.freeList.push_back(handle & 0xFFFF);
  gpiFreeCount.fetch_add(1, std::memory_order_release);
}

void gpiForEach(GpiKind kind, void (*fn)(uint32_t, void *, void *), void *ctx) {
  // Collect first: fn may free records.
  std::vector<std::pair<uint32_t, void *>> live;
  {
    std::lock_guard<std::mutex> guard(tablesLock);
    Table &t = tables[kind];
    for (uint32_t i = 1; i < t.entries.size(); i++)
      if (t.entries[i].rec)
        live.push_back(
            {(uint32_t)kind << 24 | (uint32_t)t.entries[i].gen << 16 | i, t.entries[i].rec});
  }
  for (auto &p : live) fn(p.first, p.second, ctx);
}

GpiRegion *gpiRegion(HRGN hrgn) { return (GpiRegion *)gpiLookup(GPIK_RGN, hrgn); }
GpiBitmap *gpiBitmap(HBITMAP hbm) { return (GpiBitmap *)gpiLookup(GPIK_BMP, hbm); }
GpiDC *gpiDC(HDC hdc) { return (GpiDC *)gpiLookup(GPIK_DC, hdc); }

GpiPS *gpiDrawPS(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return nullptr;
  if (!ps->dc) return gpiFail(GPIERR_NOT_ASSOCIATED, nullptr);
  if (ps->dc->job) {
    // A printer's page exists while a document is open.
    if (!gpiJobDrawable(ps->dc)) return gpiFail(GPIERR_PRINT_STATE, nullptr);
    return ps;
  }
  if (!ps->dc->surface) return gpiFail(GPIERR_DC_GONE, nullptr);
  return ps;
}

static GpiPS *withArg(GpiPS *ps, const void *arg) {
  if (ps && !arg) return gpiFail(GPIERR_INVALID_PARAMETER, nullptr);
  return ps;
}

GpiPS *gpiPSWith(HPS hps, const void *arg) { return withArg(gpiPS(hps), arg); }
GpiPS *gpiDrawPSWith(HPS hps, const void *arg) { return withArg(gpiDrawPS(hps), arg); }
