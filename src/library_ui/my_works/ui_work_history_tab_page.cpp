#include "library_ui/my_works/ui_work_history_tab_page.h"

#include "engine/core/signal_bus.h"
#include "engine/storage/key_value_store.h"
#include "library_ui/lists/list_shape.h"
#include "library_ui/lists/scroll_to_edge.h"
#include "library_ui/lists/ui_category_scroll_rect.h"
#include "library_ui/main_menu/saved_scroll_keys.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "state/catalogue/work_history_images.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

constexpr char kListType[] = "WorkHistory";
constexpr std::string_view kHintCountKey = "ShowLongTapHint";
constexpr std::string_view kNextHintTimeKey = "NextShowLongTapHintTime";
/// Takes the swaying list's lone first tile back from its lean on the right to the middle.
constexpr float kLoneWorkOffset = -221;

/// A time that cannot be read has passed; none at all has not.
bool HasPassed(const std::string& ticks) {
  return !ticks.empty() && std::strtoll(ticks.c_str(), nullptr, 10) < DateTime::UtcNow().Ticks();
}

}  // namespace

void UIWorkHistoryListWithPool::InitializeDict(const std::string& listType, const ImageMap& items) {
  UIImageListWithPool::InitializeDict(listType, items);
  _categoryScrollRect->SetListType(listType);
}

void UIWorkHistoryListWithPool::SetScrollOffset(float offset) {
  RectTransform& view = _scroll->Transform();
  view.SetAnchoredPosition({offset, view.AnchoredPosition().y});
}

void UIWorkHistoryTabPage::Initialize(const ImageMap& items, bool saveScrollPos) {
  _noWorks->SetActive(items.empty() && !RuntimeGameConfig::MyWorksShowFinished);
  _noFinishedWorks->SetActive(items.empty() && RuntimeGameConfig::MyWorksShowFinished);
  _workHistoryWithPool->InitializeDict(kListType, items);
  // Any move to the left would cut a grid's lone work at the screen's edge, so it stays in its cell.
  const bool isSwaying = ListShape::ForDevice().Sway > 0;
  _workHistoryWithPool->SetScrollOffset(items.size() == 1 && isSwaying ? kLoneWorkOffset : 0);

  _pendingPosition = saveScrollPos ? _store->GetFloat(SavedScrollKeys::kMyWorks, kListTop) : kListTop;
  _store->DeleteKey(SavedScrollKeys::kMyWorks);
  ApplyPendingPosition();
}

void UIWorkHistoryTabPage::Activate() {
  _signalBus->Fire(OnUIImageListStartDragSignal{kListType});
  UIMainTabPage::Activate();
  if (!_runtimeGameConfig->WorkHistoryImages().Keys().empty()) CheckLongTapHint();
  ApplyPendingPosition();
}

void UIWorkHistoryTabPage::OnDestroy() {
  const float position = Clamp01(_workHistoryWithPool->ScrollView().VerticalNormalizedPosition());
  _store->SetFloat(SavedScrollKeys::kMyWorks, _pendingPosition.value_or(position));
}

void UIWorkHistoryTabPage::OnStatusChanged(bool status) {
  UIMainTabPage::OnStatusChanged(status);
  _signalBus->Fire(OnUIImageListEndDragSignal{kListType});
}

void UIWorkHistoryTabPage::ApplyPendingPosition() {
  if (!_pendingPosition || !_gridContent->ActiveInHierarchy()) return;
  _workHistoryWithPool->ScrollView().SetVerticalNormalizedPosition(*std::exchange(_pendingPosition, {}));
}

/// The hint comes at the first visit, and once more a day or more later.
void UIWorkHistoryTabPage::CheckLongTapHint() {
  const int timesShown = _store->GetInt(kHintCountKey);
  if (timesShown == 0) {
    _store->SetString(kNextHintTimeKey, std::to_string(DateTime::UtcNow().AddDays(1).Ticks()));
  } else if (timesShown != 1 || !HasPassed(_store->GetString(kNextHintTimeKey))) {
    return;
  }
  _store->SetInt(kHintCountKey, timesShown + 1);
  _signalBus->Fire<ShowLongTapHint>();
}

}  // namespace Kavento::Faceton
