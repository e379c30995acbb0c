#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "services/store/AppInfoAnswer.h"

namespace tt {

class AnimationState;
class Armature;
class Node;
class recommendApp;
struct WebResponse;

/// The title: its lettering drops in (Chinese or English by the device language), then
/// the start control appears and the title keeps moving gently. Beside it, the more-apps
/// strip fills its slots from the app-information service (StartGameMoreApps.cpp).
class StartGame : public Component {
 public:
  Ref<Armature> StartGame_UAC;
  std::shared_ptr<AnimationState> StartState;
  Ref<Node> StartBtn;

  // The more-apps strip.
  std::optional<AppInfoAnswer> data;
  std::vector<Ref<recommendApp>> Apps;     ///< phone slots (4 used)
  std::vector<Ref<recommendApp>> App_pad;  ///< tablet slots (5 used)
  bool IsPad = false;
  bool isShowApps = false;
  std::string CACHE;
  std::string PLATFORM = "android";
  std::string Json;

  static void Bind(TypeBuilder<StartGame>& t);
  /// Bound to the more-apps button: the maker's page in the store.
  void MoreAppsBtn();

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartMoreApps();
  void UpdateMoreApps();
  std::vector<Ref<recommendApp>>& UsedSlots();
  size_t UsedSlotCount() const;
  bool PictureArrived(const WebResponse& r);
  bool pictureFailureLogged_ = false;
};

}  // namespace tt
