#pragma once

#include <array>
#include <vector>

#include "engine/ui/layout.h"

namespace Kavento {

/// Distances from the four sides: one for all, {horizontal, vertical}, or {left, top, right, bottom}.
struct Edges {
  constexpr Edges(float all = 0) : Edges(all, all) {}
  constexpr Edges(float horizontal, float vertical) : Edges(horizontal, vertical, horizontal, vertical) {}
  constexpr Edges(float left, float top, float right, float bottom)
      : Left(left), Top(top), Right(right), Bottom(bottom) {}

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  bool operator==(const Edges&) const = default;

  float Left;
  float Top;
  float Right;
  float Bottom;
};

/// The start is the left or the top.
enum class Align { Start, Center, End };

/// Places the active children of its object. They stay where they are once it is disabled, and one that is moved by
/// other code stays there until the layout comes out differently.
class LayoutGroup : public UIComponent, public ILayoutContent, public ILayoutController {
 public:
  const Edges& Padding() const { return _padding; }
  void SetPadding(const Edges& padding) { Change(_padding, padding); }

  void Arrange(Axis axis) final;

 protected:
  /// Where a child goes on one axis, counted from the start of the padded rectangle.
  struct Slot {
    RectTransform* Child;
    float Offset;
    float Length;
    bool Stretched;

    bool operator==(const Slot&) const = default;
  };

  explicit LayoutGroup(const Edges& padding) : _padding(padding) {}

  void OnEnable() override { OnChildrenChanged(); }
  void OnChildrenChanged() override { _applied = {}; }

  std::vector<RectTransform*> LaidOutChildren() const;
  float InnerLength(Axis axis) const { return Transform().Size()[axis] - _padding.Total()[axis]; }
  virtual std::vector<Slot> Plan(Axis axis) const = 0;

 private:
  struct Arrangement {
    std::vector<Slot> Slots;
    Edges Padding;
    float Length = 0;

    bool operator==(const Arrangement&) const = default;
  };

  void Place(const Slot& slot, Axis axis) const;

  Edges _padding;
  std::array<Arrangement, 2> _applied;
};

struct LineOptions {
  float Spacing = 0;
  Edges Padding;
  Align Along = Align::Start;    ///< Where the children gather when they leave room.
  Align Across = Align::Center;  ///< Where a child that is not stretched sits.
};

/// A row or a column. A child with a size keeps it. One whose anchors are stretched fills the line across; along the
/// line it takes the length of its content, or, without content or with a flex, a share of what is left.
class LineLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }

  std::optional<float> ContentLength(Axis axis) const override;

 protected:
  LineLayoutGroup(Axis direction, const LineOptions& options);

  std::vector<Slot> Plan(Axis axis) const override;

 private:
  std::vector<Slot> PlanAlong() const;
  std::vector<Slot> PlanAcross(Axis axis) const;

  Axis _direction;
  float _spacing;
  Align _along;
  Align _across;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  explicit HorizontalLayoutGroup(const LineOptions& options = {}) : LineLayoutGroup(kHorizontal, options) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  explicit VerticalLayoutGroup(const LineOptions& options = {}) : LineLayoutGroup(kVertical, options) {}
};

struct GridOptions {
  int Columns = 0;  ///< 0 is as many as fit.
  Vec2 CellSize{100};
  Vec2 Spacing{0};
  Edges Padding;
  Align Across = Align::Center;  ///< Where the columns sit when they leave room.
};

/// Cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  explicit GridLayoutGroup(const GridOptions& options = {});

  bool HasFixedColumnCount() const { return _columns > 0; }
  int ColumnCount() const;
  Vec2 CellSize() const { return _cellSize; }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }

  std::optional<float> ContentLength(Axis axis) const override;

 protected:
  std::vector<Slot> Plan(Axis axis) const override;

 private:
  float LengthOfCells(int count, Axis axis) const;

  int _columns;
  Vec2 _cellSize;
  Vec2 _spacing;
  Align _across;
};

}  // namespace Kavento
