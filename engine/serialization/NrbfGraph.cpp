/*
 * Stores and looks up the objects of a graph. Each Add method for strings, class objects and
 * arrays appends an entry to the object table and returns its index as an NrbfValue; texts and
 * array descriptions go into side tables that the object's info field points to. The lookups go
 * the other way, from value to object to side table, and return nullptr when a step does not fit.
 * The pointers they return lead into vectors, so a later Add can invalidate them.
 */
#include "engine/serialization/NrbfGraph.h"

#include <utility>

namespace tiptoe {

int NrbfClassInfo::MemberIndex(std::string_view member) const {
  for (size_t i = 0; i < memberNames.size(); ++i)
    if (memberNames[i] == member) return static_cast<int>(i);
  return -1;
}

uint32_t NrbfGraph::AddClass(NrbfClassInfo info) {
  // Classes are grouped by name, so the full comparison runs only against those that share it.
  auto& sameName = _classesByName[info.name];
  for (uint32_t index : sameName)
    if (_classes[index] == info) return index;
  uint32_t index = AppendClass(std::move(info));
  sameName.push_back(index);
  return index;
}

// Leaves _classesByName untouched, so AddClass does not find a class added only through here.
uint32_t NrbfGraph::AppendClass(NrbfClassInfo info) {
  _classes.push_back(std::move(info));
  return static_cast<uint32_t>(_classes.size() - 1);
}

NrbfValue NrbfGraph::AddString(std::string text) {
  // Equal texts are not merged: each call makes a new object with its own identity.
  _strings.push_back(std::move(text));
  NrbfObject o;
  o.kind = NrbfObject::Kind::String;
  o.info = static_cast<uint32_t>(_strings.size() - 1);
  _objects.push_back(std::move(o));
  return NrbfValue::Object(static_cast<uint32_t>(_objects.size() - 1));
}

NrbfValue NrbfGraph::AddObject(uint32_t classIndex, std::vector<NrbfValue> values, bool isValueType) {
  NrbfObject o;
  o.kind = NrbfObject::Kind::Class;
  o.isValueType = isValueType;
  o.info = classIndex;
  o.values = std::move(values);
  _objects.push_back(std::move(o));
  return NrbfValue::Object(static_cast<uint32_t>(_objects.size() - 1));
}

NrbfValue NrbfGraph::AddArray(NrbfArrayInfo info, std::vector<NrbfValue> elements) {
  _arrays.push_back(std::move(info));
  NrbfObject o;
  o.kind = NrbfObject::Kind::Array;
  o.info = static_cast<uint32_t>(_arrays.size() - 1);
  o.values = std::move(elements);
  _objects.push_back(std::move(o));
  return NrbfValue::Object(static_cast<uint32_t>(_objects.size() - 1));
}

NrbfValue NrbfGraph::AddPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements) {
  NrbfArrayInfo info;
  info.shape = NrbfArrayShape::SinglePrimitive;
  // The length is taken before the elements are moved away below.
  info.lengths = {static_cast<int32_t>(elements.size())};
  info.elementType = NrbfTypeInfo::Primitive(type);
  return AddArray(std::move(info), std::move(elements));
}

NrbfValue NrbfGraph::AddDecimal(std::string text) {
  // A decimal is a primitive, so it gets a slot in the text table but no entry among the objects.
  _decimals.push_back(std::move(text));
  return NrbfValue::Decimal(static_cast<uint32_t>(_decimals.size() - 1));
}

const NrbfObject* NrbfGraph::ObjectOf(const NrbfValue& v) const {
  if (!v.IsObject() || v.objectIndex() >= _objects.size()) return nullptr;
  return &_objects[v.objectIndex()];
}

const NrbfClassInfo* NrbfGraph::ClassOf(const NrbfValue& v) const {
  const NrbfObject* o = ObjectOf(v);
  // The kind is checked before info is used, since the same number indexes a different table for
  // each kind.
  if (!o || o->kind != NrbfObject::Kind::Class || o->info >= _classes.size()) return nullptr;
  return &_classes[o->info];
}

const std::string* NrbfGraph::StringOf(const NrbfValue& v) const {
  const NrbfObject* o = ObjectOf(v);
  if (!o || o->kind != NrbfObject::Kind::String || o->info >= _strings.size()) return nullptr;
  return &_strings[o->info];
}

const NrbfArrayInfo* NrbfGraph::ArrayOf(const NrbfValue& v) const {
  const NrbfObject* o = ObjectOf(v);
  if (!o || o->kind != NrbfObject::Kind::Array || o->info >= _arrays.size()) return nullptr;
  return &_arrays[o->info];
}

const NrbfValue* NrbfGraph::Member(const NrbfValue& v, std::string_view member) const {
  const NrbfClassInfo* cls = ClassOf(v);
  if (!cls) return nullptr;
  int i = cls->MemberIndex(member);
  // ClassOf has already shown that the index is in range.
  const NrbfObject& o = _objects[v.objectIndex()];
  // The object may hold fewer values than its class has members, as AddObject does not compare the
  // two.
  if (i < 0 || static_cast<size_t>(i) >= o.values.size()) return nullptr;
  return &o.values[static_cast<size_t>(i)];
}

}  // namespace tiptoe
