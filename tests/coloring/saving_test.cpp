/*
 * Checks when progress and screenshots reach the disk, what they hold, and how odd records or a
 * missing screenshot are put right on opening. The tests fill polygons, let time pass, leave or go
 * to the background, and then read the record back through the game state, so they compare what
 * was saved and not what is on screen. Reading and writing go on while the game runs, which is why
 * waits stand between an action and its check.
 */
#include "coloring/progress/picture_progress.h"
#include "coloring_ui/capture/screen_capture_manager.h"
#include "coloring_ui/capture/screenshot_camera.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "shell/config/game_config.h"
#include "shell/localization/localization_manager.h"
#include "shell/signals/viewer_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "support/faulty_disk.h"
#include "support/game/easel.h"
#include "support/screens.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::DevicePower;
using GameEnums::ImageColoringMode;
using GameEnums::RemoteConfigs;

class SavingTest : public GameTest {
 protected:
  // With ad fill off, the tests can leave and finish pictures without having to deal with an ad
  // card.
  SavingTest() { localSettings->AdFill = false; }

  void FillNext(int count) {
    // Takes the number of filled polygons as the index of the next one, which is right only while
    // the filled ones are the first in the list, without gaps.
    for (int i = 0; i < count; ++i) easel.Fill(easel.Picture().GetImageElements()[easel.Filled().size()]);
  }

  ProgressRecord Saved() {
    // An empty optional means that no answer has come yet. A missing record is answered with a
    // blank one, so the wait ends in that case too.
    std::optional<ProgressRecord> saved;
    state->LoadProgressImage(Pictures::kHeart, [&](auto record) { saved = record ? *record : ProgressRecord(); });
    player.WaitUntil("the record is read", [&] { return saved.has_value(); });
    return *saved;
  }

  bool HasScreenshot(DevicePower power) const {
    return Inject<FileManager>().CheckUserScreenshot(easel.Picture().Model().GetScreenshot(power));
  }

  Easel easel{*this};
};

// A later save needs both five new fills and ten seconds since the last one. Four fills after 11
// seconds save nothing and the fifth does, giving 6. The next five fills are enough at once but
// must wait for the time, giving 11.
TEST_F(SavingTest, TheFirstFillIsSavedAtOnceAndLaterOnesAfterTimeAndCount) {
  SetRemote(RemoteConfigs::runtime_save_progress_timeout, "10");
  easel.Open(Pictures::kHeart);
  FillNext(1);
  player.Wait(1);
  EXPECT_EQ(Saved().Mask.size(), 1u);
  EXPECT_TRUE(HasScreenshot(DevicePower::MEDIUM));

  FillNext(4);
  player.Wait(11);
  EXPECT_EQ(Saved().Mask.size(), 1u) << "too few fills";
  FillNext(1);
  player.Wait(1);
  EXPECT_EQ(Saved().Mask.size(), 6u);

  FillNext(5);
  player.Wait(1);
  EXPECT_EQ(Saved().Mask.size(), 6u) << "too soon";
  player.Wait(10);
  EXPECT_EQ(Saved().Mask.size(), 11u);
}

TEST_F(SavingTest, WhatAFullDiskRefusedIsWrittenOnLeaving) {
  easel.Open(Pictures::kHeart);
  FaultyDisk disk(std::string(Pictures::kHeart) + ".save");
  disk.FillUp();
  FillNext(1);
  player.Wait(1);
  EXPECT_THAT(TakeExceptions(), testing::SizeIs(1)) << "the first fill's save";
  // The message has to be closed here, or the later check that the player was told only once would
  // find this same prompt.
  player.Tap(Target::WithText(LocalizationManager::GetValue("ok")).In("SystemPrompt"));
  FillNext(5);
  player.Wait(5);
  EXPECT_THAT(TakeExceptions(), testing::IsEmpty()) << "the autosave fails as the first save did, which is logged";
  EXPECT_FALSE(player.Sees("SystemPrompt")) << "the player was told once";

  disk.Repair();
  easel.Leave();
  // The failed saves lost nothing: all six fills were kept in memory and go out together on
  // leaving.
  EXPECT_EQ(Saved().Mask.size(), 6u);
}

TEST_F(SavingTest, GoingToTheBackgroundSavesAndAWeakDeviceKeepsTheSmallScreenshot) {
  SetRemote(RemoteConfigs::check_device_power, "0");
  easel.Open(Pictures::kHeart);
  FillNext(1);
  player.Wait(1);
  // One new fill is too few for the autosave, so a second entry in the record can only come from
  // going to the background.
  FillNext(1);
  player.Minimize();
  player.Wait(60);
  player.Restore();
  EXPECT_EQ(Saved().Mask.size(), 2u);
  EXPECT_TRUE(HasScreenshot(DevicePower::LOW));
  EXPECT_FALSE(HasScreenshot(DevicePower::MEDIUM));

  FillNext(1);
  easel.Leave();
  // The 60 seconds in the background would push the time over 10 if they were counted.
  EXPECT_LT(Saved().Time, 10) << "the time away does not count";
}

