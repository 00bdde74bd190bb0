/*
 * Cross-checks the loaded tables against each other and against the fixed numbers the game relies
 * on, which the JSON reader cannot do because it sees one table at a time. Check runs one Checker
 * over all topics and returns its messages, with an empty list meaning that no rule was broken. A
 * finding does not stop the run, so one pass reports as much as it can. ReferencedResources
 * separately gathers the asset paths the rows name, each with the row it came from. Both only read
 * the manager's tables, which should have been loaded first.
 */
#include "game/DataModule/TableContentCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/resources/Resources.h"
#include "game/DataModule/ZK_ConstData.h"

namespace DataModule {
namespace {

// The tables store these enumerations as plain numbers.
constexpr int kUnlockKinds = 6;         // EUnlockType 0..5
// Trails offered for a try-out must be of this kind; see Globals.
constexpr int kSpecialUnlock = 4;       // EUnlockType.SpecialUnlock
constexpr int kRewardGold = 0, kRewardSkin = 1, kRewardTrailing = 2;
constexpr int kFirstSkillType = 1, kLastSkillType = 5;  // ESkillType Gun..Briefcase
constexpr int kFirstPlotType = 1, kLastPlotType = 8;    // ELevelType Space..Small
constexpr int kTaskSkipMatch = 0;
constexpr int kChestsPerRoom = 9;
// The row ID in TableRewardDrop that Rewards requires to exist and to pay coins only.
constexpr int kFallbackDropGroup = 100;
constexpr int kGlobalRow = 1;

std::string Row(std::string_view table, int id) { return std::string(table) + " row " + std::to_string(id); }

// Holds the tables by reference and collects messages in the order in which the checks find them.
// The topic methods share nothing but that list, so none depends on another having passed.
class Checker {
 public:
  explicit Checker(const DataModuleManager& t) : tables(t) {}

  const DataModuleManager& tables;
  std::vector<std::string> problems;

  void Problem(std::string text) { problems.push_back(std::move(text)); }

  bool HasSkin(int uid) const { return SkinByUid(uid) != nullptr; }
  // Skins are named by Uid, which is a field apart from the row ID, so the table's index cannot
  // serve and the rows are scanned. With a repeated Uid the first row in file order wins; Skins
  // reports the repeat.
  const TableSkinData* SkinByUid(int uid) const {
    for (const auto& skin : tables.TableSkinData_Dictionary())
      if (skin.Uid == uid) return &skin;
    return nullptr;
  }
  bool HasTrail(int id) const { return tables.TableTrailingData_Dictionary().Contains(id); }
  bool HasText(int id) const { return tables.TableTextData_Dictionary().Contains(id); }

  // Takes the description of the referring row so that the message leads to the place to correct,
  // not to the text table.
  void Text(std::string_view where, int id) {
    if (!HasText(id)) Problem(std::string(where) + " names text " + std::to_string(id) + ", which TableText lacks");
  }

  /// A reward of kind `type` and `value` as sign-in days, tasks and plot
  /// packages pay it.
  void Reward(std::string_view where, int type, int value) {
    // The kind decides how the value is read: a coin amount, a skin Uid or a trail row ID. Zero
    // coins count as a problem, since such a reward would pay nothing.
    if (type == kRewardGold) {
      if (value <= 0) Problem(std::string(where) + " pays " + std::to_string(value) + " coins");
    } else if (type == kRewardSkin) {
      if (!HasSkin(value)) Problem(std::string(where) + " pays skin " + std::to_string(value) + ", which TableSkin lacks");
    } else if (type == kRewardTrailing) {
      if (!HasTrail(value))
        Problem(std::string(where) + " pays trail " + std::to_string(value) + ", which TableTrailing lacks");
    } else {
      Problem(std::string(where) + " has reward kind " + std::to_string(type) + ", which is not 0, 1 or 2");
    }
  }

