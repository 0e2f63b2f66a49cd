/*
 * Colours pictures from the first tap to the replay at the end and checks what gets filled, saved,
 * heard, logged and drawn. The tests run once with a mouse and once with a finger. The easel opens
 * pictures and taps polygons, while the camera turns pixels into world positions, so that a
 * gesture can be measured by what lies under the pointer. The fixture's helpers read the picture
 * that is open, so one has to be open before they are used. What must survive a relaunch is first
 * done inside InEarlierRun.
 */
#include "coloring/areas/picture_areas.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/camera/viewer_gestures.h"
#include "coloring/finish/coloring_replay.h"
#include "coloring/progress/picture_progress.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "shell/localization/localization_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::Scenes;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Lies to the right of the window's middle, whose x is 270, so a zoom about the pointer gives
// another result than one about the middle.
constexpr Vec2 kOnPicture{350, 600};

class ColoringJourney : public GameTest, public testing::WithParamInterface<Player::Device> {
 protected:
  ColoringJourney() {
    player.Uses = GetParam();
    // Without ad fill, no video can come between the taps of a test.
    localSettings->AdFill = false;
  }

  bool UsesMouse() const { return GetParam() == Player::Device::Mouse; }
  Vec2 WorldAt(Vec2 pixel) const { return camera->GetCamera().ScreenToWorldPoint(pixel); }
  LayerImageItem& Polygon(int index) const { return easel.Picture().GetImageElements()[index]; }

  // Gives the polygon indexes in the order they were filled, which is how the mask keeps them.
  // Filled lists the same polygons by index, so it cannot show the order.
  std::vector<int> MaskOrder() const {
    std::vector<int> order;
    for (const auto& [index, point] : easel.Picture().Progress().Record().Mask) order.push_back(index);
    return order;
  }

  // The two ways differ in more than strength: a pinch keeps the picture under the point in place,
  // while the wheel zooms about the middle and may carry the point elsewhere. After it, work out
  // pixels anew.
  void ZoomIn(Vec2 point) { UsesMouse() ? player.Wheel(point, 1.5f) : player.Pinch(point, 100, 280); }

  /// Every colour of the strip in turn, as the game selects them.
  void ColorWhatIsSelected() {
    // Relies on the game choosing the next colour once one is full, for which the steps leave
    // time. If it chooses none, or stays on a full colour, the loop ends instead of hanging, so
    // callers check afterwards that all is filled.
    while (easel.Selected() && !easel.Unfilled(*easel.Selected()).empty()) {
      easel.FillColor(*easel.Selected());
      Step(2);
    }
  }

  void ExpectCompleted(const std::string& key) {
    // Has to come before the checks, since the mode and the filled polygons are those of the
    // picture just opened.
    AssetImage& picture = easel.Open(key);
    EXPECT_TRUE(state->IsImageInCompleted(key));
    EXPECT_EQ(RuntimeGameConfig::ImageColoringMode, GameEnums::ImageColoringMode::GenerateScreen);
    EXPECT_EQ(std::ssize(easel.Filled()), picture.PolygonCount());
  }

  Easel easel{*this};
  Injected<ViewerCameraManager> camera;
};

INSTANTIATE_TEST_SUITE_P(By, ColoringJourney, testing::Values(Player::Device::Mouse, Player::Device::Finger),
                         [](const auto& info) { return info.param == Player::Device::Mouse ? "Mouse" : "Finger"; });

TEST_P(ColoringJourney, ThreeFillsSurviveARelaunchInTheirOrder) {
  InEarlierRun([&] {
    LaunchToLibrary(*this);
    OpenPictureFromMenu(*this, Pictures::kFox);
    easel.WaitForPicture();
    // Not in the order of their indexes, so a mask that was sorted on saving or loading would come
    // back as 2, 45, 70 and be noticed.
    for (const int index : {70, 2, 45}) easel.Fill(Polygon(index));
    player.Tap("TopBar/Back");
    WaitForScene(Scenes::ProjectList);
  });

  LaunchToLibrary(*this);
  OpenTab(*this, GameEnums::MainMenuTabs::MyWorks);
  OpenPictureFromMenu(*this, Pictures::kFox);
  const ProgressRecord& record = easel.WaitForPicture().Progress().Record();
  EXPECT_EQ(easel.Filled(), (std::vector{2, 45, 70}));
  EXPECT_EQ(MaskOrder(), (std::vector{70, 2, 45}));
  // The mask also keeps where each fill was made, x then y, here close to the middle of the
  // polygon.
  EXPECT_LT(glm::distance(Vec2(record.Mask.at(70)[0], record.Mask.at(70)[1]), Polygon(70).GetCenter()), 0.1f);
  EXPECT_GT(record.Time, 0);
  EXPECT_EQ(RuntimeGameConfig::StartGameState, "continue");
}

