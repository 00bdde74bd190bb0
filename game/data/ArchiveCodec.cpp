/*
 * Turns the archive record into .NET binary object-graph bytes and back. Encoding goes from record
 * to object graph to bytes: Encoder fills a graph using the shared Schema, and NrbfWriter
 * serialises it. Decoding runs the other way: NrbfReader parses the bytes under size limits, then
 * Decoder walks the graph from its root and copies checked values into a fresh record. Encoder
 * matches values to members by position, whereas Decoder looks them up by name. A new field
 * therefore needs a schema entry, a value at the same position in the encoder, and a read in the
 * decoder.
 */
#include "game/data/ArchiveCodec.h"

#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/serialization/NrbfDotNetBuilder.h"
#include "engine/serialization/NrbfDotNetReader.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

namespace tiptoe {

namespace {

// --- The stream's view of the records: names and member types as the C# classes declare them.

NrbfDotNetType UserClass(const char* name) {
  // Mono names the game's own library by its simple name, but array types by the full one.
  return NrbfDotNetType::UserClass(name, ArchiveCodec::kAssembly, ArchiveCodec::kLibrary, ArchiveCodec::kAssembly);
}

// An enum does not travel as a bare number: it is an object of the enum's own class whose
// `value__` member holds the number. Decoder::EnumValue expects that shape.
NrbfDotNetType UserEnum(const char* name) {
  return NrbfDotNetType::UserEnum(name, ArchiveCodec::kAssembly, ArchiveCodec::kLibrary, ArchiveCodec::kAssembly);
}

// Short forms for the schema tables below. The reader's primitive checks are exact, so each must
// agree with both the NrbfValue factory used in Encoder and the getter used in Decoder: a kFloat
// member pairs with NrbfValue::Single and Float().
const NrbfTypeInfo kInt = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32);
const NrbfTypeInfo kBool = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean);
const NrbfTypeInfo kFloat = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Single);
const NrbfTypeInfo kDouble = NrbfTypeInfo::Primitive(NrbfPrimitiveType::Double);

// The class layouts used for encoding. Decoder does not consult them: it repeats the class and
// member names as literals, so a rename here has to be made there too.
struct Schema {
  // These initialisers run in declaration order and before the constructor body. That is why
  // intList can use intType, and why the constructor can use the enum and class types to build
  // list and dictionary member types.
  NrbfDotNetType intType = NrbfDotNetType::Primitive(NrbfPrimitiveType::Int32);
  NrbfDotNetType language = UserEnum("ELanguage");
  NrbfDotNetType levelType = UserEnum("ELevelType");
  NrbfDotNetType signInState = UserEnum("ESignInState");
  NrbfDotNetType skill = UserClass("SSkillArchiveInfo");
  NrbfDotNetType plotPackage = UserClass("SPlotPackageArchiveInfo");
  NrbfTypeInfo intList = NrbfDotNetBuilder::ListMemberType(intType);

  NrbfClassInfo root, guide, levelUnlock, item, skin, trailing, skillInfo, plotInfo, signIn;

  // Builds the two parallel arrays of a class description, where memberNames[i] belongs to
  // memberTypes[i]. The member list is taken by value so that its types can be moved out. The
  // order given here is the order in which Encoder must supply values.
  static NrbfClassInfo Class(const char* name, std::vector<std::pair<const char*, NrbfTypeInfo>> members) {
    NrbfClassInfo c;
    c.name = name;
    c.libraryName = ArchiveCodec::kLibrary;
    for (auto& [member, type] : members) {
      c.memberNames.emplace_back(member);
      c.memberTypes.push_back(std::move(type));
    }
    return c;
  }
  // The type of a member that refers to another record. It holds only the class name, so that name
  // must be spelled as in the matching Class() call; a null member still keeps this declared type.
  static NrbfTypeInfo Ref(const char* name) { return NrbfTypeInfo::Class(name, ArchiveCodec::kLibrary); }

