#pragma once
#include <map>
#include <string>

#include "characters/ClothData.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// The wardrobe's data, on the scene node named "Cloth": every garment's pieces, read
/// from the text asset "Clothjson" on the node's first frame (empty until then).
class Cloth : public Component {
 public:
  static void Bind(TypeBuilder<Cloth>& t);
  std::map<std::string, ClothDataDic> Cloths_Dic;

 protected:
  void Start() override;
};

}  // namespace tt
