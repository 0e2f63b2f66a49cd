/*
 * Opens the popups, by signals or by buttons, and checks what they answer, log, store and launch.
 * Callbacks add words to one shared string, so a test sees which answers came, in what order and
 * how often. A second fixture builds on the first to photograph the popups in two window sizes and
 * two languages, and looks for untranslated text on the way.
 */
#include "ads/ads_manager.h"
#include "engine/ui/builder.h"
#include "library_ui/consent/consent_window.h"
#include "library_ui/dialogs/dialog_preview.h"
#include "library_ui/tabs/ui_main_tab_controller.h"
#include "library_ui/unlock/ui_premium_image_banner.h"
#include "shell/config/game_config.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/main_menu_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::UserPrefsKeys;
using testing::ElementsAre;

class PopupsJourney : public GameTest {
 protected:
  // Switches the free unlock off before the launch, so that a missing video means a refusal until
  // a test sets the value to "1".
  PopupsJourney() { SetRemote(RemoteConfigs::free_action_if_no_rewards, "0"); }

  /// Its answers go to `answers`.
  void AskToUnlock(const std::shared_ptr<ImageModel>& picture) {
    Inject<UIPremiumImageBanner>().OpenBanner(
        picture->Key, *picture, true, [this] { answers += "unlocked "; }, [this] { answers += "closed "; });
  }

  std::shared_ptr<ImageModel> Fox() { return state->Images()->GetImage(kFoxPicture); }

  // Needs a locked picture among the daily ones. It goes by the Premium flag, which an unlock
  // clears, so a test that looks at the picture afterwards must keep the pointer instead of
  // calling this again.
  std::shared_ptr<ImageModel> TomorrowsPicture() {
    const auto isLocked = [](const auto& entry) { return entry.second->Premium; };
    return std::ranges::find_if(state->DailyImages(), isLocked)->second;
  }

  // The star comes first: the Rate button takes no taps until one is chosen.
  void Rate(int stars) {
    signals->Fire<ShowRateUsDialogSignal>();
    player.Tap(fmt::format("RateUs/Star{}", stars));
    player.Tap("RateUs/Rate");
  }

  // Waits for the log to catch up, then joins the action and the stars of each rating in the order
  // logged: "ok" with 3 becomes "ok3", and closing without a star "cancel0".
  std::vector<std::string> Ratings() {
    player.Wait(1);
    std::vector<std::string> ratings;
    for (const Json& event : ReadAnalytics()) {
      if (event["event"] != "app_rate_us") continue;
      ratings.push_back(event["parameters"]["action"].AsString() + event["parameters"]["rate"].Text());
    }
    return ratings;
  }

  // Only ever added to, so an expectation late in a test also holds the earlier answers, and a
  // callback that runs twice shows.
  std::string answers;
};

TEST_F(PopupsJourney, TomorrowsPictureStaysSecretAndIsUnlockedForGoodByAVideo) {
  adStage->ClosesByItself = true;
  LaunchToLibrary(*this);
  // Otherwise the dialog would be skipped and the request answered at once, as the next test does
  // on purpose.
  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(false);
  player.WaitUntil("a video", AdsManager::IsRewardedReady);
  const auto picture = TomorrowsPicture();
  AskToUnlock(picture);
  player.WaitFor("Preview/Secret");
  player.Tap("Watch");
  player.WaitUntil("an answer", [&] { return !answers.empty(); });
  EXPECT_EQ(answers, "unlocked ");
  EXPECT_FALSE(picture->Premium);
  EXPECT_EQ(UserPrefsManager::GetString(UserPrefsKeys::lastUnlockedDailyKey), picture->Key);
}