  Schema() {
    // Member order here is a contract with Encoder::Build, which lists its values in the same
    // sequence. Inserting `_keyNumber` one place earlier in only one of the two lists would pair
    // an Int32 with the `_itemData` reference.
    root = Class("ArchivedData_Character",
                 {{"_recordMinute", kDouble},
                  {"_isAudio", kBool},
                  {"_isAudioBGM", kBool},
                  {"_languageIndex", kInt},
                  {"_textLanguageType", language.MemberType()},
                  {"_textPlotUnlocked", kBool},
                  {"_gameNumber", kInt},
                  {"_levelIndexData", kInt},
                  {"_windowsADIdentifier", kInt},
                  {"_moneyNumber", kInt},
                  {"_isVibrate", kBool},
                  {"_isRateUs", kInt},
                  {"_guideInfo", Ref("SNewbieGuideInfo")},
                  {"_levelUnlockInfo", Ref("SLevelUnlockInfo")},
                  {"_itemData", Ref("SItemData")},
                  {"_keyNumber", kInt},
                  {"_openRewardNumber", kInt},
                  {"_skinArchiveInfo", Ref("SSkinArchiveInfo")},
                  {"_TrailingArchiveInfo", Ref("STrailingArchiveInfo")},
                  {"_skillArchiveInfoList", NrbfDotNetBuilder::ListMemberType(skill)},
                  {"_plotPackageArchiveInfoDic", NrbfDotNetBuilder::DictionaryMemberType(levelType, plotPackage)},
                  {"_signInData", Ref("SSignInData")},
                  {"_taskUidList", intList}});
    guide = Class("SNewbieGuideInfo", {{"_unlockGun", kBool}, {"_unlockReducer", kBool}, {"_unlockPotion", kBool}});
    levelUnlock = Class("SLevelUnlockInfo", {{"_curLevelIndex", kInt}, {"_cardIndex", kInt}, {"_moneyBoxIndex", kInt}});
    item = Class("SItemData", {{"_gunNum", kInt}, {"_reducerNum", kInt}, {"_potionNum", kInt}});
    skin = Class("SSkinArchiveInfo",
                 {{"_curSkinID", kInt}, {"_skinUnlockList", intList}, {"_SkinProgress", kFloat}, {"_SkinDropIndex", kInt}});
    trailing = Class("STrailingArchiveInfo", {{"_curTrailingID", kInt},
                                              {"_trailingUnlockList", intList},
                                              {"_trailingShowList", intList},
                                              {"_tryOutIndex", kInt}});
    // Describes one element of the skill list. The root refers to this class through the list's
    // element type rather than through Ref(), and the plot package class below is likewise reached
    // through the dictionary's value type.
    skillInfo = Class("SSkillArchiveInfo", {{"_level", kInt}, {"_coolDown", kFloat}});
    plotInfo = Class("SPlotPackageArchiveInfo", {{"_unlockParam", kInt},
                                                 {"_curLevelIndex", kInt},
                                                 {"_maxPlayLevel", kInt},
                                                 {"_levelIndexData", kInt},
                                                 {"_isCashing", kBool}});
    signIn = Class("SSignInData", {{"_signInState", NrbfDotNetBuilder::ListMemberType(signInState)},
                                   {"_timeYear", kInt},
                                   {"_timeMonth", kInt},
                                   {"_timeDay", kInt},
                                   {"_yetSignInNumber", kInt},
                                   {"_loginNumber", kInt},
                                   {"_oneDayNumber", kInt}});
  }

  // The single instance is built on the first call and kept for the rest of the program.
  // Initialisation of a function-local static is thread-safe, and the object is const afterwards,
  // so encoders can hold a reference to it.
  static const Schema& Get() {
    static const Schema schema;
    return schema;
  }
};

// --- Encoding

class Encoder {
 public:
  // The builder is constructed from this encoder's own graph, so the lists, dictionaries and enums
  // it makes belong to the same graph as the objects added directly.
  Encoder() : _s(Schema::Get()), _b(_graph) {}

