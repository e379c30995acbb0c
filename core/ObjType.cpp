/*
 * Gives each ObjType value the name reflection knows it by; the numbers come from the enum itself,
 * so the order of the entries here does not affect them.
 */
#include "core/ObjType.h"

#include "engine/reflection/Reflection.h"

namespace tt {

void BindEnum(EnumBuilder<ObjType>& e) {
  e.Value("human", ObjType::human)
      .Value("food", ObjType::food)
      .Value("clothes", ObjType::clothes)
      .Value("container", ObjType::container)
      .Value("ground", ObjType::ground)
      .Value("other", ObjType::other)
      .Value("cliff", ObjType::cliff)
      .Value("model", ObjType::model)
      .Value("seed", ObjType::seed)
      .Value("other_2", ObjType::other_2)
      .Value("animals", ObjType::animals)
      .Value("DontComeIn", ObjType::DontComeIn)
      .Value("dinosaur", ObjType::dinosaur);
}

}  // namespace tt
