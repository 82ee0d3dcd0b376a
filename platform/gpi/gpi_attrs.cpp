// Attribute setters and queries of a presentation space: mixes, line type,
// geometric width, joins and ends, arc parameters, current position.
#include "platform/gpi/gpi_raster.h"

// Wider lines than this are refused: they would only cost time.
static const LONG kMaxGeomWidth = 0x10000;

static bool mixKnown(LONG mix) { return gpiMixTable(mix) >= 0; }
static bool backMixKnown(LONG mix) {
  return mix == BM_DEFAULT || mix == BM_OVERPAINT || mix == BM_OR || mix == BM_XOR ||
         mix == BM_LEAVEALONE;
}

// The attributes that are one LONG each: the values accepted (a range, or a
// test where they are none), what the DEFAULT value stands for, and the
// error a refused value records; one row per GpiAttr, in its order.  A
// width of 0 is a width of its own.
struct GpiAttrRule {
  LONG GpiPS::*field;
  LONG lo, hi;
  bool (*accepts)(LONG value);  // replaces the range when set
  LONG defaultValue, defaultMeans;
  ULONG error;
};
// clang-format off
static const GpiAttrRule kRules[] = {
    // field                 lo                hi                  test          DEFAULT           means            error
    {&GpiPS::mix,           0,                0,                  mixKnown,     FM_DEFAULT,       FM_OVERPAINT,    GPIERR_INVALID_MIX},
    {&GpiPS::backMix,       0,                0,                  backMixKnown, BM_DEFAULT,       BM_LEAVEALONE,   GPIERR_INVALID_MIX},
    {&GpiPS::lineType,      LINETYPE_DEFAULT, LINETYPE_INVISIBLE, nullptr,      LINETYPE_DEFAULT, LINETYPE_SOLID,  GPIERR_INVALID_LINETYPE},
    {&GpiPS::lineWidthGeom, 0,                kMaxGeomWidth,      nullptr,      0,                0,               GPIERR_INVALID_PARAMETER},
    {&GpiPS::lineJoin,      LINEJOIN_DEFAULT, LINEJOIN_MITRE,     nullptr,      LINEJOIN_DEFAULT, LINEJOIN_MITRE,  GPIERR_INVALID_PARAMETER},
    {&GpiPS::lineEnd,       LINEEND_DEFAULT,  LINEEND_ROUND,      nullptr,      LINEEND_DEFAULT,  LINEEND_FLAT,    GPIERR_INVALID_PARAMETER},
    {&GpiPS::charMode,      CM_DEFAULT,       CM_MODE3,           nullptr,      CM_DEFAULT,       CM_MODE1,        GPIERR_INVALID_PARAMETER},
    // the default symbol is kept, and drawn solid
    {&GpiPS::patSym,        PATSYM_DEFAULT,   PATSYM_GRID,        nullptr,      PATSYM_DEFAULT,   PATSYM_DEFAULT,  GPIERR_INVALID_PATTERN},
};
// clang-format on
static_assert(sizeof kRules / sizeof kRules[0] == GPIA_COUNT, "one rule per attribute");

BOOL gpiSetAttr(HPS hps, GpiAttr attr, LONG value) {
  const GpiAttrRule &r = kRules[attr];
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  const bool ok = r.accepts ? r.accepts(value) : value >= r.lo && value <= r.hi;
  if (!ok) return gpiFail(r.error);
  ps->*r.field = value == r.defaultValue ? r.defaultMeans : value;
  return TRUE;
}

LONG gpiQueryAttr(HPS hps, GpiAttr attr) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->*kRules[attr].field : GPI_ERROR;
}

extern "C" BOOL GpiSetMix(HPS hps, LONG mix) { return gpiSetAttr(hps, GPIA_MIX, mix); }
extern "C" LONG GpiQueryMix(HPS hps) { return gpiQueryAttr(hps, GPIA_MIX); }
extern "C" BOOL GpiSetBackMix(HPS hps, LONG mix) { return gpiSetAttr(hps, GPIA_BACKMIX, mix); }
extern "C" LONG GpiQueryBackMix(HPS hps) { return gpiQueryAttr(hps, GPIA_BACKMIX); }
extern "C" BOOL GpiSetLineType(HPS hps, LONG type) { return gpiSetAttr(hps, GPIA_LINETYPE, type); }
extern "C" LONG GpiQueryLineType(HPS hps) { return gpiQueryAttr(hps, GPIA_LINETYPE); }
extern "C" BOOL GpiSetLineWidthGeom(HPS hps, LONG width) {
  return gpiSetAttr(hps, GPIA_LINEWIDTHGEOM, width);
}
extern "C" LONG GpiQueryLineWidthGeom(HPS hps) { return gpiQueryAttr(hps, GPIA_LINEWIDTHGEOM); }
extern "C" BOOL GpiSetLineJoin(HPS hps, LONG join) { return gpiSetAttr(hps, GPIA_LINEJOIN, join); }
extern "C" BOOL GpiSetLineEnd(HPS hps, LONG end) { return gpiSetAttr(hps, GPIA_LINEEND, end); }

extern "C" BOOL GpiSetArcParams(HPS hps, const ARCPARAMS *parcp) {
  GpiPS *ps = gpiPSWith(hps, parcp);
  if (!ps) return FALSE;
  ps->arc = *parcp;
  return TRUE;
}

extern "C" BOOL GpiQueryArcParams(HPS hps, ARCPARAMS *parcp) {
  GpiPS *ps = gpiPSWith(hps, parcp);
  if (!ps) return FALSE;
  *parcp = ps->arc;
  return TRUE;
}

extern "C" BOOL GpiQueryCurrentPosition(HPS hps, POINTL *pptl) {
  GpiPS *ps = gpiPSWith(hps, pptl);
  if (!ps) return FALSE;
  *pptl = ps->cp;
  return TRUE;
}
