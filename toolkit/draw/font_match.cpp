// Matching a FONT to a face: the family table, face entries from the
// platform's metrics, the score of a face and the attributes that ask for
// the chosen one.
#include <stdlib.h>
#include <string.h>

#include "toolkit/draw/errors.h"
#include "toolkit/draw/font_internal.h"

// The portable families and the face names they ask for.
static const struct {
  int16_t family;
  const char *face;
} family_table[] = {
    {FAMILY_SYSTEM, "System Proportional"},
    {FAMILY_COURIER, "Courier"},
    {FAMILY_HELVETICA, "Helv"},
    {FAMILY_TIMES, "Tms Rmn"},
};

const char *font_family_face(int16_t family) {
  for (const auto &f : family_table)
    if (f.family == family) return f.face;
  return nullptr;
}

void face_from_metrics(const FONTMETRICS *fm, int16_t hres, int16_t vres, FACE *out) {
  memset(out, 0, sizeof *out);
  memcpy(out->name, fm->szFacename, sizeof out->name - 1);
  // Sizes in points guessed from the pixel metrics, in 16-bit arithmetic.
  int16_t h = hres > 0 ? hres : 1, v = vres > 0 ? vres : 1;
  out->width_size = (int16_t)((int16_t)(fm->lAveCharWidth * 108) / h);
  int16_t em = (int16_t)(fm->lMaxBaselineExt - fm->lExternalLeading - fm->lInternalLeading);
  out->point_size = (int16_t)((int16_t)(em * 72) / v);
  out->match = fm->lMatch;
  uint16_t flags = 0;
  if (fm->fsType & FM_TYPE_FIXED) flags |= FACE_FIXED;
  if (fm->fsDefn & FM_DEFN_OUTLINE) flags |= FACE_OUTLINE;
  if (fm->usWeightClass > 6) flags |= FACE_BOLD;
  if (fm->fsSelection & FM_SEL_ITALIC) flags |= FACE_ITALIC;
  if (fm->fsSelection & FM_SEL_UNDERSCORE) flags |= FACE_UNDERLINE;
  out->flags = flags;
}

bool face_kept(const FACE *face, bool printing, bool printer_raster_fonts) {
  return !printing || printer_raster_fonts || (face->flags & FACE_OUTLINE);
}

// 20 or 60 times the ratio of the larger to the smaller size.
static int32_t size_ratio(int32_t factor, int32_t a, int32_t b) {
  return a > b ? factor * a / b : factor * b / a;
}

static bool name_matches(const FACE *face, const char *family_face) {
  if (strncmp(face->name, family_face, strlen(family_face)) == 0) return true;
  return strcmp(family_face, "Tms Rmn") == 0 && strncmp(face->name, "Times", 5) == 0;
}

int32_t face_score(const FACE *face, const FONT *f, const char *family_face, bool printing) {
  int32_t s = 0;
  const bool outline = face->flags & FACE_OUTLINE;
  if (!outline) {
    const int32_t want = abs((int32_t)f->size) + 1;
    const int32_t w = abs((int32_t)face->width_size) + 1;
    const int32_t h = abs((int32_t)face->point_size) + 1;
    s += size_ratio(20, want, w) + size_ratio(60, want, h) - 15;  // 65 when both fit
  }
  if (!name_matches(face, family_face)) s += 1000;
  const bool device = face->match < 0;
  if (!device) s += 500;
  if (printing) {
    if (!device) s += 900;
    if (!outline) s += 200;
  } else if (outline) {
    s += 100;
    if (f->size < 24) s += 400;
  }
  if ((f->flags & FONT_FIXED_PITCH) && !(face->flags & FACE_FIXED)) s += 1100;
  const struct {
    uint16_t style, face;
  } styles[] = {
      {FONT_ITALIC, FACE_ITALIC}, {FONT_BOLD, FACE_BOLD}, {FONT_UNDERLINE, FACE_UNDERLINE}};
  for (const auto &st : styles)
    if (!(f->style & st.style) != !(face->flags & st.face)) s += 10;
  return s;
}

int16_t face_best(const FACE *faces, int16_t count, const FONT *f, bool printing) {
  const char *family_face = font_family_face(f->family);
  if (!family_face) qar_interr(ERR_DRAW_FONT_FAMILY);
  int32_t best_score = 30000;
  int16_t best = -1;
  for (int16_t i = 0; i < count; i++) {
    int32_t s = face_score(&faces[i], f, family_face, printing);
    if (s < best_score) {
      best_score = s;
      best = i;
    }
  }
  return best;
}

// Pixels of a size in points at a resolution, kept to what the upper half
// of a 16.16 value holds.
static int32_t box_pixels(int32_t points, int32_t dpi, int32_t per) {
  int32_t px = points * dpi / per;
  if (px < 0) px = 0;
  if (px > 0x7FFF) px = 0x7FFF;
  return px;
}

void face_fattrs(const FACE *face, const FONT *f, int16_t hres, int16_t vres, FATTRS *out) {
  memset(out, 0, sizeof *out);
  out->usRecordLength = sizeof(FATTRS);
  out->lMatch = face->match;
  memcpy(out->szFacename, face->name, sizeof face->name);
  out->szFacename[FACESIZE - 1] = 0;
  out->usCodePage = 850;
  if (face->flags & FACE_OUTLINE) {
    // The character box in 16.16 fixed point, whole pixels.
    out->fsFontUse = 0;
    out->lAveCharWidth = box_pixels(f->size, hres, 108) << 16;
    out->lMaxBaselineExt = box_pixels(f->size, vres, 72) << 16;
  }
  if (f->flags & FONT_FIXED_PITCH) out->fsType |= FATTR_TYPE_FIXED;
  // Styles the face does not have itself are drawn on top of it.
  if ((f->style & FONT_ITALIC) && !(face->flags & FACE_ITALIC))
    out->fsSelection |= FATTR_SEL_ITALIC;
  if ((f->style & FONT_BOLD) && !(face->flags & FACE_BOLD)) out->fsSelection |= FATTR_SEL_BOLD;
  if ((f->style & FONT_UNDERLINE) && !(face->flags & FACE_UNDERLINE))
    out->fsSelection |= FATTR_SEL_UNDERSCORE;
}