TEST_F(SavingTest, WhenSwitchedOnGoingToTheBackgroundRenewsTheScreenshotOfNewFillsOnly) {
  SetRemote(RemoteConfigs::save_progress_in_pause, "1");
  // Keeps the timed autosave out of the way, so that a changed file can only be due to going to
  // the background.
  SetRemote(RemoteConfigs::runtime_save_progress_timeout, "100");
  const std::string name = easel.Open(Pictures::kHeart).Model().GetScreenshot(DevicePower::MEDIUM);
  // The first fill is saved at once, which creates the screenshot that goAway reads before it
  // minimizes.
  FillNext(1);
  player.Wait(1);
  const Path file = *Inject<FileManager>().UserScreenshotPath(name);
  const auto goAway = [&] {
    const Bytes before = Files::Read(file);
    player.Minimize();
    player.Wait(1);
    player.Restore();
    player.Wait(1);
    // Compares the whole content, so a file rewritten with the same picture counts as unchanged.
    return !(Files::Read(file) == before);
  };

  FillNext(1);
  player.Wait(1);
  EXPECT_TRUE(goAway()) << "after a fill";
  EXPECT_EQ(Saved().Mask.size(), 2u);
  EXPECT_FALSE(goAway()) << "with nothing new";
}

TEST_F(SavingTest, ARequestedSaveAnswersOnceAndOnlyWhenAllIsWritten) {
  easel.Open(Pictures::kHeart);
  FillNext(1);
  int answers = 0;
  signals->Fire(SaveDataSignal{[&] {
    ++answers;
    // Runs inside the answer, so the screenshot must already be on disk at the moment the caller
    // is told.
    EXPECT_TRUE(HasScreenshot(DevicePower::MEDIUM));
  }});
  player.WaitUntil("the answer", [&] { return answers > 0; });

  FillNext(6);
  player.Wait(5);
  // This request brings no callback. Neither it nor an autosave after the six fills may call the
  // earlier one again.
  signals->Fire<SaveDataSignal>();
  player.Wait(1);
  EXPECT_EQ(answers, 1);
}

TEST_F(SavingTest, ARestartedPictureStaysCompletedUntilItsFirstFill) {
  easel.Open(Pictures::kHeart);
  easel.Finish();

  // Restarting clears the fills on screen, but the saved record stays completed until something is
  // filled. Leaving before that changes nothing.
  easel.Open(Pictures::kHeart, ImageColoringMode::Restart);
  EXPECT_THAT(easel.Filled(), testing::IsEmpty());
  easel.Leave();
  EXPECT_TRUE(state->IsImageInCompleted(Pictures::kHeart));
  EXPECT_TRUE(Saved().Completed);

  easel.Open(Pictures::kHeart, ImageColoringMode::Restart);
  FillNext(1);
  easel.Leave();
  EXPECT_FALSE(state->IsImageInCompleted(Pictures::kHeart));
  EXPECT_TRUE(state->IsImageInprogress(Pictures::kHeart));
  EXPECT_EQ(Saved().Mask.size(), 1u);
}

TEST_F(SavingTest, OddRecordsAreMendedOnOpening) {
  LaunchToMainScene();
  // Indexes below zero or beyond the last polygon are dropped, and only 3 remains.
  state->SaveProgressImage(Pictures::kHeart, {.Mask = {{-1, {}}, {3, {}}, {5000, {}}}});
  easel.Open(Pictures::kHeart, ImageColoringMode::Continue);
  EXPECT_EQ(easel.Filled(), std::vector{3});

  // Full progress with a single fill contradicts itself. The progress wins: the picture opens as
  // completed with every polygon filled, and the saved 7 keeps its place at the front of the mask.
  state->SaveProgressImage(Pictures::kHeart, {.Progress = 1, .Mask = {{7, {}}}});
  AssetImage& picture = easel.Open(Pictures::kHeart, ImageColoringMode::Continue);
  EXPECT_EQ(RuntimeGameConfig::ImageColoringMode, ImageColoringMode::GenerateScreen);
  EXPECT_TRUE(state->IsImageInCompleted(Pictures::kHeart));
  EXPECT_EQ(std::ssize(easel.Filled()), picture.PolygonCount());
  EXPECT_EQ(picture.Progress().Record().Mask.front().first, 7);
}

