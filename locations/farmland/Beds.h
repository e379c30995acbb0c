#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace tt {

class Component;
class Container_Soil;

/// Every bed of soil in the scene, shown or hidden, in scene order.
std::vector<Ref<Container_Soil>> CollectBeds(const Component& seeker);

/// Runs `fn` at the end of every loading panel, for as long as `owner` lives; nothing
/// when the scene has no switcher (a place played on its own).
void OnLoadedScene(Component& owner, std::function<void()> fn);

}  // namespace tt
