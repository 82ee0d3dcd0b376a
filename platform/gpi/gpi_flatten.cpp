// Arcs as point lists, for paths, wide lines, dashed outlines and arcs
// under a general arc transform.  The number of points grows with the
// square root of the radius (the chord error stays near a quarter pixel)
// and is capped, so huge radii cost bounded work.
#include <cmath>

#include "platform/gpi/gpi_draw.h"

void gpiFlattenArc(const ARCPARAMS *arc, double mult, double cx, double cy, double start,
                   double sweep, std::vector<GpiPt> *out) {
  gpiFlattenEllipse(arc->lP * mult, arc->lQ * mult, arc->lR * mult, arc->lS * mult, cx, cy, start,
                    sweep, out);
}

namespace {

// The number of chords of an arc, and its point i of segs.
int chords(double P, double Q, double R, double S, double sweep) {
  const double rmax = std::max(std::fabs(P) + std::fabs(R), std::fabs(S) + std::fabs(Q));
  const double frac = std::min(std::fabs(sweep), 360.0) / 360.0;
  double n = std::ceil(frac * M_PI * std::sqrt(2.0 * std::max(rmax, 1.0)) * 2.0);
  int segs = (int)std::max(2.0, std::min(n, 4096.0));
  if (frac >= 1.0 && segs < 8) segs = 8;
  return segs;
}

GpiPt arcPoint(double P, double Q, double R, double S, double cx, double cy, double start,
               double sweep, int segs, int i) {
  const double a0 = start * M_PI / 180.0, da = sweep * M_PI / 180.0 / segs;
  const double t = a0 + da * i;
  const double c = std::cos(t), s = std::sin(t);
  return GpiPt{cx + P * c + R * s, cy + S * c + Q * s};
}

}  // namespace

void gpiFlattenEllipse(double P, double Q, double R, double S, double cx, double cy, double start,
                       double sweep, std::vector<GpiPt> *out) {
  const int segs = chords(P, Q, R, S, sweep);
  for (int i = 0; i <= segs; i++)
    out->push_back(arcPoint(P, Q, R, S, cx, cy, start, sweep, segs, i));
}

void gpiArcEnds(const ARCPARAMS *arc, double mult, double cx, double cy, double start, double sweep,
                GpiPt *first, GpiPt *last) {
  const double P = arc->lP * mult, Q = arc->lQ * mult, R = arc->lR * mult, S = arc->lS * mult;
  const int segs = chords(P, Q, R, S, sweep);
  *first = arcPoint(P, Q, R, S, cx, cy, start, sweep, segs, 0);
  *last = arcPoint(P, Q, R, S, cx, cy, start, sweep, segs, segs);
}
