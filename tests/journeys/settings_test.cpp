/*
 * Drives the settings dialog as a player would and checks what each action does to the running
 * game, to the saved files and to a later start. SettingsJourney holds the shared steps: opening
 * the dialog, flipping a switch, turning the cloud saving on and walking to the deletion page.
 * Tests about persistence play a first part in an earlier run, pass values on through notes, and
 * then launch again in the same folders. The last three tests cover the erasure of the player's
 * data: complete, killed halfway, and refused.
 */
#include <csignal>

#include "app/overlays/ad_cards.h"
#include "engine/core/application.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "library_ui/settings/player_data_erasure.h"
#include "library_ui/settings/setting_switches.h"
#include "library_ui/settings/ui_settings_toggler.h"
#include "platform/desktop/overlay/prompt_queue.h"
#include "platform/desktop/sdk/record_folder.h"
#include "services/cloud/cloud_handler.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/lifecycle/app_lifecycle_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "support/faulty_disk.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;
using GameEnums::RemoteConfigs;
using GameEnums::Scenes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsJourney : public GameTest {
 protected:
  // Ads are off unless a test turns them on before it launches, since the banner changes what can
  // be seen and tapped.
  SettingsJourney() { localSettings->AdFill = false; }

  void OpenSettings() {
    player.Tap("LibraryPage/SettingsButton");
    player.WaitFor("Settings/Tutorial");
    player.Settle(1);
  }

  void Flip(const std::string& key) { player.Tap("Settings/" + key); }

  // Flip toggles, so saving has to be off when this is called. The wait ends when a record lies in
  // the cloud folder and no sync is running, which leaves a settled state for the steps that
  // follow. Settings are closed again at the end.
  void SwitchSyncOn() {
    OpenSettings();
    Flip("save_my_work");
    player.WaitUntil("an upload", [&] { return !CloudRecords().empty() && !CloudHandler::Instance->IsSyncing(); });
    player.Back();
  }

  // Starts from the library with Settings closed and stops before the deciding tap, so that a test
  // can first arrange a failure or a late answer.
  void GoToConfirmation() {
    OpenSettings();
    for (const char* button : {"Settings/Privacy", "DeleteMyData", "DeletePage/Delete"}) player.Tap(button);
  }

  std::vector<SavedGameMetadata> CloudRecords() { return RecordFolder(folders->Cloud).List(); }

  // Gives bare names without their folders. The iterator yields subfolders as well as files, so a
  // leftover empty folder shows up too, and it lists a link to a folder without going into it.
  std::vector<std::string> FilesLeft() {
    std::vector<std::string> names;
    for (const Path& folder : {folders->Data, folders->Config, folders->State, folders->Cloud}) {
      if (!fs::exists(folder)) continue;
      for (const Path& file : fs::recursive_directory_iterator(folder)) names.push_back(file.filename());
    }
    return names;
  }
};

