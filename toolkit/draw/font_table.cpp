// The face table of the device drawing goes to (the printer while a print
// job runs, else the screen), built on first need, and the last FONT
// resolved with the face it got.
#include <string.h>

#include "toolkit/core/internal.h"
#include "toolkit/draw/font_internal.h"

static FACE *faces;  // from the program's allocator, shrunk to the kept faces
static int16_t face_count;
static bool table_built;
static int16_t table_hres, table_vres;
static bool table_printing;

// The last FONT resolved and its face; -1: none.
static FONT last_font;
static int16_t last_face = -1;

std::recursive_mutex &font_lock(void) {
  static std::recursive_mutex lock;
  return lock;
}

void font_table_discard(void) {
  std::lock_guard<std::recursive_mutex> guard(font_lock());
  qmem_free(faces);
  faces = nullptr;
  face_count = 0;
  table_built = false;
  last_face = -1;
}

// The resolution of the device: the printer's own while printing, else the
// screen's from the system metrics.
static void device_resolution(HPS ps, bool printing, int16_t *hres, int16_t *vres) {
  LONG caps[2] = {0, 0};
  if (printing || _SYS_METRICS.dpi_h <= 0 || _SYS_METRICS.dpi_v <= 0) {
    if (!DevQueryCaps(GpiQueryDevice(ps), CAPS_HORIZONTAL_FONT_RES, 2, caps))
      caps[0] = caps[1] = 96;
    *hres = (int16_t)caps[0];
    *vres = (int16_t)caps[1];
    return;
  }
  *hres = _SYS_METRICS.dpi_h;
  *vres = _SYS_METRICS.dpi_v;
}

static bool printer_draws_raster_fonts(HPS ps) {
  LONG caps = 0;
  if (!DevQueryCaps(GpiQueryDevice(ps), CAPS_RASTER_CAPS, 1, &caps)) return true;
  return caps & CAPS_RASTER_FONTS;
}

static void build_table(HPS ps) {
  table_printing = qar_print_running();
  device_resolution(ps, table_printing, &table_hres, &table_vres);
  const bool raster_fonts = !table_printing || printer_draws_raster_fonts(ps);
  table_built = true;
  LONG n = 0;
  LONG total = GpiQueryFonts(ps, QF_PUBLIC | QF_PRIVATE, nullptr, &n, sizeof(FONTMETRICS), nullptr);
  if (total <= 0) return;
  if (total > FACE_TABLE_MAX) total = FACE_TABLE_MAX;
  FONTMETRICS *fm = (FONTMETRICS *)qmem_alloc((size_t)total * sizeof(FONTMETRICS));
  faces = (FACE *)qmem_alloc((size_t)total * sizeof(FACE));
  n = total;
  if (!fm || !faces ||
      GpiQueryFonts(ps, QF_PUBLIC | QF_PRIVATE, nullptr, &n, sizeof(FONTMETRICS), fm) ==
          GPI_ALTERROR) {
    if (fm && faces) qar_pmerror();
    qmem_free(fm);
    qmem_free(faces);
    faces = nullptr;
    return;
  }
  for (LONG i = 0; i < n; i++) {
    FACE face;
    face_from_metrics(&fm[i], table_hres, table_vres, &face);
    if (face_kept(&face, table_printing, raster_fonts)) faces[face_count++] = face;
  }
  qmem_free(fm);
  if (face_count == 0) {
    qmem_free(faces);
    faces = nullptr;
  } else if (FACE *shrunk = (FACE *)qmem_realloc(faces, (size_t)face_count * sizeof(FACE))) {
    faces = shrunk;
  }
}

bool font_resolve(HPS ps, const FONT *f, FATTRS *out) {
  std::lock_guard<std::recursive_mutex> guard(font_lock());
  if (!table_built) build_table(ps);
  int16_t index;
  if (last_face >= 0 && memcmp(&last_font, f, sizeof *f) == 0) {
    index = last_face;
  } else {
    index = face_best(faces, face_count, f, table_printing);
    if (index < 0) return false;
    last_font = *f;
    last_face = index;
  }
  face_fattrs(&faces[index], f, table_hres, table_vres, out);
  return true;
}
