/*
 * Lays the daily pictures out in months, each under its heading, and moves the list to a date.
 * CreateItem places each tile by hand and opens a new month when the date calls for it. The
 * player's scrolling comes in through OnScroll and the list's own moves run through MoveTo, and
 * both raise EvScrolled. `_prevPosition` tells them apart: SetContentPosition updates it along
 * with the content, so OnScroll sees no change after the list's own moves.
 */
#include "engagement/daily/ui_daily_list.h"

#include <algorithm>
#include <ranges>

#include "engagement/daily/daily_month.h"
#include "engagement/daily/ui_daily_image_item.h"
#include "engagement/daily/ui_daily_month_item.h"
#include "engine/core/clock.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_system.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "toolkit/scrolling/ui_scroll_rect_occlusion.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {
namespace {

constexpr int kItemsPerPage = 12;
constexpr float kTopPadding = 8;
constexpr float kBottomPadding = Theme::kMargin;
constexpr float kMonthSpacing = 24;
/// On a tablet, each of the three columns sits this much lower than the one before.
constexpr float kTabletStagger = 112;
constexpr int kTabletColumns = 3;

constexpr float kMoveTime = 0.45f;
/// In units a second. Any slower, the list counts as having stopped.
constexpr float kThresholdSpeed = 100;
constexpr int kStillFrames = 3;
constexpr float kAtTop = 2;

}  // namespace

// The tile builder reads `_shape` when a tile is made, so later tiles take the size that fits the
// current screen.
UIDailyList::UIDailyList(Node rows, ScrollRect& scrollRect)
    : UIImageList(
          rows, [this](Node parent) -> UIImageItem& { return BuildDailyTile(parent, _shape.TileSize); }, kItemsPerPage),
      _scrollRect(scrollRect) {
  const OcclusionOptions placedByHand{.InitByUser = true, .NeedDisabledGridComponents = false};
  _scrollViewOcclusion = rows.Add<UI_ScrollRectOcclusion>(placedByHand);
  _scrollViewOcclusion->SetScrollRect(scrollRect, rows.Transform());
}

bool UIDailyList::SetImagesList(const ImageMap& images) {
  for (const auto& month : std::exchange(_months, {})) month->Owner().DestroyImmediate();
  _rowsHeight = 0;
  _images = images;
  const auto keys = images | std::views::keys;
  return Initialize(EnumName(GameEnums::ImageListMode::Daily), std::vector<std::string>(keys.begin(), keys.end()));
}

void UIDailyList::SelectItem(DateTime date) {
  _selectedDate = date;
  for (const auto& [key, tile] : Items()) static_cast<UIDailyImageItem&>(*tile).Select(date);
}

// The tiles are repainted by EndMove, once the list has arrived.
void UIDailyList::MoveToDate(DateTime date) {
  _selectedDate = date;
  ScrollToDate(date);
}

void UIDailyList::ScrollToDate(DateTime date) {
  _scrollToDate.reset();
  if (!IsActiveAndEnabled()) {
    // Kept for OnEnable, which tries again.
    _scrollToDate = date;
    return;
  }
  const auto image =
      std::ranges::find(_images, date.Date(), [](const auto& daily) { return daily.second->DailyDate(); });
  if (image == _images.end()) return;

  if (Items().contains(image->first)) return MoveToItem(image->first);
  // Asks for all that remain, e.g. 100 pictures less 24 tiles is 76, and moves once they are
  // there, as a tile's place depends on those before it.
  const auto missing = std::ssize(_images) - std::ssize(Items());
  AddItemsAmount(static_cast<int>(missing), Guarded(this, [this, key = image->first] { MoveToItem(key); }));
}

void UIDailyList::MoveDelta(float delta) {
  MoveTo(ContentPosition() + delta);
  _isMovingToDate = false;
}

void UIDailyList::ScrollUp() {
  MoveTo(0);
  _isMovingToDate = true;
}

