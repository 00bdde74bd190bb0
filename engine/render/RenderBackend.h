#pragma once
// Where frames go. The GL backend draws them; the null backend (the default
// of a headless run) takes nothing and allocates nothing, and the render
// system then does not even build frames.
#include "engine/render/FrameData.h"

namespace tiptoe {

/// What the last frame cost the GPU's driver, as a backend counts it.
struct BackendCounts {
  int drawCalls = 0;        ///< every draw handed to the driver, overlay and background included
  int programSwitches = 0;  ///< times the program in use changed
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// False for a backend that draws nothing.
  virtual bool draws() const = 0;
  /// Pixel size of the target it draws into.
  virtual int targetWidth() const = 0;
  virtual int targetHeight() const = 0;
  /// Draws one frame into the target; the frame is only valid during the call.
  virtual void RenderFrame(const FrameData& frame) = 0;
  /// Counts of the last frame drawn (zero for a backend that draws nothing).
  virtual BackendCounts counts() const { return {}; }
};

}  // namespace tiptoe
