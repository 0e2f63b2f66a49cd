#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace Kavento {

/// The top of a tree of interface objects; nothing below it shows while it is disabled. World positions below a canvas
/// are screen pixels. A root canvas is as wide as the reference size and at least as high: a taller screen adds height,
/// and a wider one leaves a margin on both sides.
class Canvas : public UIComponent {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  /// Pixels to a unit.
  static float ScaleFactor();
  /// The awake root canvases, oldest first.
  static std::vector<Canvas*> Roots();

  /// Higher orders draw later. A nested canvas that is given one leaves its place in the tree's order, and its masks.
  int SortingOrder() const { return _sortingOrder.value_or(0); }
  void SetSortingOrder(int order) { Change(_sortingOrder, order); }

  bool IsRoot() const;
  void FitToScreen();

  void Affect(Appearance& appearance) const override;

 protected:
  void Awake() override;

 private:
  std::optional<int> _sortingOrder;
};

/// While it is disabled, the pointer passes through its object and all below it.
class GraphicRaycaster : public UIComponent {
 public:
  void Affect(Appearance& appearance) const override { appearance.TakesHits &= IsEnabled(); }
};

/// Fades its object and all below it, and can take them out of the pointer's reach.
class CanvasGroup : public UIComponent {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }

  /// False lets the pointer pass through.
  bool BlocksRaycasts = true;
  /// False makes the controls below deaf; they still stop the pointer.
  bool Interactable = true;

  void Affect(Appearance& appearance) const override;

 private:
  float _alpha = 1;
};

/// Confines all below its object to its rectangle, for the eye and for the pointer.
class Mask : public UIComponent {
 public:
  explicit Mask(float radius = 0) : _radius(radius) {}

  void AffectChildren(Appearance& appearance) const override;

 private:
  float _radius;
};

}  // namespace Kavento
