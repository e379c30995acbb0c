#pragma once
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/ContentContext.h"
#include "engine/reflection/Curve.h"
#include "engine/reflection/EventBindings.h"
#include "engine/reflection/JsonFwd.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Node.h"

// How each kind of field reads from and writes to content JSON. A field's C++ type picks
// its codec; a type without one fails to compile at its Field() line. Codecs see the JSON
// only through the functions in tt::codec (FieldCodecs.cpp), so that a file that binds
// fields does not compile the JSON library.

namespace tt {

template <class T>
class TypeBuilder;
/// The fields of a record type (a plain struct with a static Bind), built on first use.
template <class T>
const TypeInfo& RecordType();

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
concept BoundEnum = std::is_enum_v<T> && requires(EnumBuilder<T>& b) {
  BindEnum(b);
};

template <class T>
concept RecordType_ =
    std::is_class_v<T> && !std::is_base_of_v<Component, T> && requires(TypeBuilder<T> & t) {
  T::Bind(t);
};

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
void WriteNumber(long long v, Json& out);
void WriteNumber(unsigned long long v, Json& out);
void WriteNumber(double v, Json& out);
void WriteNull(Json& out);

/// Lists and objects, for the codecs of containers. A list's size, or -1 (with an error)
/// when `j` is no list.
long ListSize(const Json& j, ReadContext& cx);
const Json& ListElement(const Json& j, size_t i);
/// False, with an error saying `expected` was expected, when `j` is no object.
bool ExpectObject(const Json& j, const char* expected, ReadContext& cx);
/// Each member of an object, in file order, with its key pushed on the JSON pointer.
void ForEachMember(const Json& j, ReadContext& cx,
                   const std::function<void(const std::string& key, const Json& value)>& read);
void MakeList(Json& out);
Json& AppendElement(Json& list);
void MakeObject(Json& out);
Json& Member(Json& object, const std::string& key);

using EnumNames = std::vector<std::pair<std::string, long long>>;
/// An enum value by name or number; false (with an error) when it is neither.
bool ReadEnum(const Json& j, const EnumNames& names, long long lo, unsigned long long hi,
              long long& out, ReadContext& cx);
/// The value's name, or its number when it has none.
void WriteEnum(long long v, const EnumNames& names, Json& out);

void ReadRecord(const Json& j, void* out, const TypeInfo& info, ReadContext& cx);
void WriteRecord(const void* v, const TypeInfo& info, Json& out, WriteContext& cx);

/// A reference to a component of type `type`: an external entry of a copy goes to
/// `external`; a node path is resolved once the tree is built and handed to `fromNode`,
/// which returns false when the node has no such component.
void ReadComponentRef(const Json& j, std::type_index type, ReadContext& cx,
                      std::function<void(Object*)> external, std::function<bool(Node&)> fromNode);
void WriteComponentRef(Component* c, Json& out, WriteContext& cx);

/// An asset by name, looked up in the kind registered for `type`; false when `out` is to
/// be left as it is (an error was logged).
bool ReadAsset(const Json& j, std::type_index type, std::shared_ptr<void>& out, ReadContext& cx);
void WriteAsset(std::shared_ptr<void> asset, Json& out, WriteContext& cx);

std::string TypeNameOf(std::type_index t);
/// The shortest decimal that reads back as `v`, so 0.1f is written as 0.1.
double ShortestFloat(float v);
/// A number as content writes it, for messages.
std::string NumberText(double v);
inline std::string NumberText(float v) { return NumberText(ShortestFloat(v)); }
}  // namespace codec

template <class T>
struct Codec {
  static_assert(sizeof(T) == 0, "this field type has no content codec");
};

template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
  static void Read(const Json& j, T& out, ReadContext& cx) {
    if constexpr (std::is_integral_v<T>) {
      long long v;
      if (codec::ReadInteger(j, static_cast<long long>(std::numeric_limits<T>::min()),
                             static_cast<unsigned long long>(std::numeric_limits<T>::max()), v, cx))
        out = static_cast<T>(v);
    } else {
      double v;
      if (codec::ReadReal(j, v, cx)) out = static_cast<T>(v);
    }
  }
  static void Write(const T& v, Json& out, WriteContext&) {
    if constexpr (std::is_same_v<T, float>)
      codec::WriteNumber(codec::ShortestFloat(v), out);
    else if constexpr (std::is_floating_point_v<T>)
      codec::WriteNumber(static_cast<double>(v), out);
    else if constexpr (std::is_signed_v<T>)
      codec::WriteNumber(static_cast<long long>(v), out);
    else
      codec::WriteNumber(static_cast<unsigned long long>(v), out);
  }
};

template <>
struct Codec<bool> {
  static void Read(const Json& j, bool& out, ReadContext& cx);
  static void Write(bool v, Json& out, WriteContext& cx);
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& out, ReadContext& cx);
  static void Write(const std::string& v, Json& out, WriteContext& cx);
};