TEST_F(SettingsJourney, EverySwitchSetsItsOwnSettingIsReportedAndSurvivesARelaunch) {
  using Reading = bool (*)(SettingsModel&);
  const std::pair<std::string, Reading> switches[] = {
      {"sounds", [](SettingsModel& s) { return s.Sounds; }},
      {"musics", [](SettingsModel& s) { return s.Musics; }},
      {"vibration_right", [](SettingsModel& s) { return s.VibrationRight; }},
      {"vibration_wrong", [](SettingsModel& s) { return s.VibrationWrong; }},
      {"show_numbers", [](SettingsModel& s) { return s.ShowDigits(); }},
      {"hints", [](SettingsModel& s) { return s.HintsEnable(); }},
      {"double_click_zoom", [](SettingsModel& s) { return s.DoubleClickEnable(); }},
      {"one_hand_control", [](SettingsModel& s) { return s.OneHandControl; }},
      {"hide_completed", [](SettingsModel& s) { return s.HideCompleted; }},
      {"save_my_work", [](SettingsModel& s) { return s.SyncEnableNew; }},
      {"eco_mode", [](SettingsModel& s) { return s.GreenMode(); }}};
  // A switch added to the game without a row in this table fails here instead of going untested.
  ASSERT_EQ(std::size(switches), SettingSwitches().size());
  device->HasVibrator = true;

  InEarlierRun([&] {
    LaunchToLibrary(*this);
    OpenSettings();
    for (const auto& [key, read] : switches) {
      // The expected value is the opposite of the current one, so the test does not depend on the
      // defaults: if sounds are on, false is noted, and both the flip and the relaunch must give
      // false.
      notes.Set(key, !read(*state->Settings()));
      Flip(key);
      EXPECT_EQ(read(*state->Settings()), notes[key].AsBool()) << key;
    }
    // The last knob is still moving.
    player.Back();
    player.Wait(2);
    // One report per flip, 11 for the 11 rows. A switch that reported twice, or not at all, would
    // break the count.
    EXPECT_EQ(std::ranges::count(AnalyticsEventNames(), "app_settings_screen_action"), std::ssize(switches));
  });

  device->HasVibrator = true;
  LaunchToLibrary(*this);
  OpenSettings();
  for (const auto& [key, read] : switches) {
    EXPECT_EQ(read(*state->Settings()), notes[key].AsBool()) << key;
    // The setting and the knob are checked separately, because a knob could show a wrong position
    // over a correctly loaded value.
    EXPECT_EQ(player.WaitFor("Settings/" + key).GetComponent<UISettingsToggler>()->IsEnable(), notes[key].AsBool());
  }
}

TEST_F(SettingsJourney, SaveMyWorkWithAFileInTheCloudFoldersPlaceSaysSoInTheWindowAndTurnsBackOff) {
  // A plain file under the folder's name makes it impossible to create or list the folder there.
  Files::Write(folders->Cloud, "a file in the folder's place");
  LaunchToLibrary(*this);
  OpenSettings();
  Flip("save_my_work");
  player.WaitFor(Target::WithText("Your work isn’t kept in the cloud").In("SystemPrompt"));
  player.Settle(1);
  player.Screenshot("cloud-folder-unusable");
  EXPECT_THAT(Inject<PromptQueue>().Current()->Message,
              HasSubstr(fmt::format("Cannot keep records in {}: Not a directory", folders->Cloud.string())));
  // Then, as for any failed sign-in of a player who never signed in, another try is offered; the player declines.
  for (int prompt = 0; prompt < 2; ++prompt) {
    // The first prompt is the error with its Done button, the second the offer of another try,
    // which is declined with the localized no.
    player.Tap(Target::WithText(prompt == 0 ? "Done" : LocalizationManager::GetValue("no_button")).In("SystemPrompt"));
  }
  player.Settle(1);
  EXPECT_FALSE(state->Settings()->SyncEnableNew);
  EXPECT_FALSE(player.WaitFor("Settings/save_my_work").GetComponent<UISettingsToggler>()->IsEnable());
  // The file that was in the way must keep its content: the game may not clear it to make room for
  // its folder.
  EXPECT_EQ(Files::ReadText(folders->Cloud), "a file in the folder's place");
  TakeLog(Log::Level::Error);
}

