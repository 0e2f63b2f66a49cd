/*
 * Drives the finish screen as a player would and checks the menu, the scene, the stored state and
 * the pixels. Easel opens and colours pictures, player taps and looks, and FinishJourney joins the
 * two into steps that end with the finish screen up. Finishing stores a picture as completed, so
 * opening the same key again leads back to the finish screen, and several tests need that order.
 * SharingJourney adds the shared file and the share count, while the fixtures with a Look repeat
 * one test for several windows and languages.
 */
#include <ranges>

#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "coloring_ui/finish/ui_win_menu_image_item.h"
#include "coloring_ui/sharing/ui_watermark_element.h"
#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "engine/core/string_utils.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "platform/clipboard.h"
#include "shell/config/game_config.h"
#include "shell/signals/sharing_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "support/faulty_disk.h"
#include "support/game/easel.h"
#include "support/game/engagement_steps.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::Scenes;

class FinishJourney : public GameTest {
 protected:
  FinishJourney() { KeepFinishUndisturbed(*this); }

  void Finish(const std::string& key = Pictures::kFox) {
    easel.Open(key);
    easel.Finish();
    WaitForFinishScreen(*this);
  }

  // Fills nothing, so it needs a picture already stored as completed; an unfinished one would open
  // for colouring and the wait would fail.
  void View(const std::string& key = Pictures::kFox) {
    easel.Open(key);
    WaitForFinishScreen(*this);
  }

  /// Taps something that loads the colouring scene anew.
  void TapIntoPicture(const Target& target) {
    // Taken before the tap, so that the wait follows the old instance and not its successor.
    // Without it, WaitForPicture could be content with the picture that is about to be closed.
    const Handle<AssetImage> previous = AssetImage::Instance;
    player.Tap(target);
    player.WaitUntil("the picture is closed", [&] { return !previous; });
    easel.WaitForPicture();
  }

  /// How much of the framed picture is white on the screen.
  float BlankShare(std::string_view screenshot) {
    const Rect rect = player.WaitFor("WinMenu/Picture").Transform().WorldRect();
    const Bitmap screen = player.Screenshot(screenshot);
    // World y counts upwards and bitmap rows count downwards, so the crop starts at the height
    // less the upper edge: on a screen 1000 high, a picture from y 300 to 800 starts at row 200.
    const Bitmap picture = screen.Cropped(IVec2(rect.min.x, screen.Height() - rect.max.y), rect.Size());
    // Blue alone decides: white passes, yellow and red do not. A very pale blue counts as blank
    // too, so the share suits wide limits only.
    const auto blank = std::ranges::count_if(picture.Pixels(), [](Color32 pixel) { return pixel.b > 245; });
    return static_cast<float>(blank) / picture.Pixels().size();
  }

  Easel easel{*this};
};

TEST_F(FinishJourney, TappingThePictureReplaysItAndMorePicturesLeaves) {
  Finish();
  EXPECT_FALSE(player.Sees("WinMenu/Restart"));
  EXPECT_LT(BlankShare("finish-replay"), 0.1f);

  player.Tap("WinMenu/Picture");
  player.Wait(1);
  // The finished picture was under a tenth blank; one second into the replay over four tenths is,
  // so its colours were taken off again.
  EXPECT_GT(BlankShare("finish-replay"), 0.4f);
  ASSERT_TRUE(UIWinMenu::IsOpened);
  player.Back();
  EXPECT_FALSE(UIWinMenu::IsOpened) << "an ignored press still turns away from the screen";
  player.WaitFor("WinMenu/Replay");
  EXPECT_TRUE(IsInScene(Scenes::Viewer)) << "the back key is ignored during the replay";
  EXPECT_EQ(std::ssize(easel.Filled()), easel.Picture().PolygonCount());

  player.Tap("MorePictures");
  WaitForScene(Scenes::ProjectList);
  EXPECT_FALSE(UIWinMenu::IsOpened);
  EXPECT_TRUE(state->IsImageInCompleted(Pictures::kFox));
}

