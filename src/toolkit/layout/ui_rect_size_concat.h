#pragma once

#include "engine/scene/game_object.h"

namespace Kavento::Faceton {

/// Makes a rectangle as high as several others together, counting the active ones.
class UIRectSizeConcat : public Component {
 public:
  /// When it applies by itself.
  enum class Type { NONE, AWAKE, START, END_FRAME, SECOND_FRAME };

  UIRectSizeConcat(Type type, Handle<RectTransform> rect, std::vector<Handle<RectTransform>> rects, float factor = 1)
      : _type(type), _rect(std::move(rect)), _rects(std::move(rects)), _factor(factor) {}

  void Apply();

 private:
  void Awake() override;
  void Start() override;
  Routine ApplyInTime();

  Type _type;
  Handle<RectTransform> _rect;
  std::vector<Handle<RectTransform>> _rects;
  float _factor;
};

}  // namespace Kavento::Faceton
