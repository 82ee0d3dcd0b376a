// Attribute setters and queries of a presentation space: mixes, line type,
// geometric width, joins and ends, arc parameters, current position.
#include "platform/gpi/gpi_raster.h"

extern "C" BOOL GpiSetMix(HPS hps, LONG mix) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (gpiMixTable(mix) < 0) {
    gpiSetError(GPIERR_INVALID_MIX);
    return FALSE;
  }
  ps->mix = mix == FM_DEFAULT ? FM_OVERPAINT : mix;
  return TRUE;
}

extern "C" LONG GpiQueryMix(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->mix : GPI_ERROR;
}

extern "C" BOOL GpiSetBackMix(HPS hps, LONG mix) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (mix != BM_DEFAULT && mix != BM_OVERPAINT && mix != BM_OR && mix != BM_XOR &&
      mix != BM_LEAVEALONE) {
    gpiSetError(GPIERR_INVALID_MIX);
    return FALSE;
  }
  ps->backMix = mix == BM_DEFAULT ? BM_LEAVEALONE : mix;
  return TRUE;
}

extern "C" LONG GpiQueryBackMix(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->backMix : GPI_ERROR;
}

extern "C" BOOL GpiSetLineType(HPS hps, LONG type) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (type < LINETYPE_DEFAULT || type > LINETYPE_INVISIBLE) {
    gpiSetError(GPIERR_INVALID_LINETYPE);
    return FALSE;
  }
  ps->lineType = type == LINETYPE_DEFAULT ? LINETYPE_SOLID : type;
  return TRUE;
}

extern "C" LONG GpiQueryLineType(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->lineType : GPI_ERROR;
}

// Wider lines than this are refused: they would only cost time.
static const LONG kMaxGeomWidth = 0x10000;

extern "C" BOOL GpiSetLineWidthGeom(HPS hps, LONG width) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (width < 0 || width > kMaxGeomWidth) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return FALSE;
  }
  ps->lineWidthGeom = width;
  return TRUE;
}

extern "C" LONG GpiQueryLineWidthGeom(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->lineWidthGeom : GPI_ERROR;
}

extern "C" BOOL GpiSetLineJoin(HPS hps, LONG join) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (join < LINEJOIN_DEFAULT || join > LINEJOIN_MITRE) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return FALSE;
  }
  ps->lineJoin = join == LINEJOIN_DEFAULT ? LINEJOIN_MITRE : join;
  return TRUE;
}

extern "C" BOOL GpiSetLineEnd(HPS hps, LONG end) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (end < LINEEND_DEFAULT || end > LINEEND_ROUND) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return FALSE;
  }
  ps->lineEnd = end == LINEEND_DEFAULT ? LINEEND_FLAT : end;
  return TRUE;
}

extern "C" BOOL GpiSetArcParams(HPS hps, const ARCPARAMS *parcp) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (!parcp) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return FALSE;
  }
  ps->arc = *parcp;
  return TRUE;
}

extern "C" BOOL GpiQueryArcParams(HPS hps, ARCPARAMS *parcp) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (!parcp) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return FALSE;
  }
  *parcp = ps->arc;
  return TRUE;
}

extern "C" BOOL GpiQueryCurrentPosition(HPS hps, POINTL *pptl) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (!pptl) {
    gpiSetError(GPIERR_INVALID_PARAMETER);
    return FALSE;
  }
  *pptl = ps->cp;
  return TRUE;
}
