// Records of the graphics layer (device contexts, presentation spaces,
// regions, bitmaps) and the lookups that turn handles into them.
#ifndef PM_GPI_INTERNAL_H
#define PM_GPI_INTERNAL_H

#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QRect>
#include <QRegion>
#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/internal/surface.h"
#include "platform/pmgpi.h"

// Handle = kind << 24 | generation << 16 | slot (slot from 1).
enum GpiKind : uint32_t { GPIK_DC = 1, GPIK_PS = 2, GPIK_RGN = 3, GPIK_BMP = 4, GPIK_COUNT = 5 };

struct GpiPS;

struct GpiDC {
  PmSurface *surface = nullptr;  // null once the surface is gone (memory: no bitmap)
  GpiPS *ps = nullptr;           // associated presentation space
  bool memory = false;           // a memory device context (bitmaps)
  HBITMAP bitmap = 0;            // memory: the selected bitmap
  // Resolution in pixels per inch (0: the screen's) and raster capabilities
  // (-1: the screen's); a printer's device context sets its own.
  int dpiX = 0, dpiY = 0;
  LONG rasterCaps = -1;
  // A printer's device context: its printable page in pixels and its
  // colours.  An information context has no surface and draws nothing.
  bool printer = false;
  int pageW = 0, pageH = 0;
  LONG colors = 0;
  // An output context of a printer: the job its drawing goes to
  // (gpi_job.cpp); null for every other device context.
  struct GpiPrintJob *job = nullptr;
};

struct GpiRegion {
  QRegion rgn;              // device rectangles, y bottom-up stored as QRect(x, y, w, h)
  GpiPS *clipOf = nullptr;  // presentation space whose clip region it is
  uint32_t version = 0;     // bumps on every change, keys clip caches
};

struct GpiBitmap {
  PmSurface surface;                              // the pixels (Format_RGB32); memory DCs draw here
  USHORT bitCount = 1;                            // 1 or 24
  uint32_t color0 = 0x000000, color1 = 0xFFFFFF;  // one-bit colours of 0 and 1 bits
  int tags = 0;                 // local identifiers naming it in any presentation space
  GpiDC *selectedIn = nullptr;  // the memory device context it is selected into
};

// A segment or figure point in device coordinates.
struct GpiPt {
  double x, y;
};
struct GpiFigure {
  int first, count;
  bool closed;
  // A figure recorded from an axis-aligned full arc or a rounded box keeps
  // its curve (device coordinates) beside its flattened points, so a
  // stroke on paper draws the curve itself: x0, y0 the centre or a corner,
  // x1, y1 the other corner, rh, rv the radii.
  enum : uint8_t { CURVE_NONE, CURVE_ELLIPSE, CURVE_ROUND_BOX } curve = CURVE_NONE;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, rh = 0, rv = 0;
};
struct GpiCross {
  double x;  // where a scan row crosses an edge
  int dir;
};
struct GpiEdge {
  double x0, y0;  // upper end, image coordinates
  double dx, y1;  // the lower end's column less x0; its row (y1 > y0)
  double dy;      // y1 - y0
  int dir;        // +1 downward in the image, -1 upward
};
// One row of a row shape: columns l..r, or none.
struct GpiRowSpan {
  long long l, r;
  bool have;
};
// The ellipse and rows whose spans a presentation space holds (an ellipse's
// fill and outline come in two calls with the same geometry).
struct GpiRowSpanKey {
  bool valid;
  double cx, cy, a, b;
  long long from, to;
};

// A logical font under a local identifier: the face and what is drawn on
// top of it (gpi_font_logical.cpp).
struct GpiFontSlot {
  bool used = false;
  int face = -1;         // index into the face list; -1: the default face
  USHORT selection = 0;  // FATTR_SEL_ styles to simulate
  LONG baselineExt = 0;  // the height asked for, for a character box below a pixel
  FATTRS attrs{};        // as created
};

