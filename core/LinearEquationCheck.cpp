// What the validator checks of every ground line a scene or prefab builds: that it spans
// some width, so that whatever is let go in its place has something to rest on.
#include <algorithm>

#include "core/LinearEquation.h"
#include "engine/content/ContentChecks.h"

namespace tt {
namespace {

// The node's path from the file's own root, as the file's paths are written.
std::string PathFrom(const Node& n, const std::vector<Node*>& roots) {
  std::string path = n.name();
  for (const Node* at = &n;
       at->parent() && std::find(roots.begin(), roots.end(), at) == roots.end();) {
    at = at->parent();
    path = at->name() + "/" + path;
  }
  return path;
}

void CheckGroundLines(const std::filesystem::path& file, const std::vector<Node*>& roots,
                      std::vector<ContentProblem>& out) {
  for (Node* root : roots)
    root->Walk([&](Node* n) {
      if (!n->GetComponent<LinearEquation>()) return true;
      std::vector<Ref<Node>> points;
      for (auto& child : n->children()) points.emplace_back(child.get());
      if (!LinearEquation::Spans(points))
        out.push_back({file.string(), "",
                       "the ground line \"" + PathFrom(*n, roots) +
                           "\" has no two points at different x: nothing can rest on it"});
      return true;
    });
}

[[maybe_unused]] const bool registered = AddContentCheck({"", nullptr, nullptr, CheckGroundLines});

}  // namespace
}  // namespace tt
