#pragma once
// The seven-day sign-in calendar, owned by the sign-in system.
#include <vector>

#include "game/types/ESignInState.h"

namespace tiptoe {

struct SSignInData {
  /// Seven cells, day 1 first.
  std::vector<ESignInState> _signInState;
  /// Local calendar date of the last start that opened a cell (0 before the first).
  int _timeYear = 0;
  int _timeMonth = 0;
  int _timeDay = 0;
  /// Cells claimed so far (0..7).
  int _yetSignInNumber = 0;
  /// Calendar days on which the game was started (the index of the next cell to open).
  int _loginNumber = 0;
  /// Starts on the current stored date, counted from 1.
  int _oneDayNumber = 0;

  friend bool operator==(const SSignInData&, const SSignInData&) = default;
};

}  // namespace tiptoe
