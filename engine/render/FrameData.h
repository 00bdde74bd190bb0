#pragma once
// What the render system hands a backend each frame: the view, the lights and
// ambient, the sorted draws and the 2D overlay. Every list is reused from frame
// to frame, so building a frame does not allocate once they have grown.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"

namespace tiptoe {

class Material;
class Mesh;
class Overlay2D;
class Renderer;
class Texture;

/// The camera as the backend needs it. The view matrix maps the left-handed
/// world into a left-handed eye space (x right, y up, z forward); the
/// projection maps that straight into GL's clip space, so handedness never
/// reaches meshes or shaders.
struct RenderView {
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 viewProjection{1};
  Vec3 position{0};
  Vec3 forward{0, 0, 1};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  int width = 1;   ///< target size in pixels
  int height = 1;
  bool orthographic = false;
  bool clearColor = true;  ///< false: keep what is there (depth is always cleared)
  Color background = Color::Black();
  /// Drawn over the whole target before anything else, tinted by `background`, cropped to fill.
  const Texture* backgroundTexture = nullptr;
};

enum class LightType { Directional, Spot, Point };

struct LightData {
  LightType type = LightType::Directional;
  Vec3 position{0};
  Vec3 direction{0, 0, 1};  ///< where the light shines to, unit length
  Vec3 color{1};            ///< colour times intensity
  float range = 10;
  float cosOuter = -2;      ///< spot cone edge (cos of half the angle); -2 for point lights
  float cosInner = -2;      ///< where the edge softening starts
};

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const Renderer* renderer = nullptr;
  Mat4 model{1};
  float depth = 0;           ///< distance along the view direction, for sorting
  int queue = 0;
  bool flipWinding = false;  ///< a mirrored model matrix turns faces inside out
  uint32_t order = 0;        ///< place in collection, the last tie-break of the sort
};

struct FrameData {
  static constexpr int kMaxDirectionalLights = 2;
  static constexpr int kMaxLocalLights = 4;

  bool hasCamera = false;
  RenderView view;
  Vec3 ambientSky{0}, ambientEquator{0}, ambientGround{0};
  std::vector<LightData> directionalLights;  ///< at most kMaxDirectionalLights
  std::vector<LightData> localLights;        ///< spot and point, at most kMaxLocalLights
  std::vector<DrawItem> draws;               ///< in drawing order
  const Overlay2D* overlay = nullptr;        ///< drawn last, over everything
};

}  // namespace tiptoe
