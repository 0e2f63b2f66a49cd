/*
 * Keeps a list of a scroll view's items and, whenever the view scrolls, switches each one on or
 * off by its distance from the middle of the view. The content's layout components place the first
 * items; they are switched off before an item disappears, since they would otherwise move the
 * rest. From then on GetPosition works out where the next item goes from those already registered,
 * and UpdateContentSize stretches the content from the first item to the last. Most methods begin
 * with FindScrollRect, so they also work before the component has woken.
 */
#include "toolkit/scrolling/ui_scroll_rect_occlusion.h"

#include "engine/core/log.h"

namespace Kavento::Faceton {

void UI_ScrollRectOcclusion::SetScrollRect(ScrollRect& scrollRect, RectTransform& content) {
  // Unsubscribes from the old view while its handle is still held. The new handles are set before
  // CheckGrids and OnEnable, whose calls to FindScrollRect would otherwise lead back here.
  OnDisable();
  _scrollRect = scrollRect;
  _content = content;
  CheckGrids();
  if (IsActiveAndEnabled()) OnEnable();
}

void UI_ScrollRectOcclusion::CheckGrids() {
  if (!FindScrollRect()) return;
  const GameObject& content = _content->Owner();
  _contentSizeFitter = content.GetComponent<ContentSizeFitter>();
  _verticalLayoutGroup = content.GetComponent<VerticalLayoutGroup>();
  _horizontalLayoutGroup = content.GetComponent<HorizontalLayoutGroup>();
  _gridLayoutGroup = content.GetComponent<GridLayoutGroup>();
}

void UI_ScrollRectOcclusion::Init() {
  if (!FindScrollRect()) return Log::Error("UI_ScrollRectOcclusion => No ScrollRect component found");
  UpdateItems();
  // The largest size is measured only once. GetStatusItem compares it with the item's own size, so
  // a bigger item that comes later still gets its full margin.
  if (_largestItem != Vec2(0)) return;
  RebuildLayout(_content->Owner());
  for (const Item& item : _items) _largestItem = glm::max(_largestItem, item.Transform->Size());
}

void UI_ScrollRectOcclusion::ReInit() {
  Init();
  UpdateItemsVisibility();
}

void UI_ScrollRectOcclusion::UpdateItems() {
  if (!FindScrollRect()) return;
  std::erase_if(_items, [](const Item& item) { return !item.Transform; });
  const std::vector<GameObject*>& children = _content->Owner().Children();
  // Starts past as many children as there are items. An ignored child makes that count too low:
  // with A, an ignored B and C, two items are known and the scan starts at C again, which the
  // search for duplicates then drops.
  for (size_t index = _items.size(); index < children.size(); ++index) {
    const auto* const element = children[index]->GetComponent<LayoutElement>();
    if (element && element->IgnoreLayout()) continue;
    RectTransform* const child = &children[index]->Transform();
    if (std::ranges::none_of(_items, [child](const Item& item) { return item.Transform == child; }))
      _items.push_back({.Transform = child});
  }
}

void UI_ScrollRectOcclusion::UpdateItemsVisibility() {
  if (!FindScrollRect()) return;
  // A layout group moves the other items up when one is deactivated. That cannot happen when only
  // the item's child is switched, or only its hooks run.
  const bool wouldCloseGaps = _hasDisabledGridComponents && !_options.DisableChild && !_options.OnlySendMessage;
  if (wouldCloseGaps) RebuildLayout(_content->Owner());
  // An item's hooks may add to the list.
  for (size_t index = 0; index < _items.size(); ++index) {
    if (!_items[index].Transform) continue;
    const bool status = GetStatusItem(*_items[index].Transform);
    // Runs at most once per pass, because the call clears the flag. It must come before SetStatus,
    // so that the items are fixed in place before the first one goes.
    if (!status && wouldCloseGaps && _hasDisabledGridComponents) SetStatusGridComponents(false);
    SetStatus(_items[index], status);
  }
}

Routine UI_ScrollRectOcclusion::ReInitCoroutine() {
  co_await NextFrame();
  UpdateItemsVisibility();
}

void UI_ScrollRectOcclusion::AddItem(RectTransform& item, bool disable, bool active) {
  if (_hasDisabledGridComponents && disable && _items.size() >= 2) SetStatusGridComponents(false);
  _items.push_back({item, active});
}

void UI_ScrollRectOcclusion::RemoveItem(const RectTransform& item) {
  std::erase_if(_items, [&item](const Item& registered) { return registered.Transform == &item; });
}

bool UI_ScrollRectOcclusion::GetStatusItem(const RectTransform& item) const {
  const RectTransform& view = _scrollRect->Viewport();
  // With a view 1,000 high, items 200 high and a SizeKoef of 1, the margin is 500 + 200 = 700 from
  // the view's middle: an item at 650 is on, one at 750 is off.
  const Vec2 distance = glm::abs(view.InverseTransformPoint(item.Position()) - view.LocalRect().Center());
  const Vec2 margin = view.Size() / 2.0f + glm::max(_largestItem, item.Size()) * _options.SizeKoef;
  if (_scrollRect->Horizontal && distance.x > margin.x) return false;
  if (_scrollRect->Vertical && distance.y > margin.y) return false;
  return _scrollRect->Horizontal || _scrollRect->Vertical;
}

void UI_ScrollRectOcclusion::SetStatusGridComponents(bool status) {
  if (!FindScrollRect()) return;
  // Items that were added in this frame have not been placed yet.
  if (!status) RebuildLayout(_content->Owner());
  Component* const components[] = {_verticalLayoutGroup, _horizontalLayoutGroup, _contentSizeFitter, _gridLayoutGroup};
  for (Component* component : components) {
    if (component) component->SetEnabled(status);
  }
  // Switching the components on arms the flag again, so that a later pass can switch them off.
  _hasDisabledGridComponents = status && _options.NeedDisabledGridComponents;
}

Vec2 UI_ScrollRectOcclusion::GetPosition() {
  if (!FindScrollRect()) return Vec2(0);
  if (_items.empty()) return _content->AnchoredPosition();
  if (_hasDisabledGridComponents) SetStatusGridComponents(false);
  // In a vertical grid with three fixed columns, 100-unit cells and a spacing of 10, the seventh
  // item starts a row: its reference is the fourth, and it goes 110 below. The eighth goes 110 to
  // the right of the seventh.
  const Item& reference = _items.end()[CheckNewColumn() ? -_options.Columns : -1];
  return reference.Transform->AnchoredPosition() + GetDistance() * (_scrollRect->Vertical ? -1.0f : 1.0f);
}

void UI_ScrollRectOcclusion::UpdateContentSize() {
  if (_items.empty() || !FindScrollRect()) return;
  if (_hasDisabledGridComponents) RebuildLayout(_content->Owner());
  const RectTransform& first = *_items.front().Transform;
  // Later items lie further down, at lower y, so the first minus the last is positive when
  // scrolling vertically; horizontally the sign is turned. Ten items 100 high with a spacing of 10
  // and a total padding of 20 give 20 + 990 + 100 = 1,110.
  const Vec2 span = first.AnchoredPosition() - _items.back().Transform->AnchoredPosition();
  const Vec2 size = GetPadding() + (_scrollRect->Horizontal ? -span : span) + first.SizeDelta();
  const Vec2 present = _content->SizeDelta();
  _content->SetSizeDelta({_scrollRect->Horizontal ? size.x : present.x, _scrollRect->Vertical ? size.y : present.y});
  if (auto* const element = _content->Owner().GetComponent<LayoutElement>())
    element->SetPreferredHeight(_content->SizeDelta().y);
}

Vec2 UI_ScrollRectOcclusion::GetPadding() const {
  if (_gridLayoutGroup) return _gridLayoutGroup->Padding().Total();
  return {_horizontalLayoutGroup ? _horizontalLayoutGroup->Padding().Total().x : 0,
          _verticalLayoutGroup ? _verticalLayoutGroup->Padding().Total().y : 0};
}

Vec2 UI_ScrollRectOcclusion::GetDistance() const {
  // The first item's size stands for all of them, so computed places are right only for items of
  // equal size. The list must not be empty, which GetPosition checks beforehand.
  const Vec2 size = _items.at(0).Transform->SizeDelta();
  const bool isFixedGrid = _gridLayoutGroup && _gridLayoutGroup->HasFixedColumnCount();
  // Each axis follows its own layout component, so a row inside a column steps both ways.
  Vec2 distance(0);
  if (_horizontalLayoutGroup) {
    distance.x = _horizontalLayoutGroup->Spacing() + size.x;
  } else if (_gridLayoutGroup && !(isFixedGrid && CheckNewColumn())) {
    distance.x = -(_gridLayoutGroup->Spacing().x + size.x);
  }
  if (_verticalLayoutGroup) {
    distance.y = _verticalLayoutGroup->Spacing() + size.y;
  } else if (_gridLayoutGroup && !(isFixedGrid && !CheckNewColumn())) {
    distance.y = _gridLayoutGroup->Spacing().y + size.y;
  }
  return distance;
}

void UI_ScrollRectOcclusion::Awake() {
  if (!_options.InitByUser) Init();
}

void UI_ScrollRectOcclusion::OnEnable() {
  if (FindScrollRect()) _scrollRect->OnValueChanged.Subscribe(this, &UI_ScrollRectOcclusion::UpdateItemsVisibility);
}

void UI_ScrollRectOcclusion::OnDisable() {
  if (_scrollRect) _scrollRect->OnValueChanged.Unsubscribe(this);
}

bool UI_ScrollRectOcclusion::FindScrollRect() {
  auto* const own = _scrollRect ? nullptr : Owner().GetComponent<ScrollRect>();
  if (own && own->Content) SetScrollRect(*own, *own->Content);
  return _scrollRect && _content;
}

void UI_ScrollRectOcclusion::SetStatus(Item& item, bool status) {
  // An item whose state is not yet known never matches, so its first status is always applied. The
  // state is stored before the object is switched, because hooks may grow the list and leave
  // `item` dangling.
  if (std::exchange(item.IsOn, status) == status) return;
  GameObject& object = _options.DisableChild ? item.Transform->Owner().Child(0) : item.Transform->Owner();
  // An inactive object has to be activated for real even in this mode, so it takes the other
  // branch.
  if (_options.OnlySendMessage && object.ActiveSelf()) {
    object.ReplayEnableHooks(status);
  } else {
    object.SetActive(status);
  }
}

}  // namespace Kavento::Faceton
