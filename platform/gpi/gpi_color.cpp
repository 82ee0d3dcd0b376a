// Colours of a presentation space: the index table and RGB mode.
#include "platform/gpi/gpi_internal.h"

// Default colour table, indexed by the CLR_ values.
static const uint32_t kDefaultTable[CLR_TABLE_SIZE] = {
    0xFFFFFF,  // CLR_BACKGROUND
    0x000000,  // CLR_BLACK
    0xFFFFFF,  // CLR_WHITE
    0xFF0000,  // CLR_RED
    0x00FF00,  // CLR_GREEN
    0x0000FF,  // CLR_BLUE
    0xFFFF00,  // CLR_YELLOW
    0x00FFFF,  // CLR_CYAN
    0xFF00FF,  // CLR_PINK
    0x808080,  // CLR_DARKGRAY
    0xCCCCCC,  // CLR_PALEGRAY
    0x000000,  // CLR_NEUTRAL
    0x800000, 0x008000, 0x000080, 0x808000,
};

void gpiResetColorTable(GpiPS *ps) {
  // The toolkit resets before every primitive: a table already holding the
  // defaults is left as it is, which writes the same values.
  if (!ps->tableDefault)
    for (int i = 0; i < CLR_TABLE_SIZE; i++) ps->table[i] = kDefaultTable[i];
  ps->tableDefault = true;
  ps->rgbMode = false;
}

bool gpiResolveColor(const GpiPS *ps, LONG color, bool background, uint32_t *rgb) {
  if (color == CLR_DEFAULT) {
    *rgb = background ? 0xFFFFFF : 0x000000;
    return true;
  }
  if (ps->rgbMode) {
    if (color < 0 || color > 0xFFFFFF) return false;
    *rgb = (uint32_t)color;
    return true;
  }
  if (color < 0 || color >= CLR_TABLE_SIZE) return false;
  *rgb = ps->table[color];
  return true;
}

extern "C" BOOL GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count,
                                       const LONG *table) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  // The toolkit's reset to RGB before every primitive, on a presentation
  // space already so: the general path below would write what is there.
  if (options == LCOL_RESET && format == LCOLF_RGB && count == 0 && ps->rgbMode && ps->tableDefault)
    return TRUE;
  bool ok = !(options & ~LCOL_RESET);
  if (format == LCOLF_RGB)
    ok = ok && count == 0;
  else if (format == LCOLF_CONSECRGB)
    ok = ok && count >= 0 && start >= 0 && start <= CLR_TABLE_SIZE &&
         count <= CLR_TABLE_SIZE - start && (count == 0 || table);
  else
    ok = false;
  if (ok && format == LCOLF_CONSECRGB)
    for (LONG i = 0; i < count; i++) ok = ok && table[i] >= 0 && table[i] <= 0xFFFFFF;
  if (!ok) return gpiFail(GPIERR_INVALID_PARAMETER);
  if (options & LCOL_RESET) gpiResetColorTable(ps);
  if (format == LCOLF_RGB) {
    ps->rgbMode = true;
  } else {
    ps->rgbMode = false;
    if (count > 0) ps->tableDefault = false;
    for (LONG i = 0; i < count; i++) ps->table[start + i] = (uint32_t)table[i];
  }
  // Colours keep their values; in RGB mode an index means its RGB value.
  return TRUE;
}

static BOOL setColor(HPS hps, LONG color, bool back) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return FALSE;
  uint32_t rgb;
  if (!gpiResolveColor(ps, color, back, &rgb)) return gpiFail(GPIERR_INVALID_COLOR);
  (back ? ps->backColor : ps->color) = color;
  return TRUE;
}

extern "C" BOOL GpiSetColor(HPS hps, LONG color) { return setColor(hps, color, false); }
extern "C" BOOL GpiSetBackColor(HPS hps, LONG color) { return setColor(hps, color, true); }

extern "C" LONG GpiQueryColor(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->color : CLR_DEFAULT;
}

extern "C" LONG GpiQueryBackColor(HPS hps) {
  GpiPS *ps = gpiPS(hps);
  return ps ? ps->backColor : CLR_DEFAULT;
}

extern "C" LONG GpiQueryRGBColor(HPS hps, LONG color) {
  GpiPS *ps = gpiPS(hps);
  uint32_t rgb;
  if (!ps) return -1;
  if (!gpiResolveColor(ps, color, false, &rgb)) return gpiFail(GPIERR_INVALID_COLOR, -1);
  return (LONG)rgb;
}