  template <class Record>
  void RowsOneToN(std::string_view table, const DataTable<Record>& rows, size_t atLeast) {
    if (rows.Count() < atLeast)
      Problem(std::string(table) + " has " + std::to_string(rows.Count()) + " rows; it needs at least " +
              std::to_string(atLeast));
    // Row IDs are unique within a table, so finding each of 1..N among N rows also proves that no
    // other ID exists. With rows 1, 2 and 4 the count is 3 and row 3 is reported missing, which
    // exposes the stray 4 as well.
    for (size_t n = 1; n <= rows.Count(); ++n)
      if (!rows.Contains(int(n)))
        Problem(std::string(table) + " rows must run 1.." + std::to_string(rows.Count()) + " without gaps; row " +
                std::to_string(n) + " is missing");
  }

  // Checks the single tuning row. Without it there is nothing further to look at, so this method
  // returns early while the other topics still run.
  void Globals() {
    const TableGlobalVariableData* g = tables.TableGlobalVariableData_Dictionary().Find(kGlobalRow);
    if (!g) {
      Problem("TableGlobalVariable lacks row 1, the global tuning record");
      return;
    }
    if (!HasSkin(g->SkinOneSkinID))
      Problem("TableGlobalVariable SkinOneSkinID " + std::to_string(g->SkinOneSkinID) + " names no skin");
    if (!HasTrail(g->SkinOneTrailID))
      Problem("TableGlobalVariable SkinOneTrailID " + std::to_string(g->SkinOneTrailID) + " names no trail");
    if (g->SkinPrice1 < 0 || g->SkinPrice2 < 0) Problem("TableGlobalVariable has a negative skin price");
    // Both ends are allowed here, whereas AddSkinProgress below excludes 0, because a step of zero
    // would leave the bar where it is.
    if (g->SkinDiscount < 0 || g->SkinDiscount > 1) Problem("TableGlobalVariable SkinDiscount lies outside 0..1");
    if (g->AddSkinProgress <= 0 || g->AddSkinProgress > 1)
      Problem("TableGlobalVariable AddSkinProgress must lie in (0, 1] or the skin bar never fills");
    std::set<int> seen;
    for (int id : g->TrailingTryOutList) {
      const TableTrailingData* trail = tables.TableTrailingData_Dictionary().Find(id);
      if (!trail)
        Problem("TableGlobalVariable TrailingTryOutList names trail " + std::to_string(id) + ", which TableTrailing lacks");
      else if (trail->UnlockType != kSpecialUnlock)
        Problem("TableGlobalVariable TrailingTryOutList names trail " + std::to_string(id) +
                ", which is not of kind SpecialUnlock and so can never be tried out");
      // Tested apart from the kind check, so an unknown trail listed twice yields both kinds of
      // message.
      if (!seen.insert(id).second)
        Problem("TableGlobalVariable TrailingTryOutList names trail " + std::to_string(id) + " twice");
    }
  }

  // Covers the skins themselves and then the drop rows that name them by Uid.
  void Skins() {
    const auto& skins = tables.TableSkinData_Dictionary();
    if (!HasSkin(1)) Problem("TableSkin lacks the skin with Uid 1, which a new archive wears");
    std::set<int> uids;
    for (const auto& s : skins) {
      // The insert does the test: it fails when an earlier row has already claimed the Uid, so the
      // later row is the one reported.
      if (!uids.insert(s.Uid).second) Problem(Row("TableSkin", s.ID) + ": Uid " + std::to_string(s.Uid) + " repeats");
      if (s.UnlockType < 0 || s.UnlockType >= kUnlockKinds)
        Problem(Row("TableSkin", s.ID) + ": UnlockType " + std::to_string(s.UnlockType) + " is not 0..5");
      if (s.SkinPrefab.empty()) Problem(Row("TableSkin", s.ID) + ": SkinPrefab is empty");
      if (s.SkinIcon.empty()) Problem(Row("TableSkin", s.ID) + ": SkinIcon is empty");
    }
    // Drop rows are numbered 1..N, which is what lets the last one be found by the row count
    // further down.
    const auto& drops = tables.TableSkinDropData_Dictionary();
    RowsOneToN("TableSkinDrop", drops, 1);
    for (const auto& d : drops) {
      if (d.Chance < 0 || d.Chance > 1) Problem(Row("TableSkinDrop", d.ID) + ": Chance lies outside 0..1");
      for (const auto* list : {&d.DropSkinIDList1, &d.DropSkinIDList2})
        for (int uid : *list)
          if (!HasSkin(uid)) Problem(Row("TableSkinDrop", d.ID) + " names skin " + std::to_string(uid) + ", which TableSkin lacks");
    }
    // The row whose ID equals the count is the last one when the numbering has no gaps. If there
    // are gaps the lookup may find nothing and this check is skipped, but RowsOneToN has then
    // already reported them. Only this row must be free of repeats, both within a list and across
    // the two.
    if (const TableSkinDropData* last = drops.Find(int(drops.Count()))) {
      std::set<int> pool;
      for (const auto* list : {&last->DropSkinIDList1, &last->DropSkinIDList2})
        for (int uid : *list)
          if (!pool.insert(uid).second)
            Problem("TableSkinDrop last row names skin " + std::to_string(uid) + " more than once across its lists");
    }
  }

