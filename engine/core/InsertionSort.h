#pragma once
// A stable sort that never allocates, for lists that are sorted already but
// for a few entries (per-frame lists re-sorted after a change):
// std::stable_sort takes a heap buffer on every call. Quadratic in the number
// of entries out of place, so keep it off large shuffled lists.
#include <utility>
#include <vector>

namespace tiptoe {

/// Sorts `items` by `less`, keeping the order of equal entries.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less&& less) {
  for (size_t i = 1; i < items.size(); ++i)
    for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace tiptoe