void UIDailyList::UpdateTopPadding(float calendarHeight) {
  _paddingUpdate.Stop();
  _paddingUpdate = CoroutineManager::StartCoroutineStatic(CoUpdateTopPadding(calendarHeight + kTopPadding));
}

float UIDailyList::ContentPosition() const { return _scrollRect->Content->AnchoredPosition().y; }

void UIDailyList::Awake() {
  _scrollRect->OnValueChanged.Subscribe(this, &UIDailyList::OnScroll);
  // It may have been made while the screen had another size.
  FitToScreen();
  UISystem::WhenScreenResized(this, &UIDailyList::FitToScreen);
}

void UIDailyList::FitToScreen() {
  const ListShape shape = ListShape::ForDevice();
  if (shape == _shape) return;
  _shape = shape;
  if (_images.empty()) return;
  const bool wasAtTop = ContentPosition() <= kAtTop;
  SetImagesList(ImageMap(_images));
  if (!wasAtTop) MoveToDate(_selectedDate);
}

void UIDailyList::OnEnable() {
  UIImageList::OnEnable();
  // Copied, because ScrollToDate resets the member.
  if (const std::optional<DateTime> date = _scrollToDate) ScrollToDate(*date);
}

void UIDailyList::OnDisable() { _scrollRect->StopMovement(); }

UIImageItem& UIDailyList::CreateItem(const UIImageItem::Item& item) {
  const DateTime date = item.second->DailyDate();
  // Relies on the pictures being in date order: a month that came back later would get a second
  // heading.
  if (_months.empty() || !IsSameMonth(_months.back()->Date(), date)) AddMonth(date);

  // NOLINTNEXTLINE(bugprone-parent-virtual-call): a day's tile is placed by its month, not by the grid.
  auto& tile = static_cast<UIDailyImageItem&>(UIImageLoadingList::CreateItem(item));
  tile.Select(_selectedDate);
  const int id = _currentMonthItemId++;
  // Tiles 0, 1 and 2 sit 0, 112 and 224 lower, and tile 3 starts again at 0.
  const float stagger = _shape.Columns == kTabletColumns ? static_cast<float>(id % kTabletColumns) * kTabletStagger : 0;
  // A swaying list starts each month on the right, across from its heading.
  const Vec2 center = _shape.CenterOf(id) - Vec2(0, _monthTop + stagger);
  tile.Transform().SetAnchoredPosition(center);
  // Going down, y falls, so a centre at -500 and a tile of 300 reach down to 650. The maximum
  // keeps the lowest edge when a later tile ends higher.
  _rowsHeight = std::max(_rowsHeight, _shape.TileSize / 2 - center.y);
  return tile;
}

void UIDailyList::UpdateOcclusionView() {
  _firstInititalize = false;
  UpdateHeight();
  _scrollViewOcclusion->ReInit();
}

void UIDailyList::AddMonth(DateTime date) {
  const float top = _months.empty() ? 0 : _rowsHeight + kMonthSpacing;
  UIDailyMonthItem& month = BuildDailyMonthItem(_content);
  Node(month).Top(top);
  month.SetDate(date, GetFinishedDaysInMonth(_images, date));
  _months.push_back(month);
  _monthTop = top + UIDailyMonthItem::kHeight;
  _currentMonthItemId = 0;
}

void UIDailyList::UpdateHeight() { Node(_scrollRect->Content).Height(_topPadding + _rowsHeight + kBottomPadding); }

/// Brings a picture to where the first one lies while the list is at its top.
void UIDailyList::MoveToItem(const std::string& key) {
  if (!Items().contains(key)) return;
  const auto heightOf = [](const UIImageItem& tile) { return tile.Transform().AnchoredPosition().y; };
  // With the first tile at -200 and the wanted one at -1500, the target is 1300.
  MoveTo(heightOf(*Items().front().second) - heightOf(*Items().at(key)));
  _isMovingToDate = true;
}

