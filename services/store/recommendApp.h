#pragma once
#include <memory>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tt {

class Image;
class Node;
struct Sprite;
template <class T>
class TypeBuilder;

/// One slot of the title's more-apps strip: an image showing a promoted app's icon with
/// a child image showing the badge. Both pictures appear together, once both arrived;
/// until then the slot keeps the look the content gave it. The badge is fitted into the
/// box its node has in the content, whatever size the picture is. A tap opens the app's
/// link.
class recommendApp : public Component, public IPointerClickHandler {
 public:
  std::shared_ptr<Sprite> sprite;
  std::string Link;
  std::shared_ptr<Sprite> moreApp;
  int count = 0;
  Ref<Image> image;
  Ref<Image> image2;

  static void Bind(TypeBuilder<recommendApp>& t);
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void FitIntoBox(Node& badge) const;
  Vec2 badgeBox_;
};

}  // namespace tt
