#pragma once
// Recording a run and playing it back. `--record FILE` keeps what the run
// started from (the start flags: level or plot stage, skills, ads, presses and
// the seed of the random numbers;
// the archive in the data folder, which holds the skin worn, coins and
// unlocks; the date) and, frame by frame, its time step and input. `--replay
// FILE` starts the program from the same place (a data folder of its own
// unless --data-dir names one, the archive put back, the date fixed and moved
// on with the game's clock) and plays the frames back headless, so a run
// played in the window ends the same way without it.
#include <string>
#include <vector>

#include "engine/input/InputRecording.h"

namespace tiptoe {

class CommandLine;

class RunRecording {
 public:
  /// The flags a recording keeps; a replay takes them from the recording only.
  static const std::vector<std::string>& StartFlags();

  /// Reads the recording `file`; false with `error` set (starting with --replay)
  /// when it cannot be read or is no recording.
  static bool Load(const std::string& file, InputRecording& recording, std::string& error);
  /// The command line of a replay: the given arguments followed by the
  /// recording's start flags. False, with `error`, when the arguments already
  /// hold a start flag or input of their own.
  static bool ReplayArguments(const std::vector<std::string>& given, const CommandLine& cl,
                              const InputRecording& recording, std::vector<std::string>& args, std::string& error);
  /// The start of a new recording: the start flags given, the random seed the
  /// run plays with, the archive now in the data folder and the date.
  static InputRecording Begin(const CommandLine& cl, int seed);
  /// Puts the recording's archive into the data folder (or clears the one
  /// there when it started without one) and fixes the date to the recorded
  /// one, moved on by the world's clock.
  static bool PrepareReplay(const InputRecording& recording, std::string& error);
  static bool Save(const InputRecording& recording, const std::string& file, std::string& error);
};

}  // namespace tiptoe