TEST_F(SettingsJourney, AQuitTakesTheTextsAwayBeforeItIsAnnouncedAndStillSavesTheOpenDialog) {
  InEarlierRun([&] {
    // Reset before the launch, so that the value noted at the quit comes from this run.
    AppLifecycleManager::IsApplicationQuit = false;
    LaunchToLibrary(*this);
    OpenSettings();
    notes.Set("sounds", !state->Settings()->Sounds);
    Flip("sounds");
    AppLifecycleManager& lifecycle = Inject<AppLifecycleManager>();
    // The handler runs when the quit is announced, after this body has ended with Settings still
    // open. What it notes is therefore the state at the announcement: how many texts are left and
    // whether the flag is already set.
    lifecycle.OnApplicationQuitSignal.Subscribe(&lifecycle, [this] {
      notes.Set("texts", std::ssize(World::Current().FindAll<Text>()));
      notes.Set("quitting", AppLifecycleManager::IsApplicationQuit);
    });
  });
  EXPECT_EQ(notes["texts"].AsInteger(), 0);
  EXPECT_FALSE(notes["quitting"].AsBool()) << "the flag is set after the announcement";

  // The sounds switch was flipped in a dialog that was never closed, so its value can be here only
  // if the quit saved it.
  LaunchToLibrary(*this);
  EXPECT_EQ(state->Settings()->Sounds, notes["sounds"].AsBool());
}

TEST_F(SettingsJourney, SwitchesSilenceTheGameSlowItDownAndHideFinishedPicturesAtOnce) {
  LaunchToLibrary(*this);
  state->CompleteImage(kFoxPicture, DateTime::UtcNow());
  OpenSettings();
  Flip("eco_mode");
  EXPECT_EQ(Inject<Application>().TargetFrameRate, config->GreenFrameRate);
  // Proves that sounds do get recorded in this test. Without it the empty list at the end would
  // also pass if nothing were ever recorded.
  EXPECT_THAT(played, testing::Not(IsEmpty()));

  Flip("sounds");
  player.Wait(1);
  // Cleared a second after the switch, so sounds from the tap itself don't count against the
  // silence that follows.
  played.clear();
  EXPECT_TRUE(player.Sees(TileOf(kFoxPicture).In("LibraryPage")));
  Flip("hide_completed");
  player.WaitUntilGone(TileOf(kFoxPicture).In("LibraryPage"));
  EXPECT_THAT(played, IsEmpty());
}

TEST_F(SettingsJourney, TheAdBannerMakesWayForTheLastButtons) {
  localSettings->AdFill = true;
  LaunchToLibrary(*this);
  player.WaitFor("AdBanner/Strip");
  OpenSettings();
  EXPECT_FALSE(player.Sees("AdBanner/Strip"));
  player.Back();
  player.WaitFor("AdBanner/Strip");
}

TEST_F(SettingsJourney, OnceSavingIsOnNoAdTipAsksForIt) {
  localSettings->AdFill = true;
  LaunchToLibrary(*this);
  const Target cloudTip = Target::WithText("Keep your gallery safe").In("AdBanner");
  // The first pass is the control: with saving off, the tip must turn up exactly once among
  // kTipCount strips. Only then does its absence in the second pass, after saving is on, mean
  // anything.
  for (const int timesAsked : {1, 0}) {
    if (timesAsked == 0) SwitchSyncOn();
    int asked = 0;
    for (int strip = 0; strip < kTipCount; ++strip) {
      player.WaitFor("AdBanner/Strip");
      asked += player.Sees(cloudTip);
      // Settings take the banner away and closing them brings it back, so each turn of the loop
      // looks at a newly shown strip.
      OpenSettings();
      player.Back();
    }
    EXPECT_EQ(asked, timesAsked);
  }
}

TEST_F(SettingsJourney, WithoutAddressesHelpOpensAMailToFillInAndThePoliciesSayThatTheyCannotOpen) {
  device->HasVibrator = false;
  LaunchToLibrary(*this);
  OpenSettings();
  // The vibration rows depend on the vibrator that was taken away above, and the developer row on
  // a debug mode that is off here.
  for (const char* row : {"vibration_right", "vibration_wrong", "Developer"}) EXPECT_FALSE(player.Sees(row));
  EXPECT_FALSE(player.Sees("AdBanner/Strip")) << "it would cover the lowest buttons";
  player.Tap("Settings/Help");
  player.Tap("Settings/Privacy");
  player.WaitFor("DeleteMyData");
  EXPECT_FALSE(player.Sees("Consent"));
  for (const char* link : {"Terms", "Policy"}) {
    player.Tap(link);
    player.WaitFor(Target::WithText("This link couldn’t be opened on this device.").In("SystemPrompt"));
    player.Settle(1);
    player.Screenshot(fmt::format("link-without-address-{}", link));
    player.Tap("SystemPrompt/Button0");
    player.WaitUntilGone("SystemPrompt");
    EXPECT_TRUE(player.Sees("DeleteMyData"));
  }
  // Exactly one program was started, for Help. Nothing stands between "mailto:" and the question
  // mark, so the player fills in the recipient, and neither Terms nor Policy launched anything.
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", testing::StartsWith("mailto:?subject=Faceton%20Support"))));
}

