// wardrobe [--trails] [--frames N] [--size WxH] OUT.png
// Lines up every skin model of the skin table facing the camera (or, with
// --trails, walks one figure per trail of the trail table in circles), runs N
// frames and writes the last one offscreen to OUT.png: a look at the content
// the progression tables name. Needs a GL context without a display (SDL's
// offscreen driver or EGL surfaceless).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Template.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/ZK_ConstData.h"

using namespace tiptoe;

namespace {

// Returns 2 so that main can hand the result straight back as its exit code, apart from the 1 it
// uses when the display, the tables or the screenshot fail.
int Usage() {
  std::fprintf(stderr, "usage: wardrobe [--trails] [--frames N] [--size WxH] OUT.png\n");
  return 2;
}

// Takes half extents and doubles them for the scale, so Floor(14, 12) scales the box to 28 by 1 by
// 24, centred on the origin in x and z.
void Floor(float halfW, float halfD) {
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vec3(0, -1.5f, 0));
  floor->transform()->SetLocalScale(Vec3(2 * halfW, 1, 2 * halfD));
  auto* r = floor->AddComponent<MeshRenderer>();
  r->SetMesh("Box");
  r->SetColor(Color(0.86f, 0.84f, 0.8f));
}

// Shared by both scenes. Needs the camera to exist already, because the sky colour is set on it
// rather than on the light.
void Lights(Camera* camera) {
  camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.92f));
  GameObject* sun = GameObject::Create("Day Light");
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetColor(Color(1, 0.97f, 0.9f));
  light->SetIntensity(0.5f);
  sun->transform()->SetEulerAngles(Vec3(50, 150, 0));
  RenderSettings::Reset();
}

/// Every skin model, 7 to a row, turned to the camera.
void Skins(const DataModule::DataModuleManager& tables) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetFieldOfView(40);
  cam->transform()->SetPosition(Vec3(0, 9, -24));
  cam->transform()->SetEulerAngles(Vec3(16, 0, 0));
  Lights(camera);
  Floor(14, 12);
  // Counts the models placed, not the rows read, so a row whose prefab can't be instantiated
  // leaves no gap in the grid.
  int i = 0;
  for (const auto& row : tables.TableSkinData_Dictionary()) {
    GameObject* model = Templates::Instantiate(std::string(ZK_ConstData::CharacterPrefab) + row.SkinPrefab);
    if (!model) continue;
    // Column 3 is the middle of a row, at x = 0. With i = 9, col is 2 and line is 1, which puts
    // the model at x = -2.6, z = -0.2.
    const int col = i % 7, line = i / 7;
    model->transform()->SetPosition(Vec3((col - 3) * 2.6f, 0, line * 2.8f - 3));
    // The camera looks towards +z, so a half turn makes the model face it.
    model->transform()->SetEulerAngles(Vec3(0, 180, 0));
    ++i;
  }
}

// What Walk needs to place one figure: the circle's centre and a starting angle in radians that
// keeps the figures out of step.
struct Walker {
  GameObject* body;
  Vec3 centre;
  float phase;
};

/// One figure per trail, each walking its own circle (half the time standing).
std::vector<Walker> Trails(const DataModule::DataModuleManager& tables) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetFieldOfView(60);
  cam->transform()->SetPosition(Vec3(0, 24, -17));
  cam->transform()->SetEulerAngles(Vec3(60, 0, 0));
  Lights(camera);
  Floor(16, 20);
  std::vector<Walker> walkers;
  int i = 0;
  for (const auto& row : tables.TableTrailingData_Dictionary()) {
    GameObject* body = Templates::Instantiate("Prefab/Character/Character_Agent");
    if (!body) continue;
    // Parented to the body, so Walk has to move only the body and the trail follows.
    Templates::Instantiate(std::string(ZK_ConstData::TrailingEffect) + row.TrailingPrefab, body->transform());
    const int col = i % 2, line = i / 2;
    // Two columns, 10 apart in x and 7 in z, which keeps circles of radius 2.5 from touching. With
    // i = 3 the centre is (5, 0, -5) and the phase 2.1.
    walkers.push_back({body, Vec3(col * 10.0f - 5, 0, line * 7.0f - 12), i * 0.7f});
    ++i;
  }
  return walkers;
}

// Works out each pose from t alone, so nothing accumulates between frames.
void Walk(std::vector<Walker>& walkers, float t) {
  for (Walker& w : walkers) {
    // 1.6 radians a second: the default 60 frames end at t = 1.475, about 2.36 radians or a little
    // over a third of a circle.
    const float a = t * 1.6f + w.phase;
    const Vec3 p = w.centre + Vec3(std::cos(a) * 2.5f, 0, std::sin(a) * 2.5f);
    w.body->transform()->SetPosition(p);
    // The tangent of the circle, so the figure faces the way it moves: at a = 0 it stands on the
    // +x side and faces +z.
    w.body->transform()->SetForward(Vec3(-std::sin(a), 0, std::cos(a)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool trails = false;
  int frames = 60, width = 540, height = 960;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--trails") trails = true;
    else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {}
    else if (!a.starts_with("--") && out.empty()) out = a;
    else return Usage();
  }
  // atoi gives 0 for text that isn't a number, so such a frame count ends here too.
  if (out.empty() || frames < 1) return Usage();
  Layers::Load();
  auto display = Display::OpenOffscreen(width, height);
  if (!display) return 1;
  {
    // Declared after the display and so destroyed before it, as the render system uses a backend
    // the display created.
    World world;
    world.AddSystem<RenderSystem>(display->CreateRenderBackend());
    const auto* tables = DataModule::DataModuleManager::instance();
    // The tables must be loaded before Trails or Skins reads their rows.
    if (!tables->IsLoaded() && !DataModule::DataModuleManager::instance()->LoadAllDataModule()) return 1;
    // Stays empty for the skin scene, where Walk then does nothing.
    std::vector<Walker> walkers;
    if (trails) walkers = Trails(*tables);
    else Skins(*tables);
    const float dt = 0.025f;
    for (int f = 0; f < frames; ++f) {
      // Moves the figures before the tick, so that each frame runs with their new positions.
      Walk(walkers, f * dt);
      world.Tick(dt);
    }
    if (!display->SaveScreenshot(out)) return 1;
  }
  Log::Info("wardrobe: wrote " + out);
  return 0;
}
