// GpiQueryFonts: the faces of a device with their metrics at 12 points,
// measured once per resolution.
#include <map>
#include <mutex>

#include "platform/gpi/gpi_internal.h"

namespace {

// Font queries are answered from lists that faceMetrics fills under this lock and GpiQueryFonts
// then filters and copies out. The list is read after the lock is released; that relies on
// std::map keeping its elements in place and on a filled list staying unchanged while the number
// of faces does.
std::mutex metricsLock;

// The metrics of every face at 12 points for one resolution.
const std::vector<FONTMETRICS> &faceMetrics(int dpiX, int dpiY) {
  static std::map<std::pair<int, int>, std::vector<FONTMETRICS>> cache;
  const std::vector<GpiFace> &faces = gpiFaces();
  std::lock_guard<std::mutex> guard(metricsLock);
  std::vector<FONTMETRICS> &list = cache[{dpiX, dpiY}];
  if (list.size() != faces.size()) {
    list.resize(faces.size());
    // Rounds to the nearest pixel: 100 dpi gives 1236 / 72 = 17.
    const int em = (12 * dpiY + 36) / 72;
    for (size_t i = 0; i < faces.size(); i++)
      gpiFontMetrics(gpiFaceFont((int)i, 0, em), (int)i, em, dpiX, dpiY, &list[i]);
  }
  return list;
}

}  // namespace

extern "C" LONG GpiQueryFonts(HPS hps, ULONG options, const char *facename, LONG *pcFonts,
                              LONG cbMetrics, FONTMETRICS *afm) {
  GpiPS *ps = gpiPS(hps);
  if (!ps) return GPI_ALTERROR;
  if (!pcFonts || *pcFonts < 0 || (options & ~(QF_PUBLIC | QF_PRIVATE)) ||
      !(options & (QF_PUBLIC | QF_PRIVATE)) || (*pcFonts > 0 && (!afm || cbMetrics <= 0)))
    return gpiFail(GPIERR_INVALID_PARAMETER, GPI_ALTERROR);
  if (!gpiFontsReady()) return GPI_ALTERROR;
  const LONG wanted = *pcFonts;
  *pcFonts = 0;
  if (!(options & QF_PUBLIC)) return 0;  // the program loads no fonts of its own
  const std::vector<FONTMETRICS> &all = faceMetrics(gpiDpiX(ps->dc), gpiDpiY(ps->dc));
  const size_t size = std::min<size_t>((size_t)cbMetrics, sizeof(FONTMETRICS));
  LONG total = 0, filled = 0;
  for (const FONTMETRICS &fm : all) {
    if (facename && strncmp(fm.szFacename, facename, FACESIZE) != 0) continue;
    total++;
    if (filled < wanted) {
      // Records are cbMetrics apart, the caller's own record size, even when fewer bytes are
      // copied.
      memcpy((char *)afm + (size_t)filled * (size_t)cbMetrics, &fm, size);
      filled++;
    }
  }
  *pcFonts = filled;
  // The matches that did not fit: 10 matches with room for 4 return 6, and a *pcFonts of 0 just
  // counts.
  return total - filled;
}
