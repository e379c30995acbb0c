/*
 * Converts field values to and from content JSON, and gives the codec templates in the header a
 * small set of functions so they need no view of the JSON type. Readers check kind and range
 * first, report trouble through the context with the position pushed on it, and mostly leave the
 * target as it was on failure. References given as paths are deferred until the nodes exist, while
 * entries of a copy index tables held by the context and resolve at once. Writers choose forms
 * that the matching readers accept.
 */
#include "engine/reflection/FieldCodecs.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/ContentJson.h"

namespace tt {
namespace codec {

std::string JsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

// Accepts any JSON number that is whole and within lo..hi, and writes out only on success. The
// callers pass the limits of the field's own type, so the later narrowing cast loses nothing.
bool ReadInteger(const Json& j, long long lo, unsigned long long hi, long long& out,
                 ReadContext& cx) {
  // Tested first because is_number_integer is also true for unsigned values. A value above the
  // signed maximum wraps here and wraps back in the caller's cast: 18446744073709551615 is carried
  // as -1 and becomes the same number again in a 64-bit unsigned field.
  if (j.is_number_unsigned()) {
    auto v = j.get<unsigned long long>();
    if (v <= hi) {
      out = static_cast<long long>(v);
      return true;
    }
  } else if (j.is_number_integer()) {
    auto v = j.get<long long>();
    // A negative value must skip the comparison with hi, since its unsigned form would be huge.
    // With lo -128 and hi 127, -5 passes on v < 0 alone.
    if (v >= lo && (v < 0 || static_cast<unsigned long long>(v) <= hi)) {
      out = v;
      return true;
    }
  } else if (j.is_number_float()) {
    double d = j.get<double>();
    // A number written with a fraction or exponent is fine if it is whole: 3.0 is read as 3, and
    // 3.5 is refused.
    if (std::floor(d) == d && d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) {
      out = static_cast<long long>(d);
      return true;
    }
    cx.Error("expected a whole number in range, got " + j.dump());
    return false;
  } else {
    cx.Error("expected a whole number, got " + JsonKind(j));
    return false;
  }
  // Reached from the two integer branches when the limit test fails; the other branches have
  // returned.
  cx.Error("the number " + j.dump() + " is out of range");
  return false;
}

namespace {
// A position of 1e308 is infinite as a float and breaks drawing; nothing in the town
// measures a million units.
constexpr double kLargestNumber = 1e6;

// Expects a JSON number. The limit itself is allowed: 1000000 passes and 1000001 does not.
bool InRange(const Json& j, ReadContext& cx) {
  double d = j.get<double>();
  if (std::isfinite(d) && std::fabs(d) <= kLargestNumber) return true;
  cx.Error("the number " + j.dump() + " is out of range (at most 1000000 either way)");
  return false;
}
}  // namespace

bool ReadReal(const Json& j, double& out, ReadContext& cx) {
  if (!j.is_number()) {
    cx.Error("expected a number, got " + JsonKind(j));
    return false;
  }
  if (!InRange(j, cx)) return false;
  out = j.get<double>();
  return true;
}

bool ReadFloats(const Json& j, float* out, int min, int max, ReadContext& cx) {
  // A value that is not a list counts as -1, so it fails the minimum test and shares the message
  // below.
  int n = j.is_array() ? static_cast<int>(j.size()) : -1;
  if (n < min || n > max) {
    // Two numbers where 3 to 4 are wanted give "expected a list of 3 to 4 numbers, got a list of
    // 2"; the size is left out when the value is no list.
    cx.Error("expected a list of " + std::to_string(min) +
             (min == max ? "" : " to " + std::to_string(max)) + " numbers, got " + JsonKind(j) +
             (n >= 0 ? " of " + std::to_string(n) : ""));
    return false;
  }
  // Every element is checked before one is stored, so a bad number in the middle leaves out
  // untouched rather than half written.
  for (int i = 0; i < n; ++i) {
    cx.Push(static_cast<size_t>(i));
    bool ok = j[i].is_number();
    if (!ok)
      cx.Error("expected a number, got " + JsonKind(j[i]));
    else
      ok = InRange(j[i], cx);
    cx.Pop();
    if (!ok) return false;
  }
  for (int i = 0; i < n; ++i) out[i] = j[i].get<float>();
  return true;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void ReadColor(const Json& j, Color& out, ReadContext& cx) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 255, so the six-digit form is opaque.
      int bytes[4] = {0, 0, 0, 255};
      bool ok = true;
      // Digit pairs start at 1, 3, 5 and 7, and i / 2 maps them to bytes 0 to 3. In "#ff8000" the
      // pair "80" at i = 3 gives 8 * 16 + 0 = 128 for byte 1.
      for (size_t i = 1; i < s.size(); i += 2) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0)
          ok = false;
        else
          bytes[i / 2] = hi * 16 + lo;
      }
      if (ok) {
        out = Color::FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
        return;
      }
    }
    cx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
    return;
  }
  // Alpha starts at 1 and not at the old value, so a list of three numbers gives an opaque colour
  // as the short hex form does. Components are not clamped to 0..1.
  float v[4] = {out.r, out.g, out.b, 1};
  if (ReadFloats(j, v, 3, 4, cx)) out = {v[0], v[1], v[2], v[3]};
}