TEST_F(SettingsJourney, TheButtonsLeadToTheSupportTheShareSheetThePoliciesAndTheTutorial) {
  SetRemote(RemoteConfigs::mail_support, "help@a.example");
  SetRemote(RemoteConfigs::link_privacy_policy, "https://a.example/privacy");
  SetRemote(RemoteConfigs::sharing_url, "https://a.example/get");
  LaunchToLibrary(*this);
  // Set on the config after the launch, unlike the other three addresses, which are in place as
  // remote values before it.
  config->LinkTerms = "https://a.example/terms";
  OpenSettings();
  player.Tap("Settings/Help");
  player.Tap("Settings/Share");
  player.WaitFor("SystemPrompt");
  EXPECT_THAT(prompts->Current()->Message, testing::EndsWith("https://a.example/get"));
  player.Back();
  for (const char* button : {"Settings/Privacy", "Terms", "Policy", "PrivacyPage/Back"}) player.Tap(button);
  // The list fixes order and number: mail, terms, privacy. Sharing adds no entry, because it ends
  // in the prompt checked above.
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", HasSubstr("mailto:help@a.example")),
                                    ElementsAre("xdg-open", "https://a.example/terms"),
                                    ElementsAre("xdg-open", "https://a.example/privacy")));
  player.Tap("Settings/Tutorial");
  EXPECT_EQ(Easel(*this).WaitForPicture().Key(), Pictures::kHeart);
  EXPECT_EQ(RuntimeGameConfig::ViewMode, GameEnums::ImageListMode::Tutorial);
}

struct Refusal {
  const char* Language;
  std::string Told;
};

// Runs once for each Refusal, which pairs a language with the sentence that the player must read
// in it.
class RefusedLinkJourney : public SettingsJourney, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLinkJourney, ALinkThatTheDesktopRefusesIsToldInTheWindow) {
  SetLanguage(GetParam().Language);
  SetRemote(RemoteConfigs::mail_support, "help@a.example");
  session->ProgramsFail = true;
  LaunchToLibrary(*this);
  const auto expectTold = [&](const std::string& link, const std::string& address) {
    // The prompt must hold the translated sentence and, on a line of its own, the address that
    // could not be opened.
    player.WaitFor(Target::WithText(GetParam().Told + "\n" + address).In("SystemPrompt"));
    player.Settle(1);
    player.Screenshot(fmt::format("link-refused-{}-{}", link, GetParam().Language));
    player.Tap("SystemPrompt/Button0");
    player.WaitUntilGone("SystemPrompt");
  };

  OpenSettings();
  player.Tap("Settings/Help");
  expectTold("mail", "help@a.example");
  player.Back();
  // Fired directly, so the store link is reached without walking through the menus to the rating
  // dialog.
  signals->Fire(ShowRateUsDialogSignal{.Native = true});
  player.Tap("SystemPrompt/Button0");
  expectTold("store", "market://details?id=io.kavento.faceton");
}

