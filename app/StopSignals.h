#pragma once
// SIGINT and SIGTERM for a headless run: the frame loop asks after every frame
// and stops cleanly (the archive is written at the end of each frame), instead
// of the signals being swallowed by SDL's handlers, which turn them into quit
// events only a window reads.
namespace tiptoe {

class StopSignals {
 public:
  /// Catches both signals from now on; call before SDL starts, so SDL leaves them alone.
  static void Install();
  /// The signal that asked the run to stop, or 0.
  static int Received();
};

}  // namespace tiptoe
