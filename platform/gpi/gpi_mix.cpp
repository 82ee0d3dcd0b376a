// Mixes as data: each one is the truth table of f(source bit, destination
// bit); gpiRopFor (gpi_raster.h) turns one into and/xor masks for a
// constant source colour.
#include "platform/gpi/gpi_raster.h"

namespace {
struct MixEntry {
  LONG mix;
  uint8_t truth;  // bit (s << 1 | d) = f(s, d)
};
// Truth tables: bit0 f(0,0), bit1 f(0,1), bit2 f(1,0), bit3 f(1,1).
const MixEntry kMixes[] = {
    {FM_DEFAULT, GPI_TRUTH_SOURCE},    // S
    {FM_OVERPAINT, GPI_TRUTH_SOURCE},  // S
    {FM_OR, 0xE},                      // S | D
    {FM_AND, 0x8},                     // S & D
    {FM_XOR, 0x6},                     // S ^ D
    {FM_NOTXORSRC, 0x9},               // ~(S ^ D)
    {FM_NOTCOPYSRC, 0x3},              // ~S
    {FM_MERGENOTSRC, 0xB},             // ~S | D
    {FM_SUBTRACT, 0x2},                // ~S & D
    {FM_LEAVEALONE, 0xA},              // D
    {FM_ZERO, 0x0},                    // 0
    {FM_ONE, 0xF},                     // 1
    {FM_INVERT, GPI_TRUTH_INVERT},     // ~D
    {FM_MASKSRCNOT, 0x4},              // S & ~D
    {FM_MERGESRCNOT, 0xD},             // S | ~D
    {FM_NOTMASKSRC, 0x7},              // ~(S & D)
    {FM_NOTMERGESRC, 0x1},             // ~(S | D)
};
}  // namespace

int gpiMixTable(LONG mix) {
  for (const MixEntry &e : kMixes)
    if (e.mix == mix) return e.truth;
  return -1;
}
