/*
 * Turns scene cameras into plain CameraView values, each a copy of one camera's settings and node
 * position joined with the pixel size of the target.
 */
#include "engine/render/CameraViewSource.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

CameraView ViewOf(const Camera& camera, int pixelWidth, int pixelHeight) {
  CameraView v;
  v.position = camera.node()->position();
  v.orthographicSize = camera.orthographicSize;
  v.depth = camera.depth;
  v.cullingMask = camera.cullingMask;
  v.background = camera.backgroundColor;
  v.pixelWidth = pixelWidth;
  v.pixelHeight = pixelHeight;
  return v;
}

void CollectCameraViews(const World& world, int pixelWidth, int pixelHeight,
                        std::vector<CameraView>& out) {
  // Views are appended and `out` is not cleared first, so earlier entries stay in it.
  for (const Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(ViewOf(*c, pixelWidth, pixelHeight));
}

}  // namespace tt
