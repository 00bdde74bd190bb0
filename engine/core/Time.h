#pragma once
// The time values game code reads, for the world that is running now.
namespace tiptoe {

struct FrameClock {
  float deltaTime = 0;            ///< seconds of the current frame (the fixed step inside FixedUpdate)
  float fixedDeltaTime = 0.02f;   ///< length of one fixed step
  float maximumDeltaTime = 1.f / 3.f;  ///< a longer frame runs at most this many seconds of fixed steps
  double time = 0;                ///< seconds since the world started, at the start of this frame
  double levelLoadTime = 0;       ///< `time` when the last single scene load finished
  unsigned long long frameCount = 0;   ///< frames started so far (1 during the first frame)
  unsigned long long fixedStepCount = 0;
  int targetFrameRate = -1;       ///< requested frames per second; -1 lets the platform decide
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

class Time {
 public:
  /// Seconds of this frame; inside FixedUpdate, the fixed step.
  static float deltaTime();
  /// Seconds of one fixed step.
  static float fixedDeltaTime();
  /// Seconds since the world started, at the start of this frame.
  static float time();
  /// Seconds since the last single scene load finished.
  static float timeSinceLevelLoad();
  /// Frames started so far (1 during the first frame).
  static unsigned long long frameCount();
};

class Application {
 public:
  /// Requested frames per second; -1 lets the platform decide.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace tiptoe