TEST_F(FinishJourney, AViewedPictureIsLeftByBackAndBegunAgainByRestart) {
  Finish();
  player.Tap("WinMenu/Back");
  WaitForScene(Scenes::ProjectList);

  easel.Open(Pictures::kFox);
  player.WaitFor("WinMenu/Restart");
  // Pressed as soon as Restart is there, and the finish screen is expected to stay. The press
  // after WaitForFinishScreen leads to the list.
  player.Back();
  WaitForFinishScreen(*this);
  player.Back();
  WaitForScene(Scenes::ProjectList);

  View();
  TapIntoPicture("WinMenu/Restart");
  EXPECT_EQ(easel.Picture().Key(), Pictures::kFox);
  EXPECT_THAT(easel.Filled(), testing::IsEmpty());
  EXPECT_FALSE(player.Sees("WinMenu"));
  easel.FillColor(easel.ColorNumbered(1));
}

TEST_F(FinishJourney, RestartingAPremiumPictureTakesAVideo) {
  localSettings->AdFill = true;
  adStage->ClosesByItself = true;
  LaunchToMainScene();
  state->Images()->GetImage(Pictures::kFox)->Premium = true;
  RuntimeGameConfig::SetIsIgnorePlayAdsWindow(false);
  Finish();
  // Restart is missing right after a finish, so the picture is opened a second time to get the
  // button.
  View();
  EXPECT_TRUE(player.Sees("WinMenu/Premium"));

  player.Tap("WinMenu/Restart");
  player.Tap("UIPremiumImageBanner/Close");
  player.Wait(1);
  EXPECT_TRUE(UIWinMenu::IsOpened);

  player.Tap("WinMenu/Restart");
  TapIntoPicture("Watch");
  EXPECT_THAT(easel.Filled(), testing::IsEmpty());
}

TEST_F(FinishJourney, BackContinuesAnUnfinishedPicture) {
  easel.Open(Pictures::kFox);
  easel.FillAllBut(100);
  using enum GameEnums::SharingMenuStatus;
  for (const auto status : {AlreadyStarted, CompleteImage}) {
    // The signal opens the menu without any filling, so both statuses can be tried on one
    // unfinished picture. Restart belongs to CompleteImage alone: the first pass expects it
    // absent, the second present.
    signals->Fire(ShowWinMenuSignal{status});
    WaitForFinishScreen(*this);
    EXPECT_FALSE(player.Sees("WinMenu/Replay"));
    EXPECT_EQ(player.Sees("WinMenu/Restart"), status == CompleteImage);

    player.Tap("WinMenu/Back");
    player.WaitUntilGone("WinMenu");
    EXPECT_FALSE(UIWinMenu::IsOpened);
  }
  easel.Finish();
  WaitForFinishScreen(*this);
  EXPECT_TRUE(player.CanTap("MorePictures"));
}

TEST_F(FinishJourney, LeavingForASuggestionInMidReplayBreaksNothingLater) {
  Finish();
  player.Tap("WinMenu/Picture");
  player.Tap("WinMenu/Share");
  // Guards the point of the test: had the replay already ended, the next tap would not leave in
  // the middle of it.
  ASSERT_TRUE(UIWinMenu::CurrentShowingFinishAnimation);
  TapIntoPicture("Next/Left");
  EXPECT_EQ(easel.Picture().Key(), Pictures::kBalloon);
  EXPECT_FALSE(UIWinMenu::IsOpened);
  EXPECT_FALSE(RuntimeGameConfig::SkipRestart);

  easel.Finish();
  WaitForFinishScreen(*this);
  player.Tap("WinMenu/Share");
  player.Tap(Target::WithText("Done").In("SystemPrompt"));
  View(Pictures::kFox);
  EXPECT_LT(BlankShare("finish-after-leaving"), 0.1f);
}

TEST_F(FinishJourney, PowerSavingHasNoReplay) {
  LaunchToMainScene();
  state->Settings()->SetGreenMode(true);
  Finish();
  player.Tap("WinMenu/Picture");
  player.Wait(0.5);
  EXPECT_FALSE(UIWinMenu::CurrentShowingFinishAnimation);
  EXPECT_FALSE(player.Sees("WinMenu/Replay"));
}

