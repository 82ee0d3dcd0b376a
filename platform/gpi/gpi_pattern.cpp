// Area patterns: the built-in 8 x 8 pattern symbols, local identifiers and
// bitmap pattern sets.
#include "platform/gpi/gpi_raster.h"

// One byte a row, top row first; bit 7 - (x & 7) set = pattern pixel.
static const uint8_t kCells[][8] = {
    /* PATSYM_DEFAULT  */ {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    /* PATSYM_SOLID    */ {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    /* PATSYM_NOSHADE  */ {0, 0, 0, 0, 0, 0, 0, 0},
    /* PATSYM_HORIZ    */ {0xFF, 0, 0, 0, 0, 0, 0, 0},
    /* PATSYM_VERT     */ {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
    /* PATSYM_DIAGRISE */ {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    /* PATSYM_DIAGFALL */ {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    /* PATSYM_HALFTONE */ {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    /* PATSYM_GRID     */ {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
};
// patSym indexes kCells directly, so a symbol added without a row would read past the table. This
// checks the number of rows, not their order.
static_assert(sizeof kCells / sizeof kCells[0] == PATSYM_GRID + 1, "a cell for every symbol");

// A null result has two meanings: with none set nothing is drawn, without it the area is solid.
// While a bitmap set is chosen, patSym is ignored and the result points into ps, where the next
// GpiSetPatternSet overwrites it.
const uint8_t *gpiPatternCell(const GpiPS *ps, bool *none) {
  *none = false;
  if (ps->patSet != LCID_DEFAULT) return ps->setCell;
  if (ps->patSym == PATSYM_NOSHADE) {
    *none = true;
    return nullptr;
  }
  if (ps->patSym == PATSYM_SOLID || ps->patSym == PATSYM_DEFAULT) return nullptr;
  return kCells[ps->patSym];
}

extern "C" BOOL GpiSetPattern(HPS hps, LONG symbol) {
  return gpiSetAttr(hps, GPIA_PATTERN, symbol);
}
extern "C" LONG GpiQueryPattern(HPS hps) { return gpiQueryAttr(hps, GPIA_PATTERN); }

extern "C" BOOL GpiSetBitmapId(HPS hps, HBITMAP hbm, LONG lcid) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  GpiBitmap *bm = gpiBitmap(hbm);
  if (!bm) return FALSE;
  // The range test comes first because lcid indexes lcidBitmap. Fonts and bitmaps share the
  // identifiers, so one in use by either is refused.
  if (lcid < 1 || lcid > LCID_MAX || ps->lcidBitmap[lcid] || gpiFontIdUsed(ps, lcid))
    return gpiFail(GPIERR_INVALID_LCID);
  ps->lcidBitmap[lcid] = hbm;
  // One count for each identifier naming the bitmap; untag takes it back.
  bm->tags++;
  return TRUE;
}

// The caller must have checked that lcid is in range and in use. If it was the current pattern
// set, the default set takes over, so patSet does not name a removed entry.
static void untag(GpiPS *ps, LONG lcid) {
  if (GpiBitmap *bm = (GpiBitmap *)gpiLookup(GPIK_BMP, ps->lcidBitmap[lcid])) bm->tags--;
  ps->lcidBitmap[lcid] = 0;
  if (ps->patSet == lcid) ps->patSet = LCID_DEFAULT;
}

extern "C" BOOL GpiDeleteSetId(HPS hps, LONG lcid) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (lcid == LCID_ALL) {
    for (LONG i = 1; i <= LCID_MAX; i++)
      if (ps->lcidBitmap[i]) untag(ps, i);
    gpiFontIdRemove(ps, LCID_ALL);
    return TRUE;
  }
  // Fonts are tried first; an identifier that names no font must name a bitmap.
  if (gpiFontIdUsed(ps, lcid)) {
    gpiFontIdRemove(ps, lcid);
    return TRUE;
  }
  if (lcid < 1 || lcid > LCID_MAX || !ps->lcidBitmap[lcid]) return gpiFail(GPIERR_INVALID_LCID);
  untag(ps, lcid);
  return TRUE;
}

extern "C" BOOL GpiSetPatternSet(HPS hps, LONG lcid) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (lcid == LCID_DEFAULT) {
    ps->patSet = LCID_DEFAULT;
    return TRUE;
  }
  if (lcid < 1 || lcid > LCID_MAX || !ps->lcidBitmap[lcid]) return gpiFail(GPIERR_INVALID_LCID);
  GpiBitmap *bm = gpiBitmap(ps->lcidBitmap[lcid]);
  if (!bm) return FALSE;
  int w = bm->surface.image.width(), h = bm->surface.image.height();
  // The cell is a copy, so drawing into the bitmap later does not change the pattern until the set
  // is chosen again. A bitmap 3 pixels wide repeats as columns 0 1 2 0 1 2 0 1; of a larger one
  // only the first 8 x 8 pixels count.
  for (int r = 0; r < 8; r++) {
    uint8_t bits = 0;
    for (int c = 0; c < 8; c++)
      if (!gpiBitmapBit(bm, c % w, r % h))  // 0 bits are the pattern
        bits |= (uint8_t)(0x80 >> c);
    ps->setCell[r] = bits;
  }
  ps->patSet = lcid;
  return TRUE;
}

extern "C" LONG GpiQueryPatternSet(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->patSet : GPI_ERROR;
}
