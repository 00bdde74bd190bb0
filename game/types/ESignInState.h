#pragma once
// State of one cell of the seven-day sign-in calendar; stored in the archive.
namespace tiptoe {

enum class ESignInState : int {
  NotSignIn = 0,      // not yet open
  CanSignIn = 1,      // open, reward waiting
  AlreadySignIn = 2,  // claimed
};

}  // namespace tiptoe