TEST_F(FinishJourney, AnEventPictureShowsItsProgressAndSuggestsTheEventsOthers) {
  MakeReturningPlayer(*this);
  LaunchToMainScene();
  const GameEventsManager& events = *GameEventsManager::Instance;
  easel.Open(events.EventDict().begin()->first);
  easel.Finish();
  player.Wait(8);
  // Something may lie over the menu by now, and one press of back removes it. The condition
  // matters, since the same press on a free finish screen would leave for the list.
  if (Inject<UIWinMenu>().IsBlocked()) player.Back();
  WaitForFinishScreen(*this);
  WaitForPreviews(*this);
  player.Wait(1);
  const Bitmap screen = player.Screenshot("finish-event");

  // Beside the picture, from the title down to the sheet, the backdrop is the event's colour throughout.
  const Rect stage = player.WaitFor("WinMenu/Stage").Transform().WorldRect();
  const Color32 eventColor = Color32::From(events.ImageBackColor());
  const auto isEventColor = [&](int y) {
    // Column 2 lies at the left edge, beside the picture. The rows start one above the stage's
    // lower edge, so a stage that begins at 0 gives the bitmap's last row and not one past it.
    const Color32 pixel = screen.At(2, screen.Height() - y);
    // The differences of the three channels are added up: 2 off in each still passes, 7 off in a
    // single one fails.
    return std::abs(pixel.r - eventColor.r) + std::abs(pixel.g - eventColor.g) + std::abs(pixel.b - eventColor.b) <= 6;
  };
  const auto rows = std::views::iota(static_cast<int>(stage.min.y) + 1, static_cast<int>(stage.max.y));
  EXPECT_GE(std::ranges::count_if(rows, isEventColor), std::ssize(rows) * 9 / 10);
  EXPECT_TRUE(player.Sees(Target::Containing("1/").In("WinMenu")));
  for (const GameObject* tile : player.FindAll(Target::Of<UIWinMenuImageItem>())) {
    EXPECT_TRUE(events.GetImageModel(tile->GetComponent<UIWinMenuImageItem>()->GetItemId()));
  }
}

TEST_F(FinishJourney, TheRatingDialogClosesOntoTheFinishScreenAndAnEventsGiftWaitsForIt) {
  SetRemote(RemoteConfigs::rate_us_position, "0");
  MakeReturningPlayer(*this);
  LaunchToMainScene();
  easel.Open(GameEventsManager::Instance->EventDict().begin()->first);
  easel.Finish();
  player.WaitFor("RateUs/Stars");
  player.Wait(8);
  // Eight seconds with the dialog open show that the gift is held back and not merely slow; it may
  // come after the close below.
  EXPECT_FALSE(player.Sees("GameEventAwards/Ok"));

  player.Tap("RateUs/Close");
  player.Tap("GameEventAwards/Ok");
  player.Wait(3);
  EXPECT_TRUE(IsInScene(Scenes::Viewer));
}

TEST_F(FinishJourney, WithNothingLeftToColourItSaysSoAndKeepsClearOfTheBanner) {
  localSettings->AdFill = true;
  adStage->ClosesByItself = true;
  SetRemote(RemoteConfigs::banner_all_screens, "1");
  easel.Open(Pictures::kFox);
  // Done with the fox already open, since a picture stored as complete would open on the finish
  // screen. With each picture at full progress, none is left to suggest.
  for (const auto& [key, picture] : state->Images()->Images) StoreProgress(*this, key, 1);
  easel.Finish();
  WaitForFinishScreen(*this);
  const Rect banner = player.WaitFor("AdBanner/Strip").Transform().WorldRect();
  player.Screenshot("finish-nothing-left");

  EXPECT_EQ(player.TextOf("WinMenu/Next"), "You’ve coloured them all!");
  EXPECT_FALSE(player.Sees(Target::Of<UIWinMenuImageItem>()));
  EXPECT_FALSE(player.WaitFor("MorePictures").Transform().WorldRect().Overlaps(banner));
}

class SharingJourney : public FinishJourney {
 protected:
  Path SharedFile() const { return *Inject<FileManager>().UserScreenshotPath(Pictures::kFox + std::string(".jpg")); }

  int CountedShares() const {
    return state->UserData()->Achievements.at(GameEnums::AchievementType::Master_SharePictures)->ProgressCount();
  }

  /// Waits for the sheet and closes it.
  Bitmap TakeSharedPicture() {
    player.Tap(Target::WithText("Done").In("SystemPrompt"));
    player.WaitUntilGone("SystemPrompt");
    return DecodeImage(Files::Read(SharedFile())).value();
  }
};

