/*
 * Raises achievement counts and checks the toasts, claims, streaks and cloud merges that follow.
 * Define adds goals to settings which the manager shares, so a test can define them after the
 * manager exists. Raising progress queues toasts, TakeToasts drains them in the order the player
 * would see, and Claim takes a reached achievement. The last test leaves this setup and checks the
 * shipped achievements against the texts and picture files.
 */
#include "engagement/achievements/achievement_manager.h"

#include "support/game/configured_test.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using enum GameEnums::AchievementType;

class AchievementManagerTest : public ConfiguredTest {
 protected:
  void Define(AchievementManager::Type type, int goal, int gradation = 1, std::vector<std::string> pictures = {}) {
    settings->Achievements.push_back(
        {.AchievementType = type, .GoalCount = goal, .ToastGradation = gradation, .PictureRewards = pictures});
  }

  // GetProgress has to give an entry even for an achievement without a definition, since the
  // result is dereferenced unchecked; such a count reads 0.
  int Count(AchievementManager::Type type) { return manager.GetProgress(type)->ProgressCount(); }

  // Taking a toast removes it from the queue, so a second call right after this one gives an empty
  // list.
  std::vector<AchievementManager::Toast> TakeToasts() {
    std::vector<AchievementManager::Toast> toasts;
    while (const auto toast = manager.GetToast()) toasts.push_back(*toast);
    return toasts;
  }

  // Must stay declared before the manager: members are initialised in this order, and the
  // manager's initialiser copies this pointer.
  std::shared_ptr<AchievementSettings> settings = std::make_shared<AchievementSettings>();
  AchievementManager manager{std::make_shared<AchievementManager::ProgressMap>(), settings};
};

TEST_F(AchievementManagerTest, ToastsMarkTheStepsAndTheCountStopsAtTheGoal) {
  Define(Beginer_ColorFragments, 10, 4);
  Define(Advanced_ColorFragments, 2);
  std::vector<int> shownAt;
  // The count is read inside the callback, so the list holds the progress at the moment each toast
  // was raised.
  manager.InGameCallback = [&] { shownAt.push_back(Count(Beginer_ColorFragments)); };
  for (int i = 0; i < 12; ++i) manager.ProgressUpAllTiers(Beginer_ColorFragments);

  // A goal of 10 in 4 steps gives 2.5, 5, 7.5 and 10, rounded up to whole counts. The raises after
  // the tenth change nothing and show nothing.
  EXPECT_THAT(shownAt, ElementsAre(3, 5, 8, 10));
  EXPECT_EQ(Count(Beginer_ColorFragments), 10);
  EXPECT_EQ(Count(Advanced_ColorFragments), 2);
  EXPECT_EQ(Count(Master_ColorFragments), 0) << "it has no definition";
}

TEST_F(AchievementManagerTest, ToastsComeFurthestFirstAndEachCompletionIsFollowedByItsInvitation) {
  Define(Beginer_UseMagicWand, 4, 4);
  Define(Advanced_UseMagicWand, 2);
  Define(Master_UseMagicWand, 2);
  manager.ProgressUpAllTiers(Beginer_UseMagicWand);
  manager.ProgressUpAllTiers(Beginer_UseMagicWand);

  // The fields are the type, the share done, the count, the goal and whether the toast invites the
  // player to claim. Both tiers with goal 2 are complete and come before the one at 2 of 4. That
  // tier also passed a step at 1 of 4, but only its later toast is left in the queue.
  EXPECT_THAT(
      TakeToasts(),
      ElementsAre(FieldsAre(Advanced_UseMagicWand, 1, 2, 2, false), FieldsAre(Advanced_UseMagicWand, 1, 2, 2, true),
                  FieldsAre(Master_UseMagicWand, 1, 2, 2, false), FieldsAre(Master_UseMagicWand, 1, 2, 2, true),
                  FieldsAre(Beginer_UseMagicWand, 0.5f, 2, 4, false)));
}

TEST_F(AchievementManagerTest, AnInvitationWhoseAchievementWasClaimedMeanwhileIsDroppedWhenTaken) {
  Define(Beginer_UseMagicWand, 1);
  Define(Beginer_UseHints, 1);
  Define(Beginer_SharePictures, 2, 2);
  manager.ProgressUp(Beginer_UseMagicWand);
  manager.ProgressUp(Beginer_UseHints);
  manager.ProgressUp(Beginer_SharePictures);
  EXPECT_THAT(manager.GetToast(), Optional(FieldsAre(Beginer_UseMagicWand, 1, 1, 1, false)));
  // The claim falls between the completion toast and its invitation. The invitation is then stale,
  // so the next toast taken belongs to the next achievement.
  ASSERT_TRUE(manager.Claim(Beginer_UseMagicWand));

  EXPECT_THAT(TakeToasts(),
              ElementsAre(FieldsAre(Beginer_UseHints, 1, 1, 1, false), FieldsAre(Beginer_UseHints, 1, 1, 1, true),
                          FieldsAre(Beginer_SharePictures, 0.5f, 1, 2, false)));
  EXPECT_FALSE(manager.HasToasts());
}