  // Checks the level rows first, then the three tables that refer to them: the main line, its
  // division into chapters, and the plot packages.
  void Levels() {
    const auto& levels = tables.TableLevelData_Dictionary();
    std::set<std::string> prefabs;
    for (const auto& l : levels) {
      if (l.LevelPrefab.empty()) {
        Problem(Row("TableLevel", l.ID) + ": LevelPrefab is empty");
        // An empty name can be neither resolved nor compared, so the two checks below would only
        // add noise.
        continue;
      }
      if (!tiptoe::Resources::FilePath(std::string(ZK_ConstData::LevelPrefabPath) + l.LevelPrefab, ".json"))
        Problem(Row("TableLevel", l.ID) + ": LevelPrefab \"" + l.LevelPrefab + "\" is not a path inside the content");
      if (!prefabs.insert(l.LevelPrefab).second)
        Problem(Row("TableLevel", l.ID) + ": LevelPrefab \"" + l.LevelPrefab + "\" is used by another row too");
    }
    // Each row is one step of the main line and refers to a level by row ID; the same level may
    // stand in several steps.
    const auto& order = tables.TableLevelOrderData_Dictionary();
    if (order.Empty()) Problem("TableLevelOrder is empty: there is no main line");
    for (const auto& step : order) {
      if (!levels.Contains(step.LevelID))
        Problem(Row("TableLevelOrder", step.ID) + " plays level " + std::to_string(step.LevelID) + ", which TableLevel lacks");
      if (step.MoneyNumber < 0) Problem(Row("TableLevelOrder", step.ID) + " pays negative coins");
    }
    // Chapters carry only a length, so the sum of the lengths must match the number of main-line
    // steps. Chapters of 5 and 10 levels need exactly 15 rows in TableLevelOrder; with 14 the last
    // chapter would run past the end.
    long covered = 0;
    for (const auto& c : tables.TableChapterData_Dictionary()) {
      if (c.LevelNumber <= 0) Problem(Row("TableChapter", c.ID) + " holds no level");
      covered += c.LevelNumber;
    }
    if (covered != long(order.Count()))
      Problem("TableChapter covers " + std::to_string(covered) + " main-line levels but TableLevelOrder has " +
              std::to_string(order.Count()));

    std::set<int> types;
    for (const auto& p : tables.TablePlotPackageData_Dictionary()) {
      std::string row = Row("TablePlotPackage_China", p.ID);
      if (p.LevelType < kFirstPlotType || p.LevelType > kLastPlotType)
        Problem(row + ": LevelType " + std::to_string(p.LevelType) + " is not a plot level type (1..8)");
      // Uniqueness matters here because a package is found by its LevelType, not by its row ID.
      if (!types.insert(p.LevelType).second)
        Problem(row + ": LevelType " + std::to_string(p.LevelType) + " has another package; packages are keyed by it");
      if (p.LevelList.empty()) Problem(row + " has no level");
      for (int id : p.LevelList)
        if (!levels.Contains(id)) Problem(row + " plays level " + std::to_string(id) + ", which TableLevel lacks");
      if (p.ItemType != kRewardGold)
        Problem(row + ": ItemType must be 0 (coins); packages are built before the skin and trail lists exist");
      // Runs even after a wrong ItemType, so a package paying a skin that does not exist gets two
      // messages, one for the kind and one for the skin.
      Reward(row, p.ItemType, p.RewardValue);
      Text(row, p.NameID);
      // UnlockLevel counts main-line levels from 1, so with 15 steps the accepted values are
      // 1..15.
      if (p.UnlockLevel < 1 || p.UnlockLevel > int(order.Count()))
        Problem(row + ": UnlockLevel " + std::to_string(p.UnlockLevel) + " lies outside the main line");
      if (p.UnlockParam < 0) Problem(row + ": UnlockParam is negative");
    }
  }

