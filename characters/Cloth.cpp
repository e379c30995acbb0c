#include "characters/Cloth.h"

#include "characters/WardrobeAssets.h"

namespace tt {

void Cloth::Start() {
  auto text = WardrobeAssets::LoadText("Clothjson");
  if (!text) return;
  if (auto dic = ParseClothDic(*text)) Cloths_Dic = std::move(dic->Dic);
}

}  // namespace tt
