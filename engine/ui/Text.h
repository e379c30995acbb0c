#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Texture;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
void BindEnum(EnumBuilder<TextAnchor>& e);

/// A string drawn in the node's rectangle with the UI service's text rasterizer, wrapped
/// at the rectangle's width and placed by `alignment`. Without a rasterizer nothing is
/// drawn (the missing font was logged when the rasterizer was made).
class Text : public Graphic {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Text>& t);
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;

  void CollectDraws(DrawSink& sink) const override;

 private:
  struct Cache {
    std::string text;
    int pixelSize = 0;
    int wrap = 0;
    std::shared_ptr<Texture> texture;
  };
  mutable Cache cache_;
};

}  // namespace tt