  // Assembles the root's values in schema order, then adds the root itself. Usable once per
  // Encoder, because the graph is moved out at the end.
  NrbfGraph Build(const ArchivedData_Character& d) {
    // A braced list is evaluated left to right, so sub-objects enter the graph in member order. An
    // empty optional becomes a default NrbfValue, the null reference, while an optional holding an
    // empty list still produces a real list object; this keeps "never created" apart from "created
    // empty".
    std::vector<NrbfValue> v = {
        NrbfValue::Double(d._recordMinute),
        NrbfValue::Boolean(d._isAudio),
        NrbfValue::Boolean(d._isAudioBGM),
        NrbfValue::Int32(d._languageIndex),
        _b.Enum(_s.language, static_cast<int>(d._textLanguageType)),
        NrbfValue::Boolean(d._textPlotUnlocked),
        NrbfValue::Int32(d._gameNumber),
        NrbfValue::Int32(d._levelIndexData),
        NrbfValue::Int32(d._windowsADIdentifier),
        NrbfValue::Int32(d._moneyNumber),
        NrbfValue::Boolean(d._isVibrate),
        NrbfValue::Int32(d._isRateUs),
        d._guideInfo ? Guide(*d._guideInfo) : NrbfValue(),
        d._levelUnlockInfo ? LevelUnlock(*d._levelUnlockInfo) : NrbfValue(),
        d._itemData ? Item(*d._itemData) : NrbfValue(),
        NrbfValue::Int32(d._keyNumber),
        NrbfValue::Int32(d._openRewardNumber),
        d._skinArchiveInfo ? Skin(*d._skinArchiveInfo) : NrbfValue(),
        d._TrailingArchiveInfo ? Trailing(*d._TrailingArchiveInfo) : NrbfValue(),
        d._skillArchiveInfoList ? Skills(*d._skillArchiveInfoList) : NrbfValue(),
        d._plotPackageArchiveInfoDic ? PlotPackages(*d._plotPackageArchiveInfoDic) : NrbfValue(),
        d._signInData ? SignIn(*d._signInData) : NrbfValue(),
        d._taskUidList ? IntList(*d._taskUidList) : NrbfValue(),
    };
    // The root is added last because its values must already refer to the finished sub-objects.
    _graph.SetRoot(Object(_s.root, std::move(v)));
    return std::move(_graph);
  }

 private:
  // Adds one record to the graph. `values` must hold one entry per member of `cls`, in that
  // class's member order, since no names are passed along to pair them up.
  NrbfValue Object(const NrbfClassInfo& cls, std::vector<NrbfValue> values) {
    return _graph.AddObject(_graph.AddClass(cls), std::move(values));
  }

  // An empty vector gives a List`1 with no items, not null. Callers with an optional list decide
  // on null before coming here.
  NrbfValue IntList(const std::vector<int>& list) {
    std::vector<NrbfValue> items;
    items.reserve(list.size());
    for (int x : list) items.push_back(NrbfValue::Int32(x));
    return _b.List(_s.intType, items);
  }