// The font text is drawn in now, built on demand from the character set and
// the character box; each presentation space keeps its own copy, so
// presentation spaces on different threads share nothing.
struct GpiTextFont {
  bool valid = false;
  QFont font;
  uint32_t generation = 0;  // bumps whenever font is built anew
};

// Glyph masks of the fonts a presentation space drew text in lately
// (gpi_glyphs.cpp): each glyph as Qt renders it alone at one fraction of a
// pixel, cropped to its ink, one byte a pixel.
struct GpiGlyph {
  bool usable = false;                  // false: its ink reached the canvas edge
  int left = 0, top = 0, w = 0, h = 0;  // ink box from the glyph's whole-pixel origin
  std::vector<uint8_t> bits;
};
struct GpiPlacedGlyph {
  const GpiGlyph *glyph;
  long long x, y;  // page column and image row of its ink box's top left
};
// A string laid out in one font: its advance and its glyphs, each placed
// relative to the string's origin (x: columns from it; y: rows from the
// image row above the baseline).  The glyphs are the font's own entries.
struct GpiStringLayout {
  long long advance = 0;
  std::vector<GpiPlacedGlyph> glyphs;
};
struct GpiGlyphFont {
  QFont font;
  uint32_t generation = 0;  // of the presentation space's text font it last matched
  uint64_t lastUse = 0;
  int ascent = 0, descent = 0, height = 0;
  size_t bytes = 0;                               // of the glyph masks held
  std::vector<QRawFont> faces;                    // the faces layouts chose (the font's, fallbacks)
  std::unordered_map<uint64_t, GpiGlyph> glyphs;  // by face, glyph and fractions
  // Strings composed in this font lately, by their code page 850 bytes;
  // emptied with the glyphs, whose entries they point to.
  std::unordered_map<std::string, GpiStringLayout> layouts;
};
struct GpiGlyphCache {
  std::vector<GpiGlyphFont> fonts;
  std::vector<GpiPlacedGlyph> placed;  // the glyphs of the string being drawn
  uint64_t clock = 0;
  QImage canvas;              // where a missing glyph is rendered
  std::vector<uint8_t> mask;  // the string being drawn, one byte a pixel
  std::string key;            // the string being looked up (its room reused)
};

struct GpiPS {
  // What every primitive reads comes first, in one cache line: a fill
  // passes over more pixels than the first-level cache holds, so each
  // further line of this record is fetched again on the next primitive.
  HPS handle = 0;
  GpiDC *dc = nullptr;
  HDC hdc = 0;
  ULONG flags = 0;
  SIZEL page{0, 0};
  // Page viewport: device position of the page's lower-left corner.
  POINTL view{0, 0};
  // Clip region (the cached effective clip is further down).
  HRGN clipRgn = 0;
  GpiRegion *clipRec = nullptr;
  // Colours: index mode until switched to RGB.
  bool rgbMode = false;
  bool tableDefault = false;  // table holds the default colours
  uint32_t table[CLR_TABLE_SIZE];
  LONG color = CLR_DEFAULT, backColor = CLR_DEFAULT;
  LONG mix = FM_OVERPAINT, backMix = BM_LEAVEALONE;
  LONG lineType = LINETYPE_SOLID;
  LONG lineWidthGeom = 1, lineJoin = LINEJOIN_MITRE, lineEnd = LINEEND_FLAT;
  LONG patSym = PATSYM_SOLID;
  LONG patSet = LCID_DEFAULT;
  uint8_t setCell[8]{};  // bitmap pattern cell: bit set = pattern pixel
  ARCPARAMS arc{1, 1, 0, 0};
  // Current position and the pixel bookkeeping of connected lines.
  POINTL cp{0, 0};
  bool cpFresh = true;    // the next line draws its first pixel
  POINTL figStart{0, 0};  // first point of the figure of lines
  bool figStartDrawn = false;
  int dashPos = 0;  // position in the line-type mask
  // Local identifiers 1..LCID_MAX: bitmaps (0: unused).
  HBITMAP lcidBitmap[LCID_MAX + 1]{};
  // The cached effective clip (image coordinates).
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
  std::vector<const GpiEdge *> active;
  std::vector<GpiPt> flat;
  std::vector<GpiPt> piece;
  std::vector<GpiRowSpan> rowSpans;
  GpiRowSpanKey rowSpansKey{};
  QImage textMask;
  GpiGlyphCache glyphs;
  // Fonts: local identifiers naming logical fonts, the character set and box.
  GpiFontSlot lcidFont[LCID_MAX + 1];
  LONG charSet = LCID_DEFAULT;
  LONG charMode = CM_MODE1;
  SIZEF charBox{0, 0};  // 0 x 0: the font's own size
  GpiTextFont textFont;
};