// Tries hex and falls back to a list of four floats as soon as one component is not an exact byte.
// For 0.5, 127.5 rounds to 128, and 128 / 255 is about 0.502, so the list is used.
Json WriteColor(Color c) {
  float parts[4] = {c.r, c.g, c.b, c.a};
  int bytes[4];
  for (int i = 0; i < 4; ++i) {
    float scaled = parts[i] * 255.0f;
    bytes[i] = static_cast<int>(std::lround(scaled));
    // Only colours that bytes hold exactly are written as hex, so a dump reads back equal.
    if (bytes[i] < 0 || bytes[i] > 255 || bytes[i] / 255.0f != parts[i])
      return Json::array(
          {ShortestFloat(c.r), ShortestFloat(c.g), ShortestFloat(c.b), ShortestFloat(c.a)});
  }
  // Room for "#rrggbbaa", nine characters, and the terminator.
  char buf[10];
  // Full alpha is dropped because ReadColor puts it back.
  if (bytes[3] == 255)
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", bytes[0], bytes[1], bytes[2]);
  else
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2], bytes[3]);
  return buf;
}

void ReadCurve(const Json& j, Curve& out, ReadContext& cx) {
  if (!j.is_array()) {
    cx.Error("expected a list of keys [time, value, inTangent?, outTangent?], got " + JsonKind(j));
    return;
  }
  // Old keys go only once the value is known to be a list; an empty list therefore empties the
  // curve.
  out.keys.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    cx.Push(i);
    float v[4] = {0, 0, 0, 0};
    if (ReadFloats(j[i], v, 2, 4, cx)) {
      // Equal times are allowed. A key that steps back is dropped and the next is compared with
      // the last one kept: times 0, 2, 1, 3 leave 0, 2, 3.
      if (!out.keys.empty() && v[0] < out.keys.back().time)
        cx.Error("keys must be in time order");
      else
        out.keys.push_back({v[0], v[1], v[2], v[3]});
    }
    cx.Pop();
  }
}

Json WriteCurve(const Curve& c) {
  Json out = Json::array();
  for (auto& k : c.keys) {
    Json key = {ShortestFloat(k.time), ShortestFloat(k.value)};
    // Tangents are read by position, so if either is set both are written; two zeros are left out
    // because ReadCurve starts from zero.
    if (k.inTangent != 0 || k.outTangent != 0) {
      key.push_back(ShortestFloat(k.inTangent));
      key.push_back(ShortestFloat(k.outTangent));
    }
    out.push_back(std::move(key));
  }
  return out;
}

// The key must be the sole member, so an object with further members is not taken for a reference.
bool IsExternal(const Json& j) { return j.is_object() && j.size() == 1 && j.contains("$external"); }

