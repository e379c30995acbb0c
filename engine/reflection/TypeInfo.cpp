/*
 * Holds the process-wide table of component types and answers lookups by name or by C++ type.
 * RegisterComponent builds a TypeInfo and hands it to Add, which gives ownership to the name map
 * and leaves a plain pointer in the type map. Field and method lookups scan in declaration order
 * and return null when nothing matches.
 */
#include "engine/reflection/TypeInfo.h"

#include <map>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace tt {
namespace {

struct Registry {
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Built on first use, so a registration running during another file's static initialisation finds
// the maps ready.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

}  // namespace

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "none";
    case ArgKind::String: return "string";
    case ArgKind::Number: return "number";
    case ArgKind::Bool: return "bool";
    case ArgKind::Node: return "node";
  }
  return "?";
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  auto& r = TheRegistry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

// typeid gives the object's dynamic type and the lookup is exact, so a class that is not itself
// registered gives null even if its base is.
const TypeInfo* TypeRegistry::Of(const Component& c) { return Find(std::type_index(typeid(c))); }

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : TheRegistry().byName) out.push_back(info.get());
  return out;
}

bool TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  auto& r = TheRegistry();
  // The first registration stays; the second TypeInfo is destroyed on return.
  if (r.byName.count(info->name)) {
    Log::Error("TypeRegistry: the type \"", info->name, "\" is registered twice");
    TT_ASSERT(false, "each component type registers once, beside its class");
    return false;
  }
  // Taken before the move below empties info; moving a unique_ptr leaves the object at its
  // address, so this pointer stays good.
  r.byType[info->type] = info.get();
  std::string name = info->name;
  r.byName.emplace(std::move(name), std::move(info));
  return true;
}

}  // namespace tt