// Handle tables; lookups fail (and record GPIERR_INVALID_HANDLE) on stale
// or foreign handles.
uint32_t gpiAlloc(GpiKind kind, void *rec);
// The handle this thread looked up last of each kind, and its record, valid
// while gpiFreeCount has not moved since (gpi_handles.cpp says why).
struct GpiRemembered {
  uint32_t handle;
  uint64_t frees;
  void *rec;
};
extern std::atomic<uint64_t> gpiFreeCount;
extern __attribute__((tls_model("initial-exec"))) __thread GpiRemembered gpiRemembered[GPIK_COUNT];
void *gpiLookupTable(GpiKind kind, uint32_t handle);  // under the tables' lock
// Inline: every primitive looks up its presentation space, most often the
// one it looked up last.
inline void *gpiLookup(GpiKind kind, uint32_t handle) {
  const GpiRemembered &r = gpiRemembered[kind];
  if (handle != 0 && r.handle == handle && r.frees == gpiFreeCount.load(std::memory_order_acquire))
    return r.rec;
  return gpiLookupTable(kind, handle);
}
void gpiFree(GpiKind kind, uint32_t handle);
// Calls fn for every live record of a kind (used when a surface goes).
void gpiForEach(GpiKind kind, void (*fn)(uint32_t handle, void *rec, void *ctx), void *ctx);

void gpiSetError(ULONG code);
// Records code and answers result, so that a refusal is one statement:
// `if (!ok) return gpiFail(GPIERR_INVALID_PARAMETER);`.
template <class T = BOOL>
inline T gpiFail(ULONG code, T result = (T)FALSE) {
  gpiSetError(code);
  return result;
}

inline GpiPS *gpiPS(HPS hps) { return (GpiPS *)gpiLookup(GPIK_PS, hps); }  // any presentation space
GpiPS *gpiDrawPS(HPS hps);  // one that can draw now (associated, surface alive)
// The same, for a call that needs the pointer argument arg: null, with
// GPIERR_INVALID_PARAMETER recorded, when arg is null (a bad handle is
// reported first).
GpiPS *gpiPSWith(HPS hps, const void *arg);
GpiPS *gpiDrawPSWith(HPS hps, const void *arg);
GpiRegion *gpiRegion(HRGN hrgn);
GpiBitmap *gpiBitmap(HBITMAP hbm);
GpiDC *gpiDC(HDC hdc);

// The attributes of a presentation space that are one LONG each, set and
// queried by one rule apiece (gpi_attrs.cpp): the set call checks the value,
// records the rule's error when it is refused and stores what DEFAULT
// stands for; the query answers GPI_ERROR for a bad handle.
enum GpiAttr {
  GPIA_MIX,
  GPIA_BACKMIX,
  GPIA_LINETYPE,
  GPIA_LINEWIDTHGEOM,
  GPIA_LINEJOIN,
  GPIA_LINEEND,
  GPIA_CHARMODE,
  GPIA_PATTERN,
  GPIA_COUNT
};
BOOL gpiSetAttr(HPS hps, GpiAttr attr, LONG value);
LONG gpiQueryAttr(HPS hps, GpiAttr attr);

