// Presentation spaces and device contexts: handles, association, colours,
// device capabilities and the errors of misuse.
#include <thread>

#include "gpi_fixture.h"

TEST(GpiPs, StaleAndForeignHandlesAreRefused) {
  GpiCanvas c;
  HPS old = c.hps;
  ASSERT_TRUE(GpiDestroyPS(old));
  c.hps = 0;
  EXPECT_FALSE(GpiSetColor(old, 0));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_HANDLE);
  // A new presentation space may reuse the slot but not the handle.
  SIZEL sz{0, 0};
  c.hps = GpiCreatePS(0, c.hdc, &sz, PU_PELS | GPIA_ASSOC);
  ASSERT_NE(c.hps, 0u);
  EXPECT_NE(c.hps, old);
  EXPECT_FALSE(GpiSetColor(old, 0));
  // A device context handle is not a presentation space.
  EXPECT_FALSE(GpiSetColor((HPS)c.hdc, 0));
  EXPECT_FALSE(GpiSetColor(0, 0));
}

// Each thread remembers the handles it looked up last: a space destroyed
// on another thread is refused here all the same, and one made there is
// found.
TEST(GpiPs, HandlesFreedOnAnotherThreadAreRefused) {
  GpiCanvas c;
  RECTL r{0, 0, 4, 4};
  ASSERT_TRUE(WinFillRect(c.hps, &r, 0x112233));  // remembered on this thread
  const HPS old = c.hps;
  bool destroyed = false;
  std::thread([&] { destroyed = GpiDestroyPS(old); }).join();
  ASSERT_TRUE(destroyed);
  c.hps = 0;
  EXPECT_FALSE(WinFillRect(old, &r, 0x445566));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_HANDLE);
  SIZEL sz{0, 0};
  HPS made = 0;
  std::thread([&] { made = GpiCreatePS(0, c.hdc, &sz, PU_PELS | GPIA_ASSOC); }).join();
  ASSERT_NE(made, 0u);
  c.hps = made;
  GpiCreateLogColorTable(made, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
  EXPECT_TRUE(WinFillRect(made, &r, 0x445566));
  EXPECT_EQ(c.at(0, 0), 0x445566u);
}

TEST(GpiPs, AssociationRules) {
  GpiCanvas c;
  SIZEL sz{0, 0};
  // The device context already has the fixture's presentation space.
  EXPECT_EQ(GpiCreatePS(0, c.hdc, &sz, PU_PELS | GPIA_ASSOC), 0u);
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_ALREADY_ASSOCIATED);
  EXPECT_FALSE(DevCloseDC(c.hdc));  // still associated
  // A micro presentation space cannot be dissociated.
  EXPECT_FALSE(GpiAssociate(c.hps, 0));
  EXPECT_EQ(GpiCreatePS(0, c.hdc, &sz, PU_PELS | GPIT_MICRO), 0u);  // micro needs ASSOC

  HPS normal = GpiCreatePS(0, 0, &sz, PU_PELS);
  ASSERT_NE(normal, 0u);
  RECTL r{0, 0, 4, 4};
  EXPECT_FALSE(WinFillRect(normal, &r, 0));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_NOT_ASSOCIATED);
  ASSERT_TRUE(GpiDestroyPS(c.hps));
  c.hps = 0;
  ASSERT_TRUE(GpiAssociate(normal, c.hdc));
  EXPECT_EQ(GpiQueryDevice(normal), c.hdc);
  GpiCreateLogColorTable(normal, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr);
  EXPECT_TRUE(WinFillRect(normal, &r, 0x112233));
  EXPECT_EQ(c.at(0, 0), 0x112233u);
  ASSERT_TRUE(GpiAssociate(normal, 0));
  EXPECT_TRUE(DevCloseDC(c.hdc));
  c.hdc = 0;
  EXPECT_TRUE(GpiDestroyPS(normal));
}