TEST_P(ColoringJourney, OnlyATapOnAnotherColourOrOutsideTheChosenAreaSoundsWrong) {
  easel.Open(Pictures::kHeart);
  const LayerImageItem& right = *easel.Selected()->GetImageItems().front();
  const auto distanceFromRight = [&](const LayerImageItem& polygon) {
    // Polygons of the right colour count as 0 away, so the farthest one found below is of another
    // colour, and a tap on it lands well clear of the right one.
    return polygon.Key() == right.Key() ? 0 : glm::distance(polygon.GetCenter(), right.GetCenter());
  };
  const auto soundsOfTapAt = [&](Vec2 point) {
    player.Wait(1);
    // Cleared after the wait, so that late sounds of the tap before are not counted with this one.
    played.clear();
    player.TapAt(point);
    return played;
  };
  const auto& wrong = *std::ranges::max_element(easel.Picture().GetImageElements(), {}, distanceFromRight);

  EXPECT_THAT(soundsOfTapAt(easel.PointOf(wrong)), testing::ElementsAre(HasSubstr("ColoringWrong")));
  EXPECT_THAT(easel.Filled(), IsEmpty());
  EXPECT_THAT(soundsOfTapAt({270, 850}), IsEmpty()) << "beside the picture";
  EXPECT_THAT(soundsOfTapAt(easel.PointOf(right)), testing::ElementsAre(HasSubstr("ColoringRight")));
  // The filled polygon is now of another colour than the chosen one, yet a tap on it stays silent:
  // being filled counts before being wrong.
  easel.Select(wrong.Symbol());
  EXPECT_THAT(soundsOfTapAt(easel.PointOf(right)), IsEmpty()) << "on a filled polygon";
  EXPECT_EQ(easel.Filled(), std::vector{right.Index()});

  // As if another area were chosen: even its own colour is refused there.
  for (LayerImageItem& polygon : easel.Picture().GetImageElements()) polygon.SetCanShow(false);
  EXPECT_THAT(soundsOfTapAt(easel.PointOf(wrong)), testing::ElementsAre(HasSubstr("ColoringWrong")))
      << "on polygons outside the chosen area";
  EXPECT_EQ(easel.Filled(), std::vector{right.Index()});
}

TEST_P(ColoringJourney, PinchingAndDraggingKeepThePictureUnderThePointerAndTheWheelZoomsAboutTheMiddle) {
  easel.Open(Pictures::kFox);
  // The left edge of the window lies beyond the picture's, so the picture starts with room beside
  // it.
  EXPECT_LT(WorldAt({0, 480}).x, -kPictureSide / 2);
  EXPECT_NEAR(WorldAt({270, 480}).x, 0, 0.01f);

  const Vec2 pinched = WorldAt(kOnPicture);
  const float size = camera->OrthoSize();
  ZoomIn(kOnPicture);
  if (UsesMouse()) {
    EXPECT_NEAR(camera->OrthoSize(), size - 1.5f * ViewerGestures::kWheelAxisPerNotch, 0.001f);
    EXPECT_EQ(camera->Position(), ViewerCameraManager::kHomePosition);
    // One turn of the wheel is checked for its exact step and for leaving the camera at home. The
    // second turn brings the mouse below the 0.6 that is checked for both devices.
    ZoomIn(kOnPicture);
  } else {
    EXPECT_LT(glm::distance(WorldAt(kOnPicture), pinched), 0.02f);
  }
  EXPECT_LT(camera->ZoomCoef(), 0.6f * camera->StartZoomCoef());

  const Vec2 held = WorldAt(kOnPicture);
  player.DragBetween(kOnPicture, {200, 450});
  // The world point that was under the pointer at the start of the drag must be under it at the
  // end.
  EXPECT_LT(glm::distance(WorldAt({200, 450}), held), 0.02f);

  // Each drag pulls the picture 450 pixels to the left and down, so the four together go past the
  // limit and the camera rests against it.
  for (int i = 0; i < 4; ++i) player.DragBetween({500, 750}, {50, 300});
  EXPECT_THAT(camera->Position().x, testing::AllOf(testing::Gt(9), testing::Lt(11))) << "stops at the corner";
  EXPECT_THAT(easel.Filled(), IsEmpty());

  player.Tap("TopBar/Zoom");
  player.Wait(0.5);
  EXPECT_NEAR(camera->ZoomCoef(), camera->StartZoomCoef(), 0.001f);
  EXPECT_EQ(camera->Position(), ViewerCameraManager::kHomePosition);
}