  NrbfValue Guide(const SNewbieGuideInfo& g) {
    return Object(_s.guide, {NrbfValue::Boolean(g._unlockGun), NrbfValue::Boolean(g._unlockReducer),
                             NrbfValue::Boolean(g._unlockPotion)});
  }
  // All three values are Int32, so a swap would pass the type checks and only show up as wrong
  // progress. With 5 levels passed and a card index of 2, exchanging the first two would read back
  // as 2 levels passed and a card index of 5.
  NrbfValue LevelUnlock(const SLevelUnlockInfo& l) {
    return Object(_s.levelUnlock, {NrbfValue::Int32(l._curLevelIndex), NrbfValue::Int32(l._cardIndex),
                                   NrbfValue::Int32(l._moneyBoxIndex)});
  }
  NrbfValue Item(const SItemData& i) {
    return Object(_s.item, {NrbfValue::Int32(i._gunNum), NrbfValue::Int32(i._reducerNum), NrbfValue::Int32(i._potionNum)});
  }
  // The unlock list becomes an object of its own, and the skin record holds a reference to it. The
  // progress must be written as Single, because Decoder::Float refuses a Double.
  NrbfValue Skin(const SSkinArchiveInfo& s) {
    return Object(_s.skin, {NrbfValue::Int32(s._curSkinID), IntList(s._skinUnlockList), NrbfValue::Single(s._SkinProgress),
                            NrbfValue::Int32(s._SkinDropIndex)});
  }
  NrbfValue Trailing(const STrailingArchiveInfo& t) {
    return Object(_s.trailing, {NrbfValue::Int32(t._curTrailingID), IntList(t._trailingUnlockList),
                                IntList(t._trailingShowList), NrbfValue::Int32(t._tryOutIndex)});
  }
  // Each skill is a separate object, and the list holds references to them in vector order. That
  // order carries meaning, as entries are matched to skill table rows by position.
  NrbfValue Skills(const std::vector<SSkillArchiveInfo>& skills) {
    std::vector<NrbfValue> items;
    items.reserve(skills.size());
    for (const auto& s : skills)
      items.push_back(Object(_s.skillInfo, {NrbfValue::Int32(s._level), NrbfValue::Single(s._coolDown)}));
    return _b.List(_s.skill, items);
  }
  // std::map iterates in ascending key order, so equal maps list their pairs in the same sequence
  // whatever order they were filled in. For example, keys inserted as 3, 0, 1 are emitted as 0, 1,
  // 3.
  NrbfValue PlotPackages(const std::map<ELevelType, SPlotPackageArchiveInfo>& packages) {
    std::vector<std::pair<NrbfValue, NrbfValue>> pairs;
    pairs.reserve(packages.size());
    for (const auto& [type, p] : packages)
      pairs.emplace_back(_b.Enum(_s.levelType, static_cast<int>(type)),
                         Object(_s.plotInfo, {NrbfValue::Int32(p._unlockParam), NrbfValue::Int32(p._curLevelIndex),
                                              NrbfValue::Int32(p._maxPlayLevel), NrbfValue::Int32(p._levelIndexData),
                                              NrbfValue::Boolean(p._isCashing)}));
    return _b.Dictionary(_s.levelType, _s.plotPackage, pairs);
  }
  // The states are enum objects, so they are built one by one with the builder instead of going
  // through IntList.
  NrbfValue SignIn(const SSignInData& s) {
    std::vector<NrbfValue> states;
    states.reserve(s._signInState.size());
    for (ESignInState state : s._signInState) states.push_back(_b.Enum(_s.signInState, static_cast<int>(state)));
    return Object(_s.signIn, {_b.List(_s.signInState, states), NrbfValue::Int32(s._timeYear), NrbfValue::Int32(s._timeMonth),
                              NrbfValue::Int32(s._timeDay), NrbfValue::Int32(s._yetSignInNumber),
                              NrbfValue::Int32(s._loginNumber), NrbfValue::Int32(s._oneDayNumber)});
  }

  const Schema& _s;
  // Must stay declared before `_b`: members are initialised in declaration order, and the builder
  // is constructed from this graph.
  NrbfGraph _graph;
  NrbfDotNetBuilder _b;
};

// --- Decoding: every check names the class and member it is about.

class Decoder {
 public:
  // Keeps a reference to the graph, not a copy, so the graph must outlive the decoder.
  explicit Decoder(const NrbfGraph& g) : _g(g) {}

  // Records a problem and returns false, so that a check can end with `return Fail(...)`. Only the
  // first message is kept, which leaves the original cause in place while the failure travels up
  // through the callers.
  bool Fail(std::string what) {
    if (_error.empty()) _error = std::move(what);
    return false;
  }
  // Moves the message out, so call it once, after a read has returned false.
  std::string TakeError() { return std::move(_error); }

  /// `v` is null (absent: false, no error) or an object of class `cls`.
  bool Present(const NrbfValue& v, const char* cls, const std::string& where, bool& present) {
    // The return value says whether the check passed and `present` says whether there is an object
    // to read. A null reference gives true with `present` false, so callers must test both before
    // touching members.
    present = false;
    if (v.IsNull()) return true;
    const NrbfClassInfo* c = _g.ClassOf(v);
    if (!c) return Fail(where + " is not an object of class " + cls);
    if (c->name != cls) return Fail(where + " holds " + c->name + " where " + cls + " is expected");
    present = true;
    return true;
  }

  // A missing member is an error, unlike a member that exists and holds null. This is how an
  // archive whose class lacks an expected field gets refused instead of silently taking the
  // default.
  bool Member(const NrbfValue& obj, const char* cls, const char* name, NrbfValue& out) {
    const NrbfValue* m = _g.Member(obj, name);
    if (!m) return Fail(std::string(cls) + " has no member " + name);
    out = *m;
    return true;
  }

