#pragma once

#include <concepts>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace Kavento {

/// The language's direction, which Widget::Mirrored() follows. Set before layouts are built.
struct ReadingDirection {
  static inline bool RightToLeft = false;
};

/// The part of a Widget that does not depend on its component.
class WidgetBase {
 public:
  GameObject& Owner() const { return *_object; }
  RectTransform& Transform() const { return _object->Transform(); }

  /// The object's component of that type, added if it has none.
  template <class C>
  C& Ensure() const {
    C* const component = _object->GetComponent<C>();
    return component ? *component : _object->AddComponent<C>();
  }

 protected:
  explicit WidgetBase(GameObject& object) : _object(&object) {}

  void SetLength(Axis axis, float length);
  void SetEdge(Axis axis, float side, float distance);
  void FitContent(Axis axis);
  void Stretch(Axis axis);
  void MovePivot(Vec2 pivot);

 private:
  GameObject* _object;
  /// The side that each axis was last placed from, which a length given afterwards holds on to.
  Vec2 _side{0.5f};
};

template <class T>
class Widget;

/// Any object of a layout. A parameter of this type takes a widget, an object, a component or a handle.
using Node = Widget<RectTransform>;

/// An object under construction, with its main component T: a light reference for the length of a layout function.
/// It converts to a Handle of the component, the transform or the object, and `->` reaches the component.
///
/// A new object fills its parent. Each axis stays stretched until it is given a length; distances from the edges then
/// pin it, and put its pivot on that edge. All of this is written for left to right.
template <class T>
class Widget : public WidgetBase {
  static constexpr bool kIsNode = std::same_as<T, RectTransform>;

 public:
  Widget(T& component) : WidgetBase(component.Owner()), _component(&component) {}
  Widget(GameObject& object)
    requires kIsNode
      : Widget(object.Transform()) {}
  Widget(const Component& component)
    requires kIsNode
      : Widget(component.Transform()) {}
  template <class U>
    requires kIsNode
  Widget(const Widget<U>& other) : WidgetBase(other), _component(&other.Transform()) {}
  template <class U>
    requires kIsNode
  Widget(const Handle<U>& handle) : Widget(handle->Transform()) {}

  T* operator->() const { return _component; }
  T& operator*() const { return *_component; }
  operator Handle<GameObject>() const { return Owner(); }
  operator Handle<RectTransform>() const { return Transform(); }
  template <class Base>
    requires(!kIsNode && std::derived_from<T, Base>)
  operator Handle<Base>() const {
    return _component;
  }

  /// Adds a component, and goes on with that one.
  template <class C, class... Args>
  Widget<C> Add(Args&&... args) const {
    return Owner().template AddComponent<C>(std::forward<Args>(args)...);
  }

  /// The first component of that type on it or below it, or below the child at `path`: a button's label.
  template <class C>
  Widget<C> Part(std::string_view path = {}) const {
    const Handle<GameObject> root = path.empty() ? &Owner() : Owner().Find(path);
    return *Handle<C>(root->template GetComponentInChildren<C>(true));
  }

  Widget Width(float width) {
    SetLength(kHorizontal, width);
    return *this;
  }
  Widget Height(float height) {
    SetLength(kVertical, height);
    return *this;
  }
  Widget Size(float width, float height) { return Width(width).Height(height); }
  Widget Size(float side) { return Size(side, side); }

  /// The length follows the content: the text, or the children of a row, column or grid.
  Widget FitWidth() {
    FitContent(kHorizontal);
    return *this;
  }
  Widget FitHeight() {
    FitContent(kVertical);
    return *this;
  }
  Widget Fit() { return FitWidth().FitHeight(); }

  /// Stretches an axis again that had a length.
  Widget FillWidth() {
    Stretch(kHorizontal);
    return *this;
  }
  Widget FillHeight() {
    Stretch(kVertical);
    return *this;
  }

  /// Distances from the parent's edges, inwards.
  Widget Left(float distance = 0) {
    SetEdge(kHorizontal, 0, distance);
    return *this;
  }
  Widget Right(float distance = 0) {
    SetEdge(kHorizontal, 1, distance);
    return *this;
  }
  Widget Top(float distance = 0) {
    SetEdge(kVertical, 1, distance);
    return *this;
  }
  Widget Bottom(float distance = 0) {
    SetEdge(kVertical, 0, distance);
    return *this;
  }
  Widget Sides(float distance) { return FillWidth().Left(distance).Right(distance); }
  Widget Inset(const Edges& by) {
    return FillWidth().FillHeight().Left(by.Left).Right(by.Right).Top(by.Top).Bottom(by.Bottom);
  }

  /// Moves it from where it is; y points up.
  Widget Shift(float x, float y) {
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + Vec2(x, y));
    return *this;
  }
  /// Spans these fractions of the parent; with both the same, a sized object is centred on that point.
  Widget Anchors(Vec2 min, Vec2 max) {
    Transform().SetAnchors(min, max);
    return *this;
  }
  /// The point that it scales and turns around, the middle unless said otherwise. Its rectangle stays.
  Widget Pivot(float x = 0.5f, float y = 0.5f) {
    MovePivot({x, y});
    return *this;
  }

  /// How it places its children.
  Widget Row(const LineOptions& options = {}) {
    Add<HorizontalLayoutGroup>(options);
    return *this;
  }
  Widget Column(const LineOptions& options = {}) {
    Add<VerticalLayoutGroup>(options);
    return *this;
  }
  Widget Grid(const GridOptions& options) {
    Add<GridLayoutGroup>(options);
    return *this;
  }

  /// In a row or column, without a length of its own along it: takes a share of the room that is left.
  Widget Flex(float share = 1) {
    Ensure<LayoutElement>().SetFlex(share);
    return *this;
  }
  /// In a layout group: is placed by its own edges, over the others.
  Widget Floating() {
    Ensure<LayoutElement>().SetIgnoreLayout(true);
    return *this;
  }

  Widget Clipped(float radius = 0) {
    Add<Mask>(radius);
    return *this;
  }
  Widget Hidden() {
    Owner().SetActive(false);
    return *this;
  }
  /// Gives it a canvas group with this alpha.
  Widget Faded(float alpha) {
    Ensure<CanvasGroup>().SetAlpha(alpha);
    return *this;
  }

  /// For a language that reads from the right, mirrors all below it: places, rows, scrolling, bars, arrows and the
  /// alignment of labels, but not letters or pictures. Local coordinates stay as written. Saying it twice is harmless.
  Widget Mirrored() {
    Transform().SetRightToLeft(ReadingDirection::RightToLeft);
    return *this;
  }
  /// Keeps all below it left to right within a mirrored layout.
  Widget NeverMirrored() {
    Transform().SetRightToLeft(false);
    return *this;
  }

 private:
  T* _component;
};

}  // namespace Kavento