TEST_P(ColoringJourney, DoubleTapsZoomInTwoStepsButQuickColouringDoesNot) {
  easel.Open(Pictures::kFox);
  state->Settings()->SetDoubleClickEnable(true);
  // Taps in quick succession, but on different polygons. The wait afterwards gives a zoom started
  // by mistake the time to show.
  for (const LayerImageItem* polygon : easel.Unfilled(*easel.Selected())) player.TapAt(easel.PointOf(*polygon));
  player.Wait(2);
  EXPECT_NEAR(camera->ZoomCoef(), camera->StartZoomCoef(), 0.001f);

  const Vec2 spot = Polygon(easel.Picture().PolygonCount() - 1).GetCenter();
  // A lone tap, a second ahead of the first pair, must not be counted as part of it.
  player.TapAt(kOnPicture);
  // The first double tap goes to 0.3 and the second to 0.1; the third stays at 0.1, as there is no
  // further step.
  for (const float zoom : {0.3f, 0.1f, 0.1f}) {
    player.Wait(1);
    // Worked out in each round, because the zoom before has moved the camera and the spot with it.
    const Vec2 pixel = camera->GetCamera().WorldToScreenPoint(spot);
    player.TapAt(pixel);
    player.TapAt(pixel);
    player.Wait(2.5);
    EXPECT_NEAR(camera->ZoomCoef(), zoom, 0.001f);
    EXPECT_LT(glm::distance(camera->Position(), spot), 0.1f);
  }
}

TEST_P(ColoringJourney, ALongPressColoursAlongItsWayAndMovesNothing) {
  const ProgressRecord& record = easel.Open(Pictures::kFox).Progress().Record();
  // Taken before the press, as polygons drop out of the unfilled ones while the pointer passes
  // over them.
  const std::vector<LayerImageItem*> polygons = easel.Unfilled(*easel.Selected());

  player.Press(easel.PointOf(*polygons[0]));
  // Holding still first is what turns the press into a long one; moving at once would drag the
  // picture.
  player.Wait(0.3);
  for (const LayerImageItem* polygon : polygons) player.MoveTo(easel.PointOf(*polygon));
  player.Release();
  player.Wait(2);

  EXPECT_EQ(easel.Filled().size(), polygons.size());
  EXPECT_EQ(camera->Position(), ViewerCameraManager::kHomePosition);
  EXPECT_EQ(record.LongTapPolygonCount, std::ssize(polygons));
  // Grows with the number of polygons: 5 of them give 0.1 + 0.2 * 5 = 1.1 seconds, with 0.3
  // allowed either way.
  EXPECT_NEAR(record.LongTapTime, 0.1 + 0.2 * polygons.size(), 0.3);
  EXPECT_THAT(played, testing::Not(Contains(HasSubstr("ColoringWrong"))));
  EXPECT_THAT(AnalyticsEventNames(), Contains("app_longtap_used_first"));
}

TEST_P(ColoringJourney, GesturesEndWithTheirPointerAndStartOnlyOnThePicture) {
  easel.Open(Pictures::kFox);
  const Vec2 target = easel.PointOf(*easel.Unfilled(*easel.Selected()).front());

  // Held long enough for a long press, but begun on the top bar, so sliding onto a polygon of the
  // chosen colour must not fill it.
  player.Press(player.CenterOf("TopBar/Progress"));
  player.Wait(0.5);
  player.MoveTo(target);
  player.Release();

  player.Press(target + Vec2(0, 300));
  player.Wait(0.5);
  // Losing the focus ends the press. The move after it comes back would otherwise go on colouring
  // and fill the target.
  player.Send({InputEvent::FocusLost});
  player.Send({InputEvent::FocusGained});
  player.MoveTo(target);
  player.Release();
  EXPECT_THAT(easel.Filled(), IsEmpty());
  EXPECT_EQ(camera->Position(), ViewerCameraManager::kHomePosition);

  // The release falls at x = -40. If it went unnoticed, the pointer would still count as down and
  // the button could not be tapped.
  player.DragBetween({100, 500}, {-40, 500});
  EXPECT_TRUE(player.CanTap("TopBar/Back")) << "after a release outside the window";
}

