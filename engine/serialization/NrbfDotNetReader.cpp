/*
 * Turns class objects of an NrbfGraph back into plain lists, key/value pairs and integers. The
 * three readers follow one path: ClassOf resolves the value to its class, a check of its name or
 * shape confirms what it is, Member fetches fields by name, and a failed check ends the read with
 * a message. Returned values that refer to objects still hold indices into the same graph, so the
 * caller needs that graph to resolve them. The two name helpers split generic type names by their
 * brackets.
 */
#include "engine/serialization/NrbfDotNetReader.h"

namespace tiptoe {

std::string_view NrbfDotNetReader::GenericDefinition(std::string_view className) {
  size_t open = className.find('[');
  return open == std::string_view::npos ? className : className.substr(0, open);
}

std::vector<std::string> NrbfDotNetReader::GenericArguments(std::string_view className) {
  std::vector<std::string> names;
  size_t open = className.find('[');
  if (open == std::string_view::npos) return names;
  // The argument list: "[" then "[name, assembly]" items separated by "," then "]".
  std::string_view list = className.substr(open);
  if (list.size() < 2 || list.back() != ']') return {};
  size_t i = 1;
  while (i < list.size() - 1) {
    if (list[i] != '[') return {};
    int depth = 0;
    size_t end = i;
    // Counting depth finds the bracket that closes this argument, so a nested List`1[[A, asm]]
    // stays in one piece.
    for (; end < list.size(); ++end) {
      if (list[end] == '[') ++depth;
      if (list[end] == ']' && --depth == 0) break;
    }
    // The argument must close before the list's own last bracket; otherwise the brackets do not
    // balance.
    if (end >= list.size() - 1) return {};
    std::string_view argument = list.substr(i + 1, end - i - 1);
    // The type name ends at the first comma outside nested brackets.
    int nested = 0;
    // A comma inside brackets belongs to the name: "Int32[,], mscorlib" yields "Int32[,]".
    size_t cut = 0;
    for (; cut < argument.size(); ++cut) {
      if (argument[cut] == '[') ++nested;
      if (argument[cut] == ']') --nested;
      if (argument[cut] == ',' && nested == 0) break;
    }
    names.emplace_back(argument.substr(0, cut));
    // In "[[A, asm],[B, asm]]" the first argument closes at index 8, so i becomes 9, the comma
    // there is skipped and the second argument opens at 10.
    i = end + 1;
    if (i < list.size() - 1) {
      if (list[i] != ',') return {};
      ++i;
    }
  }
  return names;
}

Result<std::vector<NrbfValue>> NrbfDotNetReader::ReadList(const NrbfGraph& graph, const NrbfValue& list) {
  using R = Result<std::vector<NrbfValue>>;
  const NrbfClassInfo* cls = graph.ClassOf(list);
  if (!cls) return R::Fail("a list is expected but the value is not a class object");
  if (GenericDefinition(cls->name) != "System.Collections.Generic.List`1")
    return R::Fail("a list is expected but the object is a " + cls->name);
  const NrbfValue* items = graph.Member(list, "_items");
  const NrbfValue* size = graph.Member(list, "_size");
  if (!items || !size) return R::Fail(cls->name + " lacks _items or _size");
  if (!size->Is(NrbfPrimitiveType::Int32) || size->AsInt32() < 0)
    return R::Fail(cls->name + " has a bad _size");
  auto count = static_cast<size_t>(size->AsInt32());
  // A null array is accepted only together with a size of zero.
  if (items->IsNull()) {
    if (count != 0) return R::Fail(cls->name + " has no _items but a _size of " + std::to_string(count));
    return R::Ok({});
  }
  const NrbfObject* array = graph.ObjectOf(*items);
  if (!array || array->kind != NrbfObject::Kind::Array || graph.arrayInfo(array->info).lengths.size() != 1)
    return R::Fail(cls->name + " has _items that is not a one-dimensional array");
  // The copy below takes count elements from the front, so a larger _size would run past the
  // array's end.
  if (count > array->values.size())
    return R::Fail(cls->name + " has a _size of " + std::to_string(count) + " beyond its " +
                   std::to_string(array->values.size()) + " items");
  // The array is as long as the list's capacity: with a _size of 5 and 8 elements, the last 3 are
  // spare and left out.
  return R::Ok(std::vector<NrbfValue>(array->values.begin(), array->values.begin() + static_cast<ptrdiff_t>(count)));
}

Result<std::vector<std::pair<NrbfValue, NrbfValue>>> NrbfDotNetReader::ReadDictionary(const NrbfGraph& graph,
                                                                                       const NrbfValue& dictionary) {
  using R = Result<std::vector<std::pair<NrbfValue, NrbfValue>>>;
  const NrbfClassInfo* cls = graph.ClassOf(dictionary);
  if (!cls) return R::Fail("a dictionary is expected but the value is not a class object");
  if (GenericDefinition(cls->name) != "System.Collections.Generic.Dictionary`2")
    return R::Fail("a dictionary is expected but the object is a " + cls->name);
  std::vector<std::pair<NrbfValue, NrbfValue>> pairs;
  // A dictionary that was never filled has no KeyValuePairs member at all.
  const NrbfValue* array = graph.Member(dictionary, "KeyValuePairs");
  if (!array || array->IsNull()) return R::Ok(std::move(pairs));
  const NrbfObject* items = graph.ObjectOf(*array);
  if (!items || items->kind != NrbfObject::Kind::Array) return R::Fail(cls->name + " has KeyValuePairs that is not an array");
  pairs.reserve(items->values.size());
  for (const NrbfValue& pair : items->values) {
    const NrbfValue* key = graph.Member(pair, "key");
    const NrbfValue* value = graph.Member(pair, "value");
    // Fields are found by name, so their order in the struct does not matter. A null entry has no
    // class, so both lookups give nullptr and the read fails here.
    if (!key || !value) return R::Fail(cls->name + " holds an entry without key and value");
    pairs.emplace_back(*key, *value);
  }
  return R::Ok(std::move(pairs));
}

Result<int64_t> NrbfDotNetReader::ReadEnum(const NrbfGraph& graph, const NrbfValue& value) {
  const NrbfClassInfo* cls = graph.ClassOf(value);
  if (!cls) return Result<int64_t>::Fail("an enum value is expected but the value is not a class object");
  const NrbfValue* number = graph.Member(value, "value__");
  int64_t n = 0;
  // The enum's type name is not checked; the single member value__ holding an integer is what
  // identifies it.
  if (cls->memberNames.size() != 1 || !number || !number->GetInteger(n))
    return Result<int64_t>::Fail(cls->name + " is not an enum value");
  return Result<int64_t>::Ok(n);
}

}  // namespace tiptoe
