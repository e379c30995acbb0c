#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace tt {

class OrderContrl;
struct Sprite;

// A garment or a hat let go near a wearer: part of the hand-over of characters/Holding.cpp.

/// Dresses the nearest wearer within reach in `garment` (a hat goes to ChangeCap); true
/// when one is dressed. `humanList` gains the scene's models.
bool Dressed(OrderContrl& garment, std::vector<Ref<OrderContrl>>& humanList);
/// Seats `hat`, row `idnex` of the hat table, on the first head within reach in
/// `humanList`; true when one took it.
bool ChangeCap(OrderContrl& hat, std::vector<Ref<OrderContrl>>& humanList, int idnex);
/// The sprite of `sprites` whose name, after its folder, is `name`.
std::shared_ptr<Sprite> GetClothSprite(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                       const std::string& name);

}  // namespace tt
