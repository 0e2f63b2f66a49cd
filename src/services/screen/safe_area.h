#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class ASafeArea;

/// On a root canvas: has the safe areas below it applied again whenever the canvas changes size.
class CanvasListener : public Component {
 public:
  void Add(ASafeArea& safeArea);
  void Remove(ASafeArea& safeArea);

  Event<> OnDimensionsChanged;

 private:
  void OnRectChanged() override;

  std::vector<Handle<ASafeArea>> _aSafeAreas;
};

/// Keeps its rectangle clear of the screen's insets. It gives its root canvas a `CanvasListener` if need be.
class ASafeArea : public Component {
 public:
  void UpdateSafeArea();

  Event<> OnUpdated;

 protected:
  /// The insets are in canvas units. Each call starts from the rectangle as it was on waking.
  virtual void ApplySafeArea(float bottom, float top) = 0;

  Vec2 _originSize{0};
  Vec2 _originAnchoredPosition{0};

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Handle<CanvasListener> _canvasListener;
};

/// Grows by the top or the bottom inset.
class SafeAreaHeight : public ASafeArea {
 public:
  explicit SafeAreaHeight(bool isTop = true) : _isTop(isTop) {}

 private:
  void ApplySafeArea(float bottom, float top) override;

  bool _isTop;
};

/// Moves down by the top inset, or up by the bottom one.
class SafeAreaOffset : public ASafeArea {
 public:
  explicit SafeAreaOffset(bool isTop) : _isTop(isTop) {}

 private:
  void ApplySafeArea(float bottom, float top) override;

  bool _isTop;
};

/// Fills its parent between the insets; with `useMax`, the larger one is kept free at both ends.
class SafeAreaResizer : public ASafeArea {
 public:
  explicit SafeAreaResizer(bool useMax = false) : _useMax(useMax) {}

 private:
  void ApplySafeArea(float bottom, float top) override;

  bool _useMax;
};

}  // namespace Kavento::Faceton
