#pragma once
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class AudioSource;
class Container_Soil;
class ModelDrag;
class SceneContrl;

/// The watering can, or with `IsNPK` the fertiliser bag: dragged with its spout over a
/// bed it tilts and pours, and pushes the bed's crop on to its next stage.
class Kettle : public Component {
 public:
  std::vector<Ref<Container_Soil>> _Soils;
  Ref<ModelDrag> drag;
  /// The spout: the first child.
  Ref<Node> Pos;
  Ref<SceneContrl> contrl;
  /// A pouring visual: the second child, when there is one.
  Ref<Node> tf;
  Tween tweener, tweener_1;
  bool IsNPK = false;
  Ref<AudioSource> source;
  Ref<Node> Water;
  /// Show `Water` while pouring.
  bool Play = true;

  /// Pours on the first bed in reach; false when none is.
  bool Watering();
  void Init();

  static void Bind(TypeBuilder<Kettle>& t);

 protected:
  void Start() override;

 private:
  void Pouring();
  void EndPouring();
  void Care(Container_Soil& bed) const;
};

}  // namespace tt
