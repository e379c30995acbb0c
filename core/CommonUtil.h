#pragma once
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace tt {

class Camera;

/// Small helpers shared by many components.
class CommonUtil {
 public:
  CommonUtil() = delete;
  /// Appends every descendant of `parent` in depth-first pre-order; `parent` itself not.
  static std::vector<Node*>& FindChild(Node* parent, std::vector<Node*>& list);
  /// Like FindChild, but appends each descendant's component of kind T, skipping those
  /// without one.
  template <class T>
  static std::vector<T*>& FindChildAll(Node* parent, std::vector<T*>& list);
  /// Screen position of the first current touch of `fingerID`, in world x and y through
  /// `camera` (the main camera when none) if asked; (0, 0) when no touch has that id.
  static Vec2 TouchPosition(int fingerID, bool WorldSpace = false, Camera* camera = nullptr);
  /// 0 when no current touch has that id, else its phase plus one (1 Began ... 5
  /// Canceled); the last matching touch counts.
  static int TouchState(int fingerID);
  /// The device's system language is Chinese (simplified or traditional).
  static bool IsChinese();
};

template <class T>
std::vector<T*>& CommonUtil::FindChildAll(Node* parent, std::vector<T*>& list) {
  if (!parent) return list;
  for (auto& child : parent->children()) {
    T* found = child->GetComponent<T>();
    Log::Debug(child->name(), found ? " has it" : " has none");
    if (found) list.push_back(found);
    FindChildAll(child.get(), list);
  }
  return list;
}

}  // namespace tt