TEST_P(ColoringJourney, AWholePictureIsReplayedSalutedAndStaysCompleted) {
  InEarlierRun([&] {
    const Object listener;
    std::vector<std::string> heard;
    AssetImage& picture = easel.Open(Pictures::kHeart);
    signals->Subscribe<ShowSalutSignal>(&listener, [&] { heard.push_back("salute"); });
    signals->Subscribe<ColoringReplayFinishSignal>(&listener, [&] { heard.push_back("replayed"); });
    signals->Subscribe<ShowWinMenuSignal>(&listener, [&] { heard.push_back("menu"); });

    ColorWhatIsSelected();
    // A failed assertion leaves only this lambda, not the whole test.
    ASSERT_EQ(std::ssize(easel.Filled()), picture.PolygonCount());
    player.WaitUntil("the salute", [&] { return !heard.empty(); });
    player.Wait(0.6);
    player.Screenshot("coloring-replay");
    // The wait for the first signal has to come before this one, since back() must not be called
    // on an empty vector.
    player.WaitUntil("the finish screen", [&] { return heard.back() == "menu"; });
    EXPECT_THAT(heard, testing::ElementsAre("salute", "replayed", "menu"));
    EXPECT_THAT(played, Contains(HasSubstr("CompleteColoring")));
    EXPECT_THAT(AnalyticsEventNames(), Contains("app_game_ended").Times(1));
  });

  LaunchToMainScene();
  std::shared_ptr<ProgressRecord> saved;
  // The record arrives through the callback, so saved stays null until then and must not be read
  // before the wait is over.
  state->LoadProgressImage(Pictures::kHeart, [&](auto record) { saved = record; });
  player.WaitUntil("the record is read", [&] { return saved != nullptr; });
  EXPECT_TRUE(saved->Completed);
  ExpectCompleted(Pictures::kHeart);
}

TEST_P(ColoringJourney, APictureWithAreasIsColouredAreaByArea) {
  InEarlierRun([&] {
    // Set before the picture is opened, so that it comes up with its areas.
    RuntimeGameConfig::SetAreasAvailable(true);
    AssetImage& picture = easel.Open(Pictures::kWindmill);
    const PictureAreas& areas = picture.Areas();
    ASSERT_GT(areas.All().size(), 1u);
    EXPECT_EQ(easel.Selected()->TextureId, 1);
    EXPECT_THAT(easel.Filled(), IsEmpty()) << "no polygon was given up";

    // Picks an area that is not the current one, whichever the game began with. The tap on it only
    // changes the area and fills nothing.
    const OutlineImageItem& other = areas.Current() == &areas.All()[0] ? areas.All()[1] : areas.All()[0];
    easel.Tap(*other.GeneratePartSymbols.front());
    EXPECT_EQ(areas.Current(), &other);
    EXPECT_THAT(easel.Filled(), IsEmpty());

    for (size_t done = 1; done <= areas.All().size(); ++done) {
      // Kept before the colouring, because the game moves on by itself when an area is complete.
      // That holds for the last area too, so the wait below ends in each round.
      const OutlineImageItem* const area = areas.Current();
      player.Settle();
      if (done == 2) player.Screenshot("coloring-areas");
      ColorWhatIsSelected();
      ASSERT_TRUE(area->IsComplete());
      player.WaitUntil("the area is left", [&] { return areas.Current() != area; });
    }
    player.WaitUntil("the replay", [&] { return picture.Replay().IsActive(); });
    player.WaitUntil("the win animation ends", [] { return !AssetImage::ShowWinAnim; });
    EXPECT_THAT(AnalyticsEventNames(), Contains("app_game_area_quit").Times(1));
    // The last area sends no such event: a picture with 3 areas gives 2. The single quit is the
    // area left unfinished by the tap above.
    EXPECT_THAT(AnalyticsEventNames(), Contains("app_game_area_completed").Times(areas.All().size() - 1));
  });
  ExpectCompleted(Pictures::kWindmill);
}