  // Three passes: the texts and icons of each skill, the level rows of each skill type, and
  // finally the place where each skill's guide falls in the chapters.
  void Skills() {
    const auto& skills = tables.TableSkillData_Dictionary();
    const auto& infos = tables.TableSkillInfoData_Dictionary();
    // Rows per skill type. Reading a type that no row uses yields 0, so a missing type is reported
    // by the same test as a doubled one.
    std::map<int, int> typeRows;
    for (const auto& s : skills) {
      ++typeRows[s.SkillType];
      std::string row = Row("TableSkill", s.ID);
      Text(row, s.SkillName);
      Text(row, s.Describe1);
      Text(row, s.Describe2);
      if (s.SkillIcon.empty()) Problem(row + ": SkillIcon is empty");
    }
    for (int type = kFirstSkillType; type <= kLastSkillType; ++type) {
      if (typeRows[type] != 1)
        Problem("TableSkill has " + std::to_string(typeRows[type]) + " rows of skill type " + std::to_string(type) +
                "; every skill type 1..5 needs exactly one");
      std::set<int> levels;
      for (const auto& info : infos)
        if (info.SkillType == type && !levels.insert(info.SkillLevel).second)
          Problem("TableSkillInfo repeats level " + std::to_string(info.SkillLevel) + " of skill type " +
                  std::to_string(type));
      // In a set of distinct levels that starts at 1, the largest equals the size only when there
      // are no gaps: {1, 2, 3} passes, while {1, 2, 4} has largest 4 but size 3. Repeats do not
      // enter the set and were reported above. The empty test must come first, as the other two
      // dereference an element.
      if (levels.empty() || *levels.begin() != 1 || *levels.rbegin() != int(levels.size()))
        Problem("TableSkillInfo levels of skill type " + std::to_string(type) + " must run 1..N without gaps");
    }
    for (const auto& info : infos)
      if (info.SkillType < kFirstSkillType || info.SkillType > kLastSkillType)
        Problem(Row("TableSkillInfo", info.ID) + ": SkillType " + std::to_string(info.SkillType) + " is not 1..5");

    // Guide levels: a skill marks the chapter holding level UnlockLevel + 1 and
    // is introduced at position UnlockLevel - first + 1 there; position 0 (the
    // unlock level is a chapter's last) names no level, and a later skill in
    // the same chapter replaces an earlier one.
    struct Span { int id, begin, end; };
    // First and last main-line level of each chapter, counted from 1 and both inclusive. Lengths 5
    // and 10 give the spans 1..5 and 6..15, which relies on chapters following each other in file
    // order.
    std::vector<Span> chapters;
    int begin = 1;
    for (const auto& c : tables.TableChapterData_Dictionary()) {
      chapters.push_back({c.ID, begin, begin + c.LevelNumber - 1});
      begin += c.LevelNumber;
    }
    std::map<int, int> guideOwner;  // chapter ID -> skill row
    for (const auto& s : skills) {
      std::string row = Row("TableSkill", s.ID);
      int L = s.UnlockLevel;
      const Span* home = nullptr;
      for (const Span& c : chapters)
        if (c.begin - 1 <= L && L <= c.end - 1) home = &c;
      // With spans 1..5 and 6..15, UnlockLevel 7 belongs to the second chapter at position 7 - 6 +
      // 1 = 2. UnlockLevel 5 also falls to the second chapter, but at position 0, and is refused;
      // 15 finds no chapter at all.
      if (!home || L - home->begin + 1 < 1) {
        Problem(row + ": UnlockLevel " + std::to_string(L) +
                " gives the skill no guide level (it must lie inside a chapter and not on its last level)");
        continue;
      }
      // The first skill keeps the chapter, so a third skill placed there is reported against the
      // first one too.
      auto [it, fresh] = guideOwner.emplace(home->id, s.ID);
      if (!fresh)
        Problem(row + " and " + Row("TableSkill", it->second) + " both place their guide in " +
                Row("TableChapter", home->id) + "; a chapter holds one guide");
    }
  }

