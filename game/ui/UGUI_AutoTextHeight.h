#pragma once
// Keeps a label as tall as its text, and its parent 10 units taller.
#include <string>

#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class UGUI_AutoTextHeight : public Component {
  TIPTOE_COMPONENT(UGUI_AutoTextHeight)

 public:
  /// The text last fitted.
  std::string text;

  void Awake() override { Fit(); }
  void Update() override;

 private:
  void Fit();
};

}  // namespace tiptoe