// The mean is per byte: differences of 10 and 0 over two bytes give 5. Both bitmaps need the same
// number of bytes, as the loop runs by the first and reads the second at the same index.
float MeanDifference(const Bitmap& a, const Bitmap& b) {
  float sum = 0;
  for (size_t index = 0; index < a.Bytes().size(); ++index) sum += std::abs(a.Bytes()[index] - b.Bytes()[index]);
  return sum / a.Bytes().size();
}

TEST_F(SharingJourney, GivesASquareJpegWithOneWatermarkAndCopiesTheHashtag) {
  Finish();
  player.Tap("WinMenu/Picture");
  // Asked for while the replay has the picture partly bare; the shared file must show it finished
  // all the same.
  player.Tap("WinMenu/Share");
  player.WaitFor("WinMenu/Hashtag");
  player.Wait(0.15);
  player.Screenshot("finish-sharing");
  // The preview of the mark sits where the shared picture has it.
  const Rect view = player.WaitFor("Picture/View").Transform().WorldRect();
  const Rect mark = player.WaitFor("Frame/Watermark").Transform().WorldRect();
  EXPECT_NEAR(mark.max.x, view.max.x, 1);
  EXPECT_NEAR(mark.min.y, view.min.y, 1);
  EXPECT_EQ(Inject<Clipboard>().Text(), "#faceton");
  const Bitmap shared = TakeSharedPicture();
  SaveScreen("finish-shared-picture", shared);
  EXPECT_EQ(Files::Read(SharedFile()).at(1), 0xD8) << "not a JPEG";
  EXPECT_FALSE(RuntimeGameConfig::SkipRestart);

  // As wide as the menu, whatever the window.
  const IVec2 menuWide(static_cast<int>(Canvas::kReferenceSize.x));
  Bitmap expected = Inject<ScreenCaptureManager>()
                        .OnScreenCaptureFromCamera(menuWide, TextureFormat::RGB24, Inject<ScreenshotCamera>().Camera)
                        ->GetPixels();
  ASSERT_EQ(shared.Size(), expected.Size());
  const Bitmap watermark = config->Watermark()->GetPixels();
  // Captures by reference, so each call measures against the expected picture as it stands then:
  // without a mark, with one, and with two. In a picture 1000 square, a mark of 200 by 50 starts
  // at 800, 950.
  const auto distanceInCorner = [&] {
    const IVec2 corner = shared.Size() - watermark.Size();
    return MeanDifference(shared.Cropped(corner, watermark.Size()), expected.Cropped(corner, watermark.Size()));
  };
  const float fromUnmarked = distanceInCorner();
  UIWatermarkElement::AddWatermark(expected, watermark);
  const float fromMarkedOnce = distanceInCorner();
  EXPECT_LT(MeanDifference(shared, expected), 2) << "the replay was not waited for";
  UIWatermarkElement::AddWatermark(expected, watermark);
  // The shared corner must be nearer to one mark than to none or to two, so a missing mark and a
  // doubled one both fail.
  EXPECT_LT(fromMarkedOnce, std::min(fromUnmarked, distanceInCorner()));

  player.Tap("WinMenu/Share");
  EXPECT_EQ(TakeSharedPicture(), shared);
  EXPECT_EQ(CountedShares(), 1);
}

TEST_F(SharingJourney, AFailedWriteSharesAndCountsNothing) {
  Finish();
  FaultyDisk disk(".jpg");
  disk.FillUp();
  player.Tap("WinMenu/Share");
  player.WaitFor(Target::WithText("Couldn’t share"));
  EXPECT_FALSE(player.Sees("Share/Spinner"));
  EXPECT_FALSE(RuntimeGameConfig::SkipRestart);
  EXPECT_EQ(CountedShares(), 0);
  EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
  player.Tap("SystemPrompt/Button0");

  disk.Repair();
  player.WaitUntilGone("SystemPrompt");
  player.Tap("WinMenu/Share");
  Button& button = *player.WaitFor("WinMenu/Share").GetComponent<Button>();
  // A finger cannot click in every frame, and the write may last only one.
  player.WaitUntil("the file is written", [&] {
    const bool isBusy = player.Sees("Share/Spinner");
    // Raises the click directly as long as the spinner shows. However many clicks arrive during
    // the write, the count checked below must end at 1.
    if (isBusy) button.OnClick.Raise();
    return !isBusy;
  });
  TakeSharedPicture();
  EXPECT_EQ(CountedShares(), 1);
}