namespace {
// Looks up the entry's index in one of the context's tables. Call it after IsExternal has held:
// indexing a const object by a key it lacks is undefined. A negative, fractional or too large
// index is reported and gives null.
template <class T>
const T* ExternalEntry(const Json& j, const std::vector<T>& table, ReadContext& cx) {
  const Json& index = j["$external"];
  if (index.is_number_unsigned() && index.get<size_t>() < table.size())
    return &table[index.get<size_t>()];
  cx.Error("unknown external reference " + j.dump());
  return nullptr;
}
}  // namespace

Object* ExternalObject(const Json& j, ReadContext& cx) {
  const auto* e = ExternalEntry(j, cx.externalObjects, cx);
  return e ? e->get() : nullptr;
}

std::shared_ptr<void> ExternalAsset(const Json& j, ReadContext& cx) {
  const auto* e = ExternalEntry(j, cx.externalAssets, cx);
  return e ? *e : nullptr;
}

// Adds the asset to the copy's table and refers to it by position, so the first asset becomes
// {"$external": 0}. An asset met twice gets two entries.
Json ExternalAsset(std::shared_ptr<void> asset, WriteContext& cx) {
  cx.externalAssets.push_back(std::move(asset));
  return Json{{"$external", cx.externalAssets.size() - 1}};
}

// Null gives no node with ok left true, which lets callers tell an empty reference from a path
// that failed and was reported.
Node* ResolveNode(const Json& j, ReadContext& cx, bool& ok) {
  ok = true;
  if (j.is_null()) return nullptr;
  if (IsExternal(j)) return dynamic_cast<Node*>(ExternalObject(j, cx));
  if (!j.is_string()) {
    ok = false;
    cx.Error("expected a node path, got " + JsonKind(j));
    return nullptr;
  }
  Node* n = cx.scope()->Resolve(j.get_ref<const std::string&>());
  if (!n) {
    ok = false;
    cx.Error("no node at the path \"" + j.get<std::string>() + "\"");
  }
  return n;
}

// The registered name is preferred; otherwise the compiler's name is made readable, so N2tt4NodeE
// becomes tt::Node and then Node.
std::string TypeNameOf(std::type_index t) {
  if (const TypeInfo* info = TypeRegistry::Find(t)) return info->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : t.name();
  // __cxa_demangle allocates with malloc, so the buffer is freed here, after name has copied it.
  // On failure the pointer is null, which free ignores.
  std::free(demangled);
  if (name.rfind("tt::", 0) == 0) name = name.substr(4);
  return name;
}

std::string NumberText(double v) { return Json(v).dump(); }

// Tries 6, 7 and 8 significant digits until the text reads back as the same float. 0.1f succeeds
// at 6 and gives the double 0.1, where a plain cast would give 0.10000000149011612. 16777216 needs
// 8, as 6 digits give 16777200 and 7 give 16777220.
double ShortestFloat(float v) {
  char buf[32];
  for (int precision = 6; precision < 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) return std::strtod(buf, nullptr);
  }
  // Widening a float is exact, so a value that needs nine digits still reads back equal.
  return static_cast<double>(v);
}

void WriteNumber(long long v, Json& out) { out = v; }
void WriteNumber(unsigned long long v, Json& out) { out = v; }
void WriteNumber(double v, Json& out) { out = v; }
void WriteNull(Json& out) { out = nullptr; }

long ListSize(const Json& j, ReadContext& cx) {
  if (j.is_array()) return static_cast<long>(j.size());
  cx.Error("expected a list, got " + JsonKind(j));
  return -1;
}

// The index is not checked; it must be below what ListSize returned.
const Json& ListElement(const Json& j, size_t i) { return j[i]; }

bool ExpectObject(const Json& j, const char* expected, ReadContext& cx) {
  if (j.is_object()) return true;
  cx.Error(std::string("expected ") + expected + ", got " + JsonKind(j));
  return false;
}

// Expects an object, since it.key() throws on a list. ExpectObject is the test to make first.
void ForEachMember(const Json& j, ReadContext& cx,
                   const std::function<void(const std::string& key, const Json& value)>& read) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    cx.Push(it.key());
    read(it.key(), it.value());
    cx.Pop();
  }
}

