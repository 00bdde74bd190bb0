#pragma once
// Fills the GameHooks slots through which other systems reach the services
// (ad logic, native SDK, analytics, notifications). The program calls it at
// start-up, before the game object wakes; ZK_AD_Logic::Init calls it too.
namespace tiptoe {

class ServicesHooks {
 public:
  static void Install();
};

}  // namespace tiptoe
