/*
 * Supplies the types the content tests share: a temporary folder to write files into, and
 * components whose reflected fields and methods those files can set and call. Bind and BindEnum
 * list the names under which content reaches the members. Probe carries data, references and
 * events, and Receiver can be their target: it logs the calls it gets and the label it had in
 * Awake. The tests then read these members directly.
 */
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/content/TextAsset.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"

namespace tt::test {

enum class Mood { calm, happy, sleepy };
// Inline because several test files include this header.
inline void BindEnum(EnumBuilder<Mood>& e) {
  e.Value("calm", Mood::calm).Value("happy", Mood::happy).Value("sleepy", Mood::sleepy);
}

/// A small record, as the game's start-place records are.
struct Spot {
  std::string Sn;
  // A reference inside a plain record: loading and copying must reach below the component's own
  // fields to set it.
  Ref<Node> StartParent;
  static void Bind(TypeBuilder<Spot>& t) {
    t.Field("Sn", &Spot::Sn).Field("StartParent", &Spot::StartParent);
  }
};

/// Records the calls bindings make, and whether its fields were set before Awake.
class Receiver : public Component {
 public:
  std::vector<std::string> calls;
  std::string label;
  // Stays at this text when Awake has not run, which tells that case apart from an empty label.
  std::string labelAtAwake = "(no awake)";

  void Ping() { calls.push_back("Ping"); }
  void Say(const std::string& s) { calls.push_back("Say:" + s); }
  // The cast drops the fraction: 2.9 is logged as Count:2.
  void Count(float v) { calls.push_back("Count:" + std::to_string(static_cast<int>(v))); }
  void Flag(bool b) { calls.push_back(b ? "Flag:true" : "Flag:false"); }
  // A null node is logged, not dereferenced.
  void Point(Node* n) { calls.push_back("Point:" + (n ? n->Path() : std::string("null"))); }
  int Twice(int v) {
    calls.push_back("Twice:" + std::to_string(v));
    return 2 * v;
  }

  static void Bind(TypeBuilder<Receiver>& t) {
    t.Field("label", &Receiver::label)
        .Method("Ping", &Receiver::Ping)
        .Method("Say", &Receiver::Say)
        .Method("Count", &Receiver::Count)
        .Method("Flag", &Receiver::Flag)
        .Method("Point", &Receiver::Point)
        .Method("Twice", &Receiver::Twice);
  }

 protected:
  // A later change to label does not show in this copy, so it tells what was set before the call.
  void Awake() override { labelAtAwake = label; }
};

/// One field of every kind content can set.
class Probe : public Component {
 public:
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string text;
  Vec2 size;
  Vec3 offset;
  Color tint;
  Mood mood = Mood::calm;
  std::vector<int> numbers;
  std::map<std::string, float> table;
  Spot spot;
  std::vector<Spot> spots;
  Ref<Node> target;
  Ref<Receiver> receiver;
  std::shared_ptr<TextAsset> data;
  // The lowercase word is a C++ keyword and could not name a member.
  std::shared_ptr<Prefab> Template;
  Curve curve;
  Event<> OnHit;
  Event<int> OnCount;

  static void Bind(TypeBuilder<Probe>& t) {
    t.Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("on", &Probe::on)
        .Field("text", &Probe::text)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("mood", &Probe::mood)
        .Field("numbers", &Probe::numbers)
        .Field("table", &Probe::table)
        .Field("spot", &Probe::spot)
        .Field("spots", &Probe::spots)
        .Field("target", &Probe::target)
        .Field("receiver", &Probe::receiver)
        .Field("data", &Probe::data)
        .Field("Template", &Probe::Template)
        .Field("curve", &Probe::curve)
        .Field("OnHit", &Probe::OnHit)
        .Field("OnCount", &Probe::OnCount);
  }
};

/// A content folder in a fresh temporary directory, removed afterwards.
class ContentDir {
 public:
  ContentDir();
  ~ContentDir();
  // Creates missing parent folders and replaces an existing file.
  void Write(const std::string& relative, const std::string& text) const;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace tt::test
