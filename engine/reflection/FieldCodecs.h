#pragma once
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/ContentContext.h"
#include "engine/reflection/Curve.h"
#include "engine/reflection/EventBindings.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Node.h"

// How each kind of field reads from and writes to content JSON. A field's C++ type picks
// its codec; a type without one fails to compile at its Field() line.

namespace tt {

template <class T> class TypeBuilder;
/// The fields of a record type (a plain struct with a static Bind), built on first use.
template <class T> const TypeInfo& RecordType();

/// Names of an enum's values, given by a free function beside the enum (found by ADL):
///   inline void BindEnum(EnumBuilder<ObjType>& e) { e.Value("human", ObjType::human); }
template <class E>
class EnumBuilder {
 public:
  EnumBuilder& Value(std::string name, E v) {
    values.emplace_back(std::move(name), v);
    return *this;
  }
  std::vector<std::pair<std::string, E>> values;
};

template <class T>
concept BoundEnum = std::is_enum_v<T> && requires(EnumBuilder<T>& b) { BindEnum(b); };

template <class T>
concept RecordType_ = std::is_class_v<T> && !std::is_base_of_v<Component, T> &&
                      requires(TypeBuilder<T>& t) { T::Bind(t); };

template <class E>
const std::vector<std::pair<std::string, E>>& EnumValues() {
  static const auto values = [] {
    EnumBuilder<E> b;
    BindEnum(b);
    return b.values;
  }();
  return values;
}

namespace codec {
std::string JsonKind(const Json& j);
bool ReadInteger(const Json& j, long long lo, unsigned long long hi, long long& out,
                 ReadContext& cx);
bool ReadReal(const Json& j, double& out, ReadContext& cx);
/// An array of `min`..`max` numbers; missing trailing values keep what `out` holds.
bool ReadFloats(const Json& j, float* out, int min, int max, ReadContext& cx);
void ReadColor(const Json& j, Color& out, ReadContext& cx);
Json WriteColor(Color c);
void ReadCurve(const Json& j, Curve& out, ReadContext& cx);
Json WriteCurve(const Curve& c);
/// A node reference: a path in the file's scope, null, or a copy's external entry.
/// Call from a deferred step (every node exists by then). `ok` is false on an error.
Node* ResolveNode(const Json& j, ReadContext& cx, bool& ok);
/// The object of a copy's {"$external": i} entry, or null when `j` is not one.
bool IsExternal(const Json& j);
Object* ExternalObject(const Json& j, ReadContext& cx);
std::shared_ptr<void> ExternalAsset(const Json& j, ReadContext& cx);
Json ExternalAsset(std::shared_ptr<void> asset, WriteContext& cx);
std::string TypeNameOf(std::type_index t);
/// The shortest decimal that reads back as `v`, so 0.1f is written as 0.1.
double ShortestFloat(float v);
}  // namespace codec

template <class T>
struct Codec {
  static_assert(sizeof(T) == 0, "this field type has no content codec");
};

template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
  static void Read(const Json& j, T& out, ReadContext& cx) {
    if constexpr (std::is_integral_v<T>) {
      long long v;
      if (codec::ReadInteger(j, static_cast<long long>(std::numeric_limits<T>::min()),
                             static_cast<unsigned long long>(std::numeric_limits<T>::max()), v,
                             cx))
        out = static_cast<T>(v);
    } else {
      double v;
      if (codec::ReadReal(j, v, cx)) out = static_cast<T>(v);
    }
  }
  static Json Write(const T& v, WriteContext&) {
    if constexpr (std::is_same_v<T, float>) return codec::ShortestFloat(v);
    else return v;
  }
};

