/*
 * Runs sounds, music, vibration and native alerts inside a launched game and checks what comes
 * out. The fixture launches to the main scene and then empties played, so sounds from the launch
 * don't count. Tests change state->Settings() between calls, and the managers must follow without
 * a restart. Alerts are read from prompts->Current() and answered through player.
 */
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/feedback/vibro_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/audio_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/game_test.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::Sounds;
using LocalizationManager::GetValue;
using testing::ElementsAre;
using testing::IsEmpty;

class FeedbackTest : public GameTest {
 protected:
  FeedbackTest() {
    Services().Bind<VibroManager>();
    LaunchToMainScene();
    played.clear();
  }

  std::vector<std::string> ButtonLabels() const {
    std::vector<std::string> labels;
    for (const AlertButton& button : prompts->Current()->Buttons) labels.push_back(button.Label);
    return labels;
  }

  Object listener;
  Injected<NativePopupManager> popups;
};

TEST_F(FeedbackTest, ASoundWaitsForItsOwnEndButNotForAnothersAndFollowsTheSetting) {
  // The second Button is dropped because the first is still sounding, while Applause may overlap
  // it.
  for (const Sounds sound : {Sounds::Button, Sounds::Button, Sounds::Applause}) AudioManager::PlayOneShot(sound);
  EXPECT_THAT(played, ElementsAre("Button.wav", "Applause.wav"));

  player.Wait(1);
  AudioManager::PlayOneShot(Sounds::Button);
  state->Settings()->Sounds = false;
  AudioManager::PlayOneShot(Sounds::Switcher);
  EXPECT_THAT(played, ElementsAre("Button.wav", "Applause.wav", "Button.wav"));
}

TEST_F(FeedbackTest, AMissingSoundIsReportedOnce) {
  config->Sounds[Sounds::ThumbsUp] = "Sounds/missing.wav";
  AudioManager::PlayOneShot(Sounds::ThumbsUp);
  // This second attempt plays nothing either, but must not add another exception.
  AudioManager::PlayOneShot(Sounds::ThumbsUp);
  EXPECT_EQ(TakeExceptions().size(), 1);
  EXPECT_THAT(played, IsEmpty());
}

TEST_F(FeedbackTest, MusicIsAnnouncedEvenWhenSwitchedOffAndEndsWithItsScene) {
  const auto track = [this](const char* name) {
    Files::Write(home / name, SilentWave(1));
    return audio->LoadClip(home / name);
  };
  const AudioClipRef first = track("a.wav");
  const AudioClipRef second = track("b.wav");
  std::vector<std::string> heard;
  signals->Subscribe<OnPlayAudioClipSignal>(&listener, [&](const auto& on) { heard.push_back("+" + on.Clip->Name); });
  signals->Subscribe<OnStopAudioClipSignal>(&listener, [&](const auto& off) { heard.push_back("-" + off.Clip->Name); });
  AudioManager& manager = *AudioManager::Instance;

  state->Settings()->Musics = false;
  // The signal goes out although no music plays, which gives the "+a.wav" below.
  manager.PlayAudio(first);
  EXPECT_FALSE(audio->IsMusicPlaying());

  state->Settings()->Musics = true;
  manager.PlayAudio(second);
  // The second clip has taken over, so stopping the first returns false and sends no signal. The
  // takeover sent no stop signal either, nor do Pause and UnPause: heard has no "-a.wav".
  EXPECT_FALSE(manager.StopAudio(first));
  AudioManager::Pause();
  EXPECT_FALSE(audio->IsMusicPlaying());
  AudioManager::UnPause();
  EXPECT_TRUE(audio->IsMusicPlaying());
  EXPECT_TRUE(manager.StopAudio(second));
  EXPECT_FALSE(audio->IsMusicPlaying());
  EXPECT_THAT(heard, ElementsAre("+a.wav", "+b.wav", "-b.wav"));

  manager.PlayAudio(first);
  // There is no StopAudio this time: loading a scene has to end the music by itself.
  SceneLoader::Instance->LoadScene(GameEnums::Scenes::ProjectList);
  Step();
  EXPECT_FALSE(audio->IsMusicPlaying());
}

TEST_F(FeedbackTest, EachVibrationHasItsOwnLengthAndSetting) {
  std::vector<std::int64_t> lengths;
  java->OnCall.Subscribe(&listener, [&](const JavaCall& call) {
    if (call.Member == "createOneShot") lengths.push_back(call.Argument<std::int64_t>(0));
  });
  // Each round leaves exactly one of the two settings on and asks for both vibrations, so four
  // calls give two lengths.
  for (const bool onRightTaps : {true, false}) {
    state->Settings()->VibrationRight = onRightTaps;
    state->Settings()->VibrationWrong = !onRightTaps;
    Inject<VibroManager>().PlayVibroHeavy();
    Inject<VibroManager>().PlayVibroLite();
  }
  EXPECT_THAT(lengths, ElementsAre(35, 45));
}

TEST_F(FeedbackTest, AnAlertIsLocalizedOnceAndAlwaysHasAButton) {
  using enum LocalizationKey;
  std::vector<std::string> heard;
  // The returned callback refers to heard itself but holds its own copy of the pointer, so it can
  // run after noting has returned.
  const auto noting = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };

  // With an empty argument after button_retry, the alert falls back to a single OK button. Back
  // then runs the last argument, which notes "dismissed".
  popups->ShowPopup(check_internet_title, check_internet_text, button_retry, {}, noting("dismissed"));
  EXPECT_EQ(prompts->Current()->Title, GetValue(check_internet_title));
  EXPECT_THAT(ButtonLabels(), ElementsAre(GetValue(ok)));
  player.Back();

  // Button names are looked up as keys here, and no_button keeps its place although its callback
  // is empty.
  popups->ShowPopup("settings", "library", true, {{"no_button", {}}, {"button_retry", noting("retry")}});
  EXPECT_THAT(ButtonLabels(), ElementsAre(GetValue(no_button), GetValue(button_retry)));
  player.Tap(Target::WithText(GetValue(button_retry)));

  // With false the message stays "library" as given.
  popups->ShowPopup("settings", "library", false);
  EXPECT_EQ(prompts->Current()->Message, "library");
  Step();
  EXPECT_THAT(heard, ElementsAre("dismissed", "retry"));
}

TEST_F(FeedbackTest, RatingAndDecliningEndTheOffersAndRemindingDoesNot) {
  using enum LocalizationKey;
  constexpr auto kDisabled = GameEnums::UserPrefsKeys::disable_rateus;
  for (const LocalizationKey button : {rate_us_remind_button, rate_us_decline_button, rate_us_ok_button}) {
    // Cleared in every round, or a flag set by one button would pass for the next one's result.
    // Remind must leave it false; decline and OK must set it.
    UserPrefsManager::SetBoolean(kDisabled, false, false);
    popups->ShowRate();
    player.Tap(Target::WithText(GetValue(button)));
    player.WaitUntilGone("SystemPrompt");
    EXPECT_EQ(UserPrefsManager::GetBoolean(kDisabled), button != rate_us_remind_button) << GetValue(button);
  }
}

}  // namespace
}  // namespace Kavento::Faceton
