#pragma once
// The ad buttons of the wardrobe and the offers: each one's animator bool
// "hasAD" lights it while an ad for its site is ready.
#include <string>

namespace tiptoe {

class Animator;

namespace screens {

/// Lights the button once an ad for `site` is ready (a lit button stays lit until clicked).
void LightAdButton(Animator* button, const std::string& site);
/// The "AddCoin" button: plays the ad when one is ready; otherwise the button goes dark.
void ClickCoinAd(Animator* button);

}  // namespace screens
}  // namespace tiptoe
