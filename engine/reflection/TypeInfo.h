#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reflection/JsonFwd.h"

namespace tt {

class Component;
class Node;
class ReadContext;
class WriteContext;

/// The argument kinds a bindable method may take (besides none).
enum class ArgKind { None, String, Number, Bool, Node };
const char* ArgKindName(ArgKind k);

/// The fixed argument of a persistent event binding.
struct BoundArg {
  ArgKind kind = ArgKind::None;
  std::string text;
  double number = 0;
  bool flag = false;
  Ref<Node> node;
};

struct FieldInfo {
  std::string name;
  std::function<void(void* object, const Json& value, ReadContext& cx)> read;
  std::function<void(const void* object, Json& out, WriteContext& cx)> write;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(void* object, const BoundArg& arg)> call;
};

/// What content may see of one component or record type.
struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  /// Components only: adds a new one to the node.
  std::function<Component*(Node& node)> add;
  /// Components only: the component seen as this type (as the pointer the fields and
  /// methods expect), or null when it is not one.
  std::function<void*(Component* c)> cast;
  /// Optional: what the component is doing now that no field holds (a sound or a
  /// particle system playing, an armature's animation), written into `out` for a dump of
  /// a running world. Gets the object as `cast` gives it.
  std::function<void(const void* object, Json& out)> state;

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
};

/// Every component type content can name. Types register once, at static
/// initialisation, through TT_REGISTER_COMPONENT beside their class.
class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view name);
  static const TypeInfo* Find(std::type_index type);
  /// The registered type of this component (its most derived registered type).
  static const TypeInfo* Of(const Component& c);
  static std::vector<const TypeInfo*> All();
  static bool Add(std::unique_ptr<TypeInfo> info);
};

}  // namespace tt