template <>
struct Codec<Vec2> {
  static void Read(const Json& j, Vec2& out, ReadContext& cx);
  static void Write(Vec2 v, Json& out, WriteContext& cx);
};

template <>
struct Codec<Vec3> {
  static void Read(const Json& j, Vec3& out, ReadContext& cx);
  static void Write(Vec3 v, Json& out, WriteContext& cx);
};

template <>
struct Codec<Color> {
  static void Read(const Json& j, Color& out, ReadContext& cx);
  static void Write(Color c, Json& out, WriteContext& cx);
};

template <>
struct Codec<Curve> {
  static void Read(const Json& j, Curve& out, ReadContext& cx);
  static void Write(const Curve& c, Json& out, WriteContext& cx);
};

template <BoundEnum E>
struct Codec<E> {
  static const codec::EnumNames& Names() {
    static const codec::EnumNames names = [] {
      codec::EnumNames n;
      for (auto& [name, v] : EnumValues<E>()) n.emplace_back(name, static_cast<long long>(v));
      return n;
    }();
    return names;
  }
  static void Read(const Json& j, E& out, ReadContext& cx) {
    using U = std::underlying_type_t<E>;
    long long v;
    if (codec::ReadEnum(j, Names(), static_cast<long long>(std::numeric_limits<U>::min()),
                        static_cast<unsigned long long>(std::numeric_limits<U>::max()), v, cx))
      out = static_cast<E>(v);
  }
  static void Write(E v, Json& out, WriteContext&) {
    codec::WriteEnum(static_cast<long long>(v), Names(), out);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, ReadContext& cx) {
    long n = codec::ListSize(j, cx);
    if (n < 0) return;
    // Sized first: deferred references write into the elements where they stand.
    out.clear();
    out.resize(static_cast<size_t>(n));
    for (size_t i = 0; i < out.size(); ++i) {
      cx.Push(i);
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        Codec<bool>::Read(codec::ListElement(j, i), b, cx);
        out[i] = b;
      } else {
        Codec<T>::Read(codec::ListElement(j, i), out[i], cx);
      }
      cx.Pop();
    }
  }
  static void Write(const std::vector<T>& v, Json& out, WriteContext& cx) {
    codec::MakeList(out);
    for (size_t i = 0; i < v.size(); ++i) Codec<T>::Write(v[i], codec::AppendElement(out), cx);
  }
};

template <class Map>
struct StringMapCodec {
  static void Read(const Json& j, Map& out, ReadContext& cx) {
    if (!codec::ExpectObject(j, "an object of named values", cx)) return;
    out.clear();
    codec::ForEachMember(j, cx, [&out, &cx](const std::string& key, const Json& value) {
      Codec<typename Map::mapped_type>::Read(value, out[key], cx);
    });
  }
  static void Write(const Map& m, Json& out, WriteContext& cx) {
    codec::MakeObject(out);
    for (auto& [k, v] : m) Codec<typename Map::mapped_type>::Write(v, codec::Member(out, k), cx);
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
    codec::ReadRecord(j, &out, RecordType<T>(), cx);
  }
  static void Write(const T& v, Json& out, WriteContext& cx) {
    codec::WriteRecord(&v, RecordType<T>(), out, cx);
  }
};

template <>
struct Codec<Ref<Node>> {
  static void Read(const Json& j, Ref<Node>& out, ReadContext& cx);
  static void Write(const Ref<Node>& v, Json& out, WriteContext& cx);
};

template <class T>
requires std::is_base_of_v<Component, T>
struct Codec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& out, ReadContext& cx) {
    codec::ReadComponentRef(
        j, typeid(T), cx, [&out](Object* o) { out = dynamic_cast<T*>(o); },
        [&out](Node& n) {
          out = n.GetComponent<T>();
          return static_cast<bool>(out);
        });
  }
  static void Write(const Ref<T>& v, Json& out, WriteContext& cx) {
    codec::WriteComponentRef(v.get(), out, cx);
  }
};

/// Assets by name; the type's kind and loader live in the AssetDatabase.
template <class T>
requires(!std::is_void_v<T>) struct Codec<std::shared_ptr<T>> {
  static void Read(const Json& j, std::shared_ptr<T>& out, ReadContext& cx) {
    std::shared_ptr<void> asset;
    if (codec::ReadAsset(j, typeid(T), asset, cx)) out = std::static_pointer_cast<T>(asset);
  }
  static void Write(const std::shared_ptr<T>& v, Json& out, WriteContext& cx) {
    codec::WriteAsset(std::const_pointer_cast<std::remove_const_t<T>>(v), out, cx);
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
  static void Write(const Event<Args...>&, Json& out, WriteContext& cx) { WriteBindings(cx, out); }
};

}  // namespace tt