// The language code becomes the end of the test's name. GoogleTest wants these names unique and
// made of letters, digits and underscores, so a code such as "pt-BR" would need converting.
INSTANTIATE_TEST_SUITE_P(, RefusedLinkJourney,
                         testing::Values(Refusal{"en", "This link couldn’t be opened on this device."},
                                         Refusal{"es", "No se ha podido abrir el enlace en este dispositivo."},
                                         Refusal{"ar", "تعذّر فتح الرابط على هذا الجهاز."}),
                         [](const auto& info) { return std::string(info.param.Language); });

TEST_F(SettingsJourney, OnlyAQuickRunOfTapsOnTheTitleBringsTheDevelopersRows) {
  LaunchToLibrary(*this);
  OpenSettings();
  const Vec2 title = player.CenterOf("Settings/DevelopmentMode");
  // Ten taps with a second between them, then ten with a tenth. The check at the top of the second
  // pass shows that the slow taps changed nothing.
  for (const double pause : {1.0, 0.1}) {
    EXPECT_FALSE(DebugModeManager::isDebugBuild());
    for (int tap = 0; tap < 10; ++tap) {
      player.Wait(pause);
      player.TapAt(title);
    }
    // Keeps the last slow taps from counting towards the quick run.
    if (pause == 1.0) player.Wait(6);
  }
  // The quick run restarts the game through Initialize, so the library has to be awaited again
  // before Settings can be opened.
  WaitForScene(Scenes::Initialize);
  WaitForLibrary(*this);
  OpenSettings();
  player.Tap(player.ScrollTo("Rate us"));
  player.WaitFor("RateUs/Stars");
}

TEST_F(SettingsJourney, ClearingTheCloudWithoutTheCloudServiceDoesNothing) {
  DebugModeManager::SetDebug(true);
  LaunchToLibrary(*this);
  state->Settings()->SyncEnableNew = true;
  // Taken away after the launch and with saving marked as on, so the button meets a setting that
  // calls for a service which is not there.
  CloudHandler::Instance = nullptr;
  OpenSettings();
  player.Tap(player.ScrollTo("Clear Cloud"));
  player.Settle();
  EXPECT_TRUE(player.Sees("Settings/Tutorial"));
}

TEST_F(SettingsJourney, ErasureLeavesNothingOfThePlayerAndFollowsNoLink) {
  const Path outside = folders->Pictures / "holiday.png";
  InEarlierRun([&] {
    Easel easel(*this);
    easel.Open(kFoxPicture);
    easel.FillColor(easel.ColorNumbered(1));
    easel.Leave();
    WaitForLibrary(*this);
    SwitchSyncOn();
    Files::Write(outside, "mine");
    Files::Write(folders->Config / "services.json", "{}");
    // The link leads from the data folder to the player's pictures. An erasure that followed it
    // would delete holiday.png, which has to survive.
    fs::create_directory_symlink(folders->Pictures, folders->Data / "link");
    ASSERT_THAT(AnalyticsEventNames(), testing::Not(IsEmpty()));

    GoToConfirmation();
    // Cloud commits now answer late, and a save follows right before the tap, so a commit may
    // still be under way when the erasure starts. It must not bring a record back.
    script->Always(SdkCall::CloudCommit, SdkAnswer::Late(3));
    state->SaveSettings();
    player.Tap("ConfirmationPage/Delete");
    // Back is pressed while the erasure runs. The spinner and then the final page must still
    // appear.
    player.Back();
    player.WaitFor("ConfirmationPage/Spinner");
    player.WaitFor("DeletedPage/Ok");
    EXPECT_FALSE(Inject<Application>().IsQuitRequested());
    // Saves asked for after the erasure must not write the files again. The wait that follows is
    // longer than the delay of 3 given to the commits, so a late one would have landed before the
    // folders are listed.
    state->SaveUserData();
    state->SaveSettings();
    player.Wait(5);
    player.Tap("DeletedPage/Ok");
    EXPECT_TRUE(Inject<Application>().IsQuitRequested());
  });
  // services.json, written above into the config folder, is the one entry that may stay. The link
  // itself must be gone, as must emptied subfolders.
  EXPECT_THAT(FilesLeft(), ElementsAre("services.json"));
  EXPECT_TRUE(Files::Exists(outside));

  LaunchToMainScene();
  EXPECT_TRUE(RuntimeGameConfig::IsNewUser);
  EXPECT_FALSE(state->IsImageWorkedOn(kFoxPicture));
}

