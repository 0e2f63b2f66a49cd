#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

// Layout runs by itself before each frame in which something changed; nothing has to be marked for it.

namespace Kavento {

/// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

/// A component whose content has a size of its own.
class ILayoutContent {
 public:
  virtual ~ILayoutContent() = default;
  /// Heights are asked for once the widths are settled.
  virtual std::optional<float> ContentLength(Axis axis) const = 0;
};

/// A component that places the children of its object.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void Arrange(Axis axis) = 0;
};

/// What a child asks of the layout group above it.
class LayoutElement : public UIComponent {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }

  /// Its share of the room that its siblings leave in a row or column.
  float Flex() const { return _flex; }
  void SetFlex(float share) { Change(_flex, share); }

  /// Stands in for the height of its content.
  std::optional<float> PreferredHeight() const { return _preferredHeight; }
  void SetPreferredHeight(std::optional<float> height) { Change(_preferredHeight, height); }

 private:
  bool _ignoreLayout = false;
  float _flex = 0;
  std::optional<float> _preferredHeight;
};

/// Gives its object the size of its content: its text, or the children in its layout group.
class ContentSizeFitter : public UIComponent {
 public:
  bool Fits(Axis axis) const { return _fits[axis]; }
  void SetFits(Axis axis, bool fits) { Change(_fits[axis], fits); }

 private:
  bool _fits[2] = {false, false};
};

/// Widens a rectangle that spans its canvas over the margins of a wider window, for a backdrop. What lies below it
/// shows there too, whatever masks lie above.
class WindowSpan : public UIComponent, public ILayoutController {
 public:
  void Arrange(Axis axis) override;
  void Affect(Appearance& appearance) const override;
};

std::optional<float> ContentLengthOf(const GameObject& object, Axis axis);
/// Whether an enabled fitter decides that length.
bool IsFitted(const GameObject& object, Axis axis);

/// Lays out an active object and all below it now, for code that needs the result before the frame is drawn.
void RebuildLayout(GameObject& root);

}  // namespace Kavento
