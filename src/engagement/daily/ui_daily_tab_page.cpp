#include "engagement/daily/ui_daily_tab_page.h"

#include "engagement/daily/calendar_controller.h"
#include "engagement/daily/day_watch.h"
#include "engagement/daily/ui_daily_list.h"
#include "engine/core/signal_bus.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

/// A calendar that lacks less than this of its height counts as unfolded.
constexpr float kSnapTolerance = 5;

std::string ListType() { return EnumName(GameEnums::ImageListMode::Daily); }

}  // namespace

void UIDailyTabPage::Initialize(const ImageMap& dailyImages) {
  if (!ShowPictures(dailyImages) || RuntimeGameConfig::CategoryItemKey != ListType()) return;
  // Back from a daily picture, the list shows it; the calendar turns to its month and marks the day it always marks.
  _list->ScrollToDate(RuntimeGameConfig::DailyDate);
  _calendar->SetDate(RuntimeGameConfig::DailyDate);
}

bool UIDailyTabPage::ShowPictures(const ImageMap& dailyImages) {
  _shownDay = DateTime::Today();
  _isInitialized = false;
  if (_list->SetImagesList(dailyImages)) {
    _calendar->SetData(dailyImages);
    _isInitialized = true;
  } else {
    DisableList();
  }
  return _isInitialized;
}

/// A new day unlocks one picture and brings another. A hidden page catches up when it opens.
void UIDailyTabPage::CatchUpWithToday() {
  if (_shownDay == DateTime::Today() || !_isInitialized || !_list->IsActiveAndEnabled()) return;
  if (ShowPictures(RuntimeGameConfig::Instance->DailyImages())) ScrollUp();
}

void UIDailyTabPage::DisableList() {
  _gridContent = nullptr;
  _list->Owner().SetActive(false);
}

void UIDailyTabPage::Activate() {
  _signalBus->Fire(OnUIImageListStartDragSignal{ListType()});
  UIMainTabPage::Activate();
  CatchUpWithToday();
}

void UIDailyTabPage::ScrollUp() {
  _calendar->SetDate(DateTime::Today());
  _calendar->Show(false);
  _list->ScrollUp();
}

void UIDailyTabPage::Awake() {
  _calendar->EvSizeChanged.Subscribe(_list.Get(), &UIDailyList::UpdateTopPadding);
  _calendar->EvClicked.Subscribe(this, &UIDailyTabPage::OnDateClicked);
  _list->EvScrolled.Subscribe(_calendar.Get(), &CalendarController::OnListScrolled);
  _list->EvNewMonthScrolled.Subscribe(_calendar.Get(), &CalendarController::SetDate);
  _list->EvFinishedScrolling.Subscribe(this, &UIDailyTabPage::OnListFinishedScrolling);
  StartRoutine(CoWatchDay([this] { CatchUpWithToday(); }));
}

void UIDailyTabPage::OnStatusChanged(bool status) {
  UIMainTabPage::OnStatusChanged(status);
  _signalBus->Fire(OnUIImageListEndDragSignal{ListType()});
}

void UIDailyTabPage::OnDateClicked(DateTime date, bool needMove) {
  if (needMove && _isInitialized) return _list->MoveToDate(date);
  _list->SelectItem(date);
}

/// Scrolls on until a half-folded calendar is folded or unfolded, whichever is nearer.
void UIDailyTabPage::OnListFinishedScrolling() {
  const float visible = _calendar->VisibleHeight();
  const float full = _calendar->Height();
  if (!_calendar->Opened() || visible > full - kSnapTolerance) return;
  _list->MoveDelta(visible - (visible > full / 2 ? full : CalendarController::kPaddingBottom));
}

UIDailyTabPage& BuildDailyTabPage(Node pages) {
  const Widget<UIDailyTabPage> page = AddTabPage<UIDailyTabPage>(pages, GameEnums::MainMenuTabs::Daily);
  AddSettingsButton(AddPageHeader(page, "daily"));

  const Widget<ScrollRect> view = AddScrollView(page, "List").Top(kPageHeaderBottom);
  const Node rows = AddNode(view->Content, "Rows").Height(0).Top().Hidden();
  page->_list = rows.Add<UIDailyList>(rows, *view);
  page->_gridContent = rows;

  // The calendar lies in the view, so that a drag on it scrolls the list; no tile shows past its upper corners.
  AddShape(view, "Cover", Theme::kPage).Height(Theme::kCardRadius).Top();
  page->_calendar = BuildCalendar(view);
  Node(page->_calendar).Top();
  return *page;
}

}  // namespace Kavento::Faceton
