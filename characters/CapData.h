#pragma once
#include <array>
#include <map>
#include <string>

#include "characters/CapPose.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// The hat-fit table: for each of the 18 hats, its pose on each of the 13 head kinds
/// (keyed by the character's node name), so one hat picture fits every head. Built once
/// on creation. A singleton of the current scene.
class CapData : public Component {
 public:
  static void Bind(TypeBuilder<CapData>& t);
  static constexpr int kHatCount = 18;
  /// Hat number n uses `TransData[n]`.
  std::array<std::map<std::string, capData>, kHatCount> TransData;

  /// The table of the current world; made on a new node "CapData" when there is none.
  static CapData* GetInstance();
  /// Files a row: `pos` nudged one millionth towards the viewer, the angle about z.
  static void Add(std::map<std::string, capData>& dic, const std::string& Key, Vec3 pos, Vec3 Scale,
                  float Rotation);
  /// The pose of hat `hat` on kind `kind`; null when either is outside the table.
  const capData* Row(int hat, const std::string& kind) const;

 protected:
  void Awake() override;

 private:
  static inline Ref<CapData> instance_;
};

}  // namespace tt
