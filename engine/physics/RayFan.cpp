#include "engine/physics/RayFan.h"

#include <algorithm>
#include <cmath>

namespace tiptoe {
namespace {

// Wedges are widened by this angle (radians) on both sides, far more than the
// rounding of the corner projections, so no ray that can hit is ever skipped.
constexpr float kWidenSin = 2e-3f;
const float kWidenCos = std::sqrt(1.f - kWidenSin * kWidenSin);

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// The narrowest wedge from the origin that holds all `n` points, widened a
// little; false when the points do not fit in one narrower than a half turn
// (the origin lies inside or next to their hull).
bool Wedge(const Vec2* p, int n, Vec2& e1, Vec2& e2) {
  for (int k = 0; k < n; ++k)
    if (glm::dot(p[k], p[k]) < 1e-12f) return false;
  Vec2 lo = p[0], hi = p[0];
  // Within a half plane "clockwise of" orders the directions, so one pass
  // finds both extremes; the check below rejects point sets that are not.
  for (int k = 1; k < n; ++k) {
    if (Cross(lo, p[k]) < 0) lo = p[k];
    if (Cross(p[k], hi) < 0) hi = p[k];
  }
  float span = Cross(lo, hi);
  if (span < 0 || (span == 0 && glm::dot(lo, hi) <= 0)) return false;
  for (int k = 0; k < n; ++k)
    if (Cross(lo, p[k]) < 0 || Cross(p[k], hi) < 0) return false;
  lo = glm::normalize(lo);
  hi = glm::normalize(hi);
  e1 = Vec2(lo.x * kWidenCos + lo.y * kWidenSin, -lo.x * kWidenSin + lo.y * kWidenCos);
  e2 = Vec2(hi.x * kWidenCos - hi.y * kWidenSin, hi.x * kWidenSin + hi.y * kWidenCos);
  return Cross(e1, e2) > 0;
}

}  // namespace

int RayFan::Cast(const Vec3& origin, std::span<const Vec3> directions, float maxDistance,
                 std::span<const Candidate> candidates, std::span<RaycastHit> hits) {
  const size_t n = std::min(directions.size(), hits.size());
  auto none = [&] {
    for (size_t i = 0; i < n; ++i) hits[i] = RaycastHit{};
    return 0;
  };
  if (n == 0 || !(maxDistance >= 0)) return none();

  // The per-ray work before the candidates runs in loops of their own over one
  // array per coordinate, so that the compiler can put the arithmetic ones on
  // vectors. A direction that is not valid becomes zero: then it neither
  // spans the plane nor leaves it, and no branch is needed to skip it.
  for (std::vector<float>* a : {&_x, &_y, &_z, &_work, &_flatX, &_flatY}) a->resize(n);
  _valid.resize(n);
  float* const x = _x.data();
  float* const y = _y.data();
  float* const z = _z.data();
  float* const work = _work.data();
  unsigned char* const valid = _valid.data();
  const Vec3* const dir = directions.data();
  for (size_t i = 0; i < n; ++i) {
    Vec3 unit;
    const bool ok = RayDirection(dir[i], unit);
    valid[i] = ok;
    x[i] = ok ? unit.x : 0.f;
    y[i] = ok ? unit.y : 0.f;
    z[i] = ok ? unit.z : 0.f;
  }
  // The fan's plane: spanned by the first direction and the one most apart from it.
  size_t first = 0;
  while (first < n && !valid[first]) ++first;
  if (first == n) return none();
  const Vec3 u(x[first], y[first], z[first]);
  for (size_t i = first + 1; i < n; ++i) {
    const float cx = u.y * z[i] - y[i] * u.z, cy = u.z * x[i] - z[i] * u.x, cz = u.x * y[i] - x[i] * u.y;
    work[i] = cx * cx + cy * cy + cz * cz;
  }
  size_t widestAt = first;
  float widest = 0;
  for (size_t i = first + 1; i < n; ++i)
    if (work[i] > widest) {
      widest = work[i];
      widestAt = i;
    }
  Vec3 normal = glm::cross(u, Vec3(x[widestAt], y[widestAt], z[widestAt]));
  if (widest < 1e-10f) normal = glm::cross(u, std::fabs(u.y) < 0.9f ? Vectors::kUp : Vectors::kRight);
  normal = glm::normalize(normal);
  const Vec3 v = glm::cross(normal, u);
  float* const flatX = _flatX.data();
  float* const flatY = _flatY.data();
  // Plain copies, so the loop reads no memory but the arrays.
  const float nx = normal.x, ny = normal.y, nz = normal.z, ux = u.x, uy = u.y, uz = u.z, vx = v.x, vy = v.y, vz = v.z;
  for (size_t i = 0; i < n; ++i) {
    work[i] = std::fabs(x[i] * nx + y[i] * ny + z[i] * nz);
    flatX[i] = x[i] * ux + y[i] * uy + z[i] * uz;
    flatY[i] = x[i] * vx + y[i] * vy + z[i] * vz;
  }
  float offPlane = 0;
  for (size_t i = 0; i < n; ++i) offPlane = std::max(offPlane, work[i]);
  // How far from the plane any ray can be while still within reach.
  const float slack = offPlane > 0 ? offPlane * maxDistance + 1e-4f : 1e-4f;

  // Near the origin the corner directions lose precision; such candidates take every ray.
  const float nearLimit = 0.05f + 1e-4f * std::max({std::fabs(origin.x), std::fabs(origin.y), std::fabs(origin.z)});

  _prepared.clear();
  for (const Candidate& c : candidates) {
    const ColliderGeometry& g = *c.geometry;
    float lower = g.BoundsDistance(origin);
    if (lower > maxDistance) continue;
    Vec3 rel = g.center - origin;
    float spread = 0;
    for (int k = 0; k < 3; ++k) spread += g.halfExtents[k] * std::fabs(glm::dot(g.axis[k], normal));
    if (std::fabs(glm::dot(rel, normal)) - spread > slack) continue;

    Prepared p;
    p.lower = lower * (1.f - 1e-5f) - 1e-4f;
    p.geometry = &g;
    p.collider = c.collider;
    p.id = c.id;
    p.all = true;
    p.box = g.kind == ShapeKind::Box;
    if (p.box) {
      p.local = BoxLocalOrigin(g, origin);
      if (BoxHoldsOrigin(g, p.local)) continue;
    }
    if (lower > nearLimit) {
      Vec3 corners[8];
      g.BoundsCorners(corners);
      Vec2 flat[8];
      for (int k = 0; k < 8; ++k) {
        Vec3 d = corners[k] - origin;
        flat[k] = Vec2(glm::dot(d, u), glm::dot(d, v));
      }
      p.all = !Wedge(flat, 8, p.e1, p.e2);
    }
    _prepared.push_back(p);
  }
  std::sort(_prepared.begin(), _prepared.end(), [](const Prepared& a, const Prepared& b) { return a.lower < b.lower; });

  int hitCount = 0;
  const Prepared* begin = _prepared.data();
  const Prepared* end = begin + _prepared.size();
  for (size_t i = 0; i < n; ++i) {
    RaycastHit& hit = hits[i];
    if (!valid[i]) {
      hit = RaycastHit{};
      continue;
    }
    const Vec3 d(x[i], y[i], z[i]);
    const Vec2 flat(flatX[i], flatY[i]);
    // A ray (nearly) across the plane has no useful direction in it.
    bool useWedges = glm::dot(flat, flat) > 1e-6f;
    // RayWinner's rule, with a box's normal worked out only for the ray's final winner.
    float bestT = maxDistance;
    uint32_t bestId = UINT32_MAX;
    const Prepared* best = nullptr;
    int bestAxis = 0;
    float bestSign = 0;
    Vec3 bestNormal{0};
    for (const Prepared* p = begin; p != end; ++p) {
      if (p->lower > bestT) break;
      if (useWedges && !p->all && (Cross(p->e1, flat) < 0 || Cross(flat, p->e2) < 0)) continue;
      float t;
      if (p->box) {
        int axis;
        float sign;
        if (!BoxEntry(*p->geometry, p->local, d, t, axis, sign) || !RayHitWins(t, p->id, bestT, bestId)) continue;
        bestAxis = axis;
        bestSign = sign;
      } else {
        Vec3 normal;
        if (!p->geometry->Raycast(origin, d, t, normal) || !RayHitWins(t, p->id, bestT, bestId)) continue;
        bestNormal = normal;
      }
      bestT = t;
      bestId = p->id;
      best = p;
    }
    if (!best) {
      hit = RaycastHit{};
      continue;
    }
    hit.collider = best->collider;
    hit.distance = bestT;
    hit.point = origin + d * bestT;
    hit.normal = best->box ? best->geometry->axis[bestAxis] * bestSign : bestNormal;
    ++hitCount;
  }
  return hitCount;
}

}  // namespace tiptoe
