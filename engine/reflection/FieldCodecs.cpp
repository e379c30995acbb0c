#include "engine/reflection/FieldCodecs.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tt::codec {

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

bool ReadInteger(const Json& j, long long lo, unsigned long long hi, long long& out,
                 ReadContext& cx) {
  if (j.is_number_unsigned()) {
    auto v = j.get<unsigned long long>();
    if (v <= hi) {
      out = static_cast<long long>(v);
      return true;
    }
  } else if (j.is_number_integer()) {
    auto v = j.get<long long>();
    if (v >= lo && (v < 0 || static_cast<unsigned long long>(v) <= hi)) {
      out = v;
      return true;
    }
  } else if (j.is_number_float()) {
    double d = j.get<double>();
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
  cx.Error("the number " + j.dump() + " is out of range");
  return false;
}

namespace {
// A position of 1e308 is infinite as a float and breaks drawing; nothing in the town
// measures a million units.
constexpr double kLargestNumber = 1e6;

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
  int n = j.is_array() ? static_cast<int>(j.size()) : -1;
  if (n < min || n > max) {
    cx.Error("expected a list of " + std::to_string(min) +
             (min == max ? "" : " to " + std::to_string(max)) + " numbers, got " + JsonKind(j) +
             (n >= 0 ? " of " + std::to_string(n) : ""));
    return false;
  }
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
      int bytes[4] = {0, 0, 0, 255};
      bool ok = true;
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
  float v[4] = {out.r, out.g, out.b, 1};
  if (ReadFloats(j, v, 3, 4, cx)) out = {v[0], v[1], v[2], v[3]};
}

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
  char buf[10];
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
  out.keys.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    cx.Push(i);
    float v[4] = {0, 0, 0, 0};
    if (ReadFloats(j[i], v, 2, 4, cx)) {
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
    if (k.inTangent != 0 || k.outTangent != 0) {
      key.push_back(ShortestFloat(k.inTangent));
      key.push_back(ShortestFloat(k.outTangent));
    }
    out.push_back(std::move(key));
  }
  return out;
}

bool IsExternal(const Json& j) { return j.is_object() && j.size() == 1 && j.contains("$external"); }

namespace {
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

Json ExternalAsset(std::shared_ptr<void> asset, WriteContext& cx) {
  cx.externalAssets.push_back(std::move(asset));
  return Json{{"$external", cx.externalAssets.size() - 1}};
}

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

std::string TypeNameOf(std::type_index t) {
  if (const TypeInfo* info = TypeRegistry::Find(t)) return info->name;
  int status = 0;
  char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : t.name();
  std::free(demangled);
  if (name.rfind("tt::", 0) == 0) name = name.substr(4);
  return name;
}

double ShortestFloat(float v) {
  char buf[32];
  for (int precision = 6; precision < 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) return std::strtod(buf, nullptr);
  }
  return static_cast<double>(v);
}

}  // namespace tt::codec