void UIDailyList::MoveTo(float position) {
  // Not below 0, as content shorter than the viewport has nowhere to scroll.
  const float end = std::max(_scrollRect->Content->Size().y - _scrollRect->Viewport().Size().y, 0.0f);
  _scrollRect->StopMovement();
  _restWatcher.Stop();
  _move.Kill();
  // Tiles are off during the move and EndMove turns them on again, also when the move is cut short
  // by scrolling.
  SetItemsActive(false);
  _move = Tween::FromTo(this, ContentPosition(), std::clamp(position, 0.0f, end), kMoveTime,
                        [this](float now) {
                          // Taken before SetContentPosition overwrites `_prevPosition`. A move to
                          // a date or to the top reports 0, so that listeners do not take it for
                          // scrolling.
                          const float delta = _prevPosition - now;
                          SetContentPosition(now);
                          EvScrolled.Raise(_isMovingToDate ? 0 : delta, now);
                        })
              .SetEase(Theme::kEase)
              .OnComplete([this] { EndMove(); });
}

void UIDailyList::EndMove() {
  _move.Kill();
  SetItemsActive(true);
  SelectItem(_selectedDate);
}

/// Moves the content without that counting as scrolling.
void UIDailyList::SetContentPosition(float position) {
  _scrollRect->Content->SetAnchoredPosition({0, position});
  _prevPosition = position;
}

void UIDailyList::SetItemsActive(bool active) {
  for (const auto& [key, tile] : Items()) tile->SetActive(active);
}

Routine UIDailyList::CoUpdateTopPadding(float padding) {
  // A held list follows the finger from where it was grasped, and would jump.
  co_await WaitUntil([this] { return !_scrollRect->IsDragging(); });
  // Going from 792 to 912 gives 120, and the content is shifted by as much, so the pictures in
  // view stay put. A list at its top is left there instead, and shows the new padding.
  const float growth = padding - std::exchange(_topPadding, padding);
  Node(_content).Top(padding);
  UpdateHeight();
  if (ContentPosition() > kAtTop) SetContentPosition(ContentPosition() + growth);
}

void UIDailyList::OnScroll() {
  const float position = ContentPosition();
  // Positive towards the top: from 300 to 260 gives 40.
  const float delta = std::exchange(_prevPosition, position) - position;
  if (delta == 0 || !IsActiveAndEnabled()) return;
  // Something other than the move has changed the position, so the move gives way.
  if (_move) EndMove();
  ReportMonth();
  EvScrolled.Raise(delta, position);
  if (!_restWatcher) _restWatcher = StartRoutine(CoWaitForRest());
}

/// The month is the last whose heading has gone past the top, or the first when none has.
void UIDailyList::ReportMonth() {
  if (_months.empty()) return;
  // The headings run downwards in order, as the search needs. With a padding of 792, a heading at
  // -1000 has passed once the position reaches 1792.
  const auto passed = std::ranges::partition_point(_months, [this](const Handle<UIDailyMonthItem>& month) {
    return ContentPosition() >= _topPadding - month->Transform().AnchoredPosition().y;
  });
  const Handle<UIDailyMonthItem>& month = passed == _months.begin() ? *passed : passed[-1];
  if (month == _currentMonth) return;
  _currentMonth = month;
  EvNewMonthScrolled.Raise(month->Date());
}

// Ends after three still frames in a row; being held or moving by 1 or more starts the count
// again. The event is raised on each frame that is slow enough, so listeners must bear repeats.
Routine UIDailyList::CoWaitForRest() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  for (int still = 0; still < kStillFrames;) {
    const float before = ContentPosition();
    co_await NextFrame();
    const bool isHeld = _scrollRect->IsDragging();
    still = std::abs(ContentPosition() - before) < 1 && !isHeld ? still + 1 : 0;
    // Moving towards the top within the padding counts as still under way, however slow.
    const bool isSpringingToTop = _scrollRect->Velocity.y < 0 && ContentPosition() < _topPadding;
    if (!isHeld && !_move && glm::length(_scrollRect->Velocity) < kThresholdSpeed && !isSpringingToTop)
      EvFinishedScrolling.Raise();
  }
  SelectItem(_selectedDate);
}

}  // namespace Kavento::Faceton
