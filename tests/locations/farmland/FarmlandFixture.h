#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "locations/farmland/Container_Soil.h"
#include "locations/farmland/Flower.h"
#include "services/sound/SoundPool.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {

/// A farmland built in code: beds of soil 2 wide and 1 high whose crops have stages of
/// `kStageSeconds` and a harvest set of two hanging points, a sound pool of silent clips
/// and the shared sparkle "eat".
struct Farm : Town {
  static constexpr float kStageSeconds = 0.5f;
  std::shared_ptr<Sprite> water = BlankSprite(0.3f, 0.3f, "js");
  std::shared_ptr<Sprite> fertiliser = BlankSprite(0.3f, 0.3f, "sf");
  ParticleSystem* sparkle;

  Farm() {
    World::BuildScope scope(w);
    sparkle = w.CreateNode("eat")->AddComponent<ParticleSystem>();
    auto* pool = SoundPool::GetInstance();
    for (int i = 0; i < 3; ++i) pool->AddSound(AudioClip::CreateSilent("pool", 0.5f));
  }

  struct Crop {
    std::string name;
    int stages = 3;
    bool harvest = true;        ///< has a harvest set with a Flower
    bool produce = true;        ///< the harvest set has a produce template
    bool missingStage = false;  ///< its second stage has no armature
  };

  /// A bed at `at` growing `crops`; its tip bubble is the child "tips".
  Container_Soil* Bed(const char* name, Vec3 at, const std::vector<Crop>& crops,
                      bool startHave = false) {
    Container_Soil* bed = Vessel<Container_Soil>(name, at, {2, 1});
    World::BuildScope scope(w);
    bed->ComeIntypes = {ObjType::seed};
    bed->StartHave = startHave;
    bed->js = water;
    bed->sf = fertiliser;
    Node* tips = w.CreateNode("tips", bed->node());
    bed->TipsSr = tips->AddComponent<SpriteRenderer>();
    for (const Crop& c : crops) {
      Seed s;
      s.Key = c.name;
      Node* plant = w.CreateNode(c.name, bed->node());
      for (int i = 0; i < c.stages; ++i) {
        Node* stage = w.CreateNode("stage" + std::to_string(i), plant);
        stage->SetActive(false);
        w.CreateNode("hat", stage);  // the test armature's slot
        Armature* arm = MakeArmature(stage, {"z", "hd", "dj"}, kStageSeconds);
        s.Value.emplace_back(c.missingStage && i == 1 ? nullptr : arm);
      }
      if (c.harvest) {
        Node* set = w.CreateNode("harvest", plant);
        set->SetActive(false);
        auto* f = set->AddComponent<Flower>();
        for (float x : {-0.4f, 0.4f}) {
          Node* point = w.CreateNode("point", set);
          point->SetLocalPosition({x, 1.5f, 0});
          f->pos.emplace_back(point);
          f->sprites.push_back(BlankSprite(0.4f, 0.4f, "fruit"));
        }
        w.CreateNode("leaf", set)->AddComponent<SpriteRenderer>();
        if (c.produce)
          f->Template = [this](Vec3 p, Quat, Node* parent) {
            return Thing({"piece", ObjType::food, p, {0.4f, 0.4f}, parent})->node();
          };
        s.Flower = set;
      }
      bed->seeds.push_back(s);
    }
    return bed;
  }

  /// A single seed, tagged for the beds, with its box bottom `lift` above the bed's top.
  OrderContrl* SeedOver(const Container_Soil& bed, const char* name, float lift = 0.5f) {
    Vec3 at = bed.node()->position() + Vec3{0, 0.5f + lift + 0.15f, 0};
    OrderContrl* seed = Thing({name, ObjType::seed, at, {0.3f, 0.3f}});
    seed->node()->SetTag("seed");
    return seed;
  }

  /// Waits until the stage now growing has finished.
  void GrowOut() { Seconds(kStageSeconds + 0.1f); }

  static int ActiveStage(const Container_Soil& bed, const std::string& crop) {
    Node* plant = bed.node()->Find(crop);
    for (int i = 0; i < plant->childCount(); ++i)
      if (plant->GetChild(i)->name().starts_with("stage") && plant->GetChild(i)->activeSelf())
        return i;
    return -1;
  }
  static Flower* Harvest(const Container_Soil& bed, const std::string& crop) {
    Node* set = bed.node()->Find(crop + "/harvest");
    return set ? set->GetComponent<Flower>() : nullptr;
  }
  /// Takes every hanging piece off the harvest set, as fingers picking them would.
  void PickAll(Flower& set) {
    for (auto& point : set.pos)
      while (point->childCount() > 0) point->GetChild(0)->SetParent(home);
  }
};

}  // namespace tt::test
