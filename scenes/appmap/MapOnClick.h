#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class ModelButton;
class SpriteRenderer;
struct Sprite;
template <class T>
class TypeBuilder;

/// A tappable building of the app map (or anywhere else): bobs gently, shows its name
/// plate in the device language, and on a tap opens its app's store page (behind the
/// grown-up gate) and logs the app's name; the building of this game only logs.
class MapOnClick : public Component {
 public:
  Ref<ModelButton> button;
  std::string Android;
  std::string IOS;
  bool IsSelf = false;
  std::string AppName;
  std::string AppID;
  std::shared_ptr<Sprite> sprite1;  ///< Chinese name plate
  std::shared_ptr<Sprite> sprite2;  ///< English name plate
  Ref<SpriteRenderer> Sr;

  static void Bind(TypeBuilder<MapOnClick>& t);
  void OnClick();
  /// Opens this building's app (`AppID`) in one particular store app.
  void OnRateToHuawei();
  static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Tween bob_;
};

}  // namespace tt