  // Looks the member up and demands the exact primitive type, with no conversion: an Int64 holding
  // 5 is refused where an Int32 is expected. The typed getters below rely on this before calling
  // their As... accessor, and leave their output unchanged on failure.
  bool Primitive(const NrbfValue& obj, const char* cls, const char* name, NrbfPrimitiveType type, NrbfValue& out) {
    if (!Member(obj, cls, name, out)) return false;
    if (!out.Is(type)) return Fail(std::string(cls) + "." + name + " is not of type " + NrbfPrimitiveName(type));
    return true;
  }
  bool Int(const NrbfValue& obj, const char* cls, const char* name, int& out) {
    NrbfValue v;
    if (!Primitive(obj, cls, name, NrbfPrimitiveType::Int32, v)) return false;
    out = v.AsInt32();
    return true;
  }
  bool Bool(const NrbfValue& obj, const char* cls, const char* name, bool& out) {
    NrbfValue v;
    if (!Primitive(obj, cls, name, NrbfPrimitiveType::Boolean, v)) return false;
    out = v.AsBool();
    return true;
  }
  bool Float(const NrbfValue& obj, const char* cls, const char* name, float& out) {
    NrbfValue v;
    if (!Primitive(obj, cls, name, NrbfPrimitiveType::Single, v)) return false;
    out = v.AsSingle();
    return true;
  }
  bool Double(const NrbfValue& obj, const char* cls, const char* name, double& out) {
    NrbfValue v;
    if (!Primitive(obj, cls, name, NrbfPrimitiveType::Double, v)) return false;
    out = v.AsDouble();
    return true;
  }

  /// An enum value whose type is named `enumName`.
  bool EnumValue(const NrbfValue& v, const char* enumName, const std::string& where, int& out) {
    // The class name is checked before the number is read, so a value of another enum is refused
    // even when its number would fit.
    const NrbfClassInfo* c = _g.ClassOf(v);
    if (!c || c->name != enumName) return Fail(where + " is not an " + enumName + " value");
    auto n = NrbfDotNetReader::ReadEnum(_g, v);
    if (!n.ok()) return Fail(where + ": " + n.error());
    // IsObject() comes first so that the `value__` lookup is only dereferenced for an object.
    // Requiring Int32 backing also means the cast to int below cannot lose bits.
    if (!v.IsObject() || _g.Member(v, "value__")->primitiveType() != NrbfPrimitiveType::Int32)
      return Fail(where + " is not an Int32-backed " + enumName);
    out = static_cast<int>(n.value());
    return true;
  }

  /// The items of a List`1 whose element type is named `itemType`; null when `v` is null.
  bool List(const NrbfValue& v, const char* itemType, const std::string& where, std::vector<NrbfValue>& items,
            bool& present) {
    // Both outputs are reset first, so a null list yields no items even if the caller reuses the
    // vector.
    present = false;
    items.clear();
    if (v.IsNull()) return true;
    const NrbfClassInfo* c = _g.ClassOf(v);
    // The class name is split into its generic definition and its arguments, and both must match.
    // A list of ints must give `System.Collections.Generic.List`1` and the one argument
    // `System.Int32`; a list of floats has the right definition but fails on the argument.
    if (!c || NrbfDotNetReader::GenericDefinition(c->name) != "System.Collections.Generic.List`1" ||
        NrbfDotNetReader::GenericArguments(c->name) != std::vector<std::string>{itemType})
      return Fail(where + " is not a List<" + itemType + ">");
    auto r = NrbfDotNetReader::ReadList(_g, v);
    if (!r.ok()) return Fail(where + ": " + r.error());
    items = std::move(r.value());
    present = true;
    return true;
  }

  // Null succeeds with an empty `out` and `present` false; an empty list gives the same `out` with
  // `present` true. Items are checked one at a time, so `out` may be partly filled on failure.
  bool IntList(const NrbfValue& v, const std::string& where, std::vector<int>& out, bool& present) {
    std::vector<NrbfValue> items;
    if (!List(v, "System.Int32", where, items, present)) return false;
    out.clear();
    out.reserve(items.size());
    for (const auto& item : items) {
      if (!item.Is(NrbfPrimitiveType::Int32)) return Fail(where + " holds an item not of type Int32");
      out.push_back(item.AsInt32());
    }
    return true;
  }

  /// A list member of a sub-record: C# never leaves these null, so a null one reads as empty.
  bool IntListMember(const NrbfValue& obj, const char* cls, const char* name, std::vector<int>& out) {
    NrbfValue v;
    // Deliberately not passed on: the sub-records hold plain vectors, which have no separate state
    // for null.
    bool present;
    return Member(obj, cls, name, v) && IntList(v, std::string(cls) + "." + name, out, present);
  }

