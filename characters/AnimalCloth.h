#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Armature;
class OrderContrl;
struct Sprite;

/// An item's name and the armature display that shows it worn.
struct SkinDic {
  std::string SkinName;
  int SkinIndex = 0;
  static void Bind(TypeBuilder<SkinDic>& t);
};

/// An animal drawn by an armature: it wears items by switching the display of one of its
/// slots (one item per slot; a new one drops the old), and now and then leaves droppings.
class AnimalCloth : public Component {
 public:
  static void Bind(TypeBuilder<AnimalCloth>& t);
  Ref<Armature> UAC;
  std::vector<SkinDic> skinDics;
  std::map<std::string, int> SkinKey;
  Ref<OrderContrl> MyOrder;
  /// The item worn in each slot.
  std::map<std::string, Ref<OrderContrl>> IsChange;
  /// The child "pos": where worn items wait and droppings appear.
  Ref<Node> Pos;
  NodeTemplate Template;
  std::shared_ptr<Sprite> sprite;
  int probability = 5;

  /// False, changing nothing, when the animal has no display for `SkinName`.
  bool ChangeSkin(const std::string& SkinName, const std::string& SlotName, OrderContrl* order);
  /// One call in `probability` leaves a dropping.
  void DoShit();

 protected:
  void Start() override;
};

}  // namespace tt