TEST_F(PopupsJourney, WithNoVideoTheUnlockDialogSaysSoOrUnlocksForFree) {
  localSettings->AdFill = false;
  LaunchToLibrary(*this);
  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(false);
  AskToUnlock(Fox());
  player.Tap("Watch");
  player.WaitFor("NoVideo");
  player.WaitUntilGone("NoVideo", 1);
  player.Back();
  EXPECT_EQ(answers, "closed ");

  // Now the answer comes without a dialog, before the call returns, so no wait follows. The first
  // "closed " is from the Back key above, the second from the value "0", and "unlocked " from "1".
  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(true);
  AskToUnlock(Fox());
  config->SetRemoteConfigValue(RemoteConfigs::free_action_if_no_rewards, "1");
  AskToUnlock(Fox());
  EXPECT_EQ(answers, "closed closed unlocked ");
}

TEST_F(PopupsJourney, APreviewGivesBackOnlyTheTextureThatItAcquired) {
  LaunchToLibrary(*this);
  WaitForPreviews(*this);
  TexturesManager& textures = Inject<TexturesManager>();
  DialogPreview& preview = *AddDialogPreview(NewCanvas("Test"), 400);
  // Releases the preview at once, after two frames and after sixty, so that the load is cut short
  // at different stages.
  for (const int frames : {0, 2, 60}) {
    for (const auto quality : {GameEnums::DevicePower::HIGHT, GameEnums::DevicePower::MEDIUM}) {
      // A library tile may hold the same texture already. Then it must outlive the preview;
      // otherwise it must be gone.
      const bool isOnATile = textures.ContainsTexture(Fox()->GetScreenshot(quality));
      preview.Load(*Fox(), quality);
      Step(frames);
      preview.Release();
      // The second release must do nothing, or it would give back the hold of a tile.
      preview.Release();
      player.Wait(1);
      EXPECT_EQ(textures.ContainsTexture(Fox()->GetScreenshot(quality)), isOnATile) << frames;
    }
  }
}

TEST_F(PopupsJourney, FewStarsLeadToTheSupportAndManyToTheStore) {
  // Three stars fall below this and lead to the contact page; four reach it and lead to the store.
  SetRemote(RemoteConfigs::rate_us_min_stars_for_review, "4");
  Easel(*this).Open(kFoxPicture);
  signals->Fire<ShowRateUsDialogSignal>();
  EXPECT_FALSE(player.WaitFor("RateUs/Rate").GetComponent<Button>()->Interactable());
  player.Fling("RateUs/Title", {500, 0});
  player.WaitUntilGone("RateUs/Panel");

  Rate(3);
  player.Tap("Contact/ContactUs");
  player.Tap("Contact/Ok");
  // A low rating leaves the question enabled; only the way to the store turns it off, as checked
  // below.
  EXPECT_FALSE(UserPrefsManager::GetBoolean(UserPrefsKeys::disable_rateus));
  Rate(4);
  player.Tap("Review/Store");
  EXPECT_THAT(Ratings(), ElementsAre("cancel0", "ok3", "ok4"));
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", testing::StartsWith("mailto:?subject=")),
                                    ElementsAre("xdg-open", "market://details?id=io.kavento.faceton")));
  EXPECT_TRUE(UserPrefsManager::GetBoolean(UserPrefsKeys::disable_rateus));
  EXPECT_EQ(UserPrefsManager::GetInt(UserPrefsKeys::show_rate_us_index), 999);

  signals->Fire(ShowRateUsDialogSignal{.Native = true});
  player.WaitFor("SystemPrompt");
  EXPECT_FALSE(player.Sees("RateUs/Panel"));
}

