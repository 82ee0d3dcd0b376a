// The rasteriser's fast paths against its reference paths: thousands of
// random primitives (boxes, rounded boxes, ellipses, arcs, pies, polygons,
// wide lines, lines, rectangles, text) with random mixes, colours, patterns,
// clip regions and page viewports, drawn once each way on twin surfaces
// that start alike; the images and the damaged areas must match exactly.
#include <string.h>
#include <QGuiApplication>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gpi_fixture.h"
#include "platform/gpi/gpi_span.h"
#include "support/row_name.h"

namespace {

// Checks the fast drawing paths against the reference paths by sending one seeded stream of random
// calls to two canvases. Scene::step draws its random values before it calls Twins::both, so both
// canvases receive the same arguments. State set in one step, such as mixes, clip, viewport and
// font, stays in force for later steps. After each step the test compares images, damaged areas
// and current positions, and stops at the first mismatch. A separate test does the same with
// strings whose characters come from several faces. Each test calls app() first, since Qt needs
// its application object for fonts.
void app() {
  // QGuiApplication keeps references to argc and argv, so they are static and outlive this call.
  static int argc = 1;
  static char name[] = "gpi_fastpath_test";
  static char *argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

// Two canvases; every call goes to both, the second on the reference paths.
struct Twins {
  // Both have the same size, so a random coordinate means the same pixel on each.
  GpiCanvas fast, ref;
  // Both canvases add a bitmap for each random pattern set; they are kept until the end because a
  // set may still be using them.
  std::vector<HBITMAP> bitmaps;
  Twins(int w, int h) : fast(w, h), ref(w, h) {}
  ~Twins() {
    // The set ids go first, so no presentation space still names a bitmap when it is deleted. The
    // members are destroyed after this body, so both spaces are still open here.
    GpiDeleteSetId(fast.hps, LCID_ALL);
    GpiDeleteSetId(ref.hps, LCID_ALL);
    for (HBITMAP b : bitmaps) GpiDeleteBitmap(b);
  }
  template <class F>
  void both(F f) {
    // The switch to the reference paths takes no canvas, so it must be off again before the next
    // call draws on the fast canvas. As f runs twice, it must not draw random numbers itself, or
    // the twins would get different arguments.
    f(fast);
    gpiUseReferencePaths(true);
    f(ref);
    gpiUseReferencePaths(false);
  }
};

// Turns a random stream into drawing steps. The same seed, surface size and settings repeat the
// same steps, so a failure can be replayed from its row in the table of runs.
class Scene {
 public:
  Scene(Twins &tw, unsigned seed, LONG maxAxis, bool arcsOnly)
      : tw_(tw), rnd_(seed), maxAxis_(maxAxis), arcsOnly_(arcsOnly) {}

  // One random change of state or one random primitive; returns what it did.
  std::string step() {
    log_.str("");
    if (arcsOnly_) {
      // Three of the eight values change state, the other five draw a partial arc or pie.
      switch (pick(8)) {
      case 0: attributes(); break;
      case 1: clip(); break;
      case 2: viewport(); break;
      default: partialArc(); break;
      }
      return log_.str();
    }
    // Text takes two of the fourteen values, 11 and 12, and 13 falls to font().
    switch (pick(14)) {
    case 0: attributes(); break;
    case 1: pattern(); break;
    case 2: clip(); break;
    case 3: viewport(); break;
    case 4: box(); break;
    case 5: fullArc(); break;
    case 6: partialArc(); break;
    case 7: rects(); break;
    case 8: polygon(); break;
    case 9: wideLine(); break;
    case 10: lines(); break;
    case 11:
    case 12: text(); break;
    default: font(); break;
    }
    return log_.str();
  }

 private:
  // Gives 0 to n - 1, so n must be above zero. Used as a condition, pick(3) holds two times in
  // three and !pick(6) one time in six.
  int pick(int n) { return (int)(rnd_() % (unsigned)n); }
  // Both ends are included: range(-20, 20) takes a remainder of 0 to 40 and adds it to -20. hi
  // must not be below lo.
  LONG range(LONG lo, LONG hi) { return lo + (LONG)(rnd_() % (unsigned)(hi - lo + 1)); }
  int w() const { return tw_.fast.w(); }
  int h() const { return tw_.fast.h(); }
  // Positions reach 20 pixels beyond each edge, so shapes also get cut off by the surface.
  LONG x() { return range(-20, w() + 20); }
  LONG y() { return range(-20, h() + 20); }
  LONG color() { return (LONG)(rnd_() & 0xFFFFFF); }

  void attributes() {
    static const LONG mixes[] = {FM_OVERPAINT,  FM_OR,          FM_AND,         FM_XOR,
                                 FM_NOTXORSRC,  FM_NOTCOPYSRC,  FM_MERGENOTSRC, FM_SUBTRACT,
                                 FM_LEAVEALONE, FM_ZERO,        FM_ONE,         FM_INVERT,
                                 FM_MASKSRCNOT, FM_MERGESRCNOT, FM_NOTMASKSRC,  FM_NOTMERGESRC};
    static const LONG backMixes[] = {BM_LEAVEALONE, BM_OVERPAINT, BM_OR, BM_XOR};
    const LONG mix = mixes[pick(16)], back = backMixes[pick(4)];
    // One time in three the foreground is plain black, and separately the background plain white.
    const LONG fg = pick(3) ? color() : 0x000000, bg = pick(3) ? color() : 0xFFFFFF;
    const LONG type = pick(3) ? LINETYPE_SOLID : range(LINETYPE_DEFAULT, LINETYPE_INVISIBLE);
    log_ << "mix " << mix << " back " << back << " colours " << fg << "/" << bg << " line " << type;
    tw_.both([&](GpiCanvas &c) {
      GpiSetMix(c.hps, mix);
      GpiSetBackMix(c.hps, back);
      GpiSetColor(c.hps, fg);
      GpiSetBackColor(c.hps, bg);
      GpiSetLineType(c.hps, type);
    });
  }

  void pattern() {
    if (pick(4)) {
      const LONG sym = range(PATSYM_DEFAULT, PATSYM_GRID);
      log_ << "pattern " << sym;
      tw_.both([&](GpiCanvas &c) {
        // Back to the default set first, since a bitmap set from an earlier step may be current
        // and the symbol numbers are meant for the default one.
        GpiSetPatternSet(c.hps, LCID_DEFAULT);
        GpiSetPattern(c.hps, sym);
      });
      return;
    }
    // A random 8 x 8 bitmap as the pattern set.
    BYTE bits[8 * 4] = {};
    // Bitmap rows are padded to four bytes, so the eight pixels of row r sit in byte r * 4 and the
    // three bytes after it stay zero.
    for (int r = 0; r < 8; r++) bits[r * 4] = (BYTE)rnd_();
    const LONG lcid = range(1, 200);
    log_ << "pattern set " << lcid << " bits " << (int)bits[0] << "...";
    BITMAPINFOHEADER hdr{12, 8, 8, 1, 1};
    BITMAPINFO info{12, 8, 8, 1, 1, {{0, 0, 0}, {255, 255, 255}}};
    tw_.both([&](GpiCanvas &c) {
      // The id may be the current pattern set from an earlier step, so the default set is selected
      // before the id is deleted and used again.
      GpiSetPatternSet(c.hps, LCID_DEFAULT);
      GpiDeleteSetId(c.hps, lcid);
      HBITMAP bm = GpiCreateBitmap(c.hps, &hdr, CBM_INIT, bits, &info);
      tw_.bitmaps.push_back(bm);
      GpiSetBitmapId(c.hps, bm, lcid);
      GpiSetPatternSet(c.hps, lcid);
    });
  }

  void clip() {
    const int n = pick(4);  // 0: no clip region
    std::vector<RECTL> parts;
    for (int i = 0; i < n; i++) {
      LONG x0 = range(-4, w()), y0 = range(-4, h());
      // Width and height are at least 1, because GpiCreateRegion refuses a rectangle with its
      // sides reversed. Parts may overlap, and one that starts at w() or h() lies wholly outside
      // the surface.
      parts.push_back(RECTL{x0, y0, x0 + range(1, w()), y0 + range(1, h())});
    }
    log_ << "clip of " << n << " rectangles";
    tw_.both([&](GpiCanvas &c) {
      HRGN old = 0;
      // The region that was set before comes back in old and is then ours to destroy; a region
      // still in use as a clip cannot be destroyed.
      GpiSetClipRegion(c.hps, n ? GpiCreateRegion(c.hps, n, parts.data()) : 0, &old);
      if (old) GpiDestroyRegion(c.hps, old);
    });
  }

  void viewport() {
    const LONG dx = pick(2) ? range(-13, 13) : 0, dy = pick(2) ? range(-13, 13) : 0;
    // The viewport has the size of the surface, so it only shifts the drawing and does not scale
    // it.
    RECTL vp{dx, dy, dx + w(), dy + h()};
    log_ << "viewport " << dx << "," << dy;
    tw_.both([&](GpiCanvas &c) { GpiSetPageViewport(c.hps, &vp); });
  }

  void box() {
    const LONG control = range(DRO_FILL, DRO_OUTLINEFILL);
    // The second corner may lie on either side of the first or coincide with it, so reversed and
    // flat boxes occur too.
    const LONG x0 = x(), y0 = y(), x1 = x0 + range(-40, 40), y1 = y0 + range(-40, 40);
    // The roundings go up to 50 while a side spans at most 40, so they can exceed the box. Half
    // the time the vertical one equals the horizontal one.
    const LONG hr = pick(2) ? range(0, 50) : 0, vr = pick(2) ? range(0, 50) : hr;
    log_ << "box " << control << " " << x0 << "," << y0 << " " << x1 << "," << y1 << " round " << hr
         << "," << vr;
    tw_.both([&](GpiCanvas &c) { c.box(control, x0, y0, x1, y1, hr, vr); });
  }

  // Semi-axes, often tiny (lines, single pixels: the centre is on the arc).
  LONG axis() { return pick(4) ? range(0, maxAxis_) : range(0, 2); }
  // Usually lR and lS stay zero, which gives an ellipse with its axes along x and y; one time in
  // six they skew or turn it.
  ARCPARAMS axes() {
    ARCPARAMS ap{axis(), axis(), 0, 0};
    if (!pick(6)) {  // a general transform: flattened
      ap.lR = range(-20, 20);
      ap.lS = range(-20, 20);
    }
    return ap;
  }

  FIXED multiplier() {
    // FIXED holds 16 bits of whole number and 16 of fraction: 0x8000 is 0.5, 0x5E35 about 0.368
    // and 0x4CCD about 0.3. The multiplier 1 comes up two times in five.
    static const FIXED m[] = {MAKEFIXED(1, 0), MAKEFIXED(1, 0), MAKEFIXED(0, 0x8000),
                              MAKEFIXED(1, 0x5E35), MAKEFIXED(2, 0x4CCD)};
    return m[pick(5)];
  }

  void fullArc() {
    ARCPARAMS ap = axes();
    const LONG control = range(DRO_FILL, DRO_OUTLINEFILL);
    // Often the centre or an axis of the previous ellipse again.
    if (pick(3)) {
      lastCentre_ = POINTL{x(), y()};
    } else if (pick(2)) {
      (pick(2) ? ap.lP : ap.lQ) = lastAxes_.lP;
    }
    const LONG cx = lastCentre_.x, cy = lastCentre_.y;
    lastAxes_ = ap;
    const FIXED m = multiplier();
    // As a program draws a filled ellipse with a pen of another colour:
    // the same ellipse again, outlined, sometimes under another clip.
    const bool twice = !pick(3), reclip = twice && pick(2);
    const LONG pen = color();
    // The left and bottom edges come from the lower half of the range and the right and top from
    // the upper half, so the rectangle is never reversed, though it can be empty.
    const RECTL part{range(0, w() / 2), range(0, h() / 2), range(w() / 2, w()),
                     range(h() / 2, h())};
    log_ << "full arc " << control << " at " << cx << "," << cy << " axes " << ap.lP << "," << ap.lQ
         << "," << ap.lR << "," << ap.lS << " mult " << m << (twice ? " twice" : "")
         << (reclip ? " reclipped" : "");
    tw_.both([&](GpiCanvas &c) {
      GpiSetArcParams(c.hps, &ap);
      c.move(cx, cy);
      GpiFullArc(c.hps, control, m);
      if (!twice) return;
      // The pen colour, and the clip below if set, stay in force after this step.
      GpiSetColor(c.hps, pen);
      if (reclip) {
        HRGN old = 0;
        GpiSetClipRegion(c.hps, GpiCreateRegion(c.hps, 1, &part), &old);
        if (old) GpiDestroyRegion(c.hps, old);
      }
      // There is no move before this arc: it is drawn about the current position that the first
      // one left.
      GpiFullArc(c.hps, DRO_OUTLINE, m);
    });
  }

  FIXED angle(LONG lo, LONG hi) {
    if (pick(3)) return MAKEFIXED(range(lo, hi), 0);
    // A fraction of a degree, with hi itself left out. The sum is done unsigned so that a negative
    // lo wraps and the cast brings it back: lo = -720 with a remainder of 32768 gives -719.5
    // degrees.
    return (FIXED)((rnd_() % (unsigned)((hi - lo) * 65536)) + (unsigned)lo * 65536);
  }

  void partialArc() {
    const ARCPARAMS ap = axes();
    const POINTL centre{x(), y()};
    const FIXED m = multiplier(), start = angle(-720, 720);
    // One time in eight the sweep is an exact 0, 90, 180, 270 or 360 degrees, where the sides lie
    // along the axes or coincide if the start does too. Otherwise it can pass a full turn, up to
    // 400.
    const FIXED sweep = pick(8) ? angle(0, 400) : MAKEFIXED(pick(5) * 90, 0);
    const bool pie = pick(2), inPath = pie && pick(2);
    // GpiPartialArc joins the current position to the start of the arc with a line. A pie must
    // start at the centre, so that this line and the GpiLine back form its two sides.
    const POINTL from = pie || pick(2) ? centre : POINTL{x(), y()};
    log_ << (pie ? "pie " : "arc ") << (inPath ? "filled " : "") << "at " << centre.x << ","
         << centre.y << " axes " << ap.lP << "," << ap.lQ << "," << ap.lR << "," << ap.lS
         << " mult " << m << " start " << start << " sweep " << sweep;
    tw_.both([&](GpiCanvas &c) {
      GpiSetArcParams(c.hps, &ap);
      if (inPath) GpiBeginPath(c.hps, 1);
      c.move(from.x, from.y);
      GpiPartialArc(c.hps, &centre, m, start, sweep);
      if (pie) GpiLine(c.hps, &centre);
      if (inPath) {
        GpiEndPath(c.hps);
        GpiFillPath(c.hps, 1, FPATH_ALTERNATE);
      }
    });
  }

  void rects() {
    const LONG x0 = x(), y0 = y();
    RECTL r{x0, y0, x0 + range(-5, 60), y0 + range(-5, 60)};
    const int kind = pick(5);
    // Erase comes up one time in twenty and ignores r, although the log still shows the rectangle.
    // kind 1 otherwise fills, as do 2 to 4.
    const bool erase = kind == 1 && !pick(4);
    const LONG c0 = color();
    log_ << (kind == 0 ? "invert"
             : erase   ? "erase"
                       : "fill")
         << " rect " << r.xLeft << "," << r.yBottom << "," << r.xRight << "," << r.yTop;
    tw_.both([&](GpiCanvas &c) {
      if (kind == 0)
        WinInvertRect(c.hps, &r);
      else if (erase)
        GpiErase(c.hps);
      else
        WinFillRect(c.hps, &r, c0);
    });
  }

  std::vector<POINTL> points(int n) {
    std::vector<POINTL> p((size_t)n);
    const LONG ox = x(), oy = y();
    // Points lie within 30 of a common origin, so shapes stay compact; neighbours may coincide and
    // edges may cross.
    for (POINTL &q : p) q = POINTL{ox + range(-30, 30), oy + range(-30, 30)};
    return p;
  }

  void polygon() {
    const std::vector<POINTL> p = points(range(3, 12));
    // The two rules differ only where the outline overlaps itself, which random points often bring
    // about.
    const LONG rule = pick(2) ? FPATH_ALTERNATE : FPATH_WINDING;
    log_ << "polygon of " << p.size() << " rule " << rule;
    tw_.both([&](GpiCanvas &c) {
      GpiBeginPath(c.hps, 1);
      GpiMove(c.hps, &p[0]);
      // GpiMove has used the first point, so the count is one less and the array starts at the
      // second.
      GpiPolyLine(c.hps, (LONG)p.size() - 1, p.data() + 1);
      GpiCloseFigure(c.hps);
      GpiEndPath(c.hps);
      GpiFillPath(c.hps, 1, rule);
    });
  }

  void wideLine() {
    const std::vector<POINTL> p = points(range(2, 5));
    const LONG width = range(2, 9), join = range(LINEJOIN_DEFAULT, LINEJOIN_MITRE),
               end = range(LINEEND_DEFAULT, LINEEND_ROUND);
    log_ << "wide line of " << p.size() << " width " << width << " join " << join << " end " << end;
    tw_.both([&](GpiCanvas &c) {
      // Width, join and end shape the outline that GpiStrokePath makes of the path; they also stay
      // set for later steps.
      GpiSetLineWidthGeom(c.hps, width);
      GpiSetLineJoin(c.hps, join);
      GpiSetLineEnd(c.hps, end);
      GpiBeginPath(c.hps, 1);
      GpiMove(c.hps, &p[0]);
      GpiPolyLine(c.hps, (LONG)p.size() - 1, p.data() + 1);
      GpiEndPath(c.hps);
      GpiStrokePath(c.hps, 1, 0);
    });
  }

  void lines() {
    const std::vector<POINTL> p = points(range(2, 6));
    log_ << "lines of " << p.size();
    tw_.both([&](GpiCanvas &c) {
      GpiMove(c.hps, &p[0]);
      GpiPolyLine(c.hps, (LONG)p.size() - 1, p.data() + 1);
    });
  }

  void font() {
    static const char *const faces[] = {"", "Helvetica", "Times New Roman", "Courier",
                                        "System Proportional"};
    static const USHORT styles[] = {0,
                                    FATTR_SEL_BOLD,
                                    FATTR_SEL_ITALIC,
                                    FATTR_SEL_UNDERSCORE,
                                    FATTR_SEL_STRIKEOUT,
                                    FATTR_SEL_BOLD | FATTR_SEL_ITALIC};
    FATTRS fa{};
    fa.usRecordLength = sizeof fa;
    const char *face = faces[pick(5)];
    // The structure is zeroed and at most FACESIZE - 1 characters are copied, so the name stays
    // terminated.
    strncpy(fa.szFacename, face, FACESIZE - 1);
    fa.usCodePage = 850;
    fa.fsSelection = styles[pick(6)];
    const LONG em = range(6, 40), lcid = range(1, 3);
    const bool standard = !pick(6);  // the default font
    log_ << "font '" << face << "' style " << fa.fsSelection << " em " << em << " lcid " << lcid
         << (standard ? " (default)" : "");
    tw_.both([&](GpiCanvas &c) {
      // As with pattern sets, the id may be current, so the default font is selected before it is
      // deleted. The standard case stops there and keeps the character box of an earlier step.
      GpiSetCharSet(c.hps, LCID_DEFAULT);
      GpiDeleteSetId(c.hps, lcid);
      if (standard) return;
      GpiCreateLogFont(c.hps, nullptr, lcid, &fa);
      GpiSetCharSet(c.hps, lcid);
      SIZEF box{MAKEFIXED(em, 0), MAKEFIXED(em, 0)};
      GpiSetCharBox(c.hps, &box);
    });
  }

  // A new string, or one of the last few again (drawn from its font's
  // remembered layout, in whatever font is current now).
  void text() {
    std::string s;
    // With nothing remembered yet, pick is not called, so no remainder by zero is taken.
    if (!recent_.empty() && pick(3) == 0) {
      s = recent_[(size_t)pick((int)recent_.size())];
    } else {
      const int n = range(0, 14);
      for (int i = 0; i < n; i++) {
        const int k = pick(10);
        // One character in ten is a space and one in ten lies above 127; the rest are printable
        // ASCII. The length may be 0, which tests the empty string as well.
        s += (char)(k == 0 ? ' ' : k == 1 ? (char)range(128, 255) : (char)range(33, 126));
      }
      // Only the last four new strings are remembered; the oldest makes room.
      if (recent_.size() == 4) recent_.erase(recent_.begin());
      recent_.push_back(s);
    }
    const POINTL at{x(), y()};
    log_ << "text '" << s << "' at " << at.x << "," << at.y;
    tw_.both([&](GpiCanvas &c) { GpiCharStringAt(c.hps, &at, (LONG)s.size(), s.data()); });
  }

  Twins &tw_;
  std::mt19937 rnd_;
  LONG maxAxis_;
  bool arcsOnly_;
  POINTL lastCentre_{0, 0};
  ARCPARAMS lastAxes_{0, 0, 0, 0};
  std::ostringstream log_;
  std::vector<std::string> recent_;  // strings drawn lately
};

// Surfaces of random opaque colours, the same for both twins.
void paper(Twins &tw, unsigned seed) {
  std::mt19937 rnd(seed);
  for (int row = 0; row < tw.fast.h(); row++)
    for (int x = 0; x < tw.fast.w(); x++) {
      // Two pixels in three are white. The coloured rest lets mixes that combine with the surface
      // show differences that plain paper would hide. The value is drawn once and written to both
      // images.
      const uint32_t c = rnd() % 3 ? 0xFFFFFFFFu : 0xFF000000u | (rnd() & 0xFFFFFF);
      tw.fast.surface.image.setPixel(x, row, c);
      tw.ref.surface.image.setPixel(x, row, c);
    }
}

// Where two images first differ, or "" when they are the same.
std::string difference(const QImage &a, const QImage &b) {
  // Rows count from the top of the image, unlike device coordinates. The loops follow a's size, so
  // b must not be smaller.
  for (int row = 0; row < a.height(); row++)
    for (int x = 0; x < a.width(); x++)
      if (a.pixel(x, row) != b.pixel(x, row)) {
        std::ostringstream o;
        o << "column " << x << ", row " << row << ": " << std::hex << a.pixel(x, row)
          << " (fast) against " << b.pixel(x, row) << " (reference)";
        return o.str();
      }
  return "";
}

struct RandomRun {
  const char *name;
  int w, h;
  unsigned seed;
  int steps;
  LONG maxAxis;   // of ellipses and arcs: large ones have long flat rows,
                  // where a sector's side changes inside a run of the outline
  bool arcsOnly;  // partial arcs and pies (with mixes, clips and viewports):
                  // the sector's runs are settled by search only on the rows
                  // its sides cross, a few rows of each arc
};

// Each row of the table below becomes a test of its own, with its own twins and random stream.
class GpiFastPath : public ::testing::TestWithParam<RandomRun> {};

TEST_P(GpiFastPath, MatchesTheReferencePathPixelForPixel) {
  app();
  const RandomRun &run = GetParam();
  Twins tw(run.w, run.h);
  paper(tw, run.seed);
  Scene scene(tw, run.seed, run.maxAxis, run.arcsOnly);
  for (int i = 0; i < run.steps; i++) {
    // Damage adds up on a canvas, so it is cleared to compare this step's area alone.
    tw.fast.damage = tw.ref.damage = QRect();
    const std::string what = scene.step();
    // The run ends at the first difference, because it would stay in the image and be blamed on
    // later steps.
    ASSERT_EQ(difference(tw.fast.surface.image, tw.ref.surface.image), "")
        << "step " << i << ": " << what;
    ASSERT_EQ(tw.fast.damage, tw.ref.damage) << "step " << i << ": " << what;
    POINTL a{0, 0}, b{0, 0};
    // The position is compared too, since a wrong one would only show when a later primitive
    // starts from it.
    GpiQueryCurrentPosition(tw.fast.hps, &a);
    GpiQueryCurrentPosition(tw.ref.hps, &b);
    ASSERT_TRUE(a.x == b.x && a.y == b.y) << "step " << i << ": " << what;
  }
}

// The tiny surface is smaller than most shapes drawn on it, so nearly everything there is cut off;
// the last row draws nothing but partial arcs and pies.
INSTANTIATE_TEST_SUITE_P(Random, GpiFastPath,
                         ::testing::Values(RandomRun{"small", 64, 48, 1, 1500, 40, false},
                                           RandomRun{"small_other_seed", 64, 48, 7, 1500, 40,
                                                     false},
                                           RandomRun{"wide", 240, 90, 3, 800, 40, false},
                                           RandomRun{"tiny", 9, 7, 11, 600, 40, false},
                                           RandomRun{"large_shapes", 240, 180, 5, 800, 150, false},
                                           RandomRun{"arcs", 160, 120, 17, 2000, 100, true}),
                         RowName());

// A face that lacks some characters: Qt draws those from another face in
// the same string, whose glyph numbers mean other glyphs.
TEST(GpiFastPathText, FacesOfOneStringKeepTheirGlyphsApart) {
  app();
  Twins tw(400, 60);
  LONG n = 0;
  const LONG total =
      GpiQueryFonts(tw.fast.hps, QF_PUBLIC, nullptr, &n, sizeof(FONTMETRICS), nullptr);
  std::vector<FONTMETRICS> fm(total > 0 ? (size_t)total : 0);
  n = total;
  if (total > 0) GpiQueryFonts(tw.fast.hps, QF_PUBLIC, nullptr, &n, sizeof(FONTMETRICS), fm.data());
  const FONTMETRICS *symbols = nullptr;
  for (const FONTMETRICS &m : fm)
    if (strstr(m.szFamilyname, "D050000L") || strstr(m.szFamilyname, "Dingbats")) symbols = &m;
  if (!symbols) GTEST_SKIP() << "no symbol face installed";
  FATTRS fa{};
  fa.usRecordLength = sizeof fa;
  memcpy(fa.szFacename, symbols->szFacename, FACESIZE);
  // The match number together with the face name asks for exactly the font that was listed.
  fa.lMatch = symbols->lMatch;
  fa.usCodePage = 850;
  tw.both([&](GpiCanvas &c) {
    GpiCreateLogFont(c.hps, nullptr, 1, &fa);
    GpiSetCharSet(c.hps, 1);
    SIZEF box{MAKEFIXED(18, 0), MAKEFIXED(18, 0)};
    GpiSetCharBox(c.hps, &box);
  });
  // Every printable character alone (a string of one face, the font's or
  // another), then in strings of 24, in both orders, so each face's glyph
  // numbers are met after the other's.
  std::string up, down;
  // 33 to 255 without 127, the delete character, makes 222 characters.
  for (int ch = 33; ch < 256; ch++)
    if (ch != 127) up += (char)ch;
  down.assign(up.rbegin(), up.rend());
  for (const std::string &line : {up, down, up}) {
    // The first 222 values of i draw single characters. The next 222 cover the strings of 24,
    // where only offsets 0, 24 and so on to 216 draw: ten strings, the last of six characters.
    for (size_t i = 0; i < 2 * line.size(); i++) {
      const bool alone = i < line.size();
      const std::string part =
          alone ? line.substr(i, 1) : line.substr((i - line.size()) / 24 * 24, 24);
      if (!alone && (i - line.size()) % 24) continue;
      const POINTL at{2, 20};
      tw.both([&](GpiCanvas &c) {
        // Each part starts on clean paper, so a mismatch belongs to the part named in the message.
        c.fill(kWhite);
        GpiCharStringAt(c.hps, &at, (LONG)part.size(), part.data());
      });
      ASSERT_EQ(difference(tw.fast.surface.image, tw.ref.surface.image), "") << part;
    }
  }
}

}  // namespace
