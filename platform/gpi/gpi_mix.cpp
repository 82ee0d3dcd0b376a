// Mixes as data: each one is the truth table of f(source bit, destination
// bit), turned into and/xor masks for a constant source colour.
#include "platform/gpi/gpi_raster.h"

namespace {
struct MixEntry {
  LONG mix;
  uint8_t truth;  // bit (s << 1 | d) = f(s, d)
};
// Truth tables: bit0 f(0,0), bit1 f(0,1), bit2 f(1,0), bit3 f(1,1).
const MixEntry kMixes[] = {
    {FM_DEFAULT, 0xC},      // S
    {FM_OVERPAINT, 0xC},    // S
    {FM_OR, 0xE},           // S | D
    {FM_AND, 0x8},          // S & D
    {FM_XOR, 0x6},          // S ^ D
    {FM_NOTXORSRC, 0x9},    // ~(S ^ D)
    {FM_NOTCOPYSRC, 0x3},   // ~S
    {FM_MERGENOTSRC, 0xB},  // ~S | D
    {FM_SUBTRACT, 0x2},     // ~S & D
    {FM_LEAVEALONE, 0xA},   // D
    {FM_ZERO, 0x0},         // 0
    {FM_ONE, 0xF},          // 1
    {FM_INVERT, 0x5},       // ~D
    {FM_MASKSRCNOT, 0x4},   // S & ~D
    {FM_MERGESRCNOT, 0xD},  // S | ~D
    {FM_NOTMASKSRC, 0x7},   // ~(S & D)
    {FM_NOTMERGESRC, 0x1},  // ~(S | D)
};
}  // namespace

int gpiMixTable(LONG mix) {
  for (const MixEntry &e : kMixes)
    if (e.mix == mix) return e.truth;
  return -1;
}

GpiRop gpiRopFor(int truth, uint32_t s) {
  const uint32_t m = 0xFFFFFF;
  uint32_t t0 = (truth & 1) ? m : 0, t1 = (truth & 2) ? m : 0;
  uint32_t t2 = (truth & 4) ? m : 0, t3 = (truth & 8) ? m : 0;
  s &= m;
  // Where the source bit is 0 the result is t0 for d = 0 and t1 for d = 1,
  // i.e. (d & (t0 ^ t1)) ^ t0; likewise with t2, t3 where it is 1.
  uint32_t a = ((~s & (t0 ^ t1)) | (s & (t2 ^ t3))) & m;
  uint32_t x = ((~s & t0) | (s & t2)) & m;
  GpiRop r;
  r.andMask = a | 0xFF000000u;  // keep the (opaque) alpha byte
  r.xorMask = x;
  r.nop = (a == m && x == 0);
  return r;
}
