#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_component.h"

namespace Kavento {

class DrawList;

/// Something drawn in its object's rectangle. As it stands it draws nothing, and serves as an area that takes hits.
class Graphic : public UIComponent {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  /// A second colour that multiplies the first, for the state of a control or an effect.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { Change(_tint, tint); }

  /// Whether it takes hits, which it does however transparent it is.
  bool RaycastTarget = true;
  /// A smaller rectangle takes hits as if it had this size.
  Vec2 MinHitSize{0};

  bool IsHit(Vec2 screenPoint) const;

  /// From the units that it draws in to the screen. These differ from its object's where a mirrored layout is undone.
  Affine DrawingToScreen() const;
  virtual void Draw(DrawList& /*list*/, const Rect& /*rect*/, Color /*color*/) const {}

 protected:
  /// Whether a mirrored layout mirrors what is drawn, as it does a bar or an arrow, but no picture or letter.
  virtual bool TurnsWithLayout() const { return false; }

 private:
  Color _color = Color::White();
  Color _tint = Color::White();
};

}  // namespace Kavento