void MakeList(Json& out) { out = Json::array(); }
// The reference holds until the next append, which may move the elements, so each element must be
// filled before another is added.
Json& AppendElement(Json& list) {
  list.push_back(nullptr);
  return list.back();
}
void MakeObject(Json& out) { out = Json::object(); }
// A key that is absent is inserted as null, ready for the caller to fill.
Json& Member(Json& object, const std::string& key) { return object[key]; }

// Names match exactly, case included. A value that is not a string goes through ReadInteger, so a
// number without a name is accepted when the underlying type can hold it.
bool ReadEnum(const Json& j, const EnumNames& names, long long lo, unsigned long long hi,
              long long& out, ReadContext& cx) {
  if (!j.is_string()) return ReadInteger(j, lo, hi, out, cx);
  for (auto& [name, v] : names)
    if (j.get_ref<const std::string&>() == name) {
      out = v;
      return true;
    }
  std::string known;
  for (auto& [name, v] : names) known += (known.empty() ? "" : ", ") + name;
  cx.Error("unknown value \"" + j.get<std::string>() + "\" (one of: " + known + ")");
  return false;
}

void WriteEnum(long long v, const EnumNames& names, Json& out) {
  // If several names share a value the first one listed is written, though ReadEnum accepts them
  // all.
  for (auto& [name, value] : names)
    if (value == v) {
      out = name;
      return;
    }
  out = v;
}

// out must point to an object of the type that info describes, since the field readers get it
// untyped.
void ReadRecord(const Json& j, void* out, const TypeInfo& info, ReadContext& cx) {
  if (!j.is_object()) {
    cx.Error("expected a " + info.name + " record, got " + JsonKind(j));
    return;
  }
  // Fields are read in the order they were bound, not in the order of the JSON, and a field the
  // JSON lacks keeps its value.
  for (auto& f : info.fields) {
    auto it = j.find(f.name);
    if (it == j.end()) continue;
    cx.Push(it.key());
    f.read(out, it.value(), cx);
    cx.Pop();
  }
  // A second pass reports keys that match no field, such as a misspelt name, which the first pass
  // cannot notice.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!info.FindField(it.key())) {
      cx.Push(it.key());
      cx.Error("unknown field \"" + it.key() + "\" of " + info.name);
      cx.Pop();
    }
}

void WriteRecord(const void* v, const TypeInfo& info, Json& out, WriteContext& cx) {
  out = Json::object();
  for (auto& f : info.fields) f.write(v, out[f.name], cx);
}

void ReadComponentRef(const Json& j, std::type_index type, ReadContext& cx,
                      std::function<void(Object*)> external, std::function<bool(Node&)> fromNode) {
  // An external entry already names a live table slot, so it is handed over at once; a path has to
  // wait for the tree.
  if (IsExternal(j)) {
    external(ExternalObject(j, cx));
    return;
  }
  if (!j.is_null() && !j.is_string()) {
    cx.Error("expected the path of a node with a " + TypeNameOf(type) + ", got " + JsonKind(j));
    return;
  }
  cx.Defer([j, type, fromNode = std::move(fromNode)](ReadContext& cx) {
    bool ok;
    Node* n = ResolveNode(j, cx, ok);
    // n is null for a null reference and for a path that ResolveNode has reported. Past this test
    // j is known to be a string, which the message relies on.
    if (n && !fromNode(*n))
      cx.Error("the node \"" + j.get<std::string>() + "\" has no " + TypeNameOf(type));
  });
}

void WriteComponentRef(Component* c, Json& out, WriteContext& cx) {
  if (!c)
    out = nullptr;
  else if (auto path = cx.PathInTree(c->node()))
    out = *path;
  else
    out = cx.External(c, c->node());
}

bool ReadAsset(const Json& j, std::type_index type, std::shared_ptr<void>& out, ReadContext& cx) {
  if (IsExternal(j)) {
    out = ExternalAsset(j, cx);
    return true;
  }
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    cx.Error("expected an asset name, got " + JsonKind(j));
    return false;
  }
  const auto& name = j.get_ref<const std::string&>();
  if (!cx.assets()) {
    cx.Error("no asset database to load \"" + name + "\" from");
    return false;
  }
  bool found = false;
  out = cx.assets()->Load(type, name, &found);
  // A name that is not found is reported but still returns true, so the caller takes whatever Load
  // gave back. Only found names are noted as used.
  if (found)
    cx.NoteAssetUse(type, name);
  else
    cx.Error(cx.assets()->KindName(type) + " not found: \"" + name + "\"");
  return true;
}

