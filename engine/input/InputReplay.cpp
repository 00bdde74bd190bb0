#include "engine/input/InputReplay.h"

#include "engine/core/World.h"

namespace tiptoe {

void InputReplay::BeginFrame(World& world) {
  if (_next >= _recording.frames.size()) return;
  const RecordedFrame& frame = _recording.frames[_next++];
  // A window sends these between frames; the start of the frame is as close as a replay gets.
  for (bool paused : frame.pauses) world.SendApplicationPause(paused);
  if (frame.screen) Screen::Set(frame.screen->width, frame.screen->height, frame.screen->dpi);
  for (const InputEvent& e : frame.events) Input::Queue(e);
  if (!frame.text.empty()) Input::QueueText(frame.text);
}

}  // namespace tiptoe
