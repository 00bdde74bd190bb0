#pragma once
// One chest of the chest room: opened with a key, it shows what it held.
#include "engine/resources/ComponentRegistry.h"

namespace tiptoe {

class UI_IF_ChestRoom;

class UI_Item_Chest : public Component {
  TIPTOE_COMPONENT(UI_Item_Chest)

 public:
  bool isOpen = false;
  int _index = 0;
  void Init(int index, UI_IF_ChestRoom* room);
  void ResetChest();
  void ClickChest();
  /// Hides the light behind an opened chest.
  void RemoveEffect();

 private:
  UI_IF_ChestRoom* _room = nullptr;
};

}  // namespace tiptoe
