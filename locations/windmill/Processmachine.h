#pragma once
#include <memory>
#include <vector>

#include "core/Container.h"

namespace tt {

class Armature;
class AudioSource;
class SpriteRenderer;
struct Sprite;

/// The windmill's machine: an item dropped into its hopper travels in when the machine
/// is tapped and comes out processed when its picture is known, unchanged otherwise.
class Processmachine : public Container {
 public:
  static void Bind(TypeBuilder<Processmachine>& t);
  std::vector<std::shared_ptr<Sprite>> StartSprites;
  /// Index for index with `StartSprites`.
  std::vector<std::shared_ptr<Sprite>> OverSprites;
  Ref<Armature> _Armature;
  Ref<Armature> _Armature_2;
  /// Squashes while an unknown item is handed back.
  Ref<Node> tf;
  bool IsMade = false;
  Ref<AudioSource> Source;
  /// Where an item travels, by world x: into the machine, out processed, back unchanged.
  Ref<Node> InPoint, OutPoint, BackPoint;

  static constexpr int kIdleDisplay = 11;

  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
  void ComeOut() override;
  void Made();
  /// Index of the renderer's sprite in `StartSprites`, or -1.
  int Process(const SpriteRenderer* sr) const;
  /// i for an item named "food" followed by i from 0 to 10, else the idle display.
  static int DisplayFor(const std::string& name);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowDisplay(int index);
  void Arrived();
  void Release(OrderContrl& item);
};

}  // namespace tt
