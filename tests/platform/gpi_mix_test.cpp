// Mixes: the ink semantics of the toolkit's eight draw modes (black ink on
// white paper) through the mixes that realise them, exclusive-or restoring,
// and background mixes on hatched fills.
#include "gpi_fixture.h"

namespace {
// Fills a 4 x 4 box in the source colour over the destination colour with
// the mixes and reports whether the result is ink (black).
bool resultInk(LONG mix, LONG backMix, bool srcInk, bool dstInk) {
  GpiCanvas c(8, 8);
  c.fill(dstInk ? kBlack : kWhite);
  GpiSetMix(c.hps, mix);
  GpiSetBackMix(c.hps, backMix);
  GpiSetColor(c.hps, srcInk ? 0x000000 : 0xFFFFFF);
  c.box(DRO_FILL, 2, 2, 5, 5);
  uint32_t p = c.at(3, 3);
  EXPECT_TRUE(p == kBlack || p == kWhite) << std::hex << p;
  return p == kBlack;
}
}  // namespace

TEST(GpiMix, DrawModesHaveTheirInkSemantics) {
  struct Mode {
    const char *name;
    LONG mix, backMix;
    bool (*ink)(bool s, bool d);
  } modes[] = {
      {"copy", FM_OVERPAINT, BM_OVERPAINT, [](bool s, bool) { return s; }},
      {"or", FM_AND, BM_LEAVEALONE, [](bool s, bool d) { return s || d; }},
      {"xor", FM_NOTXORSRC, BM_LEAVEALONE, [](bool s, bool d) { return s != d; }},
      {"clear", FM_MERGENOTSRC, BM_LEAVEALONE, [](bool s, bool d) { return d && !s; }},
      {"not copy", FM_NOTCOPYSRC, BM_LEAVEALONE, [](bool s, bool) { return !s; }},
      {"not or", FM_SUBTRACT, BM_LEAVEALONE, [](bool s, bool d) { return d || !s; }},
      {"not xor", FM_XOR, BM_XOR, [](bool s, bool d) { return s == d; }},
      {"not clear", FM_OR, BM_OR, [](bool s, bool d) { return s && d; }},
  };
  for (const Mode &m : modes)
    for (int k = 0; k < 4; k++) {
      bool s = k & 2, d = k & 1;
      EXPECT_EQ(resultInk(m.mix, m.backMix, s, d), m.ink(s, d))
          << m.name << " source ink " << s << " destination ink " << d;
    }
}

TEST(GpiMix, MixesWorkOnEveryColourBit) {
  struct Case {
    LONG mix;
    uint32_t expect;  // source 0x0FF00F over destination 0x3355AA
  } cases[] = {
      {FM_OVERPAINT, 0x0FF00F},   {FM_OR, 0x3FF5AF},        {FM_AND, 0x03500A},
      {FM_XOR, 0x3CA5A5},         {FM_NOTXORSRC, 0xC35A5A}, {FM_NOTCOPYSRC, 0xF00FF0},
      {FM_LEAVEALONE, 0x3355AA},  {FM_INVERT, 0xCCAA55},    {FM_SUBTRACT, 0x3005A0},
      {FM_MERGENOTSRC, 0xF35FFA}, {FM_ZERO, 0x000000},      {FM_ONE, 0xFFFFFF},
  };
  for (const Case &k : cases) {
    GpiCanvas c(4, 4);
    c.fill(0x3355AA);
    GpiSetMix(c.hps, k.mix);
    GpiSetColor(c.hps, 0x0FF00F);
    c.box(DRO_FILL, 0, 0, 3, 3);
    EXPECT_EQ(c.at(1, 1), k.expect) << "mix " << k.mix;
  }
}

TEST(GpiMix, ExclusiveOrTwiceRestoresEveryPixel) {
  GpiCanvas c(24, 24);
  for (int y = 0; y < 24; y++)
    for (int x = 0; x < 24; x++)
      c.set(x, y, (uint32_t)(x * 10) << 16 | (uint32_t)(y * 10) << 8 | 0x33);
  QImage before = c.surface.image.copy();
  GpiSetMix(c.hps, FM_NOTXORSRC);
  GpiSetColor(c.hps, 0x000000);
  for (int pass = 0; pass < 2; pass++) {
    c.box(DRO_OUTLINEFILL, 2, 2, 20, 14, 6, 6);
    c.ellipse(12, 12, 9, 5, DRO_OUTLINE);
    c.move(0, 0);
    c.line(23, 17);
  }
  EXPECT_EQ(c.surface.image, before);
}

TEST(GpiMix, BackgroundMixActsOnHatchGaps) {
  struct Case {
    const char *name;
    LONG backMix;
    uint32_t gap;  // a pixel between the hatch lines, destination 0x0000FF
  } cases[] = {
      {"leave alone", BM_LEAVEALONE, 0x0000FF},
      {"overpaint", BM_OVERPAINT, 0x00FF00},
      {"xor", BM_XOR, 0x00FFFF},
      {"or", BM_OR, 0x00FFFF},
  };
  for (const Case &k : cases) {
    GpiCanvas c(16, 16);
    c.fill(0x0000FF);
    GpiSetPattern(c.hps, PATSYM_HORIZ);
    GpiSetColor(c.hps, 0xFF0000);
    GpiSetBackColor(c.hps, 0x00FF00);
    GpiSetBackMix(c.hps, k.backMix);
    c.box(DRO_FILL, 0, 0, 15, 15);
    // Image row 0 (device y 15) carries the hatch line.
    EXPECT_EQ(c.at(5, 15), 0xFF0000u) << k.name;
    EXPECT_EQ(c.at(5, 12), k.gap) << k.name;
  }
}
