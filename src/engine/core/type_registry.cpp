/*
 * Looks up fields, handlers and types by name, where null means not found, and stores finished
 * type infos. Insert fills both indexes and hands ownership to types_, whose order is the one All
 * reports.
 */
#include "engine/core/type_registry.h"

#include <algorithm>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const auto& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const {
  // The search from the back relies on Describe calling Base first, which puts base handlers at
  // the front.
  for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
    if (it->name == handlerName) return &*it;  // the most derived declaration wins
  }
  return nullptr;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  return name == typeName || std::find(bases.begin(), bases.end(), typeName) != bases.end();
}

const FieldInfo* RecordInfo::FindField(std::string_view fieldName) const {
  for (const auto& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> all;
  for (const auto& type : types_) all.push_back(type.get());
  return all;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
  // The reference outlives the move below, as only the unique_ptr moves, not the TypeInfo. The
  // maps' emplace keeps an existing entry, so the first type inserted under a name stays the one
  // Find returns.
  const TypeInfo& inserted = *info;
  byType_.emplace(inserted.type, &inserted);
  byName_.emplace(inserted.name, &inserted);
  types_.push_back(std::move(info));
  return inserted;
}

}  // namespace engine