void WriteAsset(std::shared_ptr<void> asset, Json& out, WriteContext& cx) {
  if (!asset) {
    out = nullptr;
    return;
  }
  // A copy carries the asset itself, so one without a name survives; a dump can store just a name
  // and writes null when there is none.
  if (cx.copying) {
    out = ExternalAsset(std::move(asset), cx);
    return;
  }
  std::string name = cx.assets() ? cx.assets()->NameOf(asset.get()) : std::string();
  if (name.empty())
    out = nullptr;
  else
    out = name;
}

}  // namespace codec

void Codec<bool>::Read(const Json& j, bool& out, ReadContext& cx) {
  if (j.is_boolean())
    out = j.get<bool>();
  else
    cx.Error("expected true or false, got " + codec::JsonKind(j));
}
void Codec<bool>::Write(bool v, Json& out, WriteContext&) { out = v; }

void Codec<std::string>::Read(const Json& j, std::string& out, ReadContext& cx) {
  if (j.is_string())
    out = j.get<std::string>();
  else
    cx.Error("expected a string, got " + codec::JsonKind(j));
}
void Codec<std::string>::Write(const std::string& v, Json& out, WriteContext&) { out = v; }

void Codec<Vec2>::Read(const Json& j, Vec2& out, ReadContext& cx) {
  float v[2] = {out.x, out.y};
  if (codec::ReadFloats(j, v, 2, 2, cx)) out = {v[0], v[1]};
}
void Codec<Vec2>::Write(Vec2 v, Json& out, WriteContext&) {
  out = Json::array({codec::ShortestFloat(v.x), codec::ShortestFloat(v.y)});
}

void Codec<Vec3>::Read(const Json& j, Vec3& out, ReadContext& cx) {
  // Z starts at 0 and not at the old value, so [1, 2] gives (1, 2, 0).
  float v[3] = {out.x, out.y, 0};
  if (codec::ReadFloats(j, v, 2, 3, cx)) out = {v[0], v[1], v[2]};
}
void Codec<Vec3>::Write(Vec3 v, Json& out, WriteContext&) {
  out = Json::array(
      {codec::ShortestFloat(v.x), codec::ShortestFloat(v.y), codec::ShortestFloat(v.z)});
}

void Codec<Color>::Read(const Json& j, Color& out, ReadContext& cx) {
  codec::ReadColor(j, out, cx);
}
void Codec<Color>::Write(Color c, Json& out, WriteContext&) { out = codec::WriteColor(c); }

void Codec<Curve>::Read(const Json& j, Curve& out, ReadContext& cx) {
  codec::ReadCurve(j, out, cx);
}
void Codec<Curve>::Write(const Curve& c, Json& out, WriteContext&) { out = codec::WriteCurve(c); }

void Codec<Ref<Node>>::Read(const Json& j, Ref<Node>& out, ReadContext& cx) {
  if (codec::IsExternal(j)) {
    out = dynamic_cast<Node*>(codec::ExternalObject(j, cx));
    return;
  }
  if (!j.is_null() && !j.is_string()) {
    cx.Error("expected a node path, got " + codec::JsonKind(j));
    return;
  }
  // The field is captured by reference and must stay at its address until the deferred steps run.
  // The JSON is copied because it may not outlive this call.
  cx.Defer([&out, j](ReadContext& cx) {
    // ok is not looked at: ResolveNode reports its own errors, and a failed path leaves the
    // reference null.
    bool ok;
    out = codec::ResolveNode(j, cx, ok);
  });
}
void Codec<Ref<Node>>::Write(const Ref<Node>& v, Json& out, WriteContext& cx) {
  out = cx.NodeReference(v.get());
}

}  // namespace tt
