#pragma once
// The built-in meshes content names in a MeshRenderer's "mesh" field. Sizes
// follow the usual engine primitives, so content numbers read the same:
//   "Box" (alias "Cube")  1 x 1 x 1, centred
//   "Sphere"              diameter 1
//   "Capsule"             radius 0.5, height 2, along y
//   "Cylinder"            radius 0.5, height 2, along y, flat caps
//   "Plane"               10 x 10 in x-z, facing up, 10 x 10 cells
//   "Quad"                1 x 1 in x-y, facing -z (towards a camera looking along +z)
//   "SightFan"            the cone-of-sight fan: a centre vertex and 256 rim
//                         vertices; rim vertex i carries uv (i, 1). Its shader
//                         places them (see resources/Shaders/ConeOfSight.glsl);
//                         the stored positions are a 90 degree fan of radius 0.5
//                         pointing along +x, and the bounds are the whole disc.
// Meshes are built once and shared; they must not be edited.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace tiptoe {

class PrimitiveMeshes {
 public:
  static constexpr int kSightFanDirections = 256;

  /// The shared mesh of that name; nullptr for an unknown name.
  static std::shared_ptr<const Mesh> Get(std::string_view name);
  /// Every name Get accepts (aliases included).
  static const std::vector<std::string_view>& Names();

  /// Fresh, unshared meshes of the shapes above (segments around, rings along).
  static std::shared_ptr<Mesh> CreateBox();
  static std::shared_ptr<Mesh> CreateSphere(int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> CreateCapsule(int segments = 24, int ringsPerCap = 8);
  static std::shared_ptr<Mesh> CreateCylinder(int segments = 24);
  static std::shared_ptr<Mesh> CreatePlane(int cells = 10);
  static std::shared_ptr<Mesh> CreateQuad();
  static std::shared_ptr<Mesh> CreateSightFan();
};

}  // namespace tiptoe
