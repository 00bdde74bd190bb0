#pragma once
// Many closest-hit rays from one origin (a guard's cone of sight: 256 rays a
// frame, most of them in the plane of the floor). The answer for every ray is
// exactly what one ray cast against the same candidates gives; the work is cut
// by what the rays have in common:
//  - one pass over the candidates per fan computes, for each, a lower bound of
//    its distance from the origin and the wedge of directions (in the fan's
//    plane) that can reach it; candidates out of reach or off the plane go;
//  - each ray then visits the candidates nearest first, skips those whose
//    wedge does not hold its direction, and stops as soon as the next lower
//    bound is beyond its best hit;
//  - a box's part of the ray test that depends only on the origin is done
//    once per fan, and a box holding the origin (which no ray hits) goes.
// Directions that do not share a plane stay correct, only with less culling.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/RaycastHit.h"

namespace tiptoe {

class Collider;

class RayFan {
 public:
  struct Candidate {
    const ColliderGeometry* geometry;
    Collider* collider;
    uint32_t id;  // tie-break order, as in RayHitWins
  };

  /// hits[i] := the closest of `candidates` along directions[i] within
  /// `maxDistance` (cleared when none); returns how many rays hit.
  /// `hits` must be as long as `directions`.
  int Cast(const Vec3& origin, std::span<const Vec3> directions, float maxDistance,
           std::span<const Candidate> candidates, std::span<RaycastHit> hits);

 private:
  struct Prepared {
    float lower;  // no hit on this candidate is nearer than this
    Vec2 e1, e2;  // wedge of in-plane directions that can reach it, e1 clockwise of e2
    bool all;     // no useful wedge: every direction may reach it
    bool box;     // a box: `local` holds the origin in its frame, worked out once for every ray
    Vec3 local;
    const ColliderGeometry* geometry;
    Collider* collider;
    uint32_t id;
  };

  // Per ray: its unit direction, one array per coordinate; its direction in
  // the fan's plane; scratch for the plane's search.
  std::vector<float> _x, _y, _z;
  std::vector<float> _flatX, _flatY;
  std::vector<float> _work;
  std::vector<unsigned char> _valid;
  std::vector<Prepared> _prepared;
};

}  // namespace tiptoe
