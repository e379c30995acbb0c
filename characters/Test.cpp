/*
 * At start, looks up scene nodes by garment and piece number, groups what it finds by garment, and
 * logs the whole set as one JSON text.
 */
#include "characters/Test.h"

#include "characters/ClothData.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt {

void Test::Bind(TypeBuilder<Test>& t) { (void)t; }
TT_REGISTER_COMPONENT(Test);

namespace {
constexpr int kGarments = 20;
constexpr int kPiecesPerGarment = 5;
}  // namespace

void Test::Start() {
  ClothDic dic;
  for (int n = 1; n <= kGarments; ++n) {
    ClothDataDic entry;
    for (int k = 0; k < kPiecesPerGarment; ++k) {
      Node* piece = world()->Find("yi" + std::to_string(n) + "_" + std::to_string(k));
      // The first gap ends the garment: with yi3_0, yi3_1 and yi3_3 present, yi3_3 is not
      // collected.
      if (!piece) break;
      const std::string part = piece->parent() ? piece->parent()->name() : "";
      // Keyed by the parent's name, so a later piece under a like-named parent replaces the
      // earlier one.
      entry.clothDataDic[part] = {piece->name(), piece->localPosition(), part};
    }
    dic.Dic["yi" + std::to_string(n)] = entry;
  }
  Log::Info(ClothDicToJson(dic));
}

}  // namespace tt