TEST_F(SavingTest, AMissingScreenshotIsMadeOnOpeningAndShowsTheSavedFills) {
  const std::string name = easel.Open(Pictures::kHeart).Model().GetScreenshot(DevicePower::MEDIUM);
  const Path file = *Inject<FileManager>().UserScreenshotPath(name);
  FillNext(3);
  easel.Leave();
  const Bytes original = Files::Read(file);
  // Deleted only after leaving, so the file can come back only through the next opening.
  Files::Delete(file);

  easel.Open(Pictures::kHeart);
  player.WaitUntil("the screenshot is back", [&] { return Files::Exists(file); });
  // Equal bytes show that the picture drawn from the saved record is the same as the one drawn
  // after the fills.
  EXPECT_TRUE(Files::Read(file) == original);
}

TEST_F(SavingTest, ACaptureHoldsThePictureFromEdgeToEdgeAndNoHighlights) {
  AssetImage& picture = easel.Open(Pictures::kFox);
  easel.FillAllBut(picture.PolygonCount() / 2);
  // A selected colour is what would bring up highlights, so the capture has something to leave
  // out.
  easel.Select(easel.ColorNumbered(20));

  constexpr int kSide = 768;
  const Bitmap capture =
      Inject<ScreenCaptureManager>()
          .OnScreenCaptureFromCamera(IVec2(kSide), TextureFormat::RGBA32, Inject<ScreenshotCamera>().Camera)
          ->GetPixels();
  SaveScreen("coloring-capture", capture);
  EXPECT_TRUE(std::ranges::all_of(capture.Pixels(), [](Color32 pixel) { return pixel.a == 255; }));
  for (const LayerImageItem& polygon : picture.GetImageElements()) {
    // Picture coordinates have their origin in the middle with y upwards, and the bitmap starts at
    // the top left. The centre (0, 0) therefore falls on pixel (384, 384).
    const IVec2 pixel((polygon.GetCenter() * Vec2(1, -1) / kPictureSide + 0.5f) * static_cast<float>(kSide));
    ASSERT_EQ(capture.At(pixel.x, pixel.y),
              Color32::From(polygon.IsComplete() ? polygon.Symbol().Color : Color::White()));
  }
}

TEST_F(SavingTest, TheSavedScreenshotShowsFillsMutedByATenthAndWhiteAsItIs) {
  const std::string name = easel.Open(Pictures::kHeart).Model().GetScreenshot(DevicePower::MEDIUM);
  FillNext(1);
  const Color32 color = Color32::From(easel.Picture().GetImageElements()[0].Symbol().Color);
  // A channel of 200 becomes 180. Alpha is muted in the same way, because the count below compares
  // whole pixels.
  const auto muted = [](uint8_t channel) { return static_cast<uint8_t>(std::nearbyint(channel * 0.9f)); };
  const Color32 fill{muted(color.r), muted(color.g), muted(color.b), muted(color.a)};
  player.Wait(1);

  std::shared_ptr<Texture> saved;
  // Two steps answer one after the other: the file gives its bytes, then the texture is made from
  // them. Only the second sets the result that the wait looks for.
  const auto decode = [&](const std::string&, Bytes bytes, bool) {
    Inject<TexturesManager>().LoadTextureFromBytes(name, std::move(bytes), TextureFormat::RGBA32,
                                                   config->MediumScreenshotsResolution,
                                                   [&](auto texture) { saved = texture; });
  };
  Inject<FileManager>().LoadScreenshotFile(Pictures::kHeart, name, true, decode, {});
  player.WaitUntil("the screenshot is read", [&] { return saved != nullptr; });
  const Bitmap bitmap = saved->GetPixels();
  const auto pixels = bitmap.Pixels();
  EXPECT_GT(std::ranges::count(pixels, fill), 100);
  EXPECT_GT(std::ranges::count(pixels, Color32{255, 255, 255, 255}), 100);
  // No pixel may keep the full colour, or part of the fill would have escaped the muting.
  EXPECT_EQ(std::ranges::count(pixels, color), 0);
}

TEST_F(SavingTest, OpeningAPictureDeletesLeftOverVideos) {
  // Both files hold the same plain text, so the name alone decides which one is deleted.
  for (const char* name : {"old.mp4", "kept.jpg"}) Files::Write(folders->Data / name, "content");
  easel.Open(Pictures::kHeart);
  EXPECT_FALSE(Files::Exists(folders->Data / "old.mp4"));
  EXPECT_TRUE(Files::Exists(folders->Data / "kept.jpg"));
}

}  // namespace
}  // namespace Kavento::Faceton
