/*
 * Draws the badge, description and status of one achievement for the rows and dialogs that hold an
 * AchievementView. A builder sets Icon and Description and calls AddStatus for the other handles;
 * Show needs all five and can run again whenever progress changes. The toast uses ShowBadge and
 * DescriptionOf without a view.
 */
#include "engagement/achievements/achievement_view.h"

#include "engagement/achievements/achievement_manager.h"
#include "engine/ui/slider.h"
#include "shell/localization/localization_manager.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

std::string FormatDate(DateTime date) {
  const std::string month = LocalizationManager::GetValue(AchievementManager::GetMonthLocalizationKey(date.Month()));
  return fmt::format("{} {} {}", date.Day(), month, date.Year());
}

}  // namespace

void ShowBadge(Graphic& gem, const Achievement& achievement, bool isEarned) {
  // A GemColor that does not parse falls back to gold, so an earned badge still differs from a
  // grey one.
  gem.SetColor(isEarned ? Color::Parse(achievement.GemColor).value_or(Theme::kGemGold) : Theme::kGemGrey);
  Node(gem).Part<Image>("Icon")->SetIcon(achievement.Icon);
}

std::string DescriptionOf(const Achievement& achievement) {
  return LocalizationManager::Format(AchievementManager::GetLocalizationKey(achievement), achievement.GoalCount);
}

Widget<Graphic> AchievementView::AddBadge(Node parent) {
  return Theme::Gem(parent, "Badge", Theme::kGemGrey, "trophy-fill");
}

void AchievementView::AddStatus(Node column, Align dateAlignment) {
  const Node progress = AddRow(column, "Progress", {.Spacing = 16}).Height(44);
  ProgressBar = Theme::ProgressBar(progress, "Bar").Flex();
  ProgressText = Theme::Label(progress, "Count", Theme::kCaption.Center()).Width(168);
  ProgressText->SetWrap(false);

  const Node date = AddRow(column, "Claimed", {.Spacing = 12, .Along = dateAlignment}).Height(44);
  AddIcon(date, "Tick", "check-circle-fill", Theme::kDone).Size(34);
  FinishDate = Theme::Label(date, "Date", Theme::kCaption);
}

void AchievementView::Show(const Achievement& achievement, const AchievementProgress& progress) const {
  // A claimed achievement counts as earned even if its count is below the goal.
  const bool isEarned = progress.IsClaimed() || progress.ProgressCount() >= achievement.GoalCount;
  ShowBadge(*Icon, achievement, isEarned);
  Description->SetText(DescriptionOf(achievement));

  // The parent is the row made in AddStatus, so bar and date must stay its direct children. At 30
  // of 50 the bar shows 0.6; at 50 unclaimed both rows hide; once claimed the date row shows.
  ProgressBar->Owner().Parent()->SetActive(!isEarned);
  ProgressBar->SetValue(static_cast<float>(progress.ProgressCount()) / static_cast<float>(achievement.GoalCount));
  ProgressText->SetText(fmt::format("{}/{}", progress.ProgressCount(), achievement.GoalCount));

  FinishDate->Owner().Parent()->SetActive(progress.IsClaimed());
  FinishDate->SetText(FormatDate(progress.FinishedDate()));
}

}  // namespace Kavento::Faceton