TEST_F(PopupsJourney, ThePromoAndTheCloudOfferAnswerOnceHoweverTheyClose) {
  LaunchToLibrary(*this);
  // The word is captured by value, because the returned action runs after this call's own
  // parameter is gone.
  const auto note = [&](std::string answer) { return [this, answer] { answers += answer; }; };
  const auto tap = [&](std::string button) { return [this, button] { player.Tap(button); }; };
  const Action<> back = [&] { player.Back(); };
  const Action<> swipe = [&] { player.Fling("Panel/Title", {500, 0}); };
  // The library's tab can be tapped again only if the popup has left nothing over the page.
  const auto closeBy = [&](const Action<>& close) {
    player.Wait(1);
    close();
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("LibraryTab"));
  };
  // Back and the swipe give no answer here. The last two closings do, which makes "later yes ".
  for (const Action<>& close : {back, swipe, Action<>(tap("NotNow")), Action<>(tap("Yes"))}) {
    signals->Fire(DontLoseYourPicsSignal{false, note("yes "), note("later ")});
    closeBy(close);
  }
  // The promo's one callback runs however it closes: three times in this loop and once for View
  // below, hence "pppp".
  for (const Action<>& close : {back, swipe, Action<>(tap("Later"))}) {
    signals->Fire(ShowAchievementPromoSignal{note("p")});
    closeBy(close);
  }
  signals->Fire(ShowAchievementPromoSignal{note("p")});
  player.Tap("AchievementPromo/View");
  player.Wait(1);
  EXPECT_EQ(answers, "later yes pppp");
  EXPECT_EQ(UIMainTabController::LastPage, GameEnums::MainMenuTabs::Achievements);
}

TEST_F(PopupsJourney, AConsentWindowTakesTapsOnlyWhileItShows) {
  LaunchToLibrary(*this);
  // Both windows are created before the first turn, so the check that the tab takes taps also
  // covers a window that exists but does not show yet.
  for (ConsentWindow* window :
       std::array<ConsentWindow*, 2>{&Instantiate(BuildGdprWindow), &Instantiate(BuildGdprWindowNew)}) {
    // Reset at each turn, so the second window has to store the acceptance itself.
    RuntimeGameConfig::SetGdprAccepted(false);
    EXPECT_TRUE(player.CanTap("LibraryTab"));
    window->Show();
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("LibraryTab"));
    EXPECT_THAT(player.TextOf("Panel/Description"),
                testing::HasSubstr("our Terms of use and Privacy policy. See your <a"));
    player.Tap("Accept");
    player.Wait(1);
    EXPECT_TRUE(RuntimeGameConfig::GdprAccepted());
    EXPECT_TRUE(player.CanTap("LibraryTab"));
  }
  EXPECT_EQ(std::ranges::count(AnalyticsEventNames(), "app_gdpr1_action"), 2);
}

/// The window's size and the language.
class PopupScreens : public PopupsJourney, public testing::WithParamInterface<std::tuple<IVec2, const char*>> {
 protected:
  // All set before the launch. With no video to play, tapping Watch leaves the unlock dialog open
  // for its picture.
  PopupScreens() {
    SetWindowSize(std::get<0>(GetParam()));
    SetLanguage(std::get<1>(GetParam()));
    localSettings->AdFill = false;
  }

  void Shoot(const std::string& name, const Target& subject) {
    player.WaitFor(subject);
    player.Settle(1);
    // Catches a translation key shown in place of its text: "rate_us_title" matches by its end,
    // "s_title". Only lower-case keys followed by a space or the end of the text are found.
    EXPECT_THAT(player.TextOf(subject), testing::Not(testing::ContainsRegex("[a-z]_[a-z]+($| )"))) << name;
    const auto [size, language] = GetParam();
    player.Screenshot(fmt::format("popup-{}-{}-{}", name, size == kPhone ? "phone" : "tablet", language));
  }

  // Waits until the popup is gone, so that the next one does not open over it.
  void ShootAndClose(const std::string& name, const Target& subject) {
    Shoot(name, subject);
    player.Back();
    player.WaitUntilGone(subject);
  }
};

