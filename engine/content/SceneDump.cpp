/*
 * Turns live nodes back into content JSON. DumpScene sets up one write context and hands each root
 * to DumpNode, which walks the tree and has DumpOne write each node; DumpOne calls DumpFields for
 * the components. Values that match the defaults DumpOne tests for are left out, so a plain node
 * comes out as little more than its name. The context is shared by the whole dump, and DumpFields
 * points it at the component and field being written.
 */
#include "engine/content/SceneDump.h"

#include "engine/base/InlineStack.h"
#include "engine/base/Log.h"
#include "engine/reflection/FieldCodecs.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

template <class T>
Json Written(const T& v, WriteContext& cx) {
  Json j;
  Codec<T>::Write(v, j, cx);
  return j;
}

// Euler angles read back from a rotation carry float noise; a dump keeps them tidy.
Json Euler(Vec3 e) {
  // Rounds to four decimals, then folds the result: 359.99997 becomes 360 and so 0, and -0.00001
  // becomes negative zero, which the last line turns into plain 0. DumpOne relies on this when it
  // compares with exact zeros to leave out an unrotated node.
  auto tidy = [](float a) {
    double r = std::round(static_cast<double>(a) * 1e4) / 1e4;
    if (r >= 360) r -= 360;
    return r == 0 ? 0.0 : r;
  };
  return Json::array({tidy(e.x), tidy(e.y), tidy(e.z)});
}

}  // namespace

Json DumpFields(Component& component, const TypeInfo& info, WriteContext& cx) {
  Json fields = Json::object();
  const void* object = info.cast(&component);
  cx.component = &component;
  for (auto& f : info.fields) {
    cx.field = f.name;
    f.write(object, fields[f.name], cx);
  }
  // Cleared so that the shared context does not keep pointing at this component once its fields
  // are done.
  cx.component = nullptr;
  cx.field = {};
  return fields;
}

namespace {

// One node without its children.
Json DumpOne(Node& node, WriteContext& cx) {
  Json j = Json::object();
  j["name"] = node.name();
  if (node.tag() != "Untagged") j["tag"] = node.tag();
  if (node.layer() != 0) j["layer"] = node.layer();
  if (!node.activeSelf()) j["active"] = false;
  if (!node.localPosition().ExactlyEquals(Vec3::zero()))
    j["position"] = Written(node.localPosition(), cx);
  Vec3 e = node.localEulerAngles();
  Json euler = Euler(e);
  if (euler != Json::array({0.0, 0.0, 0.0})) j["rotation"] = euler;
  if (!node.localScale().ExactlyEquals(Vec3::one())) j["scale"] = Written(node.localScale(), cx);
  if (const RectData* r = node.rect()) {
    j["rect"] = {{"anchorMin", Written(r->anchorMin(), cx)},
                 {"anchorMax", Written(r->anchorMax(), cx)},
                 {"pivot", Written(r->pivot(), cx)},
                 {"anchoredPosition", Written(r->anchoredPosition(), cx)},
                 {"sizeDelta", Written(r->sizeDelta(), cx)}};
  }
  Json components = Json::array();
  for (auto& c : node.components()) {
    const Component& component = *c;
    const TypeInfo* info = TypeRegistry::Of(component);
    if (!info) {
      Log::Warning("\"", node.Path(), "\": a component of type ", typeid(component).name(),
                   " is not registered for content and is left out");
      continue;
    }
    Json comp = {{"type", info->name}};
    if (!c->enabled()) comp["enabled"] = false;
    Json fields = DumpFields(*c, *info, cx);
    if (!fields.empty()) comp["fields"] = std::move(fields);
    components.push_back(std::move(comp));
  }
  if (!components.empty()) j["components"] = std::move(components);
  // Only the empty list is made here; DumpNode fills it as it reaches the children.
  if (node.childCount() > 0) j["children"] = Json::array();
  return j;
}

}  // namespace

Json DumpNode(Node& root, WriteContext& cx) {
  Json tree = DumpOne(root, cx);
  // Pre-order without recursion: a tree built in code may be very deep. An open node's
  // JSON stays put, as only deeper lists grow while it is open.
  struct Open {
    Node* node;
    size_t next;
    Json* json;
  };
  InlineStack<Open> open;
  if (root.childCount() > 0) open.push({&root, 0, &tree});
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next >= top.node->children().size()) {
      open.pop();
      continue;
    }
    // The index moves on before the child is pushed, so the parent resumes at the next sibling
    // once the child is popped. With children A and B, where A holds A1, the order is root, A, A1,
    // B.
    Node* child = top.node->children()[top.next++].get();
    Json& children = (*top.json)["children"];
    children.push_back(DumpOne(*child, cx));
    if (child->childCount() > 0) open.push({child, 0, &children.back()});
  }
  return tree;
}

Json DumpScene(Scene& scene, World& world, AssetDatabase* assets) {
  WriteContext cx(world, assets);
  cx.scene = &scene;
  Json roots = Json::array();
  for (auto& r : scene.roots()) roots.push_back(DumpNode(*r, cx));
  return {{"scene", scene.name()}, {"roots", std::move(roots)}};
}

}  // namespace tt
