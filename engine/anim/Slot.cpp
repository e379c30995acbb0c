#include "engine/anim/Slot.h"

#include "engine/scene/Node.h"

namespace tt {

Slot::Slot(std::string name, Node* node, std::vector<std::shared_ptr<Sprite>> displays,
           int displayIndex, Color color)
    : name_(std::move(name)),
      node_(node),
      displays_(std::move(displays)),
      displayIndex_(displayIndex),
      color_(color) {
  Show();
}

void Slot::SetDisplayIndex(int index) {
  displayIndex_ = index;
  Show();
}

std::shared_ptr<Sprite> Slot::display() const {
  if (displayIndex_ < 0 || displayIndex_ >= static_cast<int>(displays_.size())) return nullptr;
  return displays_[displayIndex_];
}

void Slot::SetColor(Color c) {
  color_ = c;
  Show();
}

void Slot::Show() {
  // The slot's node draws display() tinted by color_ once sprite renderers exist.
}

}  // namespace tt
