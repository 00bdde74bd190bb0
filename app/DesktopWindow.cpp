#include "app/DesktopWindow.h"

#include <algorithm>

#include "engine/render/RenderBackend.h"

namespace tiptoe {

bool DesktopWindow::Open(int width, int height, std::string& error) {
  DisplayOptions options;
  options.width = width;
  options.height = height;
  _display = Display::OpenWindow(options);
  if (!_display) {
    error = "no OpenGL 3.3 or OpenGL ES 3.0 window could be made (see the log above)";
    return false;
  }
  return true;
}

bool DesktopWindow::PumpEvents() { return _display && _display->PumpEvents(); }

void DesktopWindow::Present() {
  const double seconds = _display->Present();
  _frameSeconds = static_cast<float>(std::clamp(seconds, 0.001, 0.25));
}

}  // namespace tiptoe