  // Reads the whole record from the root object `r`. On failure `d` may be partly filled, so the
  // caller must discard it.
  bool Archive(const NrbfValue& r, ArchivedData_Character& d) {
    const char* C = "ArchivedData_Character";
    bool present;
    if (!Present(r, C, "the root", present)) return false;
    if (!present) return Fail("the root is null");
    NrbfValue v;
    int language = 0;
    // Short-circuiting stops at the first failed read, so the message names that member. Because
    // lookup is by name, the sequence need not follow the stored order: `_keyNumber` is read here
    // although it is stored after the sub-records.
    if (!Double(r, C, "_recordMinute", d._recordMinute) || !Bool(r, C, "_isAudio", d._isAudio) ||
        !Bool(r, C, "_isAudioBGM", d._isAudioBGM) || !Int(r, C, "_languageIndex", d._languageIndex) ||
        !Member(r, C, "_textLanguageType", v) || !EnumValue(v, "ELanguage", "ArchivedData_Character._textLanguageType", language) ||
        !Bool(r, C, "_textPlotUnlocked", d._textPlotUnlocked) || !Int(r, C, "_gameNumber", d._gameNumber) ||
        !Int(r, C, "_levelIndexData", d._levelIndexData) || !Int(r, C, "_windowsADIdentifier", d._windowsADIdentifier) ||
        !Int(r, C, "_moneyNumber", d._moneyNumber) || !Bool(r, C, "_isVibrate", d._isVibrate) ||
        !Int(r, C, "_isRateUs", d._isRateUs) || !Int(r, C, "_keyNumber", d._keyNumber) ||
        !Int(r, C, "_openRewardNumber", d._openRewardNumber))
      return false;
    // The enum is read into an int first, because EnumValue serves several enum types and leaves
    // the cast to its caller.
    d._textLanguageType = static_cast<ELanguage>(language);

    // The pattern used for each sub-record: the member must exist, it must be null or of the right
    // class, and only an object engages the optional. `v` and `present` are reused from block to
    // block, so each result must be consumed before the next read.
    if (!Member(r, C, "_guideInfo", v) || !Present(v, "SNewbieGuideInfo", "ArchivedData_Character._guideInfo", present))
      return false;
    if (present) {
      SNewbieGuideInfo& g = d._guideInfo.emplace();
      const char* G = "SNewbieGuideInfo";
      if (!Bool(v, G, "_unlockGun", g._unlockGun) || !Bool(v, G, "_unlockReducer", g._unlockReducer) ||
          !Bool(v, G, "_unlockPotion", g._unlockPotion))
        return false;
    }
    if (!Member(r, C, "_levelUnlockInfo", v) ||
        !Present(v, "SLevelUnlockInfo", "ArchivedData_Character._levelUnlockInfo", present))
      return false;
    if (present) {
      SLevelUnlockInfo& l = d._levelUnlockInfo.emplace();
      const char* L = "SLevelUnlockInfo";
      if (!Int(v, L, "_curLevelIndex", l._curLevelIndex) || !Int(v, L, "_cardIndex", l._cardIndex) ||
          !Int(v, L, "_moneyBoxIndex", l._moneyBoxIndex))
        return false;
    }
    if (!Member(r, C, "_itemData", v) || !Present(v, "SItemData", "ArchivedData_Character._itemData", present)) return false;
    if (present) {
      SItemData& i = d._itemData.emplace();
      const char* I = "SItemData";
      if (!Int(v, I, "_gunNum", i._gunNum) || !Int(v, I, "_reducerNum", i._reducerNum) ||
          !Int(v, I, "_potionNum", i._potionNum))
        return false;
    }
    if (!Member(r, C, "_skinArchiveInfo", v) ||
        !Present(v, "SSkinArchiveInfo", "ArchivedData_Character._skinArchiveInfo", present))
      return false;
    if (present) {
      // emplace() starts from the struct's defaults, and the reads then overwrite the fields in
      // place through the reference.
      SSkinArchiveInfo& s = d._skinArchiveInfo.emplace();
      const char* S = "SSkinArchiveInfo";
      if (!Int(v, S, "_curSkinID", s._curSkinID) || !IntListMember(v, S, "_skinUnlockList", s._skinUnlockList) ||
          !Float(v, S, "_SkinProgress", s._SkinProgress) || !Int(v, S, "_SkinDropIndex", s._SkinDropIndex))
        return false;
    }
    if (!Member(r, C, "_TrailingArchiveInfo", v) ||
        !Present(v, "STrailingArchiveInfo", "ArchivedData_Character._TrailingArchiveInfo", present))
      return false;
    if (present) {
      STrailingArchiveInfo& t = d._TrailingArchiveInfo.emplace();
      const char* T = "STrailingArchiveInfo";
      if (!Int(v, T, "_curTrailingID", t._curTrailingID) ||
          !IntListMember(v, T, "_trailingUnlockList", t._trailingUnlockList) ||
          !IntListMember(v, T, "_trailingShowList", t._trailingShowList) || !Int(v, T, "_tryOutIndex", t._tryOutIndex))
        return false;
    }
    // These four handle collections and the sign-in record. They run in turn, and `&&` stops at
    // the first that fails.
    return Skills(r, d) && PlotPackages(r, d) && SignIn(r, d) && Tasks(r, d);
  }