TEST_F(SettingsJourney, AnErasureCutShortIsFinishedAtTheNextStart) {
  ASSERT_EQ(TryEarlierRun([&] {
              Easel easel(*this);
              easel.Open(kFoxPicture);
              easel.FillColor(easel.ColorNumbered(1));
              easel.Leave();
              WaitForLibrary(*this);
              GoToConfirmation();
              // Created just before the deciding tap, so the playing and saving above go through
              // undisturbed.
              FaultyDisk disk;
              // Whatever else has gone by then, in the folder's own order.
              disk.Watch([&](const Path& file) {
                const bool isErasing = Files::Exists(ErasureMarkOf(*folders));
                // SIGKILL cannot be caught, so no destructor or quit handler gets to tidy up.
                // Requiring the mark as well keeps an ordinary save of the same file from
                // triggering the kill.
                if (isErasing && file == folders->Data / "Data" / UserDataModel::kFileName) raise(SIGKILL);
              });
              player.Tap("ConfirmationPage/Delete");
              player.Wait(5);
            }),
            RunEnd::Killed);
  ASSERT_THAT(FilesLeft(), testing::Contains("UserData.save")) << "the kill came too late to show anything";

  // This start has to find the mark, finish the deletion and remove the mark. With the mark left
  // behind, the following start would take the new player's data for unfinished business.
  LaunchToMainScene();
  EXPECT_TRUE(RuntimeGameConfig::IsNewUser);
  EXPECT_FALSE(state->IsImageWorkedOn(kFoxPicture));
  EXPECT_FALSE(Files::Exists(ErasureMarkOf(*folders)));
}

TEST_F(SettingsJourney, AnErasureThatFailsSaysSoAndCanBeTriedAgain) {
  LaunchToLibrary(*this);
  SwitchSyncOn();
  // Expects the confirmation page to be open. Beyond the message, it checks that the settings file
  // is still there, so a refused erasure has not claimed success over a half-emptied folder.
  const auto expectRefusal = [&](const std::string& words) {
    player.Tap("ConfirmationPage/Delete");
    player.WaitFor(Target::Containing(words).In("SystemPrompt"));
    player.Tap("SystemPrompt/Button0");
    EXPECT_FALSE(player.Sees("DeletedPage/Ok"));
    EXPECT_THAT(FilesLeft(), testing::Contains("Settings.save"));
  };

  GoToConfirmation();
  reachability->Force(NetworkReachability::NotReachable);
  expectRefusal("online");
  reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);
  // Closes the dialog, because GoToConfirmation begins at the library.
  player.Tap("Settings/Close");

  GoToConfirmation();
  // The network is back, so this attempt gets past the first check and fails at the cloud's own
  // deletion.
  script->Always(SdkCall::CloudDelete, SdkAnswer::Failure());
  expectRefusal("cloud");
  // The next attempts tap Delete on this same page without walking here again, so it must first
  // accept input.
  player.WaitUntil("a way back", [&] { return player.CanTap("ConfirmationPage/Cancel"); });
  script->Clear();

  FaultyDisk disk(folders->Data);
  disk.KillAfter(0);
  expectRefusal("Some of your data");
  disk.Repair();
  // With cloud and disk working again, a repeated tap is enough, without a restart or a new way
  // through the menus.
  player.Tap("ConfirmationPage/Delete");
  player.WaitFor("DeletedPage/Ok");
  EXPECT_THAT(FilesLeft(), IsEmpty());
}

}  // namespace
}  // namespace Kavento::Faceton
