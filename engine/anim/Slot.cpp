/*
 * Holds a slot's display choice and tint and hands both to one presenter function shared by all
 * slots. The constructor and both setters end in Show, so SetPresenter has to run before the first
 * slot is made.
 */
#include "engine/anim/Slot.h"

#include "engine/base/Assert.h"
#include "engine/scene/Node.h"

namespace tt {
namespace {
Slot::Presenter g_present = nullptr;
}  // namespace

bool Slot::SetPresenter(Presenter present) {
  g_present = present;
  return true;
}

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
  TT_ASSERT(g_present, "the render floor is linked and has set the slot presenter");
  // With no node left, the new index or colour is stored but nothing is presented.
  Node* n = node_.get();
  if (n && g_present) g_present(*n, display(), color_);
}

}  // namespace tt
