// Records of the graphics layer (device contexts, presentation spaces,
// regions, bitmaps) and the lookups that turn handles into them.
#ifndef PM_GPI_INTERNAL_H
#define PM_GPI_INTERNAL_H

#include <QImage>
#include <QRect>
#include <QRegion>
#include <vector>

#include "platform/internal/surface.h"
#include "platform/pmgpi.h"

// Handle = kind << 24 | generation << 16 | slot (slot from 1).
enum GpiKind : uint32_t { GPIK_DC = 1, GPIK_PS = 2, GPIK_RGN = 3, GPIK_BMP = 4 };

struct GpiPS;

struct GpiDC {
  PmSurface *surface = nullptr; // null once the surface is gone
  GpiPS *ps = nullptr;          // associated presentation space
  bool memory = false;          // a memory device context (bitmaps)
};

struct GpiRegion {
  QRegion rgn;            // device rectangles, y bottom-up stored as QRect(x, y, w, h)
  GpiPS *clipOf = nullptr; // presentation space whose clip region it is
  uint32_t version = 0;   // bumps on every change, keys clip caches
};

struct GpiBitmap {
  PmSurface surface;    // the pixels (Format_RGB32); memory DCs draw here
  USHORT bitCount = 1;  // 1 or 24
  uint32_t color0 = 0x000000, color1 = 0xFFFFFF; // one-bit colours of 0 and 1 bits
  int tags = 0;         // local identifiers naming it in any presentation space
};

// A segment or figure point in device coordinates.
struct GpiPt {
  double x, y;
};
struct GpiFigure {
  int first, count;
  bool closed;
};
struct GpiCross {
  double x; // where a scan row crosses an edge
  int dir;
};
struct GpiEdge {
  double x0, y0, x1, y1; // image coordinates, y0 < y1
  int dir;               // +1 downward in the image, -1 upward
};

// The font slot: the default application font until logical fonts come.
struct GpiFont;

struct GpiPS {
  HPS handle = 0;
  GpiDC *dc = nullptr;
  HDC hdc = 0;
  ULONG flags = 0;
  SIZEL page{0, 0};
  // Colours: index mode until switched to RGB.
  bool rgbMode = false;
  uint32_t table[CLR_TABLE_SIZE];
  LONG color = CLR_DEFAULT, backColor = CLR_DEFAULT;
  LONG mix = FM_OVERPAINT, backMix = BM_LEAVEALONE;
  LONG lineType = LINETYPE_SOLID;
  LONG lineWidthGeom = 1, lineJoin = LINEJOIN_MITRE, lineEnd = LINEEND_FLAT;
  LONG patSym = PATSYM_SOLID;
  LONG patSet = LCID_DEFAULT;
  uint8_t setCell[8]{}; // bitmap pattern cell: bit set = pattern pixel
  ARCPARAMS arc{1, 1, 0, 0};
  // Current position and the pixel bookkeeping of connected lines.
  POINTL cp{0, 0};
  bool cpFresh = true;      // the next line draws its first pixel
  POINTL figStart{0, 0};    // first point of the figure of lines
  bool figStartDrawn = false;
  int dashPos = 0;          // position in the line-type mask
  // Local identifiers 1..LCID_MAX: bitmaps (0: unused).
  HBITMAP lcidBitmap[LCID_MAX + 1]{};
  // Clip region and the cached effective clip (image coordinates).
  HRGN clipRgn = 0;
  GpiRegion *clipRec = nullptr;
  struct {
    bool valid = false;
    const PmSurface *surface = nullptr;
    int w = -1, h = -1;
    uint32_t rgnVersion = 0;
    HRGN rgn = 0;
    bool paintActive = false;
    QRegion paintRegion;
    std::vector<QRect> rects;
    QRect bbox;
  } clip;
  // Path under construction or finished.
  enum { PATH_NONE, PATH_OPEN, PATH_DONE } pathState = PATH_NONE;
  std::vector<GpiPt> pathPts;
  std::vector<GpiFigure> pathFigs;
  bool figOpen = false;
  // Reused scratch buffers of the rasterisers.
  std::vector<GpiEdge> edges;
  std::vector<GpiCross> xs;
  std::vector<int> active;
  std::vector<GpiPt> flat;
  std::vector<GpiPt> piece;
  QImage textMask;
  const GpiFont *font = nullptr; // null: the default font
};

// Handle tables; lookups fail (and record GPIERR_INVALID_HANDLE) on stale
// or foreign handles.
uint32_t gpiAlloc(GpiKind kind, void *rec);
void *gpiLookup(GpiKind kind, uint32_t handle);
void gpiFree(GpiKind kind, uint32_t handle);
// Calls fn for every live record of a kind (used when a surface goes).
void gpiForEach(GpiKind kind, void (*fn)(uint32_t handle, void *rec, void *ctx), void *ctx);

void gpiSetError(ULONG code);

GpiPS *gpiPS(HPS hps);             // any presentation space
GpiPS *gpiDrawPS(HPS hps);         // one that can draw now (associated, surface alive)
GpiRegion *gpiRegion(HRGN hrgn);
GpiBitmap *gpiBitmap(HBITMAP hbm);
GpiDC *gpiDC(HDC hdc);

// The 0xRRGGBB value of a colour of ps; false when invalid.
bool gpiResolveColor(const GpiPS *ps, LONG color, bool background, uint32_t *rgb);
// Screen resolution in pixels per inch.
int gpiScreenDpi();

// Moves the pixels of area (image coordinates) by dx, dy (image directions:
// right, down), keeping inside area; returns the uncovered part.
QRegion PmGpiScrollSurface(PmSurface *surface, const QRect &area, int dx, int dy);

#endif
