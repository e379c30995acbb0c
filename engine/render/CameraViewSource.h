#pragma once
#include <vector>

#include "engine/render/CameraView.h"

namespace tt {

class Camera;
class World;

/// What the camera sees onto a target of the given pixel size.
CameraView ViewOf(const Camera& camera, int pixelWidth, int pixelHeight);

/// Every enabled camera on an active node of the world, in scene order: the render
/// service's default camera source.
void CollectCameraViews(const World& world, int pixelWidth, int pixelHeight,
                        std::vector<CameraView>& out);

}  // namespace tt
