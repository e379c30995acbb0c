#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflection/ContentContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/World.h"

namespace tt {

/// One persistent call set in content: a method of a component on a node, with its
/// fixed argument.
struct BindingDecl {
  Ref<Node> target;
  std::string component;
  std::string method;
  BoundArg arg;
};

/// The persistent calls of every event field read from content, kept so that a dump
/// writes them back and a copy binds them again to the copied targets.
class BindingTable : public WorldService {
 public:
  explicit BindingTable(World&) {}
  void Set(Component* owner, std::string_view field, std::vector<BindingDecl> decls);
  const std::vector<BindingDecl>* Get(const Component* owner, std::string_view field) const;

 private:
  struct Entry {
    Ref<Component> owner;
    std::vector<std::pair<std::string, std::vector<BindingDecl>>> fields;
  };
  void DropDead();
  std::unordered_map<const Component*, Entry> entries_;
  size_t purgeAt_ = 64;
};

/// Reads a list of bindings for the event field being read ({"target", "component",
/// "method", "arg"}). Once the tree is built it calls `clear`, then `add` with each
/// resolved call; a call whose target component is gone does nothing.
void ReadBindings(const Json& j, ReadContext& cx, std::function<void()> clear,
                  std::function<void(std::function<void()>)> add);
void WriteBindings(WriteContext& cx, Json& out);

}  // namespace tt
