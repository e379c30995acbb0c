#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tt {

class Node;
class World;

/// A loaded engine scene: a named set of root nodes.
class Scene {
 public:
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
  bool isLoaded() const { return loaded_; }

 private:
  friend class World;
  friend class Node;
  Scene(World* w, std::string name) : world_(w), name_(std::move(name)) {}
  World* world_;
  std::string name_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace tt
