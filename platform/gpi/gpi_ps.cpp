// Presentation spaces: creation, association with a device context and
// destruction.
#include "platform/gpi/gpi_internal.h"

extern "C" HPS GpiCreatePS(HAB hab, HDC hdc, const SIZEL *psizl, ULONG flags) {
  const ULONG known = PU_PELS | GPIT_MICRO | GPIA_ASSOC;
  // A micro space must name its device now: GpiAssociate refuses micro spaces, so one made without
  // GPIA_ASSOC could never get one.
  if ((flags & ~known) || !(flags & PU_PELS) || ((flags & GPIT_MICRO) && !(flags & GPIA_ASSOC)))
    return gpiFail(GPIERR_INVALID_PARAMETER, 0);
  GpiDC *dc = nullptr;
  if (flags & GPIA_ASSOC) {
    dc = gpiDC(hdc);
    if (!dc) return 0;
    if (dc->ps) return gpiFail(GPIERR_ALREADY_ASSOCIATED, 0);
  }
  GpiPS *ps = new GpiPS;
  ps->flags = flags;
  // A null or negative size is ignored, not an error; a page height of 0 makes gpiBegin use the
  // surface height.
  if (psizl && psizl->cx >= 0 && psizl->cy >= 0) ps->page = *psizl;
  gpiResetColorTable(ps);
  HPS h = gpiAlloc(GPIK_PS, ps);
  if (!h) {
    delete ps;
    gpiSetError(GPIERR_NO_MEMORY);
    return 0;
  }
  ps->handle = h;
  // Linked only once the handle exists, so a failed allocation leaves the device context free.
  if (dc) {
    ps->dc = dc;
    ps->hdc = hdc;
    dc->ps = ps;
  }
  return h;
}

extern "C" BOOL GpiAssociate(HPS hps, HDC hdc) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (ps->flags & GPIT_MICRO) return gpiFail(GPIERR_INVALID_PARAMETER);
  if (hdc == 0) {
    if (ps->dc) ps->dc->ps = nullptr;
    ps->dc = nullptr;
    ps->hdc = 0;
    ps->clip.valid = false;
    return TRUE;
  }
  GpiDC *dc = gpiDC(hdc);
  if (!dc) return FALSE;
  // Tested first, since dc->ps is already set when the pair is repeated; moving to another device
  // needs a detach with hdc 0 before it.
  if (ps->dc == dc) return TRUE;
  if (dc->ps || ps->dc) return gpiFail(GPIERR_ALREADY_ASSOCIATED);
  ps->dc = dc;
  ps->hdc = hdc;
  dc->ps = ps;
  ps->clip.valid = false;
  return TRUE;
}

// Frees the record: its clip region is destroyed, its tags removed.
void gpiReleasePS(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return;
  GpiDeleteSetId(hps, LCID_ALL);
  if (ps->clipRec) {
    // GpiDestroyRegion refuses a region whose clipOf is set, and looks up hps, so this precedes
    // gpiFree.
    ps->clipRec->clipOf = nullptr;
    GpiDestroyRegion(hps, ps->clipRgn);
  }
  if (ps->dc) ps->dc->ps = nullptr;
  gpiFree(GPIK_PS, hps);
  delete ps;
}

extern "C" BOOL GpiDestroyPS(HPS hps) {
  if (!gpiPS(hps)) return FALSE;
  gpiReleasePS(hps);
  return TRUE;
}

extern "C" HDC GpiQueryDevice(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->hdc : 0;
}
