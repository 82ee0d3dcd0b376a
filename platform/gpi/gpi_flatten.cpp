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

void gpiFlattenEllipse(double P, double Q, double R, double S, double cx, double cy, double start,
                       double sweep, std::vector<GpiPt> *out) {
  const double rmax = std::max(std::fabs(P) + std::fabs(R), std::fabs(S) + std::fabs(Q));
  const double frac = std::min(std::fabs(sweep), 360.0) / 360.0;
  double n = std::ceil(frac * M_PI * std::sqrt(2.0 * std::max(rmax, 1.0)) * 2.0);
  int segs = (int)std::max(2.0, std::min(n, 4096.0));
  if (frac >= 1.0 && segs < 8) segs = 8;
  const double a0 = start * M_PI / 180.0, da = sweep * M_PI / 180.0 / segs;
  for (int i = 0; i <= segs; i++) {
    double t = a0 + da * i;
    double c = std::cos(t), s = std::sin(t);
    out->push_back(GpiPt{cx + P * c + R * s, cy + S * c + Q * s});
  }
}
