#pragma once
// The backend of a headless run: takes nothing and allocates nothing; the
// render system sees draws() false and does not build frames for it.
#include "engine/render/RenderBackend.h"

namespace tiptoe {

class NullRenderBackend final : public RenderBackend {
 public:
  bool draws() const override { return false; }
  int targetWidth() const override;
  int targetHeight() const override;
  void RenderFrame(const FrameData&) override {}
};

}  // namespace tiptoe