TEST_P(ColoringJourney, APictureThatCannotBeLoadedLeadsBackToTheLibrary) {
  LaunchToLibrary(*this);
  Bytes damaged = WritePictureFile(GridPicture(10, 4));
  // Half of the file is missing, so it is found under its key but cannot be read.
  damaged.resize(damaged.size() / 2);
  const Path file = easel.AddDownloaded(damaged);

  const auto expectRefusal = [&](const char* key, const char* text) {
    SceneLoader::Instance->LoadViewer(key, false, "Library");
    player.WaitFor(Target::WithText(LocalizationManager::GetValue(text)));
    player.Tap("SystemPrompt/Button0");
    WaitForScene(Scenes::ProjectList);
    WaitForLibrary(*this);
  };
  // Online, the connection is not what failed.
  for (const char* key : {Pictures::kDownloaded, "no such picture"}) expectRefusal(key, "error_message_cantload_retry");
  // The refusal also removes the damaged file, so the offline try below finds nothing stored under
  // that key and gets the other message.
  EXPECT_FALSE(Files::Exists(file));
  TakeExceptions();
  reachability->Force(NetworkReachability::NotReachable);
  expectRefusal(Pictures::kDownloaded, "error_message_cantload");
  reachability->Force(NetworkReachability::ReachableViaLocalAreaNetwork);

  // After three refusals the viewer must still open a good picture and let it be coloured.
  easel.Open(Pictures::kBalloon);
  easel.Fill(Polygon(0));
}

TEST_P(ColoringJourney, APolygonGoesFromHighlightedThroughItsRevealToFilled) {
  const auto pixelAt = [](const Bitmap& screen, Vec2 point) {
    // Points count from the bottom and bitmap rows from the top: on a screen 960 high, y = 600 is
    // row 960 - 1 - 600 = 359.
    return screen.At(static_cast<int>(point.x), screen.Height() - 1 - static_cast<int>(point.y)).ToColor();
  };
  // Compares the three channels together and leaves alpha out. A difference of 0.05 in one channel
  // passes, while 0.05 in all three comes to about 0.087 and fails.
  const auto isNear = [](Color a, Color b) { return glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) < 0.08f; };
  AssetImage& picture = easel.Open(Pictures::kFox);
  player.Screenshot("coloring-start");
  easel.FillAllBut(picture.PolygonCount() / 2);
  player.Wait(2);
  easel.Select(easel.ColorNumbered(18));
  player.Wait(1);
  player.Screenshot("coloring-highlighted");

  const auto polygons = easel.Unfilled(easel.ColorNumbered(18));
  // The largest polygon leaves the most room for a second point beside its middle.
  const LayerImageItem& polygon = **std::ranges::max_element(polygons, {}, &LayerImageItem::MeshSquareSize);
  ZoomIn(easel.PointOf(polygon));
  // The wheel zooms about the middle of the view, which may leave the polygon aside.
  ASSERT_TRUE(Easel::BringIntoReach(polygon));
  // Taken after the zoom and the move into reach, as both change where the polygon lies on the
  // screen.
  const Vec2 beside = camera->GetCamera().WorldToScreenPoint(polygon.GetCenter() + Vec2(0, 0.5f));
  EXPECT_TRUE(isNear(pixelAt(player.Screenshot("coloring-zoomed"), beside), Color::Hex(0xB3ABF2)));

  easel.Tap(polygon);
  Step();
  const Bitmap revealing = player.Screenshot("coloring-reveal-start");
  EXPECT_TRUE(isNear(pixelAt(revealing, easel.PointOf(polygon)), polygon.Symbol().Color));
  // The reveal spreads from the tapped point: after one step that point has its colour, while this
  // one still shows the highlight. Longer waiting before the screenshot would lose the difference.
  EXPECT_TRUE(isNear(pixelAt(revealing, beside), Color::Hex(0xB3ABF2)));
  Step(2);
  player.Screenshot("coloring-reveal");
  player.Wait(0.5);
  EXPECT_TRUE(isNear(pixelAt(player.Screenshot("coloring-filled"), beside), polygon.Symbol().Color));

  easel.FillToTheEnd();
  // The replay has to be seen active first, because the wait for its end would be met at once if
  // it had not begun.
  player.WaitUntil("the replay", [&] { return picture.Replay().IsActive(); });
  player.WaitUntil("its end", [&] { return !picture.Replay().IsActive(); });
  player.Screenshot("coloring-finished");
}

}  // namespace
}  // namespace Kavento::Faceton
