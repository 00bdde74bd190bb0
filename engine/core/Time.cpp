/*
 * Reads and sets the clock of the current world. Nothing is cached here, so the values follow
 * whichever world is current.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace tiptoe {

float Time::deltaTime() {
  const FrameClock& c = World::Current().clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::fixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
float Time::time() { return static_cast<float>(World::Current().clock().time); }
float Time::timeSinceLevelLoad() {
  const FrameClock& c = World::Current().clock();
  // Subtracted as doubles before narrowing, so the difference stays precise even after a long run.
  return static_cast<float>(c.time - c.levelLoadTime);
}
unsigned long long Time::frameCount() { return World::Current().clock().frameCount; }

int Application::targetFrameRate() { return World::Current().clock().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { World::Current().clock().targetFrameRate = fps; }

}  // namespace tiptoe
