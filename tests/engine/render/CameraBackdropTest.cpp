/*
 * Checks that a quad carrying CameraBackdrop fills the camera's view, keeps its picture's
 * proportions and follows the camera. Each row of a table sets the screen size, builds a camera
 * and a backdrop, and steps a frame so the backdrop can place itself. The quad's corners are then
 * projected back into the viewport and measured there. The camera is moved and the check repeated,
 * and both objects are destroyed before the next row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackdrop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

struct BackdropCase {
  const char* name;
  int screenWidth, screenHeight;
  int pictureWidth, pictureHeight;  // 0: no picture
  bool orthographic;
};
// The rows differ in which side runs over. A 270x480 picture has aspect 0.5625: on a 600x800
// screen (0.75) the widths match and the quad is 1.33 times as high as the view, while on 540x1170
// (about 0.46) the heights match and it is 1.22 times as wide.
const BackdropCase kBackdrops[] = {
    {"portrait picture on a 9:16 screen", 540, 960, 270, 480, false},
    {"portrait picture on a 3:4 screen (runs over at top and bottom)", 600, 800, 270, 480, false},
    {"portrait picture on a tall phone (runs over at the sides)", 540, 1170, 270, 480, false},
    {"portrait picture on a landscape window", 1920, 1080, 270, 480, false},
    {"landscape picture on a portrait screen", 540, 960, 256, 144, false},
    {"no picture: the quad takes the view's shape", 600, 800, 0, 0, false},
    {"orthographic camera", 540, 1170, 270, 480, true},
};

class CameraBackdropTest : public EngineFixture {
 protected:
  // The game's camera: high above the floor, looking down at 60 degrees.
  Camera* MakeCamera(bool orthographic) {
    GameObject* go = GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<Camera>();
    camera->SetFarClipPlane(120);  // nearer than the backdrop asks: it must stay inside
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(20);
    go->transform()->SetPosition(Vec3(0, 29.5f, -17));
    go->transform()->SetEulerAngles(Vec3(60, 0, 0));
    return camera;
  }
  GameObject* MakeBackdrop(int pictureWidth, int pictureHeight) {
    GameObject* go = GameObject::Create("Backdrop");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("Quad");
    r->SetSharedMaterial(Material::Load("Materials/Unlit"));
    if (pictureWidth > 0) r->material()->SetMainTexture(Texture::Create(pictureWidth, pictureHeight, TextureFormat::Rgba8));
    go->AddComponent<CameraBackdrop>();
    return go;
  }

  // The quad's corners in the camera's viewport (0..1 across the screen).
  static void ExpectCoversTheView(const Camera& camera, const GameObject& backdrop) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f}) {
        const Vec3 v = camera.WorldToViewportPoint(backdrop.transform()->TransformPoint(Vec3(x, y, 0)));
        // The viewport z is the distance in front of the camera, so a corner outside the two clip
        // planes would be cut away even if its x and y were right.
        EXPECT_GT(v.z, camera.nearClipPlane());
        EXPECT_LT(v.z, camera.farClipPlane());
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
      }
    EXPECT_LE(minX, 0.f);
    EXPECT_GE(maxX, 1.f);
    EXPECT_LE(minY, 0.f);
    EXPECT_GE(maxY, 1.f);
    // No bigger than it must be: one pair of edges sits on the screen's.
    const bool widthFits = minX > -0.01f && maxX < 1.01f, heightFits = minY > -0.01f && maxY < 1.01f;
    // The four checks above have no tolerance, since a quad a hair too small would show a gap; the
    // 0.01 here allows a small overshoot only.
    EXPECT_TRUE(widthFits || heightFits) << "x " << minX << ".." << maxX << ", y " << minY << ".." << maxY;
  }
};

TEST_F(CameraBackdropTest, CoversTheWholeViewWithThePictureUnstretchedAndFollowsTheCamera) {
  for (const BackdropCase& c : kBackdrops) {
    SCOPED_TRACE(c.name);
    Screen::Set(c.screenWidth, c.screenHeight, 0);
    Camera* camera = MakeCamera(c.orthographic);
    GameObject* backdrop = MakeBackdrop(c.pictureWidth, c.pictureHeight);
    Step(1);
    ExpectCoversTheView(*camera, *backdrop);
    // The quad's mesh is one unit on a side, so its scale is its size, and x / y is the aspect it
    // is shown with.
    const Vec3 size = backdrop->transform()->localScale();
    const float pictureAspect = c.pictureWidth > 0 ? static_cast<float>(c.pictureWidth) / c.pictureHeight
                                                   : static_cast<float>(c.screenWidth) / c.screenHeight;
    EXPECT_NEAR(size.x / size.y, pictureAspect, 1e-3f);

    // Pulled back and up, as the small-agent levels do: still covered.
    camera->transform()->SetPosition(camera->transform()->position() + Vec3(0, 48, -28));
    Step(1);
    ExpectCoversTheView(*camera, *backdrop);

    // The backdrop is never handed a camera, so it has to find one itself. The old pair must be
    // gone, one frame included, before the next row creates its own.
    Destroy(camera->gameObject());
    Destroy(backdrop);
    Step(1);
  }
}

}  // namespace
}  // namespace tiptoe::test