TEST(GpiPs, SurfaceGoneForgetsItsContextsAndSpaces) {
  GpiCanvas c;
  PmGpiSurfaceGone(&c.surface);
  RECTL r{0, 0, 4, 4};
  EXPECT_FALSE(WinFillRect(c.hps, &r, 0));
  EXPECT_FALSE(GpiDestroyPS(c.hps));
  EXPECT_FALSE(DevCloseDC(c.hdc));
  c.hps = 0;
  c.hdc = 0;
  EXPECT_EQ(c.countInk(), 0);
}

TEST(GpiPs, ColourModes) {
  GpiCanvas c;
  // Index mode until switched: CLR_ values, RGB values refused.
  ASSERT_TRUE(GpiCreateLogColorTable(c.hps, LCOL_RESET, LCOLF_CONSECRGB, 0, 0, nullptr));
  EXPECT_EQ(GpiQueryRGBColor(c.hps, CLR_RED), 0xFF0000);
  EXPECT_EQ(GpiQueryRGBColor(c.hps, CLR_BACKGROUND), 0xFFFFFF);
  EXPECT_FALSE(GpiSetColor(c.hps, 0x123456));
  EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_COLOR);
  const LONG mine[2] = {0x010203, 0x040506};
  ASSERT_TRUE(GpiCreateLogColorTable(c.hps, 0, LCOLF_CONSECRGB, 3, 2, mine));
  EXPECT_EQ(GpiQueryRGBColor(c.hps, 3), 0x010203);
  EXPECT_EQ(GpiQueryRGBColor(c.hps, 4), 0x040506);
  EXPECT_FALSE(GpiCreateLogColorTable(c.hps, 0, LCOLF_CONSECRGB, 15, 2, mine));  // past the end
  // RGB mode: colours are 0xRRGGBB, CLR_DEFAULT still works.
  ASSERT_TRUE(GpiCreateLogColorTable(c.hps, LCOL_RESET, LCOLF_RGB, 0, 0, nullptr));
  EXPECT_TRUE(GpiSetColor(c.hps, 0x123456));
  EXPECT_EQ(GpiQueryColor(c.hps), 0x123456);
  EXPECT_FALSE(GpiSetColor(c.hps, 0x1000000));
  EXPECT_TRUE(GpiSetBackColor(c.hps, CLR_DEFAULT));
  EXPECT_EQ(GpiQueryRGBColor(c.hps, CLR_DEFAULT), 0x000000);
}

TEST(GpiPs, DeviceCapabilities) {
  GpiCanvas c(40, 30);
  LONG caps[CAPS_COUNT];
  ASSERT_TRUE(DevQueryCaps(c.hdc, 0, CAPS_COUNT, caps));
  EXPECT_EQ(caps[CAPS_WIDTH], 40);
  EXPECT_EQ(caps[CAPS_HEIGHT], 30);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_RESOLUTION], 3780);  // 96 per inch
  EXPECT_EQ(caps[CAPS_VERTICAL_RESOLUTION], 3780);
  EXPECT_EQ(caps[CAPS_HORIZONTAL_FONT_RES], 96);
  LONG one = 0;
  ASSERT_TRUE(DevQueryCaps(c.hdc, CAPS_HEIGHT, 1, &one));
  EXPECT_EQ(one, 30);
  EXPECT_FALSE(DevQueryCaps(c.hdc, CAPS_COUNT - 1, 2, caps));  // beyond the last item
  EXPECT_FALSE(DevQueryCaps(c.hdc, -1, 1, caps));
  EXPECT_FALSE(DevQueryCaps(c.hdc, 0, 1, nullptr));
}

