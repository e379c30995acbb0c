/*
 * Turns the live world into JSON and writes it to a file. DumpWorld walks the nodes and builds one
 * object for each, asking the type registry how to name a component and which fields to write. One
 * WriteContext is shared by the whole walk, and WriteWorldDump only adds the file handling.
 */
#include "app/WorldDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/base/Log.h"
#include "engine/content/SceneDump.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace tt::app {
namespace {

using nlohmann::json;

std::string TypeName(const Component& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                              std::free);
  std::string s = status == 0 && name ? name.get() : raw;
  if (s.rfind("tt::", 0) == 0) s.erase(0, 4);
  return s;
}

json ToJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json ToJson(Vec2 v) { return json::array({v.x, v.y}); }

const std::string* SpriteName(const Node& n) {
  // A SpriteRenderer without a sprite falls through to the Image. The pointer returned refers to
  // the sprite's own name, so it is good only while that sprite lives.
  if (auto* s = n.GetComponent<SpriteRenderer>(); s && s->sprite) return &s->sprite->name;
  if (auto* i = n.GetComponent<Image>(); i && i->sprite) return &i->sprite->name;
  return nullptr;
}

}  // namespace

json DumpWorld(World& world) {
  WriteContext cx(world, AssetDatabase::Current());
  json nodes = json::array();
  world.WalkAll([&](Node* n) {
    json j;
    j["path"] = n->Path();
    j["active"] = n->activeInHierarchy();
    j["activeSelf"] = n->activeSelf();
    j["parent"] = n->parent() ? json(n->parent()->Path()) : json(nullptr);
    j["scene"] = n->scene() ? n->scene()->name() : "";
    j["layer"] = n->layer();
    j["tag"] = n->tag();
    Vec3 p = n->position();
    j["position"] = ToJson(p);
    j["z"] = p.z;
    j["localScale"] = ToJson(n->localScale());
    const std::string* sprite = SpriteName(*n);
    j["sprite"] = sprite ? json(*sprite) : json(nullptr);
    if (const RectData* r = n->rect())
      j["rect"] = {{"anchoredPosition", ToJson(r->anchoredPosition())},
                   {"sizeDelta", ToJson(r->sizeDelta())}};
    json comps = json::array();
    // The context still holds the previous node's scene, so this must be set before DumpFields is
    // handed it.
    cx.scene = n->scene();
    for (const auto& c : n->components()) {
      // A component content cannot name (a test's, say) still shows up, without fields.
      const TypeInfo* info = TypeRegistry::Of(*c);
      json entry = {{"type", info ? info->name : TypeName(*c)},
                    {"enabled", c->enabled()},
                    {"fields", info ? DumpFields(*c, *info, cx) : json::object()}};
      // Indexing creates the "state" key, so it appears just for types that bind a state function.
      if (info && info->state) info->state(info->cast(c.get()), entry["state"]);
      comps.push_back(std::move(entry));
    }
    j["components"] = comps;
    nodes.push_back(std::move(j));
    return true;
  });
  return {{"frame", world.time().frameCount}, {"nodes", nodes}};
}

bool WriteWorldDump(World& world, const std::string& path) {
  std::ofstream out(path);
  // Opening comes before the dump is built, so a path that cannot be opened costs no walk of the
  // world. An existing file is emptied at that point.
  if (!out) {
    Log::Error("Cannot write the dump ", path);
    return false;
  }
  out << DumpWorld(world).dump(2) << "\n";
  return static_cast<bool>(out);
}

}  // namespace tt::app
