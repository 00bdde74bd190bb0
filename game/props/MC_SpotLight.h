#pragma once
// The overhead light of dark levels: it hangs 13 units above the agent along
// the floor's up axis and shines straight down whatever the floor's tilt.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class MC_SpotLight : public Component {
  TIPTOE_COMPONENT(MC_SpotLight)

 public:
  void LateUpdate() override;
};

}  // namespace tiptoe
