/*
 * Builds the engagement popups in two sets, one for the menu and one for the viewer. The
 * achievement toast belongs to both; the dialog that hands out an event's awards is built for the
 * viewer alone.
 */
#include "engagement/engagement_popups.h"

#include "engagement/achievements/ui_achievement_info.h"
#include "engagement/achievements/ui_achievement_toast.h"
#include "engagement/achievements/ui_achievement_tutorial.h"
#include "engagement/achievements/ui_claim_achievement.h"
#include "engagement/daily_reward/ui_daily_reward.h"
#include "engagement/events/ui_game_event_get_awards.h"
#include "engagement/events/ui_game_event_info.h"
#include "engagement/events/ui_game_event_tutorial.h"

namespace Kavento::Faceton {

void BuildMenuEngagementPopups() {
  using enum GameEventState;
  BuildDailyReward();
  // The info dialog is built once for each state listed, so a further state needs an entry here.
  for (const GameEventState state : {Started, Completed, FinishedAllCompleted, FinishedNotAllCompleted}) {
    BuildGameEventInfo(state);
  }
  BuildGameEventTutorial();
  BuildAchievementInfo();
  BuildAchievementTutorial();
  BuildClaimAchievement();
  BuildAchievementToast();
}

void BuildViewerEngagementPopups() {
  BuildGameEventGetAwards();
  BuildAchievementToast();
}

}  // namespace Kavento::Faceton
