/*
 * Keeps the scene's ambient colours and intensity in a single function-local static that every
 * accessor reads or writes, and registers Reset with the engine state registry.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EngineStateRegistry.h"

namespace tiptoe {
namespace {
struct Settings {
  Color sky{0.62f, 0.66f, 0.72f};
  Color equator{0.50f, 0.50f, 0.52f};
  Color ground{0.36f, 0.34f, 0.32f};
  float intensity = 1;
};
// Built on first use, so a call made during another source file's static initialisation still
// finds the defaults in place.
Settings& S() {
  static Settings settings;
  return settings;
}
}  // namespace

Color RenderSettings::ambientSkyColor() { return S().sky; }
void RenderSettings::SetAmbientSkyColor(const Color& c) { S().sky = c; }
Color RenderSettings::ambientEquatorColor() { return S().equator; }
void RenderSettings::SetAmbientEquatorColor(const Color& c) { S().equator = c; }
Color RenderSettings::ambientGroundColor() { return S().ground; }
void RenderSettings::SetAmbientGroundColor(const Color& c) { S().ground = c; }
float RenderSettings::ambientIntensity() { return S().intensity; }
// Stored as given; RenderSystem multiplies the colours by it when it builds a frame.
void RenderSettings::SetAmbientIntensity(float i) { S().intensity = i; }
void RenderSettings::Reset() { S() = Settings{}; }
namespace {
const bool kStateReset = EngineStateRegistry::Add(&RenderSettings::Reset);
}  // namespace

}  // namespace tiptoe