template <>
struct Codec<bool> {
  static void Read(const Json& j, bool& out, ReadContext& cx) {
    if (j.is_boolean()) out = j.get<bool>();
    else cx.Error("expected true or false, got " + codec::JsonKind(j));
  }
  static Json Write(bool v, WriteContext&) { return v; }
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& out, ReadContext& cx) {
    if (j.is_string()) out = j.get<std::string>();
    else cx.Error("expected a string, got " + codec::JsonKind(j));
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <>
struct Codec<Vec2> {
  static void Read(const Json& j, Vec2& out, ReadContext& cx) {
    float v[2] = {out.x, out.y};
    if (codec::ReadFloats(j, v, 2, 2, cx)) out = {v[0], v[1]};
  }
  static Json Write(Vec2 v, WriteContext&) {
    return Json::array({codec::ShortestFloat(v.x), codec::ShortestFloat(v.y)});
  }
};

template <>
struct Codec<Vec3> {
  static void Read(const Json& j, Vec3& out, ReadContext& cx) {
    float v[3] = {out.x, out.y, 0};
    if (codec::ReadFloats(j, v, 2, 3, cx)) out = {v[0], v[1], v[2]};
  }
  static Json Write(Vec3 v, WriteContext&) {
    return Json::array(
        {codec::ShortestFloat(v.x), codec::ShortestFloat(v.y), codec::ShortestFloat(v.z)});
  }
};

template <>
struct Codec<Color> {
  static void Read(const Json& j, Color& out, ReadContext& cx) { codec::ReadColor(j, out, cx); }
  static Json Write(Color c, WriteContext&) { return codec::WriteColor(c); }
};

template <>
struct Codec<Curve> {
  static void Read(const Json& j, Curve& out, ReadContext& cx) { codec::ReadCurve(j, out, cx); }
  static Json Write(const Curve& c, WriteContext&) { return codec::WriteCurve(c); }
};

template <BoundEnum E>
struct Codec<E> {
  static void Read(const Json& j, E& out, ReadContext& cx) {
    if (j.is_string()) {
      for (auto& [name, v] : EnumValues<E>())
        if (j.get_ref<const std::string&>() == name) {
          out = v;
          return;
        }
      std::string known;
      for (auto& [name, v] : EnumValues<E>()) known += (known.empty() ? "" : ", ") + name;
      cx.Error("unknown value \"" + j.get<std::string>() + "\" (one of: " + known + ")");
      return;
    }
    long long v;
    using U = std::underlying_type_t<E>;
    if (codec::ReadInteger(j, static_cast<long long>(std::numeric_limits<U>::min()),
                           static_cast<unsigned long long>(std::numeric_limits<U>::max()), v, cx))
      out = static_cast<E>(v);
  }
  static Json Write(E v, WriteContext&) {
    for (auto& [name, value] : EnumValues<E>())
      if (value == v) return name;
    return static_cast<long long>(v);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, ReadContext& cx) {
    if (!j.is_array()) {
      cx.Error("expected a list, got " + codec::JsonKind(j));
      return;
    }
    // Sized first: deferred references write into the elements where they stand.
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      cx.Push(i);
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        Codec<bool>::Read(j[i], b, cx);
        out[i] = b;
      } else {
        Codec<T>::Read(j[i], out[i], cx);
      }
      cx.Pop();
    }
  }
  static Json Write(const std::vector<T>& v, WriteContext& cx) {
    Json out = Json::array();
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Codec<T>::Write(v[i], cx));
    return out;
  }
};

template <class Map>
struct StringMapCodec {
  static void Read(const Json& j, Map& out, ReadContext& cx) {
    if (!j.is_object()) {
      cx.Error("expected an object of named values, got " + codec::JsonKind(j));
      return;
    }
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      cx.Push(it.key());
      Codec<typename Map::mapped_type>::Read(it.value(), out[it.key()], cx);
      cx.Pop();
    }
  }
  static Json Write(const Map& m, WriteContext& cx) {
    Json out = Json::object();
    for (auto& [k, v] : m) out[k] = Codec<typename Map::mapped_type>::Write(v, cx);
    return out;
  }
};
template <class T>
struct Codec<std::map<std::string, T>> : StringMapCodec<std::map<std::string, T>> {};
template <class T>
struct Codec<std::unordered_map<std::string, T>>
    : StringMapCodec<std::unordered_map<std::string, T>> {};

