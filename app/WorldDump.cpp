#include "app/WorldDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/anim/Armature.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tt::app {
namespace {

using nlohmann::json;

std::string TypeName(const Component& c) {
  const char* raw = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                              std::free);
  std::string s = status == 0 && name ? name.get() : raw;
  if (s.rfind("tt::", 0) == 0) s.erase(0, 4);
  return s;
}

json ToJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json ToJson(Vec2 v) { return json::array({v.x, v.y}); }
json ToJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }

/// The fields worth seeing of the engine's own components.
json KeyFields(const Component& c) {
  json f = json::object();
  if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
    f["sprite"] = s->sprite ? s->sprite->name : "";
    f["color"] = ToJson(s->color);
    f["sortingLayer"] = s->sortingLayer;
    f["sortingOrder"] = s->sortingOrder;
    f["flipX"] = s->flipX;
  } else if (auto* i = dynamic_cast<const Image*>(&c)) {
    f["sprite"] = i->sprite ? i->sprite->name : "";
    f["color"] = ToJson(i->color);
    f["fillAmount"] = i->fillAmount;
    f["raycastTarget"] = i->raycastTarget;
  } else if (auto* t = dynamic_cast<const Text*>(&c)) {
    f["text"] = t->text;
    f["fontSize"] = t->fontSize;
    f["color"] = ToJson(t->color);
  } else if (auto* sl = dynamic_cast<const Slider*>(&c)) {
    f["value"] = sl->value();
    f["minValue"] = sl->minValue;
    f["maxValue"] = sl->maxValue;
  } else if (auto* sr = dynamic_cast<const ScrollRect*>(&c)) {
    f["content"] = sr->content ? sr->content->Path() : "";
    f["velocity"] = sr->velocity();
  } else if (auto* cv = dynamic_cast<const Canvas*>(&c)) {
    f["renderMode"] = cv->isOverlay() ? "ScreenSpaceOverlay" : "ScreenSpaceCamera";
    f["sortingOrder"] = cv->sortingOrder;
  } else if (auto* cam = dynamic_cast<const Camera*>(&c)) {
    f["orthographicSize"] = cam->orthographicSize;
    f["depth"] = cam->depth;
  } else if (auto* p = dynamic_cast<const ParticleSystem*>(&c)) {
    f["isPlaying"] = p->isPlaying();
    f["particleCount"] = p->particleCount();
  } else if (auto* a = dynamic_cast<const Armature*>(&c)) {
    f["animation"] = a->animation.lastAnimationName();
    f["isPlaying"] = a->animation.isPlaying();
  } else if (auto* au = dynamic_cast<const AudioSource*>(&c)) {
    f["clip"] = au->clip ? au->clip->name : "";
    f["isPlaying"] = au->isPlaying();
  }
  return f;
}

const std::string* SpriteName(const Node& n) {
  if (auto* s = n.GetComponent<SpriteRenderer>(); s && s->sprite) return &s->sprite->name;
  if (auto* i = n.GetComponent<Image>(); i && i->sprite) return &i->sprite->name;
  return nullptr;
}

}  // namespace

json DumpWorld(const World& world) {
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
      j["rect"] = {{"anchoredPosition", ToJson(r->anchoredPosition)},
                   {"sizeDelta", ToJson(r->sizeDelta)}};
    json comps = json::array();
    for (const auto& c : n->components())
      comps.push_back({{"type", TypeName(*c)}, {"enabled", c->enabled()}, {"fields", KeyFields(*c)}});
    j["components"] = comps;
    nodes.push_back(std::move(j));
    return true;
  });
  return {{"frame", world.time().frameCount}, {"nodes", nodes}};
}

bool WriteWorldDump(const World& world, const std::string& path) {
  std::ofstream out(path);
  if (!out) {
    Log::Error("Cannot write the dump ", path);
    return false;
  }
  out << DumpWorld(world).dump(2) << "\n";
  return static_cast<bool>(out);
}

}  // namespace tt::app
