// Logical fonts under local identifiers, the character set, mode and box,
// and the font a presentation space draws text in.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>

#include "platform/gpi/gpi_internal.h"

bool gpiFontIdUsed(const GpiPS *ps, LONG lcid) {
  return lcid >= 1 && lcid <= LCID_MAX && ps->lcidFont[lcid].used;
}

void gpiFontIdRemove(GpiPS *ps, LONG lcid) {
  if (lcid == LCID_ALL) {
    for (GpiFontSlot &slot : ps->lcidFont) slot = GpiFontSlot{};
    ps->charSet = LCID_DEFAULT;
    ps->textFont.valid = false;
    return;
  }
  if (!gpiFontIdUsed(ps, lcid)) return;
  ps->lcidFont[lcid] = GpiFontSlot{};
  if (ps->charSet == lcid) {
    ps->charSet = LCID_DEFAULT;
    ps->textFont.valid = false;
  }
}

// The face a FATTRS names: by match identifier and name, by name, by name in
// any case, by installed family; -1 when none.
static int findFace(const FATTRS *fat) {
  char name[FACESIZE + 1];
  memcpy(name, fat->szFacename, FACESIZE);
  name[FACESIZE] = 0;
  const std::vector<GpiFace> &faces = gpiFaces();
  const int n = (int)faces.size();
  if (fat->lMatch > 0 && fat->lMatch <= n &&
      (!name[0] || faces[(size_t)fat->lMatch - 1].name == QByteArray(name)))
    return (int)fat->lMatch - 1;
  if (!name[0]) return -1;
  for (int i = 0; i < n; i++)
    if (faces[(size_t)i].name == QByteArray(name)) return i;
  for (int i = 0; i < n; i++)
    if (qstricmp(faces[(size_t)i].name.constData(), name) == 0) return i;
  // A family name: its first face, which is the regular one when it has it
  // (the list names regular faces by the bare family name).
  for (int i = 0; i < n; i++)
    if (qstricmp(faces[(size_t)i].familyName.constData(), name) == 0) {
      for (int j = i; j < n; j++)
        if (faces[(size_t)j].name == faces[(size_t)j].familyName &&
            qstricmp(faces[(size_t)j].familyName.constData(), name) == 0)
          return j;
      return i;
    }
  return -1;
}

extern "C" LONG GpiCreateLogFont(HPS hps, const char *name, LONG lcid, const FATTRS *pfat) {
  (void)name;
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ERROR;
  if (!pfat || pfat->usRecordLength != sizeof(FATTRS))
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ERROR);
  if (lcid < 1 || lcid > LCID_MAX || ps->lcidBitmap[lcid] || ps->lcidFont[lcid].used)
    return gpiFail(GPIERR_INVALID_LCID, GPI_ERROR);
  if (!gpiFontsReady()) return GPI_ERROR;
  GpiFontSlot &slot = ps->lcidFont[lcid];
  slot.used = true;
  slot.face = findFace(pfat);
  slot.selection = pfat->fsSelection &
                   (FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE | FATTR_SEL_STRIKEOUT | FATTR_SEL_BOLD);
  slot.baselineExt = pfat->lMaxBaselineExt > 0 ? pfat->lMaxBaselineExt : 0;
  slot.attrs = *pfat;
  return slot.face >= 0 ? FONT_MATCH : FONT_DEFAULT;
}

extern "C" BOOL GpiQueryLogicalFont(HPS hps, LONG lcid, FATTRS *pfat) {
  GpiPS *ps = gpiPSWith(hps, pfat);
  if (!ps) return FALSE;
  if (!gpiFontIdUsed(ps, lcid)) return gpiFail(GPIERR_INVALID_LCID);
  *pfat = ps->lcidFont[lcid].attrs;
  return TRUE;
}

extern "C" BOOL GpiSetCharSet(HPS hps, LONG lcid) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (lcid != LCID_DEFAULT && !gpiFontIdUsed(ps, lcid)) return gpiFail(GPIERR_INVALID_LCID);
  if (ps->charSet != lcid) ps->textFont.valid = false;
  ps->charSet = lcid;
  return TRUE;
}

extern "C" LONG GpiQueryCharSet(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->charSet : GPI_ALTERROR;
}

extern "C" BOOL GpiSetCharMode(HPS hps, LONG mode) { return gpiSetAttr(hps, GPIA_CHARMODE, mode); }
extern "C" LONG GpiQueryCharMode(HPS hps) { return gpiQueryAttr(hps, GPIA_CHARMODE); }

extern "C" BOOL GpiSetCharBox(HPS hps, const SIZEF *psizfxBox) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  if (!psizfxBox || psizfxBox->cx < 0 || psizfxBox->cy < 0)
    return gpiFail(GPIERR_INVALID_PARAMETER);
  if (ps->charBox.cx != psizfxBox->cx || ps->charBox.cy != psizfxBox->cy)
    ps->textFont.valid = false;
  ps->charBox = *psizfxBox;
  return TRUE;
}

extern "C" BOOL GpiQueryCharBox(HPS hps, SIZEF *psizfxBox) {
  GpiPS *ps = gpiPSWith(hps, psizfxBox);
  if (!ps) return FALSE;
  *psizfxBox = ps->charBox;
  return TRUE;
}

// The em height of the logical font in slot: the character box's height,
// else the height the attributes asked for, else 12 points.
static int emHeight(const GpiPS *ps, const GpiFontSlot &slot) {
  const LONG boxPx = (LONG)(((long long)ps->charBox.cy + 0x8000) >> 16);
  if (boxPx >= 1) return (int)std::min<LONG>(boxPx, GPI_MAX_EM);
  if (slot.baselineExt > 0) {
    // Scale so that ascent + descent comes to the height asked for.
    const int ref = 100;
    const QFontMetrics m(gpiFaceFont(slot.face, slot.selection, ref));
    const int ext = std::max(1, m.ascent() + m.descent());
    const long long em = (long long)slot.baselineExt * ref / ext;
    return (int)std::clamp<long long>(em, 1, GPI_MAX_EM);
  }
  const int dpi = gpiDpiY(ps->dc);
  return (12 * dpi + 36) / 72;
}

// The default character set draws in the application's font as it is.
static QFont defaultTextFont() {
  QFont f = QGuiApplication::font();
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

const QFont &gpiCurrentFont(GpiPS *ps) {
  GpiTextFont &t = ps->textFont;
  if (!t.valid) {
    if (gpiFontIdUsed(ps, ps->charSet)) {
      const GpiFontSlot &slot = ps->lcidFont[ps->charSet];
      t.font = gpiFaceFont(slot.face, slot.selection, emHeight(ps, slot));
    } else {
      t.font = defaultTextFont();
    }
    t.valid = true;
    t.generation++;
  }
  return t.font;
}
