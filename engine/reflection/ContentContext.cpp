/*
 * Carries the state that field codecs share while content is read into nodes or written from them.
 * Reading tracks the current file scope and a stack of JSON segments, from which Error and
 * NoteAssetUse derive their location. References are queued by Defer and run by RunDeferred, which
 * restores the saved location and owner for each entry. Writing turns node pointers back into
 * paths, or into indexed external entries when copying.
 */
#include "engine/reflection/ContentContext.h"

#include "engine/base/Log.h"
#include "engine/reflection/ContentJson.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace tt {

Node* PathScope::Resolve(std::string_view path) const {
  if (root) {
    if (path.empty() || path == ".") return root;
    return root->Find(path);
  }
  if (!scene || path.empty()) return nullptr;
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : scene->roots()) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so a failed search moves on to the next root instead of ending here.
    if (Node* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

void AddParseProblem(const ParseError& err, std::vector<ContentProblem>& out) {
  // A line of 0 means the error has no position, as when the file could not be read.
  std::string where = err.line > 0 ? "line " + std::to_string(err.line) + ", column " +
                                         std::to_string(err.column) + ": "
                                   : std::string();
  out.push_back({err.file, "", where + err.reason});
}

void ReadContext::Error(const std::string& message) {
  ++errors_;
  ContentProblem p{scope_->file, JsonPath(), message};
  Log::Error(p.ToString());
  if (problems_) problems_->push_back(std::move(p));
}

void ReadContext::NoteAssetUse(std::type_index type, const std::string& name) {
  if (assetUses_) assetUses_->push_back({type, name, scope_->file, JsonPath()});
}

std::string ReadContext::JsonPath() const {
  std::string out = pathPrefix_;
  for (auto& [key, index] : segments_) {
    out += '/';
    // Key segments carry the index -1. In keys, '~' and '/' are escaped so that a slash only
    // separates segments: key "a/b" then index 2 gives "/a~1b/2".
    if (index >= 0) {
      out += std::to_string(index);
    } else {
      for (char c : key) {
        if (c == '~')
          out += "~0";
        else if (c == '/')
          out += "~1";
        else
          out += c;
      }
    }
  }
  return out.empty() ? "/" : out;
}

ReadContext::FileFrame ReadContext::EnterFile(std::shared_ptr<PathScope> scope) {
  // The state is moved out, so the caller must hand this frame to LeaveFile to get it back. The
  // owner and the error count are not part of it.
  FileFrame previous{std::move(scope_), std::move(segments_), std::move(pathPrefix_)};
  scope_ = std::move(scope);
  segments_.clear();
  pathPrefix_.clear();
  return previous;
}

void ReadContext::LeaveFile(FileFrame previous) {
  scope_ = std::move(previous.scope);
  segments_ = std::move(previous.segments);
  pathPrefix_ = std::move(previous.pathPrefix);
}

void ReadContext::Defer(std::function<void(ReadContext&)> fn) {
  // hadComponent tells an entry that never had an owner from one whose owner has since died. The
  // field name is copied because field_ is only a view.
  deferred_.push_back({std::move(fn), scope_, JsonPath(), Ref<Component>(component_),
                       component_ != nullptr, std::string(field_)});
}

void ReadContext::RunDeferred() {
  // Entries may defer more (a nested prefab's references); run until none are left.
  while (!deferred_.empty()) {
    // The batch is moved out first, since an entry that calls Defer would otherwise grow the
    // vector being iterated.
    auto batch = std::move(deferred_);
    deferred_.clear();
    for (auto& d : batch) {
      if (d.hadComponent && !d.component) continue;  // destroyed while the tree was built
      auto frame = EnterFile(d.scope);
      pathPrefix_ = d.jsonPath;
      component_ = d.component.get();
      field_ = d.field;
      d.fn(*this);
      LeaveFile(std::move(frame));
    }
  }
  // field_ still views a string of the last batch, which is gone by now, so it must be cleared.
  component_ = nullptr;
  field_ = {};
}

std::optional<std::string> WriteContext::PathInTree(const Node* n) const {
  if (root) {
    if (n == root) return std::string(".");
    // The walk below stops only at root, so a node outside the tree has to be turned away first.
    if (!n->IsChildOf(root)) return std::nullopt;
    std::string path;
    for (const Node* p = n; p != root; p = p->parent())
      path = path.empty() ? p->name() : p->name() + "/" + path;
    return path;
  }
  if (scene && n->scene() == scene) return n->Path();
  return std::nullopt;
}

Json WriteContext::External(Object* o, const Node* where) {
  if (copying) {
    externalObjects.emplace_back(o);
    // The index is that of the entry just added, so the first external object is 0.
    return Json{{"$external", externalObjects.size() - 1}};
  }
  Log::Warning("a reference to \"", where->Path(), "\" leaves the dumped tree; written as null");
  return nullptr;
}

Json WriteContext::NodeReference(Node* n) {
  if (!n) return nullptr;
  if (auto path = PathInTree(n)) return *path;
  return External(n, n);
}

}  // namespace tt