TEST(GpiPs, AttributeValuesOutsideTheirSetsAreRefused) {
  GpiCanvas c;
  struct Case {
    const char *name;
    BOOL (*set)(HPS, LONG);
    LONG bad;
    ULONG error;
  } cases[] = {
      {"mix", GpiSetMix, 99, GPIERR_INVALID_MIX},
      {"back mix AND", GpiSetBackMix, FM_AND, GPIERR_INVALID_MIX},
      {"line type", GpiSetLineType, 42, GPIERR_INVALID_LINETYPE},
      {"pattern", GpiSetPattern, -3, GPIERR_INVALID_PATTERN},
      {"pattern set unused", GpiSetPatternSet, 17, GPIERR_INVALID_LCID},
      {"width", GpiSetLineWidthGeom, -1, GPIERR_INVALID_PARAMETER},
      {"join", GpiSetLineJoin, 9, GPIERR_INVALID_PARAMETER},
      {"end", GpiSetLineEnd, 9, GPIERR_INVALID_PARAMETER},
  };
  for (const Case &k : cases) {
    EXPECT_FALSE(k.set(c.hps, k.bad)) << k.name;
    EXPECT_EQ(PmGpiLastError(), k.error) << k.name;
  }
  EXPECT_TRUE(GpiSetMix(c.hps, FM_DEFAULT));
  EXPECT_EQ(GpiQueryMix(c.hps), FM_OVERPAINT);
  EXPECT_TRUE(GpiSetBackMix(c.hps, BM_DEFAULT));
  EXPECT_EQ(GpiQueryBackMix(c.hps), BM_LEAVEALONE);
}

// Each ranged attribute takes both ends of its range, refuses the values
// just outside it, stores what DEFAULT stands for, and reports a bad handle
// before it looks at the value.
TEST(GpiPs, AttributeRangesEndWhereTheyShould) {
  GpiCanvas c;
  struct Case {
    const char *name;
    BOOL (*set)(HPS, LONG);
    LONG (*query)(HPS);  // null where there is no query
    LONG lo, hi, defaultMeans;
    ULONG error;
  } cases[] = {
      {"line type", GpiSetLineType, GpiQueryLineType, LINETYPE_DEFAULT, LINETYPE_INVISIBLE,
       LINETYPE_SOLID, GPIERR_INVALID_LINETYPE},
      {"width", GpiSetLineWidthGeom, GpiQueryLineWidthGeom, 0, 0x10000, 0,
       GPIERR_INVALID_PARAMETER},
      {"join", GpiSetLineJoin, nullptr, LINEJOIN_DEFAULT, LINEJOIN_MITRE, 0,
       GPIERR_INVALID_PARAMETER},
      {"end", GpiSetLineEnd, nullptr, LINEEND_DEFAULT, LINEEND_ROUND, 0, GPIERR_INVALID_PARAMETER},
      {"char mode", GpiSetCharMode, GpiQueryCharMode, CM_DEFAULT, CM_MODE3, CM_MODE1,
       GPIERR_INVALID_PARAMETER},
      {"pattern", GpiSetPattern, GpiQueryPattern, PATSYM_DEFAULT, PATSYM_GRID, PATSYM_DEFAULT,
       GPIERR_INVALID_PATTERN},
  };
  for (const Case &k : cases) {
    EXPECT_FALSE(k.set(c.hps, k.lo - 1)) << k.name;
    EXPECT_EQ(PmGpiLastError(), k.error) << k.name;
    EXPECT_FALSE(k.set(c.hps, k.hi + 1)) << k.name;
    EXPECT_EQ(PmGpiLastError(), k.error) << k.name;
    EXPECT_TRUE(k.set(c.hps, k.hi)) << k.name;
    if (k.query) {
      EXPECT_EQ(k.query(c.hps), k.hi) << k.name;
    }
    EXPECT_TRUE(k.set(c.hps, k.lo)) << k.name;
    if (k.query) {
      EXPECT_EQ(k.query(c.hps), k.defaultMeans) << k.name;
    }
    EXPECT_FALSE(k.set((HPS)c.hdc, k.hi + 1)) << k.name;
    EXPECT_EQ(PmGpiLastError(), (ULONG)GPIERR_INVALID_HANDLE) << k.name;
    if (k.query) {
      EXPECT_EQ(k.query((HPS)c.hdc), GPI_ERROR) << k.name;
    }
  }
}