  // Follows the chest chain from its end to its start: reward items, the drop groups that list
  // them, then the rooms that list the groups.
  void Rewards() {
    const auto& items = tables.TableRewardItemData_Dictionary();
    for (const auto& item : items) {
      std::string row = Row("TableRewardItem", item.ID);
      // Chests accept fewer kinds than Reward does, so trails are turned away here before the
      // shared check sees them.
      if (item.ItemType != kRewardGold && item.ItemType != kRewardSkin)
        Problem(row + ": chest rewards are coins or skins (ItemType 0 or 1), not " + std::to_string(item.ItemType));
      else
        Reward(row, item.ItemType, item.RewardValue);
    }
    const auto& groups = tables.TableRewardDropData_Dictionary();
    for (const auto& g : groups) {
      std::string row = Row("TableRewardDrop", g.ID);
      if (g.DropList.empty()) Problem(row + " is empty");
      std::set<int> kinds;
      for (int id : g.DropList) {
        const TableRewardItemData* item = items.Find(id);
        if (!item) Problem(row + " names reward item " + std::to_string(id) + ", which TableRewardItem lacks");
        else kinds.insert(item->ItemType);
      }
      // Only the first item's kind decides whether locked skins are filtered.
      if (kinds.size() > 1) Problem(row + " mixes coins and skins");
    }
    if (const TableRewardDropData* fallback = groups.Find(kFallbackDropGroup)) {
      // An item missing from TableRewardItem is passed over, since the loop above has already
      // named it. The group must pay coins because it stands in when a skin group has nothing left
      // to give.
      for (int id : fallback->DropList)
        if (const TableRewardItemData* item = items.Find(id); item && item->ItemType != kRewardGold)
          Problem("TableRewardDrop row 100, the fallback for spent skin groups, must pay coins; item " +
                  std::to_string(id) + " does not");
    } else {
      Problem("TableRewardDrop lacks row 100, the fallback group");
    }
    const auto& rooms = tables.TableRewardChestData_Dictionary();
    RowsOneToN("TableRewardChest", rooms, 1);
    for (const auto& r : rooms) {
      std::string row = Row("TableRewardChest", r.ID);
      // Nine is a minimum: a longer list passes, and all of its groups are still checked below.
      if (r.ChestList.size() < size_t(kChestsPerRoom))
        Problem(row + " holds " + std::to_string(r.ChestList.size()) + " chests; a room has nine");
      for (int id : r.ChestList)
        if (!groups.Contains(id)) Problem(row + " names drop group " + std::to_string(id) + ", which TableRewardDrop lacks");
    }
  }

  // Trails need no check for repeated identifiers, because other tables name them by row ID and
  // the table itself refuses a second row with the same ID.
  void Trails() {
    for (const auto& t : tables.TableTrailingData_Dictionary()) {
      std::string row = Row("TableTrailing", t.ID);
      Text(row, t.Name);
      if (t.UnlockType < 0 || t.UnlockType >= kUnlockKinds)
        Problem(row + ": UnlockType " + std::to_string(t.UnlockType) + " is not 0..5");
      if (t.TrailingPrefab.empty()) Problem(row + ": TrailingPrefab is empty");
    }
  }

  void Calendar() {
    const auto& days = tables.TableSignInData_Dictionary();
    // Days are looked up by row ID, so the order of the rows in the file does not matter, and IDs
    // outside 1..7 are not examined.
    for (int day = 1; day <= 7; ++day) {
      const TableSignInData* d = days.Find(day);
      if (!d) Problem("TableSignIn lacks row " + std::to_string(day) + "; the calendar has seven days");
      else Reward(Row("TableSignIn", day), d->RewardType, d->RewardValue);
    }
    std::set<int> uids;
    for (const auto& task : tables.TableTaskData_Dictionary()) {
      std::string row = Row("TableTask", task.ID);
      // Like skins, tasks have a Uid apart from the row ID, and the table's index guards only the
      // latter.
      if (!uids.insert(task.Uid).second) Problem(row + ": Uid " + std::to_string(task.Uid) + " repeats");
      if (task.TaskType != kTaskSkipMatch)
        Problem(row + ": TaskType " + std::to_string(task.TaskType) + " has no counter, so the task never completes");
      // A target of zero would be met before the player has done anything.
      if (task.TaskTargetParam <= 0) Problem(row + ": TaskTargetParam must be positive");
      Text(row, task.TaskDescription);
      Reward(row, task.RewardType, task.RewardValue);
    }
  }

