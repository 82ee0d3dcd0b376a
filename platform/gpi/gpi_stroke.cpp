// Geometric wide lines: each segment a rectangle, each join and end a small
// polygon, all oriented alike so the non-zero fill covers every pixel of
// their union exactly once (exclusive-or strokes stay exact).
#include <cmath>

#include "platform/gpi/gpi_draw.h"

static void addPiece(GpiPS *ps, const GpiTarget *t, std::vector<GpiPt> &pc) {
  double area = 0;
  for (size_t i = 0; i < pc.size(); i++) {
    const GpiPt &p = pc[i], &q = pc[(i + 1) % pc.size()];
    area += p.x * q.y - q.x * p.y;
  }
  if (area < 0) std::reverse(pc.begin(), pc.end());
  if (area != 0) gpiEdgesAddPolygon(ps, t, pc.data(), (int)pc.size());
}

static void addDisc(GpiPS *ps, const GpiTarget *t, GpiPt c, double r) {
  std::vector<GpiPt> &pc = ps->piece;
  pc.clear();
  int n = (int)std::max(8.0, std::min(256.0, std::ceil(M_PI * std::sqrt(2.0 * r) * 2.0)));
  for (int i = 0; i < n; i++) {
    double a = 2 * M_PI * i / n;
    pc.push_back(GpiPt{c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  addPiece(ps, t, pc);
}

static void addJoin(GpiPS *ps, const GpiTarget *t, GpiPt v, GpiPt dA, GpiPt dB, double hw,
                    LONG join) {
  if (join == LINEJOIN_ROUND) {
    addDisc(ps, t, v, hw);
    return;
  }
  double cross = dA.x * dB.y - dA.y * dB.x;
  if (std::fabs(cross) < 1e-12) return;  // straight on (or reversing): the rectangles meet already
  // Outer side: right of the path for a left turn, left for a right turn.
  double side = cross > 0 ? -1.0 : 1.0;
  GpiPt nA{-dA.y * hw * side, dA.x * hw * side}, nB{-dB.y * hw * side, dB.x * hw * side};
  std::vector<GpiPt> &pc = ps->piece;
  pc.clear();
  pc.push_back(v);
  pc.push_back(GpiPt{v.x + nA.x, v.y + nA.y});
  if (join == LINEJOIN_MITRE) {
    GpiPt m{nA.x + nB.x, nA.y + nB.y};
    double len = std::hypot(m.x, m.y);
    double cosHalf = len / (2 * hw);
    if (cosHalf > 0.125) {  // mitre length hw / cosHalf within 4 widths
      double k = hw / cosHalf / len;
      pc.push_back(GpiPt{v.x + m.x * k, v.y + m.y * k});
    }
  }
  pc.push_back(GpiPt{v.x + nB.x, v.y + nB.y});
  addPiece(ps, t, pc);
}

void gpiStrokeFigure(GpiPS *ps, const GpiTarget *t, const GpiPt *in, int n, bool closed,
                     double width, LONG join, LONG end) {
  // Drop repeated points.
  std::vector<GpiPt> &pts = ps->flat;
  pts.clear();
  for (int i = 0; i < n; i++)
    if (pts.empty() || in[i].x != pts.back().x || in[i].y != pts.back().y) pts.push_back(in[i]);
  if (closed && pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y)
    pts.pop_back();
  const double hw = std::max(width, 1.0) / 2.0;
  const int m = (int)pts.size();
  if (m == 0) return;
  if (m == 1) {
    if (end == LINEEND_ROUND)
      addDisc(ps, t, pts[0], hw);
    else if (end == LINEEND_SQUARE) {
      std::vector<GpiPt> &pc = ps->piece;
      pc.assign({{pts[0].x - hw, pts[0].y - hw},
                 {pts[0].x + hw, pts[0].y - hw},
                 {pts[0].x + hw, pts[0].y + hw},
                 {pts[0].x - hw, pts[0].y + hw}});
      addPiece(ps, t, pc);
    }
    return;
  }
  if (closed && m < 3) closed = false;
  const int segs = closed ? m : m - 1;
  auto dir = [&](int i) {
    const GpiPt &p = pts[i % m], &q = pts[(i + 1) % m];
    double dx = q.x - p.x, dy = q.y - p.y, l = std::hypot(dx, dy);
    return GpiPt{dx / l, dy / l};
  };
  for (int i = 0; i < segs; i++) {
    GpiPt p = pts[i], q = pts[(i + 1) % m], d = dir(i);
    if (!closed && end == LINEEND_SQUARE) {
      if (i == 0) p = GpiPt{p.x - d.x * hw, p.y - d.y * hw};
      if (i == segs - 1) q = GpiPt{q.x + d.x * hw, q.y + d.y * hw};
    }
    GpiPt nn{-d.y * hw, d.x * hw};
    std::vector<GpiPt> &pc = ps->piece;
    pc.clear();
    pc.push_back(GpiPt{p.x + nn.x, p.y + nn.y});
    pc.push_back(GpiPt{p.x - nn.x, p.y - nn.y});
    pc.push_back(GpiPt{q.x - nn.x, q.y - nn.y});
    pc.push_back(GpiPt{q.x + nn.x, q.y + nn.y});
    addPiece(ps, t, pc);
  }
  // Joins at the inner vertices (every vertex of a closed figure).
  for (int i = closed ? 0 : 1; i < (closed ? m : m - 1); i++)
    addJoin(ps, t, pts[i], dir((i + m - 1) % m), dir(i), hw, join);
  if (!closed && end == LINEEND_ROUND) {
    addDisc(ps, t, pts[0], hw);
    addDisc(ps, t, pts[m - 1], hw);
  }
}
