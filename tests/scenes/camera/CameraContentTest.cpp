/*
 * Builds a small place from scene JSON and checks that the camera components come out with the
 * values written there. No frame is stepped, so what is read back is the loaded state, before any
 * component has had a frame to change it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/content/SceneBuilder.h"
#include "engine/reflection/ContentJson.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/camera/CamTarget.h"
#include "scenes/camera/CameraUtil.h"
#include "scenes/camera/DragMoveCam.h"
#include "scenes/camera/MoveCamera.h"

namespace tt {
namespace {

// The camera set-up a place writes in its scene file, as docs/camera.md shows it.
TEST(CameraContent, APlaceConfiguresItsCameraByName) {
  LogCapture log;
  World w;
  Json tree = Json::parse(R"({"name": "Run", "children": [
    {"name": "Car"},
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
      {"type": "Camera", "fields": {"orthographicSize": 5.4}},
      {"type": "CameraUtil"},
      {"type": "MoveCamera", "enabled": false, "fields": {"Left": -19.2, "Right": 19.2,
        "sensitivityAmt": 1, "UseSpring": true, "ToleranceValue": 1,
        "DragCurve": [[0, 1, 0, 0], [1, 0.2, 0, 0]]}},
      {"type": "CamTarget", "fields": {"Target": "Car", "offset": [2, 0, 0]}}]},
    {"name": "crate", "components": [{"type": "DragMoveCam", "fields": {"canMove": false}}]}]})");
  SceneBuilder builder(w, nullptr);
  Node* run = builder.BuildTree(tree, "camera.json", nullptr);
  builder.Finish();
  ASSERT_TRUE(run);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  auto* pan = run->Find("Main Camera")->GetComponent<MoveCamera>();
  ASSERT_TRUE(pan);
  // "enabled" is written beside "fields" in the JSON, not inside it, because it belongs to the
  // component itself and is not one of the pan's own settings.
  EXPECT_FALSE(pan->enabled());
  EXPECT_FLOAT_EQ(pan->Left, -19.2f);
  EXPECT_FLOAT_EQ(pan->Right, 19.2f);
  EXPECT_FLOAT_EQ(pan->sensitivityAmt, 1);
  EXPECT_TRUE(pan->UseSpring);
  EXPECT_FLOAT_EQ(pan->ToleranceValue, 1);
  // The second key sits at time 1 with the value 0.2, so evaluating exactly there reads the key
  // itself and does not depend on the curve's shape between keys.
  EXPECT_NEAR(pan->DragCurve.Evaluate(1), 0.2f, 1e-5);
  auto* follow = run->Find("Main Camera")->GetComponent<CamTarget>();
  // The content gives only the name "Car"; after the build it has to be a reference to that very
  // node, a sibling of the camera.
  EXPECT_EQ(follow->Target.get(), run->Find("Car"));
  EXPECT_EQ(follow->offset, (Vec3{2, 0, 0}));
  EXPECT_TRUE(run->Find("Main Camera")->GetComponent<CameraUtil>());
  EXPECT_FALSE(run->Find("crate")->GetComponent<DragMoveCam>()->canMove);
}

}  // namespace
}  // namespace tt