  bool Skills(const NrbfValue& r, ArchivedData_Character& d) {
    NrbfValue v;
    std::vector<NrbfValue> items;
    bool present;
    const std::string where = "ArchivedData_Character._skillArchiveInfoList";
    if (!Member(r, "ArchivedData_Character", "_skillArchiveInfoList", v) ||
        !List(v, "SSkillArchiveInfo", where, items, present))
      return false;
    // A null list leaves the optional empty. An empty list goes on to engage it with no entries.
    if (!present) return true;
    auto& skills = d._skillArchiveInfoList.emplace();
    skills.reserve(items.size());
    for (const auto& item : items) {
      bool isObject;
      if (!Present(item, "SSkillArchiveInfo", where + " item", isObject)) return false;
      // Present() accepts null, which is right for an optional member but not for a list element:
      // the vector has no way to represent a gap, and dropping the item would shift later skills
      // onto other table rows.
      if (!isObject) return Fail(where + " holds a null item");
      SSkillArchiveInfo& s = skills.emplace_back();
      if (!Int(item, "SSkillArchiveInfo", "_level", s._level) || !Float(item, "SSkillArchiveInfo", "_coolDown", s._coolDown))
        return false;
    }
    return true;
  }

  bool PlotPackages(const NrbfValue& r, ArchivedData_Character& d) {
    NrbfValue v;
    const std::string where = "ArchivedData_Character._plotPackageArchiveInfoDic";
    if (!Member(r, "ArchivedData_Character", "_plotPackageArchiveInfoDic", v)) return false;
    if (v.IsNull()) return true;
    const NrbfClassInfo* c = _g.ClassOf(v);
    // Two type arguments are compared in order, key then value, so a dictionary with the right
    // types reversed is refused.
    if (!c || NrbfDotNetReader::GenericDefinition(c->name) != "System.Collections.Generic.Dictionary`2" ||
        NrbfDotNetReader::GenericArguments(c->name) != std::vector<std::string>{"ELevelType", "SPlotPackageArchiveInfo"})
      return Fail(where + " is not a Dictionary<ELevelType, SPlotPackageArchiveInfo>");
    auto pairs = NrbfDotNetReader::ReadDictionary(_g, v);
    if (!pairs.ok()) return Fail(where + ": " + pairs.error());
    auto& packages = d._plotPackageArchiveInfoDic.emplace();
    const char* P = "SPlotPackageArchiveInfo";
    for (const auto& [key, value] : pairs.value()) {
      int type;
      bool isObject;
      if (!EnumValue(key, "ELevelType", where + " key", type) || !Present(value, P, where + " value", isObject)) return false;
      if (!isObject) return Fail(where + " holds a null value");
      // Filled as a local and inserted only once all its fields have been read, so the map does
      // not receive half-read packages.
      SPlotPackageArchiveInfo p;
      if (!Int(value, P, "_unlockParam", p._unlockParam) || !Int(value, P, "_curLevelIndex", p._curLevelIndex) ||
          !Int(value, P, "_maxPlayLevel", p._maxPlayLevel) || !Int(value, P, "_levelIndexData", p._levelIndexData) ||
          !Bool(value, P, "_isCashing", p._isCashing))
        return false;
      // emplace() leaves an existing entry alone and reports false in `second`. If key 2 occurs
      // twice, the second insertion returns false and decoding fails, rather than one package's
      // progress quietly winning.
      if (!packages.emplace(static_cast<ELevelType>(type), p).second)
        return Fail(where + " holds the key " + std::to_string(type) + " twice");
    }
    return true;
  }

