#pragma once
// The toggle every wardrobe cell (skin or trail) carries: one per cell, in
// the page's toggle group, on exactly for the worn item.
#include <functional>

namespace tiptoe {

class Component;
class Toggle;
class ToggleGroup;

namespace screens {

/// The cell's own toggle, turned off and put in `group`; `wear` runs each
/// time it turns on. Null when the cell has no toggle.
Toggle* JoinWardrobeToggle(Component& cell, ToggleGroup* group, std::function<void()> wear);
/// Usable unless `locked`, on when `worn`; set without notify because a
/// refresh shows the state, it does not wear anything.
void ShowWardrobeToggle(Toggle* toggle, bool locked, bool worn);

}  // namespace screens
}  // namespace tiptoe
