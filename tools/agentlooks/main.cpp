// agentlooks [--frames N] [--size WxH] OUT.png
// Lines up the shipped agent in each of its looks (plain skin, invisible,
// camouflaged, space suit, invisible space suit, shrunk, gun out, a knife
// skin) and writes the last of N frames offscreen to OUT.png: a look at the
// agent content and the look operations together. Needs a GL context without
// a display (SDL's offscreen driver or EGL surfaceless).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Template.h"
#include "game/player/ZK_Character.h"

using namespace tiptoe;

namespace {

int Usage() {
  std::fprintf(stderr, "usage: agentlooks [--frames N] [--size WxH] OUT.png\n");
  return 2;
}

void Stage() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->SetFieldOfView(40);
  camera->SetBackgroundColor(Color(0.75f, 0.85f, 0.93f));
  cam->transform()->SetPosition(Vec3(0, 9, -15));
  cam->transform()->SetEulerAngles(Vec3(30, 0, 0));
  GameObject* sun = GameObject::Create("Day Light");
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetColor(Color(1, 0.97f, 0.9f));
  light->SetIntensity(0.9f);
  sun->transform()->SetEulerAngles(Vec3(55, -30, 0));
  RenderSettings::Reset();
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vec3(0, -0.5f, 0));
  floor->transform()->SetLocalScale(Vec3(24, 1, 10));
  auto* r = floor->AddComponent<MeshRenderer>();
  r->SetMesh("Box");
  r->SetColor(Color(0.9f, 0.88f, 0.85f));
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 20, width = 960, height = 540;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {}
    else if (!a.starts_with("--") && out.empty()) out = a;
    else return Usage();
  }
  if (out.empty() || frames < 1) return Usage();
  Layers::Load();
  auto display = Display::OpenOffscreen(width, height);
  if (!display) return 1;
  {
    World world;
    world.AddSystem<RenderSystem>(display->CreateRenderBackend());
    Stage();
    const std::vector<std::pair<const char*, std::function<void(ZK_Character&)>>> looks = {
        {"plain", [](ZK_Character&) {}},
        {"invisible", [](ZK_Character& a) { a.CharacterInvisible(); }},
        {"camouflage", [](ZK_Character& a) { a.StartCamouflage(); }},
        {"space suit", [](ZK_Character& a) { a.ShowSpaceMan(true); }},
        {"invisible suit", [](ZK_Character& a) { a.ShowSpaceMan(true), a.CharacterInvisible(); }},
        {"shrunk", [](ZK_Character& a) { a.CharacterReduce(); }},
        {"gun", [](ZK_Character& a) { a.ShowGun(); }},
        {"knife skin", [](ZK_Character& a) { a.RefreshSkin("Prefab/Character/Character_Ninja", 5); }},
    };
    for (size_t i = 0; i < looks.size(); ++i) {
      GameObject* go = Templates::Instantiate("Prefab/Character/Agent/Agent");
      if (!go) return 1;
      go->transform()->SetPosition(Vec3(-9.1f + 2.6f * static_cast<float>(i), 1, 0));
      auto* agent = go->GetComponent<ZK_Character>();
      agent->Init();
      agent->RefreshSkin("Prefab/Character/Character_Agent", 0);
      // Turned towards the camera, a little to the side.
      agent->_show->SetLocalEulerAngles(Vec3(0, 200, 0));
      looks[i].second(*agent);
    }
    for (int f = 0; f < frames; ++f) world.Tick(0.025f);
    if (!display->SaveScreenshot(out)) return 1;
  }
  Log::Info("agentlooks: wrote " + out);
  return 0;
}