TEST_P(PopupScreens, TheSettingsAndTheirPagesShow) {
  SetRemote(RemoteConfigs::mail_support, "help@a.example");
  SetRemote(RemoteConfigs::link_privacy_policy, "https://a.example/privacy");
  localSettings->Consent = ConsentDialogState::Applies;
  device->HasVibrator = true;
  LaunchToLibrary(*this);
  config->LinkTerms = "https://a.example/terms";
  // The order is fixed: each button lies on the page that the step before it opened.
  const std::pair<std::string, std::string> steps[] = {{"LibraryPage/SettingsButton", "Opened"},
                                                       {"Settings/Privacy", "PrivacyPage"},
                                                       {"DeleteMyData", "DeletePage"},
                                                       {"DeletePage/Delete", "ConfirmationPage"},
                                                       {"ConfirmationPage/Delete", "DeletedPage"}};
  for (const auto& [button, page] : steps) {
    player.Tap(button);
    Shoot("settings-" + page, "Settings/" + page + "/Panel");
  }
  EXPECT_TRUE(player.CanTap("DeletedPage/Ok"));
}

TEST_P(PopupScreens, EveryBannerAndPopupShows) {
  SetRemote(RemoteConfigs::rate_us_min_stars_for_review, "4");
  SetRemote(RemoteConfigs::mail_support, "help@a.example");
  MakeReturningPlayer(*this);
  LaunchToLibrary(*this);
  // Arabic mirrors the carousel, so the next banner is pulled in from the other side.
  const float forwards = ReadingDirection::RightToLeft ? 300 : -300;
  for (int banner = 0; banner < 4; ++banner) {
    player.Drag("Carousel/Window", {forwards, 0});
    player.Wait(0.5);
    Shoot(fmt::format("banner{}", banner), "Carousel");
  }

  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(false);
  AskToUnlock(Fox());
  ShootAndClose("unlock", "UIPremiumImageBanner/Panel");
  AskToUnlock(TomorrowsPicture());
  // No video comes, so this shows the dialog after its refusal.
  player.Tap("Watch");
  ShootAndClose("unlock-daily", "UIPremiumImageBanner/Panel");

  signals->Fire<ShowRateUsDialogSignal>();
  player.Tap("RateUs/Star4");
  ShootAndClose("rate", "RateUs/Panel");
  Rate(5);
  ShootAndClose("rate-review", "RateUs/Review");
  Rate(1);
  ShootAndClose("rate-contact", "RateUs/Contact");

  // The unlock has to come before the signal, which makes the game look for a picture to announce.
  state->UnlockImage("1767225600201", "test", false, true);
  signals->Fire<CheckUnlockedImageSignal>();
  ShootAndClose("hidden", "HiddenImage/Panel");
  signals->Fire<DontLoseYourPicsSignal>();
  ShootAndClose("cloud", "DontLoseYourPics/Panel");
  signals->Fire<ShowAchievementPromoSignal>();
  ShootAndClose("promo", "AchievementPromo/Panel");
  OpenTab(*this, GameEnums::MainMenuTabs::News);
  signals->Fire<ShowLongTapHint>();
  // Left open, as the next tap goes to the page beneath it.
  Shoot("hint", "LongTapHint/Bubble");
  player.Tap("OpenShareApp");
  ShootAndClose("share", "ShareApp/Panel");
  // Comes last because it is not closed, and while it shows the page takes no taps.
  Instantiate(BuildGdprWindow).Show();
  Shoot("consent", "UIGdprWindowAndroid/Panel");
}

// Two sizes by two languages make four runs of each test, named from "phone_en" to "tablet_ar".
// Googletest allows only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(, PopupScreens,
                         testing::Combine(testing::Values(GameTest::kPhone, GameTest::kTablet),
                                          testing::Values("en", "ar")),
                         [](const auto& info) {
                           const bool isPhone = std::get<0>(info.param) == GameTest::kPhone;
                           return fmt::format("{}_{}", isPhone ? "phone" : "tablet", std::get<1>(info.param));
                         });

}  // namespace
}  // namespace Kavento::Faceton
