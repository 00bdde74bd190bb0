/*
 * Tests the renderer at two levels. The first group puts a recording backend behind RenderSystem
 * and inspects the draw list and lights it hands over: what is left out, in which order draws
 * come, and where a parented light ends up. The second group draws into an offscreen display,
 * reads the pixels back and compares colours at projected world points. Its display is shared by
 * the whole suite, while the world and its render backend are made anew for each test; without a
 * display these tests skip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SightConeRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace tiptoe::test {
namespace {

/// Keeps a copy of what it was handed, draws nothing.
class RecordingBackend : public RenderBackend {
 public:
  bool draws() const override { return true; }
  int targetWidth() const override { return 90; }
  int targetHeight() const override { return 160; }
  // Each frame replaces what the last one left, so a test sees the latest Step alone. Names and
  // lights are copied, so they can be read after the frame data is gone.
  void RenderFrame(const FrameData& frame) override {
    names.clear();
    for (const DrawItem& d : frame.draws) names.push_back(d.renderer->gameObject()->name());
    directional = static_cast<int>(frame.directionalLights.size());
    local = frame.localLights;
    ++frames;
  }
  std::vector<std::string> names;
  int directional = 0;
  std::vector<LightData> local;
  int frames = 0;
};

class RenderSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto b = std::make_unique<RecordingBackend>();
    // Ownership moves into RenderSystem on the next line. This raw pointer is kept for looking at
    // the records and is valid only while the world holds that system.
    backend = b.get();
    world->AddSystem<RenderSystem>(std::move(b));
    GameObject* cam = GameObject::Create("Camera");
    cam->AddComponent<Camera>();
    // Ten up and ten back with a 45 degree pitch aims the camera straight at the origin, about
    // 14.1 units away, which is where the tests place their boxes.
    cam->transform()->SetPosition(Vec3(0, 10, -10));
    cam->transform()->SetEulerAngles(Vec3(45, 0, 0));
  }
  GameObject* Box(const std::string& name, const Vec3& at, const char* material = "Materials/Standard") {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("Box");
    r->SetSharedMaterial(Material::Load(material));
    return go;
  }
  bool Drawn(const std::string& name) const {
    return std::find(backend->names.begin(), backend->names.end(), name) != backend->names.end();
  }
  RecordingBackend* backend = nullptr;
};

TEST_F(RenderSystemTest, DrawsOnlyWhatIsActiveEnabledInViewAndInTheMask) {
  Box("Visible", Vec3(0));
  GameObject* inactive = Box("Inactive", Vec3(1, 0, 0));
  inactive->SetActive(false);
  Box("Disabled", Vec3(-1, 0, 0))->GetComponent<MeshRenderer>()->SetEnabled(false);
  Box("Behind", Vec3(0, 10, -30));
  GameObject* hidden = Box("OtherLayer", Vec3(0, 0, 1));
  hidden->SetLayer(5);
  // Clears bit 5 and leaves the other layers visible, so the box moved to layer 5 drops out
  // although it is in view.
  Camera::main()->SetCullingMask(~(1u << 5));
  Step(1);
  EXPECT_EQ(backend->names, std::vector<std::string>{"Visible"});
  // Four of the five boxes are not drawn but 2 are counted, which matches the active and enabled
  // ones: Behind, 20 units in back of the camera, and OtherLayer, masked out.
  EXPECT_EQ(world->GetSystem<RenderSystem>()->stats().culled, 2);

  hidden->SetLayer(0);
  inactive->SetActive(true);
  Step(1);
  EXPECT_TRUE(Drawn("Inactive"));
  EXPECT_TRUE(Drawn("OtherLayer"));
}

// Along the view direction GlassNear lies at about 12.0, the cone at 14.1, Solid at 15.6 and
// GlassFar at 17.7. Depth sorting alone would put the cone between the two panes, so its place
// before both shows that cones have a rank of their own. GlassNear is created first, so creation
// order would not pass either.
TEST_F(RenderSystemTest, OpaqueFirstThenTransparentBackToFront) {
  Box("GlassNear", Vec3(0, 0, -3), "Materials/Glass");
  Box("Solid", Vec3(0, 0, 2));
  Box("GlassFar", Vec3(0, 0, 5), "Materials/Glass");
  auto* cone = GameObject::Create("Cone")->AddComponent<SightConeRenderer>();
  cone->SetRange(3);
  Step(1);
  ASSERT_EQ(backend->names.size(), 4u);
  EXPECT_EQ(backend->names[0], "Solid");
  EXPECT_EQ(backend->names[1], "Cone") << "cones lie on the floor: drawn before the glass that stands over them";
  EXPECT_EQ(backend->names[2], "GlassFar");
  EXPECT_EQ(backend->names[3], "GlassNear");
}

TEST_F(RenderSystemTest, CoplanarDrawsKeepTheSceneOrderWhateverTheHeapDoes) {
  // Same depth, shader and mesh, each with a material of its own: only the
  // scene may decide who wins the depth test, never where the heap put the
  // materials (made here last box first, so their addresses run backwards).
  const auto shader = Material::Load("Materials/Standard")->shader();
  std::vector<std::shared_ptr<Material>> materials(8);
  for (int i = 7; i >= 0; --i) materials[i] = std::make_shared<Material>(shader);
  std::vector<std::string> made;
  for (int i = 0; i < 8; ++i) {
    made.push_back("Tile" + std::to_string(i));
    // Replaces the material Box assigned. The eight boxes stand on the same spot, and the expected
    // list is simply their names in creation order.
    Box(made.back(), Vec3(0))->GetComponent<MeshRenderer>()->SetSharedMaterial(materials[i]);
  }
  Step(1);
  EXPECT_EQ(backend->names, made);
}

TEST_F(RenderSystemTest, TwoDirectionalLightsAndTheSpotThatFollows) {
  // A new Light is directional until its type is set, so this makes three of them, of which the
  // frame carries two.
  for (const char* n : {"Day", "Night", "Third"}) GameObject::Create(n)->AddComponent<Light>();
  GameObject* agent = GameObject::Create("Agent");
  GameObject* spotObject = GameObject::Create("Spot", agent->transform());
  spotObject->transform()->SetLocalPosition(Vec3(0, 13, 0));
  spotObject->transform()->SetLocalEulerAngles(Vec3(90, 0, 0));
  auto* spot = spotObject->AddComponent<Light>();
  spot->SetType(LightType::Spot);
  spot->SetSpotAngle(40);
  // The parent moves after the spot was placed, so the light's position must come from the current
  // world transform: (4, 0, 2) plus the local (0, 13, 0) gives (4, 13, 2). The 90 degree pitch
  // turns its forward axis straight down, hence the direction's y of -1.
  agent->transform()->SetPosition(Vec3(4, 0, 2));
  Step(1);
  EXPECT_EQ(backend->directional, 2);
  ASSERT_EQ(backend->local.size(), 1u);
  EXPECT_NEAR(glm::length(backend->local[0].position - Vec3(4, 13, 2)), 0.f, 1e-4f);
  EXPECT_NEAR(backend->local[0].direction.y, -1.f, 1e-4f);
  agent->transform()->SetPosition(Vec3(-3, 0, 0));
  Step(1);
  EXPECT_NEAR(backend->local[0].position.x, -3.f, 1e-4f);
}

// ---- drawn for real, offscreen; skipped where no GL context can be made ----

class RenderPixelsTest : public EngineFixture {
 protected:
  static void SetUpTestSuite() {
    // One display serves the whole suite. The raw static pointer owns it from here until
    // TearDownTestSuite deletes it, and it stays null when no context can be made.
    display = Display::OpenOffscreen(180, 320).release();
  }
  static void TearDownTestSuite() {
    delete display;
    display = nullptr;
  }
  void SetUp() override {
    EngineFixture::SetUp();
    // Skipping here keeps the test body from running, but googletest still calls TearDown, which
    // therefore must not use the display.
    if (!display) GTEST_SKIP() << "no offscreen GL context here (needs Mesa: SDL_VIDEODRIVER=offscreen or EGL)";
    // With the screen set to the display's size, WorldToScreenPoint gives coordinates that are
    // pixel positions in the image read back.
    Screen::Set(display->width(), display->height(), 0);
    world->AddSystem<RenderSystem>(display->CreateRenderBackend());
  }
  void TearDown() override {
    world.reset();  // the backend goes before the next test makes another
    EngineFixture::TearDown();
  }
  // Projects a world point through the main camera and returns the red, green and blue of the
  // pixel there; alpha is dropped. The buffer holds four bytes per pixel, and y is used without a
  // flip, so row 0 is the row where screen y is 0. The clamp keeps the index inside the buffer,
  // but a point out of view then reads an edge pixel, so callers should choose visible points.
  std::array<int, 3> PixelAt(const std::vector<unsigned char>& rgba, const Vec3& world) const {
    Vec3 p = Camera::main()->WorldToScreenPoint(world);
    int x = std::clamp(static_cast<int>(p.x), 0, display->width() - 1);
    int y = std::clamp(static_cast<int>(p.y), 0, display->height() - 1);
    const unsigned char* px = rgba.data() + (static_cast<size_t>(y) * display->width() + x) * 4;
    return {px[0], px[1], px[2]};
  }
  static inline Display* display = nullptr;
};

// ctest runs this suite twice, the second time with OpenGL ES forced; that
// run must really draw through ES, or it proves nothing about phones.
TEST_F(RenderPixelsTest, AForcedEsRunDrawsThroughOpenGlEs) {
  // In a normal run the description may name desktop OpenGL, so the check applies to the forced
  // run alone.
  if (!GLContext::glesForced()) GTEST_SKIP() << "only meaningful with TIPTOE_GLES=1 (the gles. copies of these tests)";
  EXPECT_NE(display->description().find("OpenGL ES"), std::string::npos) << display->description();
}

TEST_F(RenderPixelsTest, ConeIsDrawnToEachDirectionsDepthOverTheFloor) {
  GameObject* cam = GameObject::Create("Camera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetBackgroundColor(Color(0, 0, 1));
  cam->transform()->SetPosition(Vec3(0, 30, 0));
  cam->transform()->SetEulerAngles(Vec3(90, 0, 0));
  GameObject* floor = GameObject::Create("Floor");
  // The box is one unit high, so its top lies at y = 0. The cone sits 0.05 above it, since at
  // equal height the two would compete in the depth test.
  floor->transform()->SetPosition(Vec3(0, -0.5f, 0));
  floor->transform()->SetLocalScale(Vec3(20, 1, 20));
  auto* fr = floor->AddComponent<MeshRenderer>();
  fr->SetMesh("Box");
  fr->SetSharedMaterial(Material::Load("Materials/Unlit"));
  fr->SetColor(Color(0.5f, 0.5f, 0.5f));

  auto* cone = GameObject::Create("Cone")->AddComponent<SightConeRenderer>();
  cone->transform()->SetPosition(Vec3(0, 0.05f, 0));
  cone->SetAngle(90);
  cone->SetRange(8);
  std::array<float, 256> depths;
  // Depths are fractions of the range: 0.25 of 8 units is 2 units, and -1 stands for a direction
  // that meets nothing and reaches the full range.
  for (int i = 0; i < 256; ++i) depths[i] = i < 128 ? -1.f : 0.25f;  // the second half meets a wall at 2 units
  cone->SetDepths(depths);
  Step(1);
  std::vector<unsigned char> rgba;
  ASSERT_TRUE(display->ReadPixels(rgba));

  auto warm = [](std::array<int, 3> c) { return c[0] - c[2] > 15; };  // the cone tints the grey floor yellow
  // Directions 64 and 192 are the middles of the two halves, well away from the step between them
  // at 128. On the open side 6 is within the range of 8; on the cut side 1.2 falls short of the
  // wall at 2 and 5 lies past it, yet still within the range.
  const Vec3 fullSide = SightConeRenderer::LocalDirection(90, 64), cutSide = SightConeRenderer::LocalDirection(90, 192);
  EXPECT_TRUE(warm(PixelAt(rgba, fullSide * 6.f))) << "full range on the open side";
  EXPECT_TRUE(warm(PixelAt(rgba, cutSide * 1.2f))) << "short of the wall on the cut side";
  EXPECT_FALSE(warm(PixelAt(rgba, cutSide * 5.f))) << "nothing beyond the wall";
  EXPECT_FALSE(warm(PixelAt(rgba, Vec3(-4, 0, 0)))) << "nothing behind the guard";
  const auto grey = PixelAt(rgba, Vec3(-4, 0, 0));
  // Half grey is 0.5 * 255 = 127.5, and the unlit material lets no light change it.
  EXPECT_NEAR(grey[0], 128, 3);
  // The first pixel is a corner of the image, where the view reaches past the edge of the floor.
  std::array<int, 3> corner{rgba[0], rgba[1], rgba[2]};
  EXPECT_EQ(corner, (std::array<int, 3>{0, 0, 255})) << "the camera's background colour";
}

// Programs are built per need: with or without the texture fetch, with or
// without the spot and point lights. Each draw must still get the right one.
TEST_F(RenderPixelsTest, EachDrawGetsTheShaderBuildItsMaterialAndLightsNeed) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->SetBackgroundColor(Color(0, 0, 0));
  cam->transform()->SetPosition(Vec3(0, 30, 0));
  cam->transform()->SetEulerAngles(Vec3(90, 0, 0));
  auto box = [](const char* name, const char* material, Vec3 at, Vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("Box");
    r->SetSharedMaterial(Material::Load(material));
    return r;
  };
  box("Floor", "Materials/Standard", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
  const std::vector<uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
  box("Textured", "Materials/Unlit", Vec3(-5, 0.1f, 5), Vec3(3, 0.1f, 3))
      ->material()->SetMainTexture(Texture::Create(2, 2, TextureFormat::Rgba8, red));
  box("Plain", "Materials/Unlit", Vec3(5, 0.1f, 5), Vec3(3, 0.1f, 3))->SetColor(Color(0, 1, 0));
  GameObject* spotObject = GameObject::Create("Spot");
  // From 13 units up, a 40 degree cone pointing down has a radius of 13 * tan(20), about 4.7. The
  // pool on the floor thus runs from about z = -9.7 to -0.3: its centre is sampled at z = -5, and
  // z = 4 is outside, as are both tiles at z = 5.
  spotObject->transform()->SetPosition(Vec3(0, 13, -5));
  spotObject->transform()->SetEulerAngles(Vec3(90, 0, 0));
  auto* spot = spotObject->AddComponent<Light>();
  spot->SetType(LightType::Spot);
  spot->SetSpotAngle(40);
  spot->SetRange(30);

  std::vector<unsigned char> rgba;
  Step(1);
  ASSERT_TRUE(display->ReadPixels(rgba));
  EXPECT_EQ(PixelAt(rgba, Vec3(-5, 0.2f, 5)), (std::array<int, 3>{255, 0, 0})) << "the texture is read";
  EXPECT_EQ(PixelAt(rgba, Vec3(5, 0.2f, 5)), (std::array<int, 3>{0, 255, 0})) << "a flat colour stays flat";
  const auto pool = PixelAt(rgba, Vec3(0, 0, -5)), beyond = PixelAt(rgba, Vec3(0, 0, 4));
  EXPECT_GT(pool[0], beyond[0] + 60) << "the spot light draws its pool";
  // Three programs (lit, textured, plain) for three draws, then the lit
  // floor again with its spot-lit program where the pool falls.
  const RenderStats& stats = world->GetSystem<RenderSystem>()->stats();
  EXPECT_EQ(stats.backend.drawCalls, 4);
  EXPECT_EQ(stats.backend.programSwitches, 4);

  spotObject->SetActive(false);
  Step(1);
  ASSERT_TRUE(display->ReadPixels(rgba));
  // stats is a reference into the render system, so it shows the new frame without being fetched
  // again. The three draws left are the floor and the two tiles.
  EXPECT_EQ(stats.backend.drawCalls, 3) << "no spot-lit pass without the spot";
  EXPECT_EQ(stats.backend.programSwitches, 3) << "a new frame counts afresh";
  EXPECT_NEAR(PixelAt(rgba, Vec3(0, 0, -5))[0], PixelAt(rgba, Vec3(0, 0, 4))[0], 2) << "no pool once the light is off";
  EXPECT_EQ(PixelAt(rgba, Vec3(-5, 0.2f, 5)), (std::array<int, 3>{255, 0, 0}));
}

// A program keeps the uniform values of the material it drew last; whatever
// changes, a material's own edit or another material in between, shows.
TEST_F(RenderPixelsTest, MaterialEditsShowInTheNextFrame) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>()->SetBackgroundColor(Color(0, 0, 0));
  cam->transform()->SetPosition(Vec3(0, 30, 0));
  cam->transform()->SetEulerAngles(Vec3(90, 0, 0));
  auto tile = [](const char* name, Vec3 at, Color colour) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(Vec3(3, 0.1f, 3));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("Box");
    r->SetSharedMaterial(Material::Load("Materials/Unlit"));
    r->SetColor(colour);
    return r;
  };
  // Alone, the tile's material is the last its program drew in each frame.
  MeshRenderer* left = tile("Left", Vec3(-5, 0, 0), Color(1, 0, 0));
  std::vector<unsigned char> rgba;
  Step(1);
  ASSERT_TRUE(display->ReadPixels(rgba));
  EXPECT_EQ(PixelAt(rgba, Vec3(-5, 0.1f, 0)), (std::array<int, 3>{255, 0, 0}));
  // The same material object is drawn in both frames with nothing else between, so a program that
  // compared only which material it drew last would keep showing red.
  left->material()->SetColor(Color(0, 1, 0));
  Step(1);
  ASSERT_TRUE(display->ReadPixels(rgba));
  EXPECT_EQ(PixelAt(rgba, Vec3(-5, 0.1f, 0)), (std::array<int, 3>{0, 255, 0})) << "the edited colour is sent";
  tile("Right", Vec3(5, 0, 0), Color(0, 0, 1));
  // One material on two tiles: the second draw may keep the first one's values.
  MeshRenderer* other = tile("Other", Vec3(0, 0, 8), Color(1, 1, 0));
  // Left gives up its green material for the one Other uses, so both tiles must turn yellow, while
  // Right keeps its own blue.
  left->SetSharedMaterial(other->sharedMaterial());
  Step(1);
  ASSERT_TRUE(display->ReadPixels(rgba));
  EXPECT_EQ(PixelAt(rgba, Vec3(-5, 0.1f, 0)), (std::array<int, 3>{255, 255, 0})) << "a shared material draws alike";
  EXPECT_EQ(PixelAt(rgba, Vec3(0, 0.1f, 8)), (std::array<int, 3>{255, 255, 0}));
  EXPECT_EQ(PixelAt(rgba, Vec3(5, 0.1f, 0)), (std::array<int, 3>{0, 0, 255}));
}

// The background picture is laid behind the opaque scene (covered pixels are
// not shaded) but still under what is blended over it.
TEST_F(RenderPixelsTest, TheBackgroundStaysBehindTheSceneAndUnderWhatIsBlended) {
  GameObject* cam = GameObject::Create("Camera");
  auto* camera = cam->AddComponent<Camera>();
  // White appears in none of the expected results. Where the picture failed to cover the
  // background, the last check would read white instead of blue.
  camera->SetBackgroundColor(Color(1, 1, 1));
  const std::vector<uint8_t> blue = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  camera->SetBackgroundTexture(Texture::Create(2, 2, TextureFormat::Rgba8, blue));
  cam->transform()->SetPosition(Vec3(0, 30, 0));
  cam->transform()->SetEulerAngles(Vec3(90, 0, 0));
  auto box = [](const char* material, Vec3 at, const Color& c) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(Vec3(4, 0.1f, 4));
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh("Box");
    r->SetSharedMaterial(Material::Load(material));
    r->SetColor(c);
  };
  box("Materials/Unlit", Vec3(-4, 0, 0), Color(0, 1, 0));
  box("Materials/Line", Vec3(4, 0, 0), Color(1, 0, 0, 0.5f));
  Step(1);
  std::vector<unsigned char> rgba;
  ASSERT_TRUE(display->ReadPixels(rgba));
  EXPECT_EQ(PixelAt(rgba, Vec3(-4, 0.1f, 0)), (std::array<int, 3>{0, 255, 0})) << "the opaque box covers the picture";
  // Each face keeps half of what is under it and adds half red. Red goes 0, 127.5, 191 and blue
  // goes 255, 127.5, 64. Had the box been blended over the white background colour instead, red
  // would have stayed at 255.
  const auto blended = PixelAt(rgba, Vec3(4, 0.1f, 0));
  // Both faces of the box (drawn without culling), each half red, over the blue picture.
  EXPECT_NEAR(blended[0], 191, 3);
  EXPECT_NEAR(blended[2], 64, 3);
  EXPECT_EQ(PixelAt(rgba, Vec3(0, 0, 8)), (std::array<int, 3>{0, 0, 255})) << "the picture where nothing stands";
}

// Offscreen frames have no swap to end them; each must still be handed to the
// driver, or every frame's commands and buffers pile up there.
TEST_F(RenderPixelsTest, OffscreenFramesKeepMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: resident size says nothing here";
#endif
  // The second number in statm is the count of resident pages, so it is multiplied by the page
  // size to give bytes. A file that cannot be opened or parsed yields 0.
  auto residentBytes = [] {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f && std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    if (f) std::fclose(f);
    return resident * ::sysconf(_SC_PAGESIZE);
  };
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition(Vec3(0, 30, 0));
  cam->transform()->SetEulerAngles(Vec3(90, 0, 0));
  auto* cone = GameObject::Create("Cone")->AddComponent<SightConeRenderer>();
  cone->SetAngle(90);
  cone->SetRange(8);
  std::array<float, 256> depths{};
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      // The depth runs from 0.1 to 0.199 and starts again after 100 frames, so consecutive frames
      // never carry the same values and an upload cannot be skipped as unchanged.
      depths.fill(0.1f + 0.001f * static_cast<float>(i % 100));  // a new upload each frame, as guards' cones do
      cone->SetDepths(depths);
      Step(1);
      display->Present();
    }
  };
  // The first 100 frames let one-time allocations settle before the baseline is taken. The limit
  // of 4L << 20 is 4 MiB over the next 900 frames, about 4.5 KiB a frame, which leaves room for
  // allocator noise but not for steady growth beyond that.
  frames(100);
  const long after100 = residentBytes();
  frames(900);
  const long after1000 = residentBytes();
  EXPECT_LT(after1000 - after100, 4L << 20) << "grew by " << (after1000 - after100) / 1024 << " KiB";
}

}  // namespace
}  // namespace tiptoe::test
