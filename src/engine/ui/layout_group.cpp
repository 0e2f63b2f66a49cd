/*
 * Places the children of a row, a column or a grid, one axis at a time. Plan works out an offset
 * and a length for each child without touching it, and Arrange hands the slots to Place only if
 * something differs from the last time. Offsets start inside the padding and run right from the
 * left edge or down from the top. Rows and columns take their children's lengths from WishOf, for
 * the plan along their direction as for ContentLength.
 */
#include "engine/ui/layout_group.h"

namespace Kavento {
namespace {

/// What a child of a row or column asks for on one axis.
struct Wish {
  float Length = 0;
  float Flex = 0;
  bool Stretched = false;
};

// Anchors that lie apart mark a child as stretched. Such a child takes its content's length, or,
// having none, a flex share of 1 unless its element gives another. A child that is neither
// stretched nor fitted keeps its present size.
Wish WishOf(const RectTransform& child, Axis axis) {
  const GameObject& object = child.Owner();
  const bool stretched = child.AnchorMin()[axis] != child.AnchorMax()[axis];
  const auto* const element = object.GetComponent<LayoutElement>();
  const float flex = stretched && element ? element->Flex() : 0;

  if (stretched || IsFitted(object, axis)) {
    if (const std::optional<float> content = ContentLengthOf(object, axis)) return {*content, flex, stretched};
  }
  if (stretched) return {0, flex > 0 ? flex : 1, true};
  return {child.Size()[axis], 0, false};
}

// The share of the spare room that goes before the content: a value of 1 gives half, and 2 gives
// all of it.
float ShareOf(Align align) { return static_cast<float>(align) / 2; }

}  // namespace

void LayoutGroup::Arrange(Axis axis) {
  Arrangement arrangement{Plan(axis), _padding, Transform().Size()[axis]};
  // The plan is compared, not the children's positions, so a position that other code sets on a
  // child stays until the plan, the padding or the group's length changes.
  if (arrangement == _applied[axis]) return;
  for (const Slot& slot : arrangement.Slots) Place(slot, axis);
  _applied[axis] = std::move(arrangement);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> children;
  for (const GameObject* child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    const auto* const element = child->GetComponent<LayoutElement>();
    if (!element || !element->IgnoreLayout()) children.push_back(&child->Transform());
  }
  return children;
}

/// A child with a length of its own hangs from the top left. A stretched one stays stretched, which is how it is known.
void LayoutGroup::Place(const Slot& slot, Axis axis) const {
  RectTransform& child = *slot.Child;
  const float whole = Transform().Size()[axis];
  const float startAnchor = axis == kHorizontal ? 0 : 1;
  const float pivot = child.Pivot()[axis];

  Vec2 anchorMin = child.AnchorMin();
  Vec2 anchorMax = child.AnchorMax();
  anchorMin[axis] = slot.Stretched ? 0 : startAnchor;
  anchorMax[axis] = slot.Stretched ? 1 : startAnchor;
  child.SetAnchors(anchorMin, anchorMax);

  Vec2 sizeDelta = child.SizeDelta();
  // A stretched child's size is the group's length plus this delta: to be 300 long in a group of
  // 1000 it needs -700.
  sizeDelta[axis] = slot.Length - (slot.Stretched ? whole : 0);
  child.SetSizeDelta(sizeDelta);

  // Upwards is positive, so a vertical slot lies below zero: padding 10, offset 40 and length 50
  // put its low edge at -100.
  const float lowEdge = axis == kHorizontal ? _padding.Left + slot.Offset : -(_padding.Top + slot.Offset + slot.Length);
  Vec2 position = child.AnchoredPosition();
  // The position is that of the pivot. For a stretched child it counts from the pivot's share of
  // the group, not from the start anchor, which the last term corrects: in a column 1000 high with
  // a pivot of 0.5 it adds 500, and the edge at -100 gives -100 + 25 + 500 = 425.
  position[axis] = lowEdge + slot.Length * pivot + (slot.Stretched ? whole * (startAnchor - pivot) : 0);
  child.SetAnchoredPosition(position);
}

LineLayoutGroup::LineLayoutGroup(Axis direction, const LineOptions& options)
    : LayoutGroup(options.Padding),
      _direction(direction),
      _spacing(options.Spacing),
      _along(options.Along),
      _across(options.Across) {}

std::optional<float> LineLayoutGroup::ContentLength(Axis axis) const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  float length = 0;
  for (const RectTransform* child : children) {
    const float wish = WishOf(*child, axis).Length;
    length = axis == _direction ? length + wish : std::max(length, wish);
  }
  // There is one gap fewer than children. Without the check for none, the unsigned subtraction
  // would wrap around.
  if (axis == _direction && !children.empty()) length += _spacing * static_cast<float>(children.size() - 1);
  return length + Padding().Total()[axis];
}

