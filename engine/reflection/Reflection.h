#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflection/FieldCodecs.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Component.h"

// Reflection for content: each component or record type lists what content may set in
// one short function beside its class, and components register with one line:
//
//   class Lamp : public Component {
//    public:
//     Color color;
//     Event<> OnLit;
//     void Switch(bool on);
//     static void Bind(TypeBuilder<Lamp>& t) {
//       t.Field("color", &Lamp::color).Field("OnLit", &Lamp::OnLit).Method("Switch",
//       &Lamp::Switch);
//     }
//   };
//   TT_REGISTER_COMPONENT(Lamp);   // in Lamp.cpp
//
// Records (plain structs used as fields) declare the same static Bind and need no line.
// Fields are set from content in the order they are declared here.

namespace tt {

namespace detail {
template <class A>
struct ArgOf {
  static_assert(sizeof(A) == 0,
                "a bindable method takes no argument or one string, number, bool or node");
};
template <>
struct ArgOf<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
};
template <>
struct ArgOf<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
};
template <>
struct ArgOf<Node*> {
  static constexpr ArgKind kind = ArgKind::Node;
};
template <>
struct ArgOf<Ref<Node>> {
  static constexpr ArgKind kind = ArgKind::Node;
};
template <class A>
requires(std::is_arithmetic_v<A> && !std::is_same_v<A, bool>) struct ArgOf<A> {
  static constexpr ArgKind kind = ArgKind::Number;
};

template <class A>
A ArgValue(const BoundArg& a) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, std::string>)
    return a.text;
  else if constexpr (std::is_same_v<D, bool>)
    return a.flag;
  else if constexpr (std::is_same_v<D, Node*>)
    return a.node.get();
  else if constexpr (std::is_same_v<D, Ref<Node>>)
    return a.node;
  else
    return static_cast<D>(a.number);
}
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// A field set by name; `member` may belong to a base class of T.
  template <class F, class C>
  TypeBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
    info_.fields.push_back({std::move(name),
                            [member](void* o, const Json& j, ReadContext& cx) {
                              Codec<F>::Read(j, static_cast<T*>(o)->*member, cx);
                            },
                            [member](const void* o, Json& out, WriteContext& cx) {
                              Codec<F>::Write(static_cast<const T*>(o)->*member, out, cx);
                            }});
    return *this;
  }

  /// A number field content may set only within [min, max]; a value outside is
  /// reported and the field keeps what it had.
  template <class F, class C>
  requires std::is_arithmetic_v<F> TypeBuilder& Field(std::string name, F C::*member, F min,
                                                      F max) {
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another class");
    info_.fields.push_back({std::move(name),
                            [member, min, max](void* o, const Json& j, ReadContext& cx) {
                              F v = static_cast<T*>(o)->*member;
                              Codec<F>::Read(j, v, cx);
                              if (v < min || v > max)
                                cx.Error("must be between " + codec::NumberText(min) + " and " +
                                         codec::NumberText(max));
                              else
                                static_cast<T*>(o)->*member = v;
                            },
                            [member](const void* o, Json& out, WriteContext& cx) {
                              Codec<F>::Write(static_cast<const T*>(o)->*member, out, cx);
                            }});
    return *this;
  }

  /// A value read and written through accessors, for setters with side effects.
  template <class G, class S>
  TypeBuilder& Property(std::string name, G (T::*get)() const, void (T::*set)(S)) {
    using V = std::remove_cvref_t<G>;
    info_.fields.push_back({std::move(name),
                            [get, set](void* o, const Json& j, ReadContext& cx) {
                              T* t = static_cast<T*>(o);
                              V v = (t->*get)();
                              Codec<V>::Read(j, v, cx);
                              (t->*set)(v);
                            },
                            [get](const void* o, Json& out, WriteContext& cx) {
                              Codec<V>::Write((static_cast<const T*>(o)->*get)(), out, cx);
                            }});
    return *this;
  }

  /// A method content may bind an event to: no argument, or one string, number, bool
  /// or node. The result, if any, is dropped.
  template <class R, class C>
  TypeBuilder& Method(std::string name, R (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    info_.methods.push_back({std::move(name), ArgKind::None,
                             [fn](void* o, const BoundArg&) { (static_cast<T*>(o)->*fn)(); }});
    return *this;
  }
  template <class R, class C, class A>
  TypeBuilder& Method(std::string name, R (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>, "the method belongs to another class");
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back(
        {std::move(name), detail::ArgOf<Arg>::kind, [fn](void* o, const BoundArg& a) {
           (static_cast<T*>(o)->*fn)(detail::ArgValue<Arg>(a));
         }});
    return *this;
  }

  /// The component's key run-time state for dumps (TypeInfo::state), beside its fields.
  template <class F>
  TypeBuilder& State(F fn) {
    info_.state = [fn](const void* o, Json& out) { fn(*static_cast<const T*>(o), out); };
    return *this;
  }

  /// Takes in the fields, methods and run-time state a base class binds.
  template <class B>
  TypeBuilder& Inherit() {
    static_assert(std::is_base_of_v<B, T>);
    TypeInfo base;
    TypeBuilder<B> b(base);
    B::Bind(b);
    for (auto& f : base.fields)
      info_.fields.push_back({f.name,
                              [read = f.read](void* o, const Json& j, ReadContext& cx) {
                                read(static_cast<B*>(static_cast<T*>(o)), j, cx);
                              },
                              [write = f.write](const void* o, Json& out, WriteContext& cx) {
                                write(static_cast<const B*>(static_cast<const T*>(o)), out, cx);
                              }});
    for (auto& m : base.methods)
      info_.methods.push_back({m.name, m.arg, [call = m.call](void* o, const BoundArg& a) {
                                 call(static_cast<B*>(static_cast<T*>(o)), a);
                               }});
    if (base.state)
      info_.state = [state = base.state](const void* o, Json& out) {
        state(static_cast<const B*>(static_cast<const T*>(o)), out);
      };
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class T>
const TypeInfo& RecordType() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.type = typeid(T);
    i.name = codec::TypeNameOf(typeid(T));
    TypeBuilder<T> b(i);
    T::Bind(b);
    return i;
  }();
  return info;
}

template <class T>
bool RegisterComponent(const char* name) {
  static_assert(std::is_base_of_v<Component, T>);
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = typeid(T);
  info->add = [](Node& n) -> Component* { return n.AddComponent<T>(); };
  info->cast = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
  TypeBuilder<T> b(*info);
  T::Bind(b);
  return TypeRegistry::Add(std::move(info));
}

}  // namespace tt

/// Makes a component type known to content under its class name.
#define TT_REGISTER_COMPONENT(T) \
  [[maybe_unused]] static const bool tt_registered_##T = ::tt::RegisterComponent<T>(#T)

/// Makes a component type known to content under the name content knows it by, where the
/// class carries a clearer one (docs/glossary.md lists them).
#define TT_REGISTER_COMPONENT_AS(T, contentName) \
  [[maybe_unused]] static const bool tt_registered_##T = ::tt::RegisterComponent<T>(contentName)
