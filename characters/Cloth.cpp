/*
 * Fills the garment map once at start; when the text asset is absent or cannot be parsed, the map
 * keeps what it held.
 */
#include "characters/Cloth.h"

#include "characters/WardrobeAssets.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void Cloth::Bind(TypeBuilder<Cloth>& t) { (void)t; }
TT_REGISTER_COMPONENT(Cloth);

void Cloth::Start() {
  auto text = WardrobeAssets::LoadText("Clothjson");
  if (!text) return;
  if (auto dic = ParseClothDic(*text)) Cloths_Dic = std::move(dic->Dic);
}

}  // namespace tt