struct Look {
  std::string Name;
  IVec2 Window;
  const char* Language;
};

class FinishScreens : public FinishJourney, public testing::WithParamInterface<Look> {
 protected:
  void Shoot(const std::string& screen) {
    player.Screenshot(screen + "-" + GetParam().Name);
    EXPECT_FALSE(player.Sees(Target::Containing("_"))) << "a raw key shows on " << screen;
    EXPECT_THAT(player.LayoutFaults(), testing::IsEmpty()) << "on " << screen;
  }
};

TEST_P(FinishScreens, TheMusicWindowsAndTheFinishScreenShow) {
  SetWindowSize(GetParam().Window);
  SetLanguage(GetParam().Language);
  // With one picture enough to unlock music, the first finish brings up the new track window. That
  // comes before the finish screen, so it has to be closed before WaitForFinishScreen.
  SetRemote(RemoteConfigs::complete_images_for_unlock_music, "1");
  easel.Open(Pictures::kFox);
  easel.FillToTheEnd();
  player.WaitFor("NewTrack/Ok");
  player.Wait(0.7);
  Shoot("music-new-track");
  player.Tap("NewTrack/Ok");
  WaitForFinishScreen(*this);
  WaitForPreviews(*this);
  Shoot("finish");
  View();
  WaitForPreviews(*this);
  Shoot("finish-viewed");

  TapIntoPicture("Next/Left");
  Shoot("music-badge");
  player.Tap("TopBar/Music");
  player.Tap("MusicList/Play");
  player.WaitFor("MusicList/Pause");
  player.Settle(1);
  Shoot("music-list");
}

// GoogleTest takes only letters, digits and underscores in these names, so tall-en becomes
// tall_en.
INSTANTIATE_TEST_SUITE_P(Looks, FinishScreens,
                         testing::Values(Look{"tall-en", {540, 1080}, "en"}, Look{"phone-ar", GameTest::kPhone, "ar"},
                                         Look{"tablet-es", GameTest::kTablet, "es"}),
                         [](const auto& info) { return ReplaceAll(info.param.Name, "-", "_"); });

class FinishSuggestions : public FinishJourney, public testing::WithParamInterface<Look> {
 protected:
  void ExpectWholeSquarePreviews(const std::string& screen) {
    WaitForPreviews(*this);
    player.Screenshot(screen + "-" + GetParam().Name);
    const Vec2 picture = player.WaitFor("WinMenu/Picture").Transform().WorldRect().Size();
    ASSERT_NEAR(picture.x, picture.y, 1);
    for (const char* side : {"Next/Left", "Next/Right"}) {
      const GameObject& preview = player.WaitFor(Target("Preview").In(side));
      // Only the part within the clip counts as drawn. A square texture shown at 120 by 120 keeps
      // its ratio of 1, but with 20 cut off its height the ratio is 1.2 and misses the limit.
      const Rect drawn = preview.Transform().WorldRect().Intersection(UISystem::AppearanceOf(preview).Clip.Bounds);
      const Vec2 texture(preview.GetComponent<RawImage>()->GetTexture()->Size());
      EXPECT_NEAR(drawn.Width() / drawn.Height(), texture.x / texture.y, 0.01f) << screen << " " << side;
      // Keeps a preview from passing by being whole but tiny: under a picture 400 high it must be
      // over 100 high.
      EXPECT_GT(drawn.Height(), picture.y / 4) << screen << " " << side;
    }
  }
};

TEST_P(FinishSuggestions, ShowWholePicturesOfTheirOwnShapeAsThePictureAboveThem) {
  SetWindowSize(GetParam().Window);
  SetLanguage(GetParam().Language);
  Finish();
  ExpectWholeSquarePreviews("finish-suggestions");
  View();
  ExpectWholeSquarePreviews("finish-suggestions-viewed");
}

INSTANTIATE_TEST_SUITE_P(Windows, FinishSuggestions,
                         testing::Values(Look{"phone-en", GameTest::kPhone, "en"},
                                         Look{"tablet-es", GameTest::kTablet, "es"}, Look{"wide-ar", {1600, 900}, "ar"},
                                         Look{"low-en", {1280, 720}, "en"}),
                         [](const auto& info) { return ReplaceAll(info.param.Name, "-", "_"); });

}  // namespace
}  // namespace Kavento::Faceton
