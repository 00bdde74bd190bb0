/*
 * Builds the mesh of a picture or plain colour: a full quad, nine slices, or a part cut out by the
 * fill amount. The texture is loaded when first asked for, by drawing or by the opacity test, and
 * kept until the sprite path changes. BuildMesh picks the shape, and the helpers compute border
 * points and texture coordinates. Partial fills cut the picture rather than squeeze it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/UIFields.h"

namespace tiptoe {

TIPTOE_REGISTER_COMPONENT(Image, [](auto& t) {
  t.Field("sprite", &Image::sprite);
  BaseField(t, "color", &Graphic::color);
  BaseField(t, "raycastTarget", &Graphic::raycastTarget);
  // The numbers are the values of the C++ enums and must change with them.
  t.Enum("imageType", &Image::type, {{"Simple", 0}, {"Sliced", 1}, {"Filled", 3}});
  t.Enum("fillMethod", &Image::fillMethod, {{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 4}});
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillAmount", &Image::fillAmount);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("sliceBorder", &Image::sliceBorder);
  t.Field("sliceScale", &Image::sliceScale);
})

void Image::SetSprite(const std::string& path) {
  sprite = path;
  // Forgetting the loaded path makes texture() load again, even for the same path.
  _loadedSprite.clear();
  _texture.reset();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  _texture = std::move(texture);
  // With a path left in place, texture() could replace the given texture by the sprite's.
  sprite.clear();
  _loadedSprite.clear();
}

const Texture* Image::texture() const {
  if (!sprite.empty() && sprite != _loadedSprite) {
    // Recorded before loading, so a picture that fails to load is not tried again on each call.
    // Comparing paths also catches code that assigns `sprite` directly.
    _loadedSprite = sprite;
    _texture = Texture::Load(sprite);
  }
  return _texture.get();
}

namespace {

// The point where a ray from the centre at `angle` (radians, 0 = right,
// counter-clockwise) leaves the rectangle.
Vec2 BorderPoint(const UIRect& r, float angle) {
  Vec2 c = r.center(), d(std::cos(angle), std::sin(angle));
  float hw = r.width / 2, hh = r.height / 2;
  // A ray almost parallel to an axis never reaches that pair of sides; the huge distance lets the
  // other pair win and avoids dividing by zero.
  float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
  float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
  return c + d * std::min(tx, ty);
}

Vec2 UvOf(const UIRect& r, Vec2 p) {
  return {r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
}

// Nine quads: fixed corners, edges stretched along one axis, the middle along
// both. A rectangle smaller than two borders shrinks the borders to fit.
void AddSliced(UIMeshPart& part, const UIRect& r, const Texture& tex, float border, float scale, const Color& color) {
  // With border 10 and scale 2, a 200 by 30 rectangle gets min(20, 100, 15) = 15. The texture cut
  // below stays at 10 pixels, so the corners shrink but still show their whole picture.
  const float b = std::min({border * scale, r.width / 2, r.height / 2});
  const float u = std::min(border / std::max(1, tex.width()), 0.5f);
  const float v = std::min(border / std::max(1, tex.height()), 0.5f);
  const Vec2 min = r.min(), max = r.max();
  const float xs[4] = {min.x, min.x + b, max.x - b, max.x}, ys[4] = {min.y, min.y + b, max.y - b, max.y};
  const float us[4] = {0, u, 1 - u, 1}, vs[4] = {0, v, 1 - v, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      UIMesh::AddQuad(part, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
}

}  // namespace

bool Image::CoversRectOpaque() const {
  // A texture may have transparent pixels and a modifier may change the mesh, so either one rules
  // this out.
  return color.a >= 1 && !texture() && (type != ImageType::Filled || fillAmount >= 1) && !HasMeshModifiers();
}

void Image::BuildMesh(UIMesh& mesh, const UIRect& rect, float) const {
  const Texture* tex = texture();
  UIMeshPart& part = mesh.Part(tex);
  if (type == ImageType::Sliced && tex && sliceBorder > 0) {
    AddSliced(part, rect, *tex, sliceBorder, sliceScale, color);
    return;
  }
  float amount = std::clamp(fillAmount, 0.f, 1.f);
  // Also reached by a sliced image without a texture or border, which is drawn as a plain quad.
  if (type != ImageType::Filled || amount >= 1) {
    UIMesh::AddQuad(part, rect.min(), rect.max(), {0, 0}, {1, 1}, color);
    return;
  }
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Vec2 min = rect.min(), max = rect.max();
    // Filling 0.25 of a 200 wide rectangle from the left gives a quad 50 wide with u from 0 to
    // 0.25; any origin but 0 fills from the far side.
    float len = rect.size()[axis] * amount;
    if (fillOrigin == 0) max[axis] = min[axis] + len;
    else min[axis] = max[axis] - len;
    UIMesh::AddQuad(part, min, max, UvOf(rect, min), UvOf(rect, max), color);
    return;
  }
  // Radial: a fan from the centre, split at the corners so each triangle's
  // outer edge lies on one side of the rectangle.
  constexpr float kPi = 3.14159265358979f;
  static const float kOriginAngles[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
  // Clockwise sweeps are negative. The amount is above 0 here, so dividing by the sweep is
  // defined.
  float sweep = amount * 2 * kPi * (fillClockwise ? -1.f : 1.f);
  float cornerAngles[4] = {std::atan2(rect.height, rect.width), std::atan2(rect.height, -rect.width),
                           std::atan2(-rect.height, -rect.width), std::atan2(-rect.height, rect.width)};
  std::vector<float> angles{start};
  // atan2 gives corners within half a turn of zero, but the sweep can run past that, so each
  // corner is also tried a full turn either way.
  for (int turn = -1; turn <= 1; ++turn)
    for (float corner : cornerAngles) {
      float a = corner + turn * 2 * kPi;
      // The corner's position along the sweep, 0 to 1 in either direction. On a square, a
      // clockwise quarter from the bottom runs from -90 to -180 degrees; the corner at -135 has
      // position 0.5 and splits it into two triangles.
      float rel = (a - start) / sweep;
      if (rel > 0 && rel < 1) angles.push_back(a);
    }
  angles.push_back(start + sweep);
  // Only the corners are sorted; the start and end of the sweep must stay first and last.
  std::sort(angles.begin() + 1, angles.end() - 1, [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
  Vec2 c = rect.center();
  UIVertex centre{c, UvOf(rect, c), color};
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    Vec2 p0 = BorderPoint(rect, angles[i]), p1 = BorderPoint(rect, angles[i + 1]);
    part.vertices.push_back(centre);
    part.vertices.push_back({p0, UvOf(rect, p0), color});
    part.vertices.push_back({p1, UvOf(rect, p1), color});
  }
}

}  // namespace tiptoe
