#pragma once

#include "engine/ui/widget.h"

namespace Kavento::Faceton {

/// Keeps a rectangle that fills its canvas clear of the screen's top and bottom insets.
class SafeAreaE : public Component {
 public:
  /// Lets a child that is anchored to the top reach back over the top inset.
  void IgnoreTop(Handle<RectTransform> rect) { _ignoreTopRects.push_back(std::move(rect)); }

  /// Again whenever the screen changes size.
  void Recalculate();

 private:
  void Awake() override;
  void Start() override { Recalculate(); }

  std::vector<Handle<RectTransform>> _ignoreTopRects;
};

/// The part of a canvas that controls may stand in.
Widget<SafeAreaE> AddSafeArea(Node canvas, std::string name = "SafeArea");

/// Stands on a canvas whose panels need no fitting beyond the safe area's.
class SetCanvasBounds : public Component {
 public:
  static constexpr float TopOffset = 0;

  void Initialize() {}
};

}  // namespace Kavento::Faceton
