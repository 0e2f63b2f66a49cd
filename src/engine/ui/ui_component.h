#pragma once

#include "engine/scene/game_object.h"

namespace Kavento {

/// The part of the screen that the masks above an object leave to it, in pixels.
struct ClipArea {
  Rect Bounds;
  Rect RoundedBox;
  float Radius = 0;

  bool operator==(const ClipArea&) const = default;
};

class CachedLayer;

/// How an object shows, given all that is above it.
struct Appearance {
  bool Shown = true;
  bool TakesHits = true;
  float Opacity = 1;
  int Order = 0;
  ClipArea Clip;
  /// Applied on screen when drawing. It moves no rectangle and no hit area.
  Affine Effect;
  /// The outermost layer that the object is painted into.
  const CachedLayer* Layer = nullptr;
};

/// A component with a say in how its object, and all below it, shows.
class UIComponent : public Component {
 public:
  /// Both are called on disabled components too; the second after the object's own graphics have been drawn.
  virtual void Affect(Appearance& /*appearance*/) const {}
  virtual void AffectChildren(Appearance& /*appearance*/) const {}

 protected:
  /// Sets a property that can be seen.
  template <class T>
  void Change(T& property, const std::type_identity_t<T>& value) {
    if (std::exchange(property, value) != value) Redraw();
  }

  void Redraw() const;
};

}  // namespace Kavento
