// Font matching inside the drawing layer: the family table, the face table
// and its scoring, the attribute fill, the attribute cache of local
// identifiers, and the hooks the print windows and the shutdown call.
#ifndef QAR_DRAW_FONT_INTERNAL_H
#define QAR_DRAW_FONT_INTERNAL_H

#include <mutex>

#include "toolkit/draw/internal.h"

// The face table, the last match and the attribute cache are shared by the
// threads that draw (the print thread and the main thread); every call
// below takes this lock.
std::recursive_mutex &font_lock(void);

// One usable face of the device.
struct FACE {
  char name[32];       // NUL-terminated
  int16_t width_size;  // points guessed from the average character width
  int16_t point_size;  // points from the baseline extent less the leadings
  int32_t match;       // the platform's identifier; negative: a device font
  uint16_t flags;      // FACE_
};
enum : uint16_t {
  FACE_FIXED = 0x0001,
  FACE_OUTLINE = 0x0002,
  FACE_BOLD = 0x0004,
  FACE_ITALIC = 0x0008,
  FACE_UNDERLINE = 0x0010
};
enum {
  FACE_TABLE_MAX = 315,  // faces read from the platform at most
  FONT_CACHE_MAX = 253   // attribute records, so local identifiers 1..253
};

// ---- Matching (pure: tested on synthetic faces) -------------------------------
// The face name a family asks for; NULL for a family not in the table.
const char *font_family_face(int16_t family);
// A face entry from the platform's metrics on a device of hres x vres dots
// per inch.
void face_from_metrics(const FONTMETRICS *fm, int16_t hres, int16_t vres, FACE *out);
// Whether a face stays in the table: a printer that cannot draw raster
// fonts keeps only outline faces.
bool face_kept(const FACE *face, bool printing, bool printer_raster_fonts);
// The score of a face for a font, lower is better; printing is whether a
// print job runs.  family_face is the family's face name.
int32_t face_score(const FACE *face, const FONT *f, const char *family_face, bool printing);
// The best face for f (the earliest of equal scores), or -1 when there is
// none; internal error 35054 for a family not in the table.
int16_t face_best(const FACE *faces, int16_t count, const FONT *f, bool printing);
// The attributes that ask the platform for face drawn as f.
void face_fattrs(const FACE *face, const FONT *f, int16_t hres, int16_t vres, FATTRS *out);

// ---- The face table and the last match -----------------------------------------
// Resolves f to attributes with the faces of the device of ps (the printer
// while printing, else the screen), building the face table when it does
// not exist.  False when the device offers no face.
bool font_resolve(HPS ps, const FONT *f, FATTRS *out);
// Forgets the face table and the last match, so the next font is matched
// against the faces of the device then in use (print windows created or
// closed, shutdown).
void font_table_discard(void);

// ---- The attribute cache ---------------------------------------------------------
enum FontCacheOp : int16_t {
  FONT_CACHE_FIND_OR_ADD = 0,  // index of *fa, appended when new
  FONT_CACHE_GET = 1,          // *fa := entry index; -1 when there is none
  FONT_CACHE_COUNT = 2         // the number of entries
};
// One operation on the cache; an unknown operation is internal error 35056.
// Appending fails (-1, the failure reported through pmerror) when the
// program's allocator refuses.
int16_t font_cache(int16_t op, int16_t index, FATTRS *fa);
// Releases the face table, the last match and the attribute cache.
void font_release_all(void);

// ---- Native fonts ------------------------------------------------------------------
// The FONT that stands for _NPW_FATTRS: all zero but size 9999 and family
// the cache index of the attributes (added when new).  set_font stores it
// while _NPW_USERFONT is non-zero.
void font_native(FONT *out);

#endif
