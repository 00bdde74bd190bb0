/*
 * Loads the game's 17 configuration tables together and hands them out as read-only dictionaries.
 * Each slot name leads to a record class, whose loader returns a type-erased table; once the class
 * is checked against the slot's type, the pointer goes into the matching member. Loading is all or
 * nothing and happens once per manager, with the outcome remembered for later calls. The
 * dictionary methods return an empty table where a slot is null, so readers need no null check.
 */
#include "game/DataModule/DataModuleManager.h"

#include <array>

#include "engine/core/Log.h"

namespace DataModule {
namespace {

// One static per record type, built on first use, so a reference to it stays good for the rest of
// the run.
template <class Record>
const DataTable<Record>& EmptyTable() {
  static const DataTable<Record> empty;
  return empty;
}

template <class Record>
const DataTable<Record>& OrEmpty(const DataTable<Record>* table) {
  return table ? *table : EmptyTable<Record>();
}

// Drops the record type so that the loaders of all tables fit one function pointer type. A null
// result means the load failed and error holds the reason.
template <class Record>
const void* LoadErased(std::string* error) {
  return Record::loadAllData(error);
}

// The member is a template argument, which gives each slot a plain function of its own. The cast
// is right only for a pointer that LoadErased produced for the same Record; the compiler cannot
// check this, so LoadAllDataModule compares the types first. Null passes through and empties the
// slot.
template <class Record, const DataTable<Record>* DataModuleManager::*Member>
void AssignSlot(DataModuleManager& manager, const void* table) {
  manager.*Member = static_cast<const DataTable<Record>*>(table);
}

// Shared by the log line in ResolveSlot and the error in LoadAllDataModule, so both read the same.
// The Chinese part asks to check that the namespace DataModule is used and that the text before
// _Dictionary is the class name.
std::string MissingClassMessage(std::string_view className) {
  return std::string(className) + " Can not Find!\n 检查：是否使用了名空间DataModule，_Dictionary前缀是否为类名";
}

template <class Record>
DataModuleManager::RecordClass ClassOf(std::string_view fullName) {
  return {fullName, std::type_index(typeid(Record)), &LoadErased<Record>, &Record::ClearCache};
}

}  // namespace

// Ties a public slot name to the record type it must hold and to the function that fills it.
struct DataModuleManager::Slot {
  std::string_view name;
  std::type_index type;
  void (*assign)(DataModuleManager& manager, const void* table);
};

// The order here is the load order, and the first failure ends the load. The part of a name before
// its underscore has to match a class in RecordClasses. A new table needs a row here and one
// there, with the array sizes raised in both and in SlotNames; too few rows here do not compile,
// as type_index has no default value.
std::span<const DataModuleManager::Slot> DataModuleManager::Slots() {
  using M = DataModuleManager;
  static const std::array<Slot, 17> slots = {{
      {"TableTextData_Dictionary", typeid(TableTextData), &AssignSlot<TableTextData, &M::_tableText>},
      {"TableGlobalVariableData_Dictionary", typeid(TableGlobalVariableData),
       &AssignSlot<TableGlobalVariableData, &M::_tableGlobalVariable>},
      {"TableChapterData_Dictionary", typeid(TableChapterData), &AssignSlot<TableChapterData, &M::_tableChapter>},
      {"TableLevelOrderData_Dictionary", typeid(TableLevelOrderData),
       &AssignSlot<TableLevelOrderData, &M::_tableLevelOrder>},
      {"TableLevelData_Dictionary", typeid(TableLevelData), &AssignSlot<TableLevelData, &M::_tableLevel>},
      {"TableSkinData_Dictionary", typeid(TableSkinData), &AssignSlot<TableSkinData, &M::_tableSkin>},
      {"TableSkinDropData_Dictionary", typeid(TableSkinDropData), &AssignSlot<TableSkinDropData, &M::_tableSkinDrop>},
      {"TableSkinCostData_Dictionary", typeid(TableSkinCostData), &AssignSlot<TableSkinCostData, &M::_tableSkinCost>},
      {"TableSkillData_Dictionary", typeid(TableSkillData), &AssignSlot<TableSkillData, &M::_tableSkill>},
      {"TableSkillInfoData_Dictionary", typeid(TableSkillInfoData),
       &AssignSlot<TableSkillInfoData, &M::_tableSkillInfo>},
      {"TableRewardItemData_Dictionary", typeid(TableRewardItemData),
       &AssignSlot<TableRewardItemData, &M::_tableRewardItem>},
      {"TableRewardDropData_Dictionary", typeid(TableRewardDropData),
       &AssignSlot<TableRewardDropData, &M::_tableRewardDrop>},
      {"TableRewardChestData_Dictionary", typeid(TableRewardChestData),
       &AssignSlot<TableRewardChestData, &M::_tableRewardChest>},
      {"TablePlotPackageData_Dictionary", typeid(TablePlotPackageData),
       &AssignSlot<TablePlotPackageData, &M::_tablePlotPackage>},
      {"TableTrailingData_Dictionary", typeid(TableTrailingData), &AssignSlot<TableTrailingData, &M::_tableTrailing>},
      {"TableSignInData_Dictionary", typeid(TableSignInData), &AssignSlot<TableSignInData, &M::_tableSignIn>},
      {"TableTaskData_Dictionary", typeid(TableTaskData), &AssignSlot<TableTaskData, &M::_tableTask>},
  }};
  return slots;
}

std::span<const std::string_view> DataModuleManager::SlotNames() {
  static const auto names = [] {
    // This size has to follow the one in Slots, since the loop writes one entry for each slot.
    std::array<std::string_view, 17> out{};
    auto slots = Slots();
    for (size_t i = 0; i < slots.size(); ++i) out[i] = slots[i].name;
    return out;
  }();
  return names;
}

// Looked up by name, so the order need not match Slots. ClearAllCaches also walks this list: a
// class left out would be neither found nor cleared.
std::span<const DataModuleManager::RecordClass> DataModuleManager::RecordClasses() {
  static const std::array<RecordClass, 17> classes = {
      ClassOf<TableTextData>("DataModule.TableTextData"),
      ClassOf<TableGlobalVariableData>("DataModule.TableGlobalVariableData"),
      ClassOf<TableChapterData>("DataModule.TableChapterData"),
      ClassOf<TableLevelOrderData>("DataModule.TableLevelOrderData"),
      ClassOf<TableLevelData>("DataModule.TableLevelData"),
      ClassOf<TableSkinData>("DataModule.TableSkinData"),
      ClassOf<TableSkinDropData>("DataModule.TableSkinDropData"),
      ClassOf<TableSkinCostData>("DataModule.TableSkinCostData"),
      ClassOf<TableSkillData>("DataModule.TableSkillData"),
      ClassOf<TableSkillInfoData>("DataModule.TableSkillInfoData"),
      ClassOf<TableRewardItemData>("DataModule.TableRewardItemData"),
      ClassOf<TableRewardDropData>("DataModule.TableRewardDropData"),
      ClassOf<TableRewardChestData>("DataModule.TableRewardChestData"),
      ClassOf<TablePlotPackageData>("DataModule.TablePlotPackageData"),
      ClassOf<TableTrailingData>("DataModule.TableTrailingData"),
      ClassOf<TableSignInData>("DataModule.TableSignInData"),
      ClassOf<TableTaskData>("DataModule.TableTaskData"),
  };
  return classes;
}

// Cuts at the first underscore, so a class name cannot contain one: "TableTextData_Dictionary" is
// cut at 13 and looked up as "DataModule.TableTextData". A name with no underscore, or starting
// with one, is Skipped without a log entry, while an unknown class is logged and Missing. found is
// optional and stays null unless the result is Found.
DataModuleManager::SlotLookup DataModuleManager::ResolveSlot(std::string_view slotName, const RecordClass** found) {
  if (found) *found = nullptr;
  auto cut = slotName.find('_');
  if (cut == std::string_view::npos || cut == 0) return SlotLookup::Skipped;
  std::string_view className = slotName.substr(0, cut);
  std::string fullName = "DataModule." + std::string(className);
  for (const RecordClass& cls : RecordClasses()) {
    if (cls.fullName != fullName) continue;
    if (found) *found = &cls;
    return SlotLookup::Found;
  }
  tiptoe::Log::Error(MissingClassMessage(className));
  return SlotLookup::Missing;
}

// The result is dropped here; calling LoadAllDataModule again returns the remembered outcome and
// its error.
DataModuleManager::DataModuleManager() { LoadAllDataModule(); }

// The slots point into the record classes' caches, which outlive the manager
// unless emptied with it.
DataModuleManager::~DataModuleManager() { ClearAllCaches(); }

// Does not touch the slots of a living manager, so it belongs where none will be read afterwards.
void DataModuleManager::ClearAllCaches() {
  for (const RecordClass& cls : RecordClasses()) cls.clear();
}

// The manager goes first, so that no slot is left pointing at an emptied cache. The second step
// covers tables loaded through the record classes when there was no manager whose destructor would
// empty them.
void DataModuleManager::Reset() {
  DestroyInstance();
  ClearAllCaches();
}

void DataModuleManager::ClearSlots() {
  for (const Slot& slot : Slots()) slot.assign(*this, nullptr);
}

bool DataModuleManager::LoadAllDataModule(std::string* error) {
  // Later calls only repeat the first outcome; a failed load is not tried again. On success error
  // is left untouched.
  if (_isLoad) {
    if (error && !_loadOk) *error = _loadError;
    return _loadOk;
  }
  // Set before the work, so that a load which fails below also counts as done.
  _isLoad = true;
  for (const Slot& slot : Slots()) {
    const RecordClass* cls = nullptr;
    SlotLookup lookup = ResolveSlot(slot.name, &cls);
    // The slot stays null, and its dictionary reads as empty.
    if (lookup == SlotLookup::Skipped) continue;
    std::string failure;
    if (lookup == SlotLookup::Missing) {
      // ResolveSlot has logged the missing class already.
      failure = MissingClassMessage(slot.name.substr(0, slot.name.find('_')));
    } else if (cls->type != slot.type) {
      failure = "~~~Table slot " + std::string(slot.name) + " is bound to " + std::string(cls->fullName);
      tiptoe::Log::Error(failure);
    } else if (const void* table = cls->load(&failure)) {
      slot.assign(*this, table);
      // Success goes on to the next slot; every other branch falls through to the shared failure
      // steps below.
      continue;
    } else {
      tiptoe::Log::Error(failure);
    }
    // Undoes the slots already filled: if the fifth table fails, the first four go back to null,
    // so readers see empty tables and never a partial set. The record classes' caches are left
    // alone.
    ClearSlots();
    _loadOk = false;
    _loadError = failure;
    if (error) *error = failure;
    return false;
  }
  _loadOk = true;
  _loadError.clear();
  return true;
}

// Like the dictionary methods below, returns a reference and not a copy, and the empty table after
// a failed load. An empty result therefore does not tell a failed load from a table without rows;
// LoadAllDataModule does.
const DataTable<TableTextData>& DataModuleManager::TableTextData_Dictionary() const { return OrEmpty(_tableText); }
const DataTable<TableGlobalVariableData>& DataModuleManager::TableGlobalVariableData_Dictionary() const {
  return OrEmpty(_tableGlobalVariable);
}
const DataTable<TableChapterData>& DataModuleManager::TableChapterData_Dictionary() const {
  return OrEmpty(_tableChapter);
}
const DataTable<TableLevelOrderData>& DataModuleManager::TableLevelOrderData_Dictionary() const {
  return OrEmpty(_tableLevelOrder);
}
const DataTable<TableLevelData>& DataModuleManager::TableLevelData_Dictionary() const { return OrEmpty(_tableLevel); }
const DataTable<TableSkinData>& DataModuleManager::TableSkinData_Dictionary() const { return OrEmpty(_tableSkin); }
const DataTable<TableSkinDropData>& DataModuleManager::TableSkinDropData_Dictionary() const {
  return OrEmpty(_tableSkinDrop);
}
const DataTable<TableSkinCostData>& DataModuleManager::TableSkinCostData_Dictionary() const {
  return OrEmpty(_tableSkinCost);
}
const DataTable<TableSkillData>& DataModuleManager::TableSkillData_Dictionary() const { return OrEmpty(_tableSkill); }
const DataTable<TableSkillInfoData>& DataModuleManager::TableSkillInfoData_Dictionary() const {
  return OrEmpty(_tableSkillInfo);
}
const DataTable<TableRewardItemData>& DataModuleManager::TableRewardItemData_Dictionary() const {
  return OrEmpty(_tableRewardItem);
}
const DataTable<TableRewardDropData>& DataModuleManager::TableRewardDropData_Dictionary() const {
  return OrEmpty(_tableRewardDrop);
}
const DataTable<TableRewardChestData>& DataModuleManager::TableRewardChestData_Dictionary() const {
  return OrEmpty(_tableRewardChest);
}
const DataTable<TablePlotPackageData>& DataModuleManager::TablePlotPackageData_Dictionary() const {
  return OrEmpty(_tablePlotPackage);
}
const DataTable<TableTrailingData>& DataModuleManager::TableTrailingData_Dictionary() const {
  return OrEmpty(_tableTrailing);
}
const DataTable<TableSignInData>& DataModuleManager::TableSignInData_Dictionary() const {
  return OrEmpty(_tableSignIn);
}
// As with the others, a reference to a loaded table should not be kept across Reset, which empties
// the cache behind it; ask again instead.
const DataTable<TableTaskData>& DataModuleManager::TableTaskData_Dictionary() const { return OrEmpty(_tableTask); }

}  // namespace DataModule
