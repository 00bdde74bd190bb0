#pragma once
// Item counts, owned by the item system.
namespace tiptoe {

struct SItemData {
  int _gunNum = 0;
  int _reducerNum = 0;
  int _potionNum = 0;

  friend bool operator==(const SItemData&, const SItemData&) = default;
};

}  // namespace tiptoe
