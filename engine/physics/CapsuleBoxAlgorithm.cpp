#include "engine/physics/CapsuleBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include <algorithm>
#include <cmath>

namespace tiptoe {
namespace {

btGjkEpaPenetrationDepthSolver gEpa;

float DistanceSquared(const btVector3& p, const btVector3& e, btVector3& q) {
  float sum = 0;
  for (int k = 0; k < 3; ++k) {
    q[k] = std::clamp(p[k], -e[k], e[k]);
    float d = p[k] - q[k];
    sum += d * d;
  }
  return sum;
}

}  // namespace

float SegmentBoxClosest(const btVector3& a, const btVector3& b, const btVector3& e, float& t, btVector3& boxPoint) {
  const btVector3 d = b - a;
  // The squared distance is a convex function of t, quadratic between the
  // points where the segment crosses a face plane; its minimum is at one of
  // those points, an end, or the vertex of one of the pieces.
  float breaks[8];
  int n = 0;
  breaks[n++] = 0;
  breaks[n++] = 1;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(d[k]) < 1e-12f) continue;
    for (float side : {-e[k], e[k]}) {
      float tk = (side - a[k]) / d[k];
      if (tk > 0 && tk < 1) breaks[n++] = tk;
    }
  }
  // At most eight entries: an insertion sort (std::sort here trips GCC 12's
  // -Warray-bounds at -O3 on its unrolled small-range path).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
  float best = INFINITY;
  auto consider = [&](float tc) {
    btVector3 q;
    float f = DistanceSquared(a + d * tc, e, q);
    if (f < best) {
      best = f;
      t = tc;
      boxPoint = q;
    }
  };
  for (int i = 0; i < n; ++i) consider(breaks[i]);
  for (int i = 0; i + 1 < n; ++i) {
    float t0 = breaks[i], t1 = breaks[i + 1];
    if (!(t1 > t0)) continue;
    btVector3 mid = a + d * (0.5f * (t0 + t1));
    float num = 0, den = 0;
    for (int k = 0; k < 3; ++k) {
      float side = mid[k] > e[k] ? e[k] : mid[k] < -e[k] ? -e[k] : NAN;
      if (std::isnan(side)) continue;
      num += d[k] * (a[k] - side);
      den += d[k] * d[k];
    }
    if (den > 0) consider(std::clamp(-num / den, t0, t1));
  }
  return best;
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), _info(ci), _swapped(swapped) {
  _manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
  if (_fallback) {
    _fallback->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(_fallback);
  }
  if (_manifold) m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (_manifold) manifolds.push_back(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& info, btManifoldResult* result) {
  if (!_manifold) return;
  result->setPersistentManifold(_manifold);
  const btCollisionObjectWrapper* capsuleWrap = _swapped ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = _swapped ? body0 : body1;
  const auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& ct = capsuleWrap->getWorldTransform();
  const btTransform& bt = boxWrap->getWorldTransform();

  const int up = capsule->getUpAxis();
  const float radius = capsule->getRadius();
  btVector3 axis(0, 0, 0);
  axis[up] = capsule->getHalfHeight();
  // The segment in box space.
  const btVector3 a = bt.invXform(ct * -axis), b = bt.invXform(ct * axis);
  const btVector3 e = box->getHalfExtentsWithMargin();
  float t;
  btVector3 q;
  float d2 = SegmentBoxClosest(a, b, e, t, q);
  if (d2 < 1e-10f && (!boxWrap->getCollisionObject()->hasContactResponse() ||
                      !capsuleWrap->getCollisionObject()->hasContactResponse())) {
    // Inside a trigger volume: the overlap is all that counts, not how deep.
    btVector3 out = (a + b) * 0.5f;
    btVector3 normal = out.length2() > 1e-12f ? bt.getBasis() * out.normalized() : btVector3(0, 1, 0);
    if (_swapped) normal = -normal;
    result->addContactPoint(normal, bt * q, -radius);
    result->refreshContactPoints();
    return;
  }
  if (d2 < 1e-10f) {
    // The segment reaches into the box: penetration needs the generic test.
    if (!_fallback) {
      void* mem = m_dispatcher->allocateCollisionAlgorithm(sizeof(btConvexConvexAlgorithm));
      _fallback = new (mem) btConvexConvexAlgorithm(_manifold, _info, body0, body1, &gEpa, 0, 3);
    }
    _fallback->processCollision(body0, body1, info, result);
    result->refreshContactPoints();
    return;
  }
  const float reach = _manifold->getContactBreakingThreshold();
  if (std::sqrt(d2) - radius >= reach) {
    result->refreshContactPoints();
    return;
  }
  // segmentPoint and boxPoint in box space, `gap` their distance less the radius.
  auto addContact = [&](const btVector3& segmentPoint, const btVector3& boxPoint, float gap) {
    const btVector3 normalBoxToCapsule = bt.getBasis() * (segmentPoint - boxPoint).normalized();
    const btVector3 onBox = bt * boxPoint;
    if (_swapped)  // body 1 is the capsule: the point on it, the normal from it
      result->addContactPoint(-normalBoxToCapsule, onBox + normalBoxToCapsule * gap, gap);
    else
      result->addContactPoint(normalBoxToCapsule, onBox, gap);
  };
  // A capsule lying along a face touches it along a line, and the closest
  // point found on that line wanders from frame to frame. The manifold keeps
  // the points of earlier frames, and on a rolling capsule they turn with it:
  // the floor pushing up at a point behind the axis drove the roll on, so a
  // capsule on its side rolled faster and faster by itself. The two ends of
  // the line, taken fresh each frame, replace those points and hold it
  // without a lever; the closest point is added too where it lies deeper (a
  // capsule across a ridge). The line is the stretch of the segment within
  // reach of the box: the distance is convex along the segment, so that is
  // one stretch around the closest point, its ends found by halving.
  const btVector3 d = b - a;
  const float limit2 = (radius + reach) * (radius + reach);
  auto withinReach = [&](float at) {
    btVector3 unused;
    return DistanceSquared(a + d * at, e, unused) < limit2;
  };
  auto lineEnd = [&](float in, float out) {
    if (withinReach(out)) return out;
    for (int i = 0; i < 16; ++i) {
      const float mid = 0.5f * (in + out);
      (withinReach(mid) ? in : out) = mid;
    }
    return in;
  };
  auto contactAt = [&](float at) {
    const btVector3 p = a + d * at;
    btVector3 onBox;
    const float gap = std::sqrt(DistanceSquared(p, e, onBox)) - radius;
    addContact(p, onBox, gap);
    return gap;
  };
  // Shorter lines are one contact: two points closer than the manifold's
  // reach would merge into one anyway.
  constexpr float kLine = 0.1f;
  const float t0 = lineEnd(t, 0), t1 = lineEnd(t, 1);
  const float gap = std::sqrt(d2) - radius;
  if ((t1 - t0) * d.length() > kLine) {
    // The far end goes into the manifold first. The order matters (a full
    // manifold keeps the points that span the widest area, judged against
    // those already in it), so it is spelled out rather than left to the
    // compiler's order of evaluating arguments, which differs between GCC and clang.
    const float farGap = contactAt(t1);
    const float nearGap = contactAt(t0);
    const float ends = std::min(nearGap, farGap);
    constexpr float kDeeper = 1e-3f;
    if (gap < ends - kDeeper) addContact(a + d * t, q, gap);
  } else {
    addContact(a + d * t, q, gap);
  }
  result->refreshContactPoints();
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                               const btCollisionObjectWrapper* body0,
                                                                               const btCollisionObjectWrapper* body1) {
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
  return new (mem) CapsuleBoxAlgorithm(ci, body0, body1, m_swapped);
}

}  // namespace tiptoe
