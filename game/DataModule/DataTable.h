#pragma once
// One loaded configuration table: its rows in the order in which they stand in
// the file, beside an index by row ID. Several systems walk a table in file
// order (the main level line, chapters, skills, tasks, skins and trails per
// unlock kind), so the order is part of the content, not an accident.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DataModule {

template <class Record>
class DataTable {
 public:
  using const_iterator = typename std::vector<Record>::const_iterator;

  /// The row with this ID, or null when the table has none.
  const Record* Find(int id) const {
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : &_rows[it->second];
  }
  bool Contains(int id) const { return _index.count(id) != 0; }

  size_t Count() const { return _rows.size(); }
  bool Empty() const { return _rows.empty(); }
  /// Rows in file order.
  const std::vector<Record>& Rows() const { return _rows; }
  const Record& RowAt(size_t position) const { return _rows.at(position); }
  const_iterator begin() const { return _rows.begin(); }
  const_iterator end() const { return _rows.end(); }

  /// Appends a row; false (and nothing changes) when its ID is already taken.
  bool Add(Record record) {
    if (!_index.emplace(record.ID, _rows.size()).second) return false;
    _rows.push_back(std::move(record));
    return true;
  }

 private:
  std::vector<Record> _rows;
  std::unordered_map<int, size_t> _index;
};

}  // namespace DataModule
