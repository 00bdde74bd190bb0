#pragma once
// A picture (a PNG by resource path, or a plain colour when it has none)
// stretched over the rectangle, optionally filled only in part: horizontally,
// vertically or radially (360 degrees about the centre, from the bottom,
// right, top or left, clockwise or not), by `fillAmount` 0..1.
//
// Template fields: "sprite" (resource path, e.g. "Image/Icon/Coin"), "color",
// "raycastTarget", "imageType" ("Simple"/"Filled"), "fillMethod"
// ("Horizontal"/"Vertical"/"Radial360"), "fillOrigin" (0..3), "fillAmount",
// "fillClockwise", and for "Sliced" (nine-slice: the corners keep their size,
// the edges and the middle stretch) "sliceBorder" and "sliceScale".
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace tiptoe {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
  TIPTOE_COMPONENT(Image)

 public:
  std::string sprite;  ///< resource path of the picture; empty: a plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  /// Radial: 0 bottom, 1 right, 2 top, 3 left. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  /// Sliced: width of the fixed border on every side, in picture pixels.
  float sliceBorder = 0;
  /// Sliced: UI units one picture pixel of the border covers.
  float sliceScale = 1;

  /// Shows a picture by resource path (loaded once, shared).
  void SetSprite(const std::string& path);
  /// A picture made in code.
  void SetTexture(std::shared_ptr<Texture> texture);
  /// The picture drawn: the set texture, or the sprite's (loaded on first use); nullptr for none.
  const Texture* texture() const;
  /// A plain opaque colour that is not filled only in part.
  bool CoversRectOpaque() const override;

 protected:
  void BuildMesh(UIMesh& mesh, const UIRect& rect, float pixelsPerUnit) const override;

 private:
  mutable std::shared_ptr<Texture> _texture;
  mutable std::string _loadedSprite;
};

}  // namespace tiptoe