std::vector<LayoutGroup::Slot> LineLayoutGroup::Plan(Axis axis) const {
  return axis == _direction ? PlanAlong() : PlanAcross(axis);
}

std::vector<LayoutGroup::Slot> LineLayoutGroup::PlanAlong() const {
  const std::vector<RectTransform*> children = LaidOutChildren();
  std::vector<Wish> wishes;
  // The extra spacing makes up for the one that the loop takes after the last child. With 320
  // inside, a spacing of 20 and two children of 100, 340 - 120 - 120 leaves 100.
  float room = InnerLength(_direction) + _spacing;
  float totalFlex = 0;
  float shrinkable = 0;
  for (const RectTransform* child : children) {
    Wish& wish = wishes.emplace_back(WishOf(*child, _direction));
    // Flexing children divide what the others leave, so their own content doesn't count.
    if (wish.Flex > 0) wish.Length = 0;
    room -= wish.Length + _spacing;
    totalFlex += wish.Flex;
    if (wish.Stretched) shrinkable += wish.Length;
  }

  // In a row that is too short, labels give way, and wrap or shrink.
  const float shortage = _direction == kHorizontal ? std::clamp(-room, 0.0f, shrinkable) : 0;
  const float spare = std::max(room, 0.0f);
  // Flexing children use up the spare room, which leaves nothing to align.
  float offset = totalFlex > 0 ? 0 : spare * ShareOf(_along);
  std::vector<Slot> slots;
  for (size_t index = 0; index < children.size(); ++index) {
    const Wish& wish = wishes[index];
    // Of 100 to spare, flexes of 1 and 3 get 25 and 75.
    float length = wish.Flex > 0 ? spare * wish.Flex / totalFlex : wish.Length;
    // All stretched children shrink in proportion: 60 too little for lengths of 100 and 200 takes
    // a fifth off each, leaving 80 and 160. Others keep their length.
    if (wish.Stretched && shortage > 0) length *= 1 - shortage / shrinkable;
    slots.push_back({children[index], offset, length, wish.Stretched});
    offset += length + _spacing;
  }
  return slots;
}

std::vector<LayoutGroup::Slot> LineLayoutGroup::PlanAcross(Axis axis) const {
  const float room = InnerLength(axis);
  std::vector<Slot> slots;
  for (RectTransform* child : LaidOutChildren()) {
    const bool stretched = child->AnchorMin()[axis] != child->AnchorMax()[axis];
    const float length = stretched ? room : WishOf(*child, axis).Length;
    // A child longer than the room gets a negative offset: at a share of a half, 120 in 100 starts
    // at -10 and sticks out evenly.
    slots.push_back({child, (room - length) * ShareOf(_across), length, stretched});
  }
  return slots;
}

GridLayoutGroup::GridLayoutGroup(const GridOptions& options)
    : LayoutGroup(options.Padding),
      _columns(options.Columns),
      _cellSize(options.CellSize),
      _spacing(options.Spacing),
      _across(options.Across) {}

int GridLayoutGroup::ColumnCount() const {
  if (HasFixedColumnCount()) return _columns;
  const float step = std::max(_cellSize.x + _spacing.x, 1.0f);
  // A row has one gap fewer than cells, so a spacing is added before dividing: 320 wide with cells
  // of 100 and gaps of 10 is 330 / 110, or 3 columns. The minimum of 1 keeps a narrow grid from
  // dividing by zero later.
  return std::max(1, static_cast<int>((InnerLength(kHorizontal) + _spacing.x) / step));
}

std::optional<float> GridLayoutGroup::ContentLength(Axis axis) const {
  const int columns = ColumnCount();
  // Rounds up, so a last row that is partly filled counts: 7 children in 3 columns make (7 + 2) /
  // 3 = 3 rows.
  const int rows = (static_cast<int>(LaidOutChildren().size()) + columns - 1) / columns;
  return LengthOfCells(axis == kHorizontal ? columns : rows, axis) + Padding().Total()[axis];
}

std::vector<LayoutGroup::Slot> GridLayoutGroup::Plan(Axis axis) const {
  const int columns = ColumnCount();
  const float start = axis == kHorizontal ? (InnerLength(axis) - LengthOfCells(columns, axis)) * ShareOf(_across) : 0;
  std::vector<Slot> slots;
  for (RectTransform* child : LaidOutChildren()) {
    const int index = static_cast<int>(slots.size());
    // Cells fill row by row: with 3 columns, index 4 goes to column 1 of row 1, both counted from
    // 0.
    const auto cell = static_cast<float>(axis == kHorizontal ? index % columns : index / columns);
    slots.push_back({child, start + cell * (_cellSize[axis] + _spacing[axis]), _cellSize[axis], false});
  }
  return slots;
}

float GridLayoutGroup::LengthOfCells(int count, Axis axis) const {
  // No cells have no length; the formula would give minus one gap.
  return count == 0 ? 0 : static_cast<float>(count) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace Kavento
