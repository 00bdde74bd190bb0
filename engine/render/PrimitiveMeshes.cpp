#include "engine/render/PrimitiveMeshes.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/core/EngineStateRegistry.h"

namespace tiptoe {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  // Appends without merging, so corners that share a position can keep different normals or uvs.
  // The returned index is what Triangle and Quad take.
  uint32_t Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
    vertices.push_back({p, n, uv, Color::White()});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  // Orders the triangle so it is clockwise seen from the side `outward`
  // points to: in a left-handed world that is cross(b - a, c - a) along it.
  void Triangle(uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    // The facing test reads stored positions, so all three vertices must be added before this
    // call.
    const Vec3& pa = vertices[a].position;
    Vec3 n = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    // With a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is (0,-1,0); for an upward
    // `outward` the dot is -1, so the order stored is a, c, b. Callers therefore need not care
    // about winding.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  // A quad a-b-c-d around its edge; the two triangles face `outward`.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Vec3& outward) {
    // Both triangles share the diagonal a-c, so the corners must come in order around the edge, in
    // either direction; a crossed order would overlap the halves.
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  std::shared_ptr<Mesh> Finish(const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    // Moves the buffers out, so a Builder makes one mesh and is finished after this.
    mesh->Set(std::move(vertices), std::move(indices));
    return mesh;
  }
};

// Latitude-longitude rows of a round body. Row k is the ring at polar angle
// polar[k] (0 at the top pole, pi at the bottom) of a sphere of `radius`,
// lifted by offsets[k]; normals are the sphere's. The first and last rows are
// poles. uv.v runs from 0 at the lowest point to 1 at the highest.
void AddRings(Builder& b, int segments, const std::vector<float>& polar, const std::vector<float>& offsets,
              float radius) {
  // Indices below are relative to this, so rings can be added after other vertices.
  const uint32_t first = static_cast<uint32_t>(b.vertices.size());
  const int rows = static_cast<int>(polar.size());
  // For the capsule these are 1 and -1, so a point at y = 0 gets v = 0.5.
  const float top = radius + offsets.front(), bottom = -radius + offsets.back();
  for (int row = 0; row < rows; ++row) {
    float phi = polar[row];
    // One column more than there are segments: the last repeats the first position with u = 1
    // instead of 0, or the texture would run backwards across the closing segment.
    for (int s = 0; s <= segments; ++s) {
      float theta = 2 * kPi * s / segments;
      Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      Vec3 p = n * radius + Vec3(0, offsets[row], 0);
      b.Add(p, n, Vec2(static_cast<float>(s) / segments, (p.y - bottom) / (top - bottom)));
    }
  }
  for (int row = 0; row + 1 < rows; ++row) {
    for (int s = 0; s < segments; ++s) {
      // Rows are segments + 1 vertices apart, so c lies in the next row under a. With 24 segments,
      // row 1 starts at a = 25 and c = 50.
      uint32_t a = first + row * (segments + 1) + s;
      uint32_t c = a + segments + 1;
      // Normals of two opposite corners add up to a direction out of the cell's middle, which also
      // holds for cells that touch a pole.
      Vec3 outward = b.vertices[a].normal + b.vertices[c + 1].normal;
      // All columns of a pole row coincide, so a quad there would include a triangle without area;
      // one triangle per segment is enough.
      if (row == 0) {
        b.Triangle(a, c, c + 1, outward);  // the top row is a point
      } else if (row + 2 == rows) {
        b.Triangle(a, a + 1, c, outward);  // so is the bottom one
      } else {
        b.Quad(a, a + 1, c + 1, c, outward);
      }
    }
  }
}

std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> cache;
  return cache;
}
// Built from code, but a reset still lets them go, so a test ends holding no mesh.
const bool kStateReset = EngineStateRegistry::Add([] { Cache().clear(); });
}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::CreateBox() {
  Builder b;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // u must not be parallel to n, or the cross product would be zero. Faces along y take x, the
    // others y. For n = (0,0,1), v is (-1,0,0) and i0 lands at (0.5,-0.5,0.5). Each face has its
    // own four vertices, which keeps its normal flat.
    Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    Vec3 v = glm::cross(n, u);
    uint32_t i0 = b.Add(n * 0.5f - u * 0.5f - v * 0.5f, n, {0, 0});
    uint32_t i1 = b.Add(n * 0.5f + u * 0.5f - v * 0.5f, n, {1, 0});
    uint32_t i2 = b.Add(n * 0.5f + u * 0.5f + v * 0.5f, n, {1, 1});
    uint32_t i3 = b.Add(n * 0.5f - u * 0.5f + v * 0.5f, n, {0, 1});
    b.Quad(i0, i1, i2, i3, n);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> PrimitiveMeshes::CreateSphere(int segments, int rings) {
  Builder b;
  std::vector<float> polar, offsets;
  // Row 0 and row `rings` are the poles, so 16 rings give 17 rows and row 8 is the equator.
  for (int r = 0; r <= rings; ++r) {
    polar.push_back(kPi * r / rings);
    offsets.push_back(0);
  }
  AddRings(b, segments, polar, offsets, 0.5f);
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMeshes::CreateCapsule(int segments, int ringsPerCap) {
  Builder b;
  // Two hemispheres of radius 0.5 whose centres sit at y = +-0.5; the equator
  // row appears twice (once per cap), the band between them is the cylinder.
  std::vector<float> polar, offsets;
  for (int r = 0; r <= ringsPerCap; ++r) {
    polar.push_back(kPi * 0.5f * r / ringsPerCap);
    offsets.push_back(0.5f);
  }
  // Starts again at r = 0 to repeat the equator with the lower offset. With 8 rings per cap, rows
  // 8 and 9 have the same horizontal normals at y = 0.5 and y = -0.5.
  for (int r = 0; r <= ringsPerCap; ++r) {
    polar.push_back(kPi * 0.5f + kPi * 0.5f * r / ringsPerCap);
    offsets.push_back(-0.5f);
  }
  AddRings(b, segments, polar, offsets, 0.5f);
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> PrimitiveMeshes::CreateCylinder(int segments) {
  Builder b;
  for (int s = 0; s <= segments; ++s) {
    float theta = 2 * kPi * s / segments;
    Vec3 n(std::cos(theta), 0, std::sin(theta));
    // Top and bottom vertices alternate, which the index arithmetic below relies on: segment 3
    // uses 6 and 7, and its neighbours are 8 and 9.
    b.Add(Vec3(n.x * 0.5f, 1, n.z * 0.5f), n, {static_cast<float>(s) / segments, 1});
    b.Add(Vec3(n.x * 0.5f, -1, n.z * 0.5f), n, {static_cast<float>(s) / segments, 0});
  }
  for (int s = 0; s < segments; ++s) {
    uint32_t top = 2 * s, bottom = top + 1;
    Vec3 outward = b.vertices[top].normal + b.vertices[top + 2].normal;
    b.Quad(top, top + 2, bottom + 2, bottom, outward);
  }
  // The caps get their own rim vertices because their normals point along y; sharing the side's
  // would shade the edge as if it were round.
  for (float side : {1.f, -1.f}) {
    Vec3 n(0, side, 0);
    uint32_t centre = b.Add(Vec3(0, side, 0), n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      float theta = 2 * kPi * s / segments;
      b.Add(Vec3(std::cos(theta) * 0.5f, side, std::sin(theta) * 0.5f), n,
            {0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f});
    }
    // Rim vertex s is centre + 1 + s. The rim's repeated last vertex closes the circle, so no
    // index has to wrap.
    for (int s = 0; s < segments; ++s) b.Triangle(centre, centre + 1 + s, centre + 2 + s, n);
  }
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMeshes::CreatePlane(int cells) {
  Builder b;
  const Vec3 up(0, 1, 0);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
      b.Add(Vec3(-5 + 10 * u, 0, -5 + 10 * v), up, {u, v});
    }
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // The next row in z starts cells + 1 later. With 10 cells, x = 2 and z = 1 give a = 13 and
      // the corners 13, 14, 25, 24.
      uint32_t a = z * (cells + 1) + x;
      b.Quad(a, a + 1, a + cells + 2, a + cells + 1, up);
    }
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> PrimitiveMeshes::CreateQuad() {
  Builder b;
  const Vec3 n(0, 0, -1);
  // The corners go around the edge from the lower left, as Quad needs, with u along x and v along
  // y.
  uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
  uint32_t c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
  uint32_t d = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
  uint32_t e = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
  b.Quad(a, c, d, e, n);
  return b.Finish("Quad");
}

std::shared_ptr<Mesh> PrimitiveMeshes::CreateSightFan() {
  Builder b;
  const Vec3 up(0, 1, 0);
  uint32_t centre = b.Add(Vec3(0), up, {0, 0});
  const int n = kSightFanDirections;
  for (int i = 0; i < n; ++i) {
    // The direction rule the shader uses, here for a 90 degree fan.
    float a = (90.f / n * i - 45.f) * kDeg2Rad;
    b.Add(Vec3(std::cos(a), 0, -std::sin(a)) * 0.5f, up, {static_cast<float>(i), 1});
  }
  // The fan stays open: 256 rim vertices make 255 triangles, with none joining the last to the
  // first.
  for (int i = 0; i + 1 < n; ++i) b.Triangle(centre, centre + 1 + i, centre + 2 + i, up);
  auto mesh = b.Finish("SightFan");
  // Culling tests these bounds, not the positions the shader produces, so they must cover every
  // direction the fan can point in, not just the stored wedge.
  mesh->SetBounds({Vec3(-0.5f, -0.01f, -0.5f), Vec3(0.5f, 0.01f, 0.5f)});
  return mesh;
}

std::shared_ptr<const Mesh> PrimitiveMeshes::Get(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> made;
  if (name == "Box" || name == "Cube") made = CreateBox();
  else if (name == "Sphere") made = CreateSphere();
  else if (name == "Capsule") made = CreateCapsule();
  else if (name == "Cylinder") made = CreateCylinder();
  else if (name == "Plane") made = CreatePlane();
  else if (name == "Quad") made = CreateQuad();
  else if (name == "SightFan") made = CreateSightFan();
  if (!made) return nullptr;
  cache.emplace(std::string(name), made);
  return made;
}

const std::vector<std::string_view>& PrimitiveMeshes::Names() {
  // Kept by hand: a name added to the chain in Get must be added here too.
  static const std::vector<std::string_view> names = {"Box", "Cube", "Sphere", "Capsule",
                                                      "Cylinder", "Plane", "Quad", "SightFan"};
  return names;
}

}  // namespace tiptoe