template <RecordType_ T>
struct Codec<T> {
  static void Read(const Json& j, T& out, ReadContext& cx) {
    const TypeInfo& info = RecordType<T>();
    if (!j.is_object()) {
      cx.Error("expected a " + info.name + " record, got " + codec::JsonKind(j));
      return;
    }
    for (auto& f : info.fields) {
      auto it = j.find(f.name);
      if (it == j.end()) continue;
      cx.Push(it.key());
      f.read(&out, it.value(), cx);
      cx.Pop();
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!info.FindField(it.key())) {
        cx.Push(it.key());
        cx.Error("unknown field \"" + it.key() + "\" of " + info.name);
        cx.Pop();
      }
  }
  static Json Write(const T& v, WriteContext& cx) {
    Json out = Json::object();
    for (auto& f : RecordType<T>().fields) out[f.name] = f.write(&v, cx);
    return out;
  }
};

template <>
struct Codec<Ref<Node>> {
  static void Read(const Json& j, Ref<Node>& out, ReadContext& cx) {
    if (codec::IsExternal(j)) {
      out = dynamic_cast<Node*>(codec::ExternalObject(j, cx));
      return;
    }
    if (!j.is_null() && !j.is_string()) {
      cx.Error("expected a node path, got " + codec::JsonKind(j));
      return;
    }
    cx.Defer([&out, j](ReadContext& cx) {
      bool ok;
      out = codec::ResolveNode(j, cx, ok);
    });
  }
  static Json Write(const Ref<Node>& v, WriteContext& cx) { return cx.NodeReference(v.get()); }
};

template <class T>
  requires std::is_base_of_v<Component, T>
struct Codec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& out, ReadContext& cx) {
    if (codec::IsExternal(j)) {
      out = dynamic_cast<T*>(codec::ExternalObject(j, cx));
      return;
    }
    if (!j.is_null() && !j.is_string()) {
      cx.Error("expected the path of a node with a " + codec::TypeNameOf(typeid(T)) + ", got " +
               codec::JsonKind(j));
      return;
    }
    cx.Defer([&out, j](ReadContext& cx) {
      bool ok;
      Node* n = codec::ResolveNode(j, cx, ok);
      if (!n) return;
      out = n->GetComponent<T>();
      if (!out)
        cx.Error("the node \"" + j.get<std::string>() + "\" has no " +
                 codec::TypeNameOf(typeid(T)));
    });
  }
  static Json Write(const Ref<T>& v, WriteContext& cx) {
    T* c = v.get();
    if (!c) return nullptr;
    if (auto path = cx.PathInTree(c->node())) return *path;
    return cx.External(c, c->node());
  }
};

/// Assets by name; the type's kind and loader live in the AssetDatabase.
template <class T>
  requires(!std::is_void_v<T>)
struct Codec<std::shared_ptr<T>> {
  static void Read(const Json& j, std::shared_ptr<T>& out, ReadContext& cx) {
    if (codec::IsExternal(j)) {
      out = std::static_pointer_cast<T>(codec::ExternalAsset(j, cx));
      return;
    }
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) {
      cx.Error("expected an asset name, got " + codec::JsonKind(j));
      return;
    }
    if (!cx.assets()) {
      cx.Error("no asset database to load \"" + j.get<std::string>() + "\" from");
      return;
    }
    bool found = false;
    out = cx.assets()->template TryLoad<T>(j.get<std::string>(), found);
    if (!found)
      cx.Error(cx.assets()->template KindName<T>() + " not found: \"" + j.get<std::string>() +
               "\"");
  }
  static Json Write(const std::shared_ptr<T>& v, WriteContext& cx) {
    if (!v) return nullptr;
    if (cx.copying) return codec::ExternalAsset(std::const_pointer_cast<std::remove_const_t<T>>(v), cx);
    std::string name = cx.assets() ? cx.assets()->NameOf(v.get()) : std::string();
    if (name.empty()) return nullptr;
    return name;
  }
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(const Json& j, Event<Args...>& out, ReadContext& cx) {
    ReadBindings(
        j, cx, [&out] { out.ClearBindings(); },
        [&out](std::function<void()> call) {
          out.AddBinding([call = std::move(call)](Args...) { call(); });
        });
  }
  static Json Write(const Event<Args...>&, WriteContext& cx) { return WriteBindings(cx); }
};

}  // namespace tt
