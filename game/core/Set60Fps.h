#pragma once
// Asks for 60 frames per second when it starts, where a scene places it. The
// game object asks for 40 when it is created; the later request wins. The
// shipped scenes do not place it, so the game runs at 40.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class Set60Fps : public Component {
  TIPTOE_COMPONENT(Set60Fps)

 public:
  void Start() override;
};

}  // namespace tiptoe