  // Covers a fixed list of text IDs; the texts that rows refer to are checked along with those
  // rows.
  void Texts() {
    for (int id : TableContentCheck::RequiredTextIds())
      if (!HasText(id)) Problem("TableText lacks text " + std::to_string(id) + ", which the game shows");
  }
};

// Adds one asset unless it is unnamed or already listed. The seen key joins path and extension, so
// the same name may appear once as .json and once as .png. When several rows share an asset, only
// the first is recorded as its source.
void AddRef(std::vector<TableContentCheck::ResourceRef>& out, std::set<std::string>& seen, const char* folder,
            const std::string& name, const char* extension, std::string source) {
  if (name.empty()) return;
  std::string path = std::string(folder) + name;
  if (!seen.insert(path + extension).second) return;
  out.push_back({std::move(path), extension, std::move(source)});
}

}  // namespace

const std::vector<int>& TableContentCheck::RequiredTextIds() {
  static const std::vector<int> ids = {16, 18, 47, 59, 67, 72, 76, 3001, 3002, 3003, 3004, 3005, 3006};
  return ids;
}

std::vector<std::string> TableContentCheck::Check(const DataModuleManager& tables) {
  Checker c(tables);
  c.Globals();
  c.Skins();
  c.Levels();
  c.Skills();
  c.Rewards();
  c.Trails();
  c.Calendar();
  c.Texts();
  // The list is a member of a local object, not a local itself, so without the move it would be
  // copied.
  return std::move(c.problems);
}

// Walks the tables in a fixed order, so the result is the same for the same content. It only lists
// names; whether the files exist is left to the caller.
std::vector<TableContentCheck::ResourceRef> TableContentCheck::ReferencedResources(const DataModuleManager& tables) {
  std::vector<ResourceRef> out;
  std::set<std::string> seen;
  for (const auto& l : tables.TableLevelData_Dictionary())
    AddRef(out, seen, ZK_ConstData::LevelPrefabPath, l.LevelPrefab, ".json", Row("TableLevel", l.ID) + " LevelPrefab");
  for (const auto& s : tables.TableSkinData_Dictionary()) {
    AddRef(out, seen, ZK_ConstData::CharacterPrefab, s.SkinPrefab, ".json", Row("TableSkin", s.ID) + " SkinPrefab");
    AddRef(out, seen, ZK_ConstData::SkinIcon, s.SkinIcon, ".png", Row("TableSkin", s.ID) + " SkinIcon");
    // Boss pictures lie in the same folder as the icons, so one that reuses an icon's name adds no
    // second entry. A skin without a boss picture simply adds nothing.
    AddRef(out, seen, ZK_ConstData::SkinIcon, s.BossSkin, ".png", Row("TableSkin", s.ID) + " BossSkin");
  }
  for (const auto& s : tables.TableSkillData_Dictionary())
    AddRef(out, seen, ZK_ConstData::SkillIcon, s.SkillIcon, ".png", Row("TableSkill", s.ID) + " SkillIcon");
  for (const auto& p : tables.TablePlotPackageData_Dictionary()) {
    AddRef(out, seen, ZK_ConstData::PlotPackageIcon, p.Icon, ".png", Row("TablePlotPackage_China", p.ID) + " Icon");
    AddRef(out, seen, ZK_ConstData::PlotBG, p.BG, ".png", Row("TablePlotPackage_China", p.ID) + " BG");
  }
  for (const auto& t : tables.TableTrailingData_Dictionary()) {
    AddRef(out, seen, ZK_ConstData::TrailingEffect, t.TrailingPrefab, ".json",
           Row("TableTrailing", t.ID) + " TrailingPrefab");
    // An empty icon name is skipped here and not reported by Trails, so a trail may go without
    // one.
    AddRef(out, seen, ZK_ConstData::trailingIcon, t.TrailingIcon, ".png", Row("TableTrailing", t.ID) + " TrailingIcon");
  }
  return out;
}

}  // namespace DataModule