  bool SignIn(const NrbfValue& r, ArchivedData_Character& d) {
    NrbfValue v;
    bool present;
    if (!Member(r, "ArchivedData_Character", "_signInData", v) ||
        !Present(v, "SSignInData", "ArchivedData_Character._signInData", present))
      return false;
    if (!present) return true;
    SSignInData& s = d._signInData.emplace();
    const char* S = "SSignInData";
    NrbfValue list;
    std::vector<NrbfValue> items;
    bool listPresent;
    const std::string where = "SSignInData._signInState";
    // A null state list reads as empty and `listPresent` is not consulted, the same treatment
    // IntListMember gives the int lists of other sub-records.
    if (!Member(v, S, "_signInState", list) || !List(list, "ESignInState", where, items, listPresent)) return false;
    s._signInState.reserve(items.size());
    for (const auto& item : items) {
      int state;
      if (!EnumValue(item, "ESignInState", where + " item", state)) return false;
      s._signInState.push_back(static_cast<ESignInState>(state));
    }
    return Int(v, S, "_timeYear", s._timeYear) && Int(v, S, "_timeMonth", s._timeMonth) &&
           Int(v, S, "_timeDay", s._timeDay) && Int(v, S, "_yetSignInNumber", s._yetSignInNumber) &&
           Int(v, S, "_loginNumber", s._loginNumber) && Int(v, S, "_oneDayNumber", s._oneDayNumber);
  }

  bool Tasks(const NrbfValue& r, ArchivedData_Character& d) {
    NrbfValue v;
    // Read into a temporary because the optional may only be engaged once the list is known to be
    // present. A null list leaves `_taskUidList` empty, while a stored empty list engages it with
    // no uids.
    std::vector<int> tasks;
    bool present;
    if (!Member(r, "ArchivedData_Character", "_taskUidList", v) ||
        !IntList(v, "ArchivedData_Character._taskUidList", tasks, present))
      return false;
    if (present) d._taskUidList = std::move(tasks);
    return true;
  }

 private:
  const NrbfGraph& _g;
  std::string _error;
};

}  // namespace

// Returns the complete file contents, or an empty vector if writing failed, so callers can
// recognise failure by the empty result.
std::vector<uint8_t> ArchiveCodec::Encode(const ArchivedData_Character& data) {
  NrbfGraph graph = Encoder().Build(data);
  auto bytes = NrbfWriter::Write(graph);
  // The graph is built from fixed class descriptions; a failure is a bug here, not bad data.
  assert(bytes.ok());
  // With NDEBUG defined the assert above disappears, and this branch is what handles the failure:
  // it logs the reason and returns no bytes.
  if (!bytes.ok()) {
    Log::Error("~~~Archive encoding failed: " + bytes.error());
    return {};
  }
  return std::move(bytes.value());
}

// Works in two stages with separate errors: first the bytes must form a readable object graph,
// then that graph must match the archive's classes. Both failures come back as a message in the
// Result.
Result<ArchivedData_Character> ArchiveCodec::Decode(std::span<const uint8_t> bytes) {
  // An archive is a few kilobytes of shallow records; anything far beyond that is not one.
  NrbfReadLimits limits;
  // These limits are handed to the reader before it parses anything, so oversized input is turned
  // away at the parsing stage, ahead of the archive checks.
  limits.maxDepth = 16;
  limits.maxObjects = 100'000;
  limits.maxArrayElements = 1'000'000;
  auto graph = NrbfReader::Read(bytes, limits);
  if (!graph.ok()) return Result<ArchivedData_Character>::Fail(graph.error());
  ArchivedData_Character data;
  // Refers to the graph held in the local Result, which lives until the function returns and so
  // outlasts the decoder.
  Decoder decoder(graph.value());
  // A failed read may have filled part of `data`; only the error is returned and the partial
  // record is dropped.
  if (!decoder.Archive(graph->root(), data)) return Result<ArchivedData_Character>::Fail(decoder.TakeError());
  return Result<ArchivedData_Character>::Ok(std::move(data));
}

}  // namespace tiptoe
