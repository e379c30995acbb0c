/*
 * Turns the JSON bindings of an event field into callable functions, and writes them back as JSON.
 * Reading checks the list's shape at once, then defers the rest: each entry is resolved to a node,
 * a component and a method, which yields a closure for the event and a declaration for the world's
 * BindingTable. Writing works from that table alone, because a closure cannot be turned back into
 * names. A faulty entry is reported and skipped while its neighbours still bind.
 */
#include "engine/reflection/EventBindings.h"

#include "engine/reflection/ContentJson.h"
#include "engine/reflection/FieldCodecs.h"

namespace tt {

// Replaces the whole list of one field and leaves the owner's other fields alone. The purge runs
// before the entry is looked up, so the reference taken below cannot be erased under it.
void BindingTable::Set(Component* owner, std::string_view field, std::vector<BindingDecl> decls) {
  if (entries_.size() >= purgeAt_) DropDead();
  Entry& e = entries_[owner];
  // The key is a bare address, which a new component may reuse after the old one is destroyed. The
  // Ref no longer yields the old owner then, so the entry starts afresh instead of inheriting its
  // fields. A newly inserted entry takes this path too.
  if (e.owner.get() != owner) e = Entry{Ref<Component>(owner), {}};
  for (auto& [name, list] : e.fields)
    if (name == field) {
      list = std::move(decls);
      return;
    }
  e.fields.emplace_back(std::string(field), std::move(decls));
}

const std::vector<BindingDecl>* BindingTable::Get(const Component* owner,
                                                  std::string_view field) const {
  auto it = entries_.find(owner);
  // The same test as in Set: an entry left by a destroyed component at this address counts as
  // absent.
  if (it == entries_.end() || it->second.owner.get() != owner) return nullptr;
  for (auto& [name, list] : it->second.fields)
    if (name == field) return &list;
  return nullptr;
}

// Entries of destroyed components are dropped now and then, not on every destroy.
void BindingTable::DropDead() {
  std::erase_if(entries_, [](auto& kv) { return !kv.second.owner; });
  // Doubling the survivors spreads the cost of the sweep over many calls to Set: 40 left gives
  // max(64, 80) = 80 as the next threshold, 10 left gives 64.
  purgeAt_ = std::max<size_t>(64, entries_.size() * 2);
}

namespace {

// Each case returns once the JSON fits the kind; a mismatch breaks out of the switch to the shared
// message at the end.
bool ReadArg(const Json& j, ArgKind kind, BoundArg& arg, ReadContext& cx) {
  arg.kind = kind;
  switch (kind) {
    case ArgKind::None:
      if (!j.is_null()) {
        cx.Error("the method takes no argument");
        return false;
      }
      return true;
    case ArgKind::String:
      if (!j.is_string()) break;
      arg.text = j.get<std::string>();
      return true;
    case ArgKind::Number:
      if (!j.is_number()) break;
      arg.number = j.get<double>();
      return true;
    case ArgKind::Bool:
      if (!j.is_boolean()) break;
      arg.flag = j.get<bool>();
      return true;
    case ArgKind::Node: {
      // Null passes here and gives an empty node argument, since ResolveNode counts it as ok.
      if (!j.is_string() && !j.is_null() && !codec::IsExternal(j)) break;
      bool ok = true;
      arg.node = codec::ResolveNode(j, cx, ok);
      return ok;
    }
  }
  cx.Error(std::string("the method takes a ") + ArgKindName(kind) + " argument, got " +
           codec::JsonKind(j));
  return false;
}

struct ResolvedCall {
  BindingDecl decl;
  std::function<void()> call;
};

std::optional<ResolvedCall> ResolveBinding(const Json& b, ReadContext& cx) {
  if (!b.is_object()) {
    cx.Error("expected a binding {\"target\", \"component\", \"method\", \"arg\"}, got " +
             codec::JsonKind(b));
    return std::nullopt;
  }
  // An unknown key is reported, but the binding is still resolved from the keys that are known.
  for (auto it = b.begin(); it != b.end(); ++it)
    if (it.key() != "target" && it.key() != "component" && it.key() != "method" &&
        it.key() != "arg") {
      cx.Push(it.key());
      cx.Error("unknown binding key \"" + it.key() + "\"");
      cx.Pop();
    }
  auto text = [&](const char* key) -> const std::string* {
    auto it = b.find(key);
    if (it != b.end() && it->is_string()) return &it->get_ref<const std::string&>();
    cx.Error(std::string("the binding needs a \"") + key + "\" string");
    return nullptr;
  };
  // Both strings are fetched before either is tested, so a binding that lacks both gets both
  // messages in one run.
  const std::string* typeName = text("component");
  const std::string* methodName = text("method");
  if (!typeName || !methodName) return std::nullopt;
  bool ok = true;
  cx.Push("target");
  // A missing target means ".", while an explicit null resolves to no node and is refused below.
  Node* target = codec::ResolveNode(b.contains("target") ? b["target"] : Json("."), cx, ok);
  cx.Pop();
  if (!target) {
    // When ok is false ResolveNode has already reported the path, so a second message would only
    // repeat it.
    if (ok) cx.Error("the binding has no target");
    return std::nullopt;
  }
  const TypeInfo* info = TypeRegistry::Find(*typeName);
  if (!info || !info->cast) {
    cx.Push("component");
    cx.Error("unknown component type \"" + *typeName + "\"");
    cx.Pop();
    return std::nullopt;
  }
  const MethodInfo* method = info->FindMethod(*methodName);
  if (!method) {
    cx.Push("method");
    cx.Error(info->name + " has no bindable method \"" + *methodName + "\"");
    cx.Pop();
    return std::nullopt;
  }
  Component* found = nullptr;
  // The first component that casts to the type wins when the node carries several.
  for (auto& c : target->components())
    if (info->cast(c.get())) {
      found = c.get();
      break;
    }
  if (!found) {
    cx.Push("target");
    cx.Error("the node \"" + target->Path() + "\" has no " + info->name);
    cx.Pop();
    return std::nullopt;
  }
  ResolvedCall r;
  r.decl.target = target;
  r.decl.component = info->name;
  r.decl.method = method->name;
  cx.Push("arg");
  // A missing arg is read as null, which suits methods with no argument or a node argument and is
  // an error for the other kinds.
  bool argOk = ReadArg(b.contains("arg") ? b["arg"] : Json(nullptr), method->arg, r.decl.arg, cx);
  cx.Pop();
  if (!argOk) return std::nullopt;
  // The closure holds its own copy of the argument, so the declaration can be moved into the table
  // afterwards.
  r.call = [ref = Ref<Component>(found), cast = info->cast, call = method->call, arg = r.decl.arg] {
    if (Component* c = ref.get()) call(cast(c), arg);
  };
  return r;
}

}  // namespace

void ReadBindings(const Json& j, ReadContext& cx, std::function<void()> clear,
                  std::function<void(std::function<void()>)> add) {
  if (!j.is_array()) {
    cx.Error("expected a list of bindings, got " + codec::JsonKind(j));
    return;
  }
  // The JSON is captured by value because this step runs after ReadBindings has returned. A value
  // that is not a list returned earlier, so clear is not called and the existing calls stay.
  cx.Defer([j, clear = std::move(clear), add = std::move(add)](ReadContext& cx) {
    clear();
    std::vector<BindingDecl> decls;
    for (size_t i = 0; i < j.size(); ++i) {
      cx.Push(i);
      if (auto r = ResolveBinding(j[i], cx)) {
        add(std::move(r->call));
        decls.push_back(std::move(r->decl));
      }
      cx.Pop();
    }
    if (cx.component())
      cx.world().Get<BindingTable>().Set(cx.component(), cx.field(), std::move(decls));
  });
}

void WriteBindings(WriteContext& cx, Json& out) {
  out = Json::array();
  const auto* table = cx.world().TryGet<BindingTable>();
  const auto* decls = table ? table->Get(cx.component, cx.field) : nullptr;
  if (!decls) return;
  for (auto& s : *decls) {
    Json b{{"target", cx.NodeReference(s.target.get())},
           {"component", s.component},
           {"method", s.method}};
    switch (s.arg.kind) {
      // No arg key is written here; ReadBindings takes its absence as null, which this kind
      // accepts.
      case ArgKind::None:
        break;
      case ArgKind::String:
        b["arg"] = s.arg.text;
        break;
      case ArgKind::Number:
        b["arg"] = s.arg.number;
        break;
      case ArgKind::Bool:
        b["arg"] = s.arg.flag;
        break;
      case ArgKind::Node:
        b["arg"] = cx.NodeReference(s.arg.node.get());
        break;
    }
    out.push_back(std::move(b));
  }
}

}  // namespace tt
