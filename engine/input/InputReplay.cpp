#include "engine/input/InputReplay.h"

namespace tiptoe {

void InputReplay::BeginFrame(World&) {
  if (_next >= _recording.frames.size()) return;
  const RecordedFrame& frame = _recording.frames[_next++];
  if (frame.screen) Screen::Set(frame.screen->width, frame.screen->height, frame.screen->dpi);
  for (const InputEvent& e : frame.events) Input::Queue(e);
  if (!frame.text.empty()) Input::QueueText(frame.text);
}

}  // namespace tiptoe