// ---- Shared between the files of the layer ---------------------------------
void gpiResetColorTable(GpiPS *ps);  // the default colour table (gpi_color.cpp)
void gpiReleasePS(HPS hps);          // frees the record: clip region, tags (gpi_ps.cpp)
// The kinds of device context DevOpenDC opens: a memory one compatible
// with hdcComp (gpi_memdc.cpp), a printer's information context from the
// first count fields of dop (gpi_printer_info.cpp).
HDC gpiOpenMemoryDC(HDC hdcComp);
HDC gpiOpenPrinterInfoDC(LONG count, const DEVOPENSTRUC *dop);
// A printer's output context (OD_QUEUED, OD_DIRECT), and its end: the
// document still open is abandoned (gpi_job.cpp).
HDC gpiOpenPrinterJobDC(LONG count, const DEVOPENSTRUC *dop);
void gpiCloseJob(GpiDC *dc);
// Whether a pixel of a one-bit bitmap is a 1 bit: nearer colour 1 (gpi_bitmap.cpp).
bool gpiBitmapBit(const GpiBitmap *bm, int x, int row);
// The 8 x 8 cell of ps's area pattern; null for solid, with *none set when
// nothing is to be drawn (gpi_pattern.cpp).
const uint8_t *gpiPatternCell(const GpiPS *ps, bool *none);
// The effective clip of ps in image coordinates: false when nothing is
// visible (gpi_region.cpp).
bool gpiEffectiveClip(GpiPS *ps, const QRect **rects, int *n, QRect *bbox);
// The same for a surface image of w x h pixels, which the caller has read.
bool gpiEffectiveClipSized(GpiPS *ps, int w, int h, const QRect **rects, int *n, QRect *bbox);

// The 0xRRGGBB value of a colour of ps; false when invalid.
bool gpiResolveColor(const GpiPS *ps, LONG color, bool background, uint32_t *rgb);
// Screen resolution in pixels per inch.
int gpiScreenDpi();
// Resolution of a device context (pixels per inch).
int gpiDpiX(const GpiDC *dc);
int gpiDpiY(const GpiDC *dc);

// ---- Fonts (gpi_font_*.cpp) ----------------------------------------------
// One face of the face list: an installed family in one style, under the
// name it is asked for by.
struct GpiFace {
  QString family;         // as Qt names it (may carry a foundry: "Nimbus Sans [urw]")
  QString style;          // the installed style
  QByteArray name;        // the face name, code page 850, shorter than FACESIZE
  QByteArray familyName;  // the installed family without its foundry, code page 850
  int weight = 400;       // Qt's weight scale
  int stretch = 100;
  bool italic = false;  // italic or slanted
  bool fixed = false;
};
// Whether fonts can be used (a GUI application runs); records
// GPIERR_NO_DISPLAY when not.
bool gpiFontsReady();
// The face list, built once on first use (empty without fonts); the match
// identifier of face i is i + 1.
const std::vector<GpiFace> &gpiFaces();
// The font of face (-1: the default face's family) with the FATTR_SEL_
// styles drawn on top, at an em height of emPx pixels.
QFont gpiFaceFont(int face, USHORT selection, int emPx);
// Metrics of a font built by gpiFaceFont at emPx on a device of that
// resolution.
void gpiFontMetrics(const QFont &font, int face, int emPx, int dpiX, int dpiY, FONTMETRICS *fm);
// The longest string drawn or measured in one call; longer ones are cut.
enum { GPI_MAX_CHARS = 4096 };
// The largest em height of a font, in pixels.
enum { GPI_MAX_EM = 4096 };

// The font text is drawn in by ps now.
const QFont &gpiCurrentFont(GpiPS *ps);
// Whether lcid names a logical font in ps; removing one (LCID_ALL: all)
// falls back to the default character set when it was selected.
bool gpiFontIdUsed(const GpiPS *ps, LONG lcid);
void gpiFontIdRemove(GpiPS *ps, LONG lcid);

// Moves the pixels of area (image coordinates) by dx, dy (image directions:
// right, down), keeping inside area; returns the uncovered part.
QRegion PmGpiScrollSurface(PmSurface *surface, const QRect &area, int dx, int dy);

#endif
