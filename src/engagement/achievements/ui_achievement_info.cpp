/*
 * Opens a dialog about one achievement when an AchievementInfoSignal arrives, and lets its button
 * lead to the tab where progress is made. ShowInfo chooses the destination once and stores it in
 * _okButtonGoTo; the caption and the later click both read that field, so they agree.
 */
#include "engagement/achievements/ui_achievement_info.h"

#include "engagement/achievements/achievement_manager.h"
#include "engagement/achievements/ui_achievement_item.h"
#include "engine/core/signal_bus.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/main_menu_signals.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using GoTo = UIAchievementInfo::OkButtonGoTo;

LocalizationKey CaptionOf(GoTo goTo) {
  if (goTo == GoTo::Color) return LocalizationKey::achievement_info_color;
  return goTo == GoTo::ToDaily ? LocalizationKey::achievement_info_to_daily : LocalizationKey::ok;
}

}  // namespace

// KindOf reduces the type to its kind first, so the cases list kinds. A claimed achievement, or a
// kind without a case, gets a button that just closes the dialog.
GoTo UIAchievementInfo::GetOkButtonGoTo(GameEnums::AchievementType type, bool isClaimed) {
  if (isClaimed) return GoTo::Ok;
  switch (AchievementManager::KindOf(type)) {
    using enum GameEnums::AchievementType;
    case Beginer_ColorPictures:
    case Beginer_ColorFragments:
    case Beginer_ColorPicForDay:
    case Beginer_ColorPremiumPictures:
      return GoTo::Color;
    case Beginer_ColorDailyPictures:
      return GoTo::ToDaily;
    default:
      return GoTo::Ok;
  }
}

void UIAchievementInfo::Awake() {
  UIOkBanner::Awake();
  _signalBus->Subscribe<AchievementInfoSignal>(this, &UIAchievementInfo::ShowInfo);
}

// The signal must carry an item, as it is dereferenced unchecked. Everything is filled in before
// Open, so the dialog does not appear with the last achievement's content.
void UIAchievementInfo::ShowInfo(const AchievementInfoSignal& signal) {
  const UIAchievementItem& item = *signal.AchievementItem;
  _view.Show(item.Achievement, item.Progress());
  _okButtonGoTo = GetOkButtonGoTo(item.Achievement.AchievementType, item.Progress().IsClaimed());
  _okButtonText->SetText(LocalizationManager::GetValue(CaptionOf(_okButtonGoTo)));
  Open();
}

void UIAchievementInfo::OnOkButtonClick() {
  using enum GameEnums::MainMenuTabs;
  // Ok is excluded here, so whatever is not Color means Daily; a new destination needs its own
  // branch here and in CaptionOf.
  if (_okButtonGoTo != GoTo::Ok)
    _signalBus->Fire(OpenMainTabPageSignal{.TabId = _okButtonGoTo == GoTo::Color ? Library : Daily});
  CloseBanner();
}

UIAchievementInfo& BuildAchievementInfo() {
  auto [dialog, panel] = BuildDialog<UIAchievementInfo>("AchievementInfo");
  dialog._view.Icon = AchievementView::AddBadge(AddDialogIllustration(panel, Theme::kAccentBackdrop)).Size(300);
  const Node words = AddColumn(panel, "Words", {.Spacing = 24, .Padding = {0, 8}});
  dialog._view.Description = Theme::Label(words, "Description", Theme::kSection.Sized(56).Center());
  dialog._view.AddStatus(words, Align::Center);
  dialog._okButton = Theme::PrimaryButton(panel, "Ok");
  // Kept because ShowInfo rewrites the caption at each opening.
  dialog._okButtonText = Node(dialog._okButton).Part<Text>();
  return dialog;
}

}  // namespace Kavento::Faceton
