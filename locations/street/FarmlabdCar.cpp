/*
 * Couples a dragged wagon to the end of a car and sends the car driving once its train is
 * complete. StartDrag stores the bounds of the car's last child, and Test compares the wagon with
 * them on release and makes it a child of the car. Shortly afterwards test2 uses the wagon's child
 * index to pick the collider size and the slot to slide into. The stored bounds must be refreshed
 * at the start of each drag, since another wagon may have become the last child in the meantime.
 */
#include "locations/street/FarmlabdCar.h"

#include "core/CommonUtil.h"
#include "core/Layers.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr float kCoupleDistance = 1.5f;
constexpr int kHitchSound = 3;
// Child indices 0 to 4 belong to the car itself, so wagons sit at 5, 6 and 7.
constexpr int kFixedParts = 5;
constexpr int kTrainLength = kFixedParts + 3;
constexpr float kWagonPitch = -3.319f;
constexpr float kFirstWagonX = -2.42f;
constexpr float kWagonY = 0.2982359f;
constexpr float kSlideTime = 0.6f;
constexpr float kDriveOutX = 30;
constexpr float kSettleX = 25.10699f;

// The car's collider grows to take in each coupled wagon, by the wagon's child index.
struct Hull {
  Vec3 center, size;
};
constexpr Hull kHulls[] = {
    {{-0.4286919f, 1.021914f, 1}, {7.599556f, 4.211729f, 0.2f}},
    {{-2.063502f, 1.021914f, 1}, {10.86918f, 4.211729f, 0.2f}},
    {{-3.767017f, 1.021914f, 1}, {14.27621f, 4.211729f, 0.2f}},
};
}  // namespace

void FarmlabdCar::Bind(TypeBuilder<FarmlabdCar>& t) {
  t.Method("StartDrag", &FarmlabdCar::StartDrag).Method("Test", &FarmlabdCar::Test);
}
TT_REGISTER_COMPONENT(FarmlabdCar);

void FarmlabdCar::Start() {
  Car = node()->root()->Find("car");
  if (!Car)
    Log::Error("FarmlabdCar: no node \"car\" under \"", node()->root()->name(),
               "\" for the wagon \"", node()->Path(), "\"; it stays an ordinary thing");
  StartDrag();
  Myself = GetComponent<OrderContrl>();
  if (auto* drag = GetComponent<ModelDrag>()) {
    drag->BeginEvent.AddListener(this, [this] { StartDrag(); });
    drag->OverEvent.AddListener(this, [this] { Test(); });
  }
}

void FarmlabdCar::StartDrag() {
  // The last child is the current tail of the train: a part of the car at first, later the wagon
  // coupled last.
  if (!Car || Car->childCount() == 0) return;
  if (auto* sr = Car->GetChild(Car->childCount() - 1)->GetComponent<SpriteRenderer>())
    bounds = sr->bounds();
}

void FarmlabdCar::Test() {
  auto* sr = GetComponent<SpriteRenderer>();
  if (!Car || !sr) return;
  const Bounds mine = sr->bounds();
  // The middle of the wagon's right edge is measured against the middle of the tail's left edge. A
  // gap of 1 across and 1 up is about 1.41 and couples; 1.5 or more does not.
  const Vec2 right{mine.max().x, mine.center.y};
  const Vec2 left{bounds.min().x, bounds.center.y};
  if (Vec2::Distance(right, left) >= kCoupleDistance) return;
  SoundPool::GetInstance()->PlaySound(kHitchSound);
  if (Myself) {
    // Switched off before the wagon changes parent, as test2 decides its place from here on.
    Myself->SetEnabled(false);
    Myself->KillDotween();
  }
  node()->SetParent(Car.get());
  if (auto* sorting = GetComponent<SortingGroup>()) sorting->sortingOrder = 0;
  Invoke("test2", 0.1f, [this] { test2(); });
  node()->SetLayer(layers::kWorld);
  std::vector<Node*> parts;
  for (Node* part : CommonUtil::FindChild(node(), parts)) part->SetLayer(layers::kWorld);
}

void FarmlabdCar::test2() {
  // The parent may have changed during the 0.1 s delay, and the index would then mean nothing for
  // this train.
  if (!Car || node()->parent() != Car.get()) return;
  const int s = node()->GetSiblingIndex();
  // Keeps the index into kHulls between 0 and 2.
  if (s >= kFixedParts && s < kTrainLength) {
    if (auto* hull = Car->GetComponent<BoxCollider>()) {
      hull->center = kHulls[s - kFixedParts].center;
      hull->size = kHulls[s - kFixedParts].size;
    }
  }
  Ref<Node> car = Car;
  // Slots run to the left: index 5 gives x -2.42, 6 gives -5.739 and 7 gives -9.058.
  Tweens::LocalMove(node(), {(s - kFixedParts) * kWagonPitch + kFirstWagonX, kWagonY, 0},
                    kSlideTime)
      .OnComplete([car] {
        // Children are counted when the slide ends, so with the car's own five parts the drive
        // waits for the third wagon.
        if (!car || car->childCount() != kTrainLength) return;
        // Three yoyo legs go out, back and out again, ending at x 30, from where the last tween
        // settles the car at kSettleX.
        Tweens::LocalMoveX(car.get(), kDriveOutX, 1).SetLoops(3, LoopType::Yoyo).OnComplete([car] {
          if (car) Tweens::LocalMoveX(car.get(), kSettleX, 1);
        });
      });
  // The wagon's own box goes off because the car's enlarged collider now covers it.
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace tt
