/*
 * Switches the town between its street and its places by moving the one camera from root to root
 * and activating the root in view. Start collects the Place components into lookup tables and
 * binds their doors and back controls to ToScene and BackScene. Each switch does its camera and
 * brightness work at once, under the loading panel, and leaves the swap of roots to a coroutine.
 * The visit counter lets a late coroutine notice that the player has moved on. Brightness is
 * passed between NowLuminance, RunLuminance and the place's record.
 */
#include "scenes/switching/SceneContrl.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "core/OrderContrl.h"
#include "core/TownNames.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/reflection/ContentContext.h"
#include "engine/reflection/ContentJson.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "scenes/buttons/ModelButton.h"
#include "scenes/camera/CamTarget.h"
#include "scenes/camera/MoveCamera.h"
#include "scenes/startup/LoadingAnimation.h"
#include "scenes/switching/DayNight.h"
#include "scenes/switching/EngineSceneOps.h"
#include "scenes/switching/Place.h"
#include "scenes/tray/ScrollItem.h"
#include "services/analytics/MyAnalytics.h"
#include "services/sound/SoundPool.h"

namespace tt {

void SceneData::Bind(TypeBuilder<SceneData>& t) {
  t.Field("MaxLeft", &SceneData::MaxLeft)
      .Field("MaxRight", &SceneData::MaxRight)
      .Field("ToleranceValue", &SceneData::ToleranceValue)
      .Field("CameraPos", &SceneData::CameraPos)
      .Field("Luminance", &SceneData::Luminance);
}

void SceneName::Bind(TypeBuilder<SceneName>& t) {
  t.Field("Name", &SceneName::Name).Field("Scene", &SceneName::Scene);
}

void SceneContrl::Bind(TypeBuilder<SceneContrl>& t) {
  t.Field("MainCamera", &SceneContrl::MainCamera)
      .Field("LoadingPanel", &SceneContrl::LoadingPanel)
      .Field("sceneNames", &SceneContrl::sceneNames)
      .Field("LoadedScene", &SceneContrl::LoadedScene)
      .Field("clips", &SceneContrl::clips)
      .Method("ToScene", &SceneContrl::ToScene)
      .Method("BackScene", &SceneContrl::BackScene);
}
TT_REGISTER_COMPONENT(SceneContrl);

namespace {

// Strips white space at both ends and lowers the case, so " Pad 5 " becomes "pad 5" and Start can
// test the model for the prefix "pad".
std::string Trimmed(std::string s) {
  // Taking the character as unsigned matters: std::isspace is undefined for negative values, which
  // plain char can give for non-ASCII bytes.
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
  s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

// Returns null when there is no world, no node of that name or no such component on it, so callers
// must check.
SceneContrl* SceneContrl::Find() {
  World* w = World::Current();
  Node* n = w ? w->Find("SceneContrl") : nullptr;
  return n ? n->GetComponent<SceneContrl>() : nullptr;
}

void SceneContrl::Awake() {
  SoundPool* pool = SoundPool::GetInstance();
  for (const auto& clip : clips) pool->AddSound(clip);
}

// The order matters. The camera's components come first because TakePlaces binds switches and
// night art to BG_contrl. KeepPicturesWarm comes after TakePlaces, when the doors already stand on
// the street.
void SceneContrl::Start() {
  Device* device = Device::Current();
  // Without a device the size falls back to 1920x1080, a ratio of about 1.78 and so above the 1.5
  // limit below; a 2048x1536 tablet gives about 1.33 and gets the shift.
  int width = device ? device->screenWidth() : 1920;
  int height = device ? device->screenHeight() : 1080;
  std::string model = Trimmed(device ? device->model() : "");
  // Scenes other than the town may leave the camera to be found by its tag.
  if (!MainCamera)
    if (Camera* main = Camera::main()) MainCamera = main->node();
  if (MainCamera) {
    target = MainCamera->GetComponent<CamTarget>();
    moveCamera = MainCamera->GetComponent<MoveCamera>();
    CanvasGb = MainCamera->Find(town::kControls);
    BG_Run = MainCamera->Find("BG1");
    BG_contrl = MainCamera->GetComponent<DayNight>();
  }
  // Tablet-shaped screens show the street shifted so the car is not hidden at the edge.
  if (target &&
      (static_cast<float>(width) / static_cast<float>(height) < 1.5f || model.rfind("pad", 0) == 0))
    target->offset.x = 2;
  TakePlaces();
  LoadedScene.AddListener(this, [this] {
    if (BG_contrl) BG_contrl->Init();
  });
  LoadedScene.AddListener(this, [this] { TakeGroundAfterLoad(); });
  NowLuminance = RunLuminance;
  KeepPicturesWarm();
  if (auto at = ToScene::StoredCamPos())
    Log::Debug("camera of the previous run at ", at->x, ",", at->y, ",", at->z);
}

void SceneContrl::KeepPicturesWarm() {
  // The panel shows at a tap and must not make its picture on the frame it appears: the
  // picture its next show will show is chosen now and made.
  if (LoadingPanel)
    if (auto* animation = LoadingPanel->GetComponent<LoadingAnimation>()) animation->ChooseNext();
  // The street as the first frame leaves it (the places' doors now stand on it) is made
  // before it shows. It is not kept: it comes back under the panel, which has it made like
  // any place.
  if (RenderService* render = world()->TryGet<RenderService>())
    if (Node* street = Root(town::kStreet)) render->WarmUp(*street, false, false);
}

void SceneContrl::TakeGroundAfterLoad() {
  // Things carried from one place to another take the ground line of the place they
  // now stand in; characters get theirs from the tray on entry.
  for (OrderContrl* o : world()->FindObjectsOfType<OrderContrl>(true))
    if (o->awoken() && o->_type != ObjType::human) o->GetGround();
}

// Searches only while the list is empty, then reuses it. A character created after the first
// search is not picked up as long as others remain in the list.
void SceneContrl::LookUpItems() {
  if (!items.empty()) return;
  for (ScrollItem* item : world()->FindObjectsOfType<ScrollItem>()) items.emplace_back(item);
}

// Must run before a loop over `items`, because those loops dereference each entry without a check.
void SceneContrl::DropLostItems() {
  size_t before = items.size();
  std::erase_if(items, [](const Ref<ScrollItem>& item) { return !item; });
  if (items.size() != before)
    Log::Warning("SceneContrl: ", before - items.size(),
                 " tray character(s) no longer exist; the others switch as usual");
}

// Null means either an unknown name or a place listed without a root.
Node* SceneContrl::Root(std::string_view name) const {
  auto it = SceneDic.find(std::string(name));
  return it == SceneDic.end() ? nullptr : it->second.get();
}

// Reports the first thing missing and refuses before any state changes. ToScene, BackScene and
// their coroutines rely on it: they use the camera and the place's root without checking again.
// TakePlace files no record for the street, which is not a place to switch to.
bool SceneContrl::CanSwitch(const std::string& name, const char* operation) const {
  const char* missing = nullptr;
  if (!MainCamera)
    missing = "no main camera";
  else if (!Root(name))
    missing = "no root";
  else if (!Root(town::kStreet))
    missing = "no street root";
  else if (!SceneDataDic.count(name))
    missing = "no scene record";
  if (!missing) return true;
  Log::Error("SceneContrl.", operation, "(\"", name, "\"): ", missing, "; the switch is refused");
  return false;
}

void SceneContrl::SetActive(Node* n, bool on) const {
  if (n) n->SetActive(on);
}

// Does the immediate half of entering a place; _ToScene does the rest. The panel goes up in this
// same call, before the roots are swapped.
void SceneContrl::ToScene(const std::string& SceneName) {
  if (!CanSwitch(SceneName, "ToScene")) return;
  MyAnalytics::LogEvent(GetSceneName(SceneName), true);
  // Saved before the place's own value overwrites NowLuminance below; BackScene restores the
  // street from it.
  RunLuminance = NowLuminance;
  // The camera leaves the street before _ToScene deactivates that root, or it would be switched
  // off with it, along with the tray that hangs below it.
  MainCamera->SetParent(Root(SceneName), true);
  SetActive(LoadingPanel.get(), true);
  // The two camera components take turns: CamTarget is off during a visit and MoveCamera on, and
  // BackScene with its coroutine reverses that.
  if (target) target->SetEnabled(false);
  SetActive(CanvasGb.get(), true);
  const SceneData& d = SceneDataDic[SceneName];
  if (moveCamera) {
    moveCamera->SetEnabled(true);
    moveCamera->Left = d.MaxLeft;
    moveCamera->Right = d.MaxRight;
    moveCamera->ToleranceValue = d.ToleranceValue;
  }
  MainCamera->SetPosition(d.CameraPos);
  SetActive(BG_Run.get(), false);
  // Must be set before Gamma, which fades to the value in NowLuminance.
  NowLuminance = d.Luminance;
  if (BG_contrl) BG_contrl->Gamma();
  // Read after the move, so this is the point of entry into the place; BackScene puts the camera
  // back there however far it has been scrolled.
  RunCamPos = MainCamera->position();
  ++visit_;
  StartCoroutine(_ToScene(SceneName));
}

// The name is taken by value so that the coroutine holds its own copy across the waits; a
// reference could outlive the caller's string.
Routine SceneContrl::_ToScene(std::string SceneName) {
  // Remembers which visit this is. If ToScene made visit_ 5 and BackScene has since made it 6, the
  // check after the waits ends this coroutine.
  const int visit = visit_;
  Node* root = Root(SceneName);
  Log::Debug(root->activeSelf(), " ", SceneName);
  SetActive(Root(town::kStreet), false);
  root->SetActive(true);
  co_await WaitForSeconds(0.1f);
  co_await WaitForSeconds(0.3f);
  // Back was tapped in the meantime: the kept characters stay in the tray, not in a place
  // that is no longer in view.
  if (visit != visit_) co_return;
  LookUpItems();
  // Characters may have been destroyed since the list was filled, and the waits above give more
  // time for that.
  DropLostItems();
  for (const Ref<ScrollItem>& item : items) {
    // The tray hangs below the camera, so the item's root is now this place's root.
    if (item->order) item->order->GetGround();
    item->ToScene(SceneName);
  }
  if (moveCamera) moveCamera->_Init();
}

// Does the immediate half of leaving; _BackScene swaps the roots shortly after. What changed
// during the visit is filed in the place's record for the next entry.
void SceneContrl::BackScene(const std::string& NowScene) {
  if (!CanSwitch(NowScene, "BackScene")) return;
  // Compares the value before the increment, so the event is logged at the step from 1 to 2 and
  // not at later exits.
  if (count++ == 1) MyAnalytics::LogEvent("第二个房间退出之后");
  // Makes a _ToScene that is still waiting give up before it hands the characters to this place.
  ++visit_;
  MyAnalytics::EndTimeEvent(GetSceneName(NowScene));
  LookUpItems();
  SetActive(LoadingPanel.get(), true);
  Log::Debug(RunCamPos.x, ",", RunCamPos.y, ",", RunCamPos.z, "摄像机位置");
  MainCamera->SetPosition(RunCamPos);
  if (moveCamera) {
    moveCamera->SetEnabled(false);
    moveCamera->FingerID = INT_MIN;
  }
  // Back under the street before the place's root is deactivated, so the camera and the tray do
  // not go off with it.
  MainCamera->SetParent(Root(town::kStreet), true);
  SetActive(BG_Run.get(), true);
  // A reference, so the next two lines change the stored record itself and not a copy.
  SceneData& d = SceneDataDic[NowScene];
  d.CameraPos = MainCamera->position();
  // Filed before NowLuminance is reset. If the street had 1 and the place was dimmed to 0.3, the
  // record keeps 0.3 for the next visit and the street gets its 1 back.
  d.Luminance = NowLuminance;
  NowLuminance = RunLuminance;
  if (BG_contrl) BG_contrl->Gamma();
  DropLostItems();
  for (const Ref<ScrollItem>& item : items) {
    Node* parent = item->node()->parent();
    // Characters whose parent is already a tray grid are left alone; the others are called back
    // from the place.
    if (!parent || parent->name().find(town::kTrayGrid) == std::string::npos) item->ToGrid();
  }
  StartCoroutine(_BackScene(NowScene));
}

Routine SceneContrl::_BackScene(std::string NowScene) {
  // The place stays active for this long after the tap, while the panel is already up.
  co_await WaitForSeconds(0.2f);
  SetActive(Root(NowScene), false);
  SetActive(Root(town::kStreet), true);
  SetActive(CanvasGb.get(), false);
  if (target) target->SetEnabled(true);
}

// An unknown name gives an empty string, not an error, so the analytics calls still go out.
std::string SceneContrl::GetSceneName(const std::string& name) const {
  auto it = displayNames_.find(name);
  return it == displayNames_.end() ? std::string() : it->second;
}

// Works in passes. The places are gathered before anything is moved, because TakePlace reparents
// doors and that would change the tree during the walk. All roots are then entered in SceneDic
// before the first TakePlace, which needs to find the street wherever it comes in the order.
void SceneContrl::TakePlaces() {
  std::vector<Place*> places;
  world()->WalkAll([&](Node* n) {
    if (Place* p = n->GetComponent<Place>()) places.push_back(p);
    return false;  // places are roots
  });
  for (Place* p : places) {
    const std::string& name = p->node()->name();
    // An entry written in content wins: a place already listed under its name is not added a
    // second time.
    bool listed = std::any_of(sceneNames.begin(), sceneNames.end(),
                              [&](const SceneName& s) { return s.Name == name; });
    if (!listed) sceneNames.push_back({name, Ref<Node>(p->node())});
  }
  for (const SceneName& s : sceneNames) {
    if (!s.Scene) Log::Error("SceneContrl: the place \"", s.Name, "\" has no root in the content");
    // A missing root is entered as well; Root then returns null and CanSwitch refuses the place.
    SceneDic[s.Name] = s.Scene;
  }
  for (Place* p : places) TakePlace(*p);
}

void SceneContrl::TakePlace(Place& place) {
  const std::string name = place.node()->name();
  displayNames_[name] = place.DisplayName;
  if (name != town::kStreet) {
    // The range doubles as the test for a filled-in record: -5 to 5 is accepted, while 0 and 0 is
    // reported and leaves the place without a record, so CanSwitch refuses it.
    if (place.Record.MaxLeft < place.Record.MaxRight)
      SceneDataDic[name] = place.Record;
    else
      Log::Error("SceneContrl: the place \"", name, "\" has no camera record (MaxLeft ",
                 place.Record.MaxLeft, " is not left of MaxRight ", place.Record.MaxRight, ")");
  }
  if (Node* door = place.Door.get()) {
    // The door stands on the street, in the order the places come in "Main".
    Node* street = Root(town::kStreet);
    Node* entrances = street ? street->Find("entrances") : nullptr;
    if (entrances)
      door->SetParent(entrances, true);
    else
      Log::Error("SceneContrl: no street entrances to put the door of \"", name, "\" on");
    // The name is captured by copy because the listener runs long after this function has
    // returned.
    OnClick(door, name + "'s door", [this, name] { ToScene(name); });
  }
  if (place.Back)
    OnClick(place.Back.get(), name + "'s back control", [this, name] { BackScene(name); });
  TakeSwitches(place);
  TakeNightArt(place);
}

// Needs a button that is not null; the callers check that first. `what` is used only to name the
// control in the error.
void SceneContrl::OnClick(Node* button, const std::string& what, std::function<void()> fn) {
  if (ModelButton* b = button->GetComponent<ModelButton>())
    b->MyOnClick.AddListener(this, std::move(fn));
  else
    Log::Error("SceneContrl: ", what, " (", button->name(), ") has no ModelButton to tap");
}

// Binds buttons to controller methods by name through reflection, so this code needs no knowledge
// of the concrete controller. A bad entry is reported and skipped, and the rest are still bound.
void SceneContrl::TakeSwitches(const Place& place) {
  const TypeInfo* info = BG_contrl ? TypeRegistry::Of(*BG_contrl) : nullptr;
  for (const PlaceSwitch& s : place.DayNight) {
    const MethodInfo* m = info ? info->FindMethod(s.Operation) : nullptr;
    if (!m || !s.Button) {
      Log::Error("SceneContrl: the place \"", place.node()->name(), "\" binds ",
                 s.Button ? s.Button->name() : "no button", " to \"", s.Operation,
                 "\", which the day/night controller does not have");
      continue;
    }
    BoundArg arg;
    // The node is passed on only to a method that takes one; for other methods the argument keeps
    // its default.
    if (m->arg == ArgKind::Node) {
      arg.kind = ArgKind::Node;
      arg.node = s.Arg;
    }
    // The controller is held as a Ref and checked at each tap, so a button that outlives it does
    // nothing. The cast turns the component pointer into the type the method entry expects.
    OnClick(s.Button.get(), s.Operation, [bg = Ref<Component>(BG_contrl.get()), m, arg] {
      if (Component* c = bg.get()) m->call(TypeRegistry::Of(*c)->cast(c), arg);
    });
  }
}

// Fills the controller's fields named by the map's keys, with the same lookup by name as
// TakeSwitches. Without a controller every entry is reported and skipped.
void SceneContrl::TakeNightArt(const Place& place) {
  const TypeInfo* info = BG_contrl ? TypeRegistry::Of(*BG_contrl) : nullptr;
  for (const auto& [field, renderer] : place.NightArt) {
    const FieldInfo* f = info ? info->FindField(field) : nullptr;
    if (!f || !renderer) {
      Log::Error("SceneContrl: the night art \"", field, "\" of \"", place.node()->name(),
                 "\" has no renderer or no field of the day/night controller to fill");
      continue;
    }
    // Read as content would write it, with the renderer handed over as an outside object.
    ReadContext cx(*world(), nullptr);
    // This is the first and only entry in the list, so index 0 in the JSON below refers to this
    // renderer.
    cx.externalObjects.emplace_back(renderer.get());
    f->read(info->cast(BG_contrl.get()), Json{{"$external", size_t{0}}}, cx);
    // Runs what the read put off while `cx` and its list of outside objects still exist; both are
    // gone at the end of this pass.
    cx.RunDeferred();
  }
}

}  // namespace tt