TEST_F(AchievementManagerTest, KindsRaisedTogetherQueueTheirEqualToastsTierByTier) {
  for (const auto type : {Beginer_ColorPictures, Beginer_ColorPicForDay, Advanced_ColorPictures,
                          Advanced_ColorPicForDay, Master_ColorPictures, Master_ColorPicForDay}) {
    Define(type, 4, 4);
  }
  manager.ProgressUpAllTiers({Beginer_ColorPictures, Beginer_ColorPicForDay});

  std::vector<AchievementManager::Type> order;
  for (const AchievementManager::Toast& toast : TakeToasts()) order.push_back(toast.AchievementType);
  // One raise puts all six at 1 of 4, so the share cannot decide. The tier then goes first, and
  // within a tier the kinds keep the order in which they were passed.
  EXPECT_THAT(order, ElementsAre(Beginer_ColorPictures, Beginer_ColorPicForDay, Advanced_ColorPictures,
                                 Advanced_ColorPicForDay, Master_ColorPictures, Master_ColorPicForDay));
}

TEST_F(AchievementManagerTest, OnlyAReachedAchievementIsClaimedAndOnlyOnce) {
  Define(Beginer_ColorPictures, 1, 1, {"gift"});
  Define(Advanced_ColorPictures, 5);
  EXPECT_FALSE(manager.Claim(Beginer_ColorPictures));
  // A count of 2 reaches the Beginer goal of 1 but not the Advanced goal of 5, so one achievement
  // can be claimed and the other stays open.
  manager.SetProgressForOldUsers(0, 2);
  EXPECT_EQ(manager.GetFirstCanClaim(), Beginer_ColorPictures);
  EXPECT_THAT(manager.GetStatistics(), FieldsAre(1, 0, 1));
  EXPECT_EQ(manager.GetClaimDateFromImage("gift"), std::nullopt);

  EXPECT_TRUE(manager.Claim(Beginer_ColorPictures));
  EXPECT_FALSE(manager.Claim(Beginer_ColorPictures));
  // The claim moves the one from the first figure to the second; the unreached achievement stays
  // in the third.
  EXPECT_THAT(manager.GetStatistics(), FieldsAre(0, 1, 1));
  // The picture's claim date is found through the achievement that rewards it. The equality needs
  // a clock that stands still between the claim and this line.
  EXPECT_EQ(manager.GetClaimDateFromImage("gift"), DateTime::Now());
}

TEST_F(AchievementManagerTest, AMissedDayBreaksOnlyTheStreaksThatAreNotReached) {
  Define(Beginer_ReturnDays, 3);
  Define(Advanced_ReturnDays, 7);
  Define(Beginer_ColorPicForDay, 1);
  Define(Advanced_ColorPicForDay, 5);
  // The first day begins the streak at 1 and the two consecutive ones bring it to 3, which reaches
  // the goal of 3 but not that of 7.
  for (const bool isConsecutive : {false, true, true}) manager.StartNewDay(isConsecutive);
  EXPECT_EQ(Count(Advanced_ReturnDays), 3);

  manager.ProgressUpAllTiers(Beginer_ColorPicForDay);
  manager.StartNewDay(false);
  EXPECT_EQ(Count(Beginer_ReturnDays), 3);
  // The new day itself counts as a return, so this streak restarts at 1. The streak of daily
  // pictures restarts at 0, because no picture has been coloured yet that day.
  EXPECT_EQ(Count(Advanced_ReturnDays), 1);
  EXPECT_EQ(Count(Beginer_ColorPicForDay), 1);
  EXPECT_EQ(Count(Advanced_ColorPicForDay), 0);
}

TEST_F(AchievementManagerTest, TheCloudAddsButNeverTakesAway) {
  AchievementProgress claimed(Master_UseHints, 3);
  claimed.Claim(DateTime(2026, 1, 2));
  std::vector<bool> changes;
  for (const auto& cloud :
       {AchievementProgress(Master_UseHints, 5), claimed, AchievementProgress(Master_UseHints, 4)}) {
    manager.SyncProgress(cloud, [&](bool changed) { changes.push_back(changed); });
  }
  // The first entry raises the count to 5. The second has a lower count but brings a claim date,
  // which is also a change. The third, with 4 and no claim, adds nothing.
  EXPECT_THAT(changes, ElementsAre(true, true, false));
  EXPECT_EQ(Count(Master_UseHints), 5);
  EXPECT_EQ(manager.GetProgress(Master_UseHints)->FinishedDate(), DateTime(2026, 1, 2));
}

TEST_F(AchievementManagerTest, EveryShippedAchievementHasItsTextTierAndPictures) {
  const auto shipped = AchievementSettings::Load();
  const Json texts = Json::Parse(Files::ReadText(Path(FACETON_SOURCE_DIR) / "content/texts/en.json"));
  for (const auto type : EnumValues<GameEnums::AchievementType>()) {
    // None is no achievement, and the types ending in PremiumPictures are left out of this check.
    if (type == None || EnumName(type).ends_with("PremiumPictures")) continue;
    SCOPED_TRACE(EnumName(type));
    const Achievement* const achievement = shipped->GetAchievement(type);
    ASSERT_THAT(achievement, NotNull());
    EXPECT_THAT(EnumName(type), StartsWith(EnumName(achievement->AchievementCategory)));
    // The text needs the placeholder {0}, or it would have no place for a number.
    EXPECT_THAT(texts[AchievementManager::GetLocalizationKey(*achievement)].AsString(), HasSubstr("{0}"));
    for (const std::string& key : achievement->PictureRewards)
      EXPECT_THAT(config->StreamingFiles, Contains(HasSubstr(key)));
  }
}

}  // namespace

}  // namespace Kavento::Faceton
