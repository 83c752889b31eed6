/*
 * Finds component types by name in the current runtime's registry and builds a description of a
 * type when it is first asked about. GetCachedProperty and GetCachedMethod both go through
 * Describe, which makes the TypeInformation once and reuses it. The two caches live in one
 * ReflectionCache held by the runtime and keep bare pointers to the types, so those types must
 * stay in place as long as the cache does. Nothing here drops an entry.
 */
#include "toolkit/editor/reflection_utils.h"

#include <algorithm>
#include <memory>

#include "engine/core/runtime.h"
#include "toolkit/extensions/extensions.h"

namespace CorbelEngine::Utils {

namespace {

// What the device has looked up: found names only, and the descriptions made so far.
struct ReflectionCache {
  std::unordered_map<std::string, const engine::TypeInfo*> found;
  std::unordered_map<const engine::TypeInfo*, std::unique_ptr<ReflectionUtils::TypeInformation>> described;
};

ReflectionCache& Cache() { return engine::Runtime::Current().Local<ReflectionCache>(); }

// Collects the first part of each dotted name, once: "A.B.Panel" and "A.Door" together give just
// "A", and a plain "Door" gives nothing.
std::vector<std::string> Namespaces(const engine::TypeRegistry& types) {
  std::vector<std::string> namespaces;
  for (const engine::TypeInfo* type : types.All()) {
    const std::size_t dot = type->name.find('.');
    if (dot == std::string::npos) continue;
    std::string first = type->name.substr(0, dot);
    if (std::find(namespaces.begin(), namespaces.end(), first) == namespaces.end()) namespaces.push_back(first);
  }
  return namespaces;
}

}  // namespace

ReflectionUtils::TypeInformation::TypeInformation(const engine::TypeInfo& described) : type(&described) {
  for (const auto& handler : described.handlers) methods.push_back(&handler);
  for (const auto& field : described.fields) fields.push_back(&field);
  // DistinctBy walks methods itself, so the list must be filled before this loop. The list keeps
  // handlers of the same name; only the map drops the later ones.
  for (const engine::HandlerInfo* method :
       Extensions::Extensions::DistinctBy(methods, [](const engine::HandlerInfo* m) { return m->name; })) {
    methodsCache.emplace(method->name, method);
  }
  // emplace leaves an existing entry alone, so the first field of a name wins as well.
  for (const engine::FieldInfo* field : fields) fieldsCache.emplace(field->name, field);
}

const engine::TypeInfo* ReflectionUtils::FindType(std::string_view name) {
  ReflectionCache& cache = Cache();
  if (auto hit = cache.found.find(std::string(name)); hit != cache.found.end()) return hit->second;
  const engine::TypeRegistry& types = engine::Runtime::Current().Types();
  const engine::TypeInfo* type = types.Find(name);
  // Just one prefix is tried: "Panel" finds "A.Panel", but "A.B.Panel" is reached only as
  // "B.Panel" or by its full name.
  for (const std::string& space : Namespaces(types)) {
    if (type != nullptr) break;
    type = types.Find(space + "." + std::string(name));
  }
  // A miss is not stored, so a type registered later can still be found.
  if (type != nullptr) cache.found.emplace(std::string(name), type);
  return type;
}

const ReflectionUtils::TypeInformation& ReflectionUtils::Describe(const engine::TypeInfo& type) {
  auto& described = Cache().described[&type];
  // The description sits on the heap, so references already handed out stay valid when the map
  // grows and rehashes.
  if (!described) described = std::make_unique<TypeInformation>(type);
  return *described;
}

const engine::FieldInfo* ReflectionUtils::GetCachedProperty(const engine::TypeInfo& type, std::string_view name) {
  const auto& fields = Describe(type).fieldsCache;
  auto found = fields.find(name);
  return found == fields.end() ? nullptr : found->second;
}

const engine::HandlerInfo* ReflectionUtils::GetCachedMethod(const engine::TypeInfo& type, std::string_view name) {
  const auto& methods = Describe(type).methodsCache;
  auto found = methods.find(name);
  return found == methods.end() ? nullptr : found->second;
}

}  // namespace CorbelEngine::Utils
