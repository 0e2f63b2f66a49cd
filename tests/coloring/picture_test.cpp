/*
 * Checks the rules of colouring: which polygon a tap hits, how progress and the selected colour
 * move, what boosters, areas and wrong colours do, and when an interstitial may come. The hit
 * tests and the two rule tests call the classes directly. The others open a picture through the
 * easel, act by taps, clicks or signals, and compare the indexes of the filled polygons, which
 * count through GetImageElements. Remote values and area switches are set before the picture
 * opens.
 */
#include "coloring/areas/picture_areas.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/fills/color_break_ads.h"
#include "coloring/polygons/polygon_coordinator.h"
#include "coloring/progress/picture_progress.h"
#include "coloring/viewer/viewer_manager.h"
#include "engine/render/batches.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "shell/config/game_config.h"
#include "shell/signals/viewer_signals.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::ImageSize;
using GameEnums::RemoteConfigs;
using GameEnums::SymbolItems;
using testing::ElementsAre;

class PictureTest : public GameTest {
 protected:
  /// 18 polygons in three colours.
  AssetImage& OpenGrid(const PictureFile& file = GridPicture(3, 3)) {
    // The default grid has 3 by 3 cells of two polygons each. Its elements are ordered by colour,
    // six to each: 0 to 5, 6 to 11 and 12 to 17. Several tests rely on these indexes.
    easel.AddDownloaded(WritePictureFile(file));
    return easel.Open(Pictures::kDownloaded);
  }

  Easel easel{*this};
  Object listener;
};

TEST_F(PictureTest, InEveryShippedPictureEachDigitLiesInItsOwnPolygon) {
  LaunchToMainScene();
  const auto files = Files::List(folders->Assets / config->GetBundlePath() / config->GetImagesBundlePath());
  // Keeps the test from passing on an empty folder, where the loop would check nothing.
  ASSERT_GT(files.size(), 60u);
  for (const Path& file : files) {
    GameObject& object = GameObject::Create("Picture");
    PolygonLayers layers(object);
    std::vector<Vec2> digits;
    for (const PictureColor& color : ReadPictureFile(Files::Read(file)).Palette) {
      for (const PicturePolygon& polygon : color.Polygons) {
        // Polygons and digits are added in step, so the index that Overlap returns can be compared
        // with the index of the digit.
        layers.Add(polygon, Color::White(), 1);
        digits.push_back(polygon.DigitCenter);
      }
    }
    // The polygon that holds the point must come first in the result. An empty result throws in
    // at(0) and fails the test as well.
    for (int i = 0; i < std::ssize(digits); ++i) ASSERT_EQ(layers.Overlap(digits[i], 0.6f).at(0), i) << file;
    object.Destroy();
    Step();
  }
}

TEST_F(PictureTest, ATapWeighsATenthOfThePolygonsAndAFewInASmallPicture) {
  LaunchToMainScene();
  // The number weighed is a tenth of the polygons, rounded down, but at least three and no more
  // than there are: 29 and 35 give 3, 40 gives 4, 250 gives 25, and 2 gives 2.
  for (const auto& [count, weighed] : {std::pair{2, 2}, {29, 3}, {30, 3}, {35, 3}, {40, 4}, {250, 25}}) {
    GameObject& object = GameObject::Create("Picture");
    PolygonLayers layers(object);
    std::vector<PicturePolygon> row(count);
    for (int i = 0; i < count; ++i) {
      // Squares one unit wide with gaps of one unit: 0 to 1, 2 to 3, 4 to 5 and so on.
      const float x = 2.0f * static_cast<float>(i);
      row[i] = {.Vertices = {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}, .Triangles = {0, 1, 2, 0, 2, 3}};
      layers.Add(row[i], Color::White(), 1);
    }
    // Inside the second square: that one first, then the nearest.
    std::vector<int> nearest{1, 0};
    // The tap at x = 2.8 is 1.2 away from the third square and 1.8 from the first, so index 2
    // comes before 0. Beyond that the order follows the row.
    if (count > 2) nearest = {1, 2, 0};
    for (int i = 3; i < count; ++i) nearest.push_back(i);
    nearest.resize(weighed);
    // The radius of 1000 takes in even the longest row, which ends at x = 499, so only the limit
    // on the number cuts the result.
    EXPECT_EQ(layers.Overlap({2.8f, 0.5f}, 1000), nearest) << count;
    object.Destroy();
    Step();
  }
}

// Each level includes its lower bound: 300, 700, 1200 and 1900 are the first counts of levels 2 to
// 5.
TEST(PictureRules, DifficultyFollowsThePolygonCount) {
  for (const auto& [polygons, difficulty] :
       {std::pair{299, 1}, {300, 2}, {699, 2}, {700, 3}, {1199, 3}, {1200, 4}, {1899, 4}, {1900, 5}}) {
    EXPECT_EQ(static_cast<int>(AssetImage::GetImageDifficulty(polygons)), difficulty) << polygons;
  }
}

TEST(PictureRules, TheTimeBetweenInterstitialsIsReadByDayAndSize) {
  // Day 2 fits both "1-3" and "2-9", and the earlier range wins. Values go by size from
  // ExtraSmall, so Medium reads the third, 30, and Large reads "oops", which gives 0. Day 10 falls
  // to the default, whose single value serves ExtraSmall only, so Small gets -1. The unreadable
  // range "x-1" is passed over. No matching range without a default, an empty table and broken
  // JSON give -1 too.
  constexpr char kTable[] = R"({"x-1": "9", "1-3": "10;20;30;oops", "2-9": "77", "default": "5"})";
  const struct {
    const char* Table;
    int Day;
    ImageSize Size;
    int Seconds;
  } cases[] = {
      {kTable, 2, ImageSize::Medium, 30},     {kTable, 3, ImageSize::Large, 0},
      {kTable, 4, ImageSize::ExtraSmall, 77}, {kTable, 10, ImageSize::ExtraSmall, 5},
      {kTable, 10, ImageSize::Small, -1},     {R"({"1-3": "10"})", 4, ImageSize::ExtraSmall, -1},
      {"", 1, ImageSize::Small, -1},          {"[1", 1, ImageSize::Small, -1},
  };
  for (const auto& [table, day, size, seconds] : cases) {
    EXPECT_EQ(ColorBreakAds::GetTimeForInterAfterNumber(table, day, size), seconds) << table << " on day " << day;
  }
}

TEST_F(PictureTest, AFinishedColourMovesTheProgressAndSelectsTheNextGoingRound) {
  AssetImage& picture = OpenGrid();
  easel.Fill(picture.GetImageElements()[0]);
  // A single fill does not move the progress. It is brought up to date when a colour is finished.
  EXPECT_EQ(picture.GetProgress(), 0);

  easel.FillColor(easel.ColorNumbered(2));
  Step(2);
  // One fill of the first colour and six of the second make 7 of 18, or 38.9 percent, cut to 38.
  EXPECT_EQ(picture.GetProgress(), 38);
  EXPECT_EQ(easel.Selected()->TextureId, 3);

  easel.FillColor(easel.ColorNumbered(3));
  Step(2);
  // Number 3 is the last colour, so the search starts over and finds number 1, which still has
  // five polygons to fill.
  EXPECT_EQ(easel.Selected()->TextureId, 1);
}

TEST_F(PictureTest, AnInterstitialFollowsAColourOnceItsTimeHasComeAndGivesTheScreenBack) {
  SetRemote(RemoteConfigs::app_inter_delay, R"({"default": "20"})");
  SetRemote(RemoteConfigs::inter_start_time, "1");
  OpenGrid();
  easel.FillColor(easel.ColorNumbered(1));
  player.Wait(20);
  // The 20 seconds are over, but time alone starts no ad. It takes the next finished colour.
  EXPECT_FALSE(adStage->IsPlaying());

  easel.FillColor(easel.ColorNumbered(2));
  player.Tap("AdCard/Continue");
  // Shows that the picture takes fills again once the card is closed.
  easel.Fill(*easel.Unfilled(easel.ColorNumbered(3)).front());
}

TEST_F(PictureTest, TheWandSpreadsFromTheTapAndAllInFillsTheRest) {
  AssetImage& picture = OpenGrid();
  std::vector<float> delays;
  std::vector<float> distances;
  LayerImageItem& tapped = picture.GetImageElements()[9];
  // Delay and distance are noted in the order of the signals, so sorted distances mean that the
  // fill spreads outwards from the tapped polygon.
  signals->Subscribe<ActionLayerImageSignal>(&listener, [&](const ActionLayerImageSignal& signal) {
    delays.push_back(signal.Delay);
    distances.push_back(glm::distance(signal.ImageItem->GetCenter(), tapped.GetCenter()));
  });

  LayerSymbolItem wand(SymbolItems::MagicWand);
  Inject<ViewerManager>().ClickAction(&wand, &tapped, tapped.GetCenter());
  EXPECT_THAT(easel.Filled(), ElementsAre(6, 7, 8, 9, 10, 11));
  // Six polygons share the spread, so the delays rise in steps of a sixth and the tapped polygon,
  // at distance 0, starts at once.
  EXPECT_THAT(delays, ElementsAre(0, 1 / 6.0f, 2 / 6.0f, 3 / 6.0f, 4 / 6.0f, 5 / 6.0f));
  EXPECT_TRUE(std::ranges::is_sorted(distances));
  EXPECT_EQ(easel.Selected()->TextureId, 1) << "a booster selects no next colour";

  LayerSymbolItem allIn(SymbolItems::AllIn);
  // This booster works on the whole picture and needs no tapped polygon.
  Inject<ViewerManager>().ClickAction(&allIn, nullptr, {0, 0});
  EXPECT_EQ(delays.size(), 18u);
  // Only 12 polygons were left, yet the last delay is 17/18 and not 11/12, so the spread is
  // reckoned over all 18.
  EXPECT_EQ(delays.back(), 17 / 18.0f);
  player.WaitUntil("the completion", [&] { return state->IsImageInCompleted(Pictures::kDownloaded); }, 2);
}

TEST_F(PictureTest, WhileAWindowIsOpenTapsFillNothingAndAClosingTooManyCountsForNothing) {
  AssetImage& picture = OpenGrid();
  LayerImageItem& polygon = picture.GetImageElements()[0];
  easel.Select(polygon.Symbol());
  const auto fills = [&] {
    easel.Tap(polygon);
    Step(2);
    return polygon.IsComplete();
  };
  signals->Fire(OnWindowSignal{.Status = true});
  EXPECT_FALSE(fills());
  // The first closing matches the opening above and the second is one too many. If it were counted
  // as minus one, the new opening would only bring the count back to zero, and the tap below would
  // fill the polygon.
  for (const bool status : {false, false, true}) signals->Fire(OnWindowSignal{.Status = status});
  EXPECT_FALSE(fills());
  signals->Fire(OnWindowSignal{.Status = false});
  EXPECT_TRUE(fills());
}

TEST_F(PictureTest, TwoFingersTappingTogetherFillTwoPolygons) {
  AssetImage& picture = OpenGrid();
  const Injected<Input> input;
  for (const InputEvent::Kind kind : {InputEvent::FingerDown, InputEvent::FingerUp}) {
    // The polygon index also serves as the finger id. Both fingers go down before either is
    // lifted, so the two taps overlap.
    for (const int index : {0, 5}) input->Post({kind, easel.PointOf(picture.GetImageElements()[index]), index});
    Step(3);
  }
  EXPECT_THAT(easel.Filled(), ElementsAre(0, 5));

  // An ordinary tap must still work afterwards, which it would not if a finger were still held as
  // down.
  easel.Tap(picture.GetImageElements()[1]);
  EXPECT_THAT(easel.Filled(), ElementsAre(0, 1, 5));
}

TEST_F(PictureTest, AWrongColourTintsThePolygonAtOnceAndBoldensItsNumberHalfWayThroughAFill) {
  SetRemote(RemoteConfigs::app_color_error, "1");
  SetRemote(RemoteConfigs::coloring_speed, "2");
  const LayerImageItem& wrong = OpenGrid().GetImageElements()[6];
  // Counts the visible entries in all batches of one type whose owner has the given name. The
  // type_identity argument carries the type, since a generic lambda is awkward to call with
  // explicit template arguments.
  const auto shown = []<class T>(std::type_identity<T>, std::string_view layer) {
    int count = 0;
    for (const T* batch : World::Current().FindAll<T>()) {
      if (batch->Owner().Name() != layer) continue;
      for (int entry = 0; entry < batch->Count(); ++entry) count += batch->IsVisible(entry) ? 1 : 0;
    }
    return count;
  };
  const auto tints = [&] { return shown(std::type_identity<PolygonBatch>{}, "WrongColors"); };
  const auto boldDigits = [&] { return shown(std::type_identity<NumberBatch>{}, "BoldDigits"); };
  // Those of the selected colour are bold already.
  const int selected = boldDigits();
  easel.Tap(wrong);
  EXPECT_FALSE(wrong.IsComplete());
  // The polygon already bears the tint of colour 1, so the same mistake is refused, while another
  // wrong colour is still accepted.
  EXPECT_FALSE(wrong.CheckCanWrongClick(easel.ColorNumbered(1).Color));
  EXPECT_TRUE(wrong.CheckCanWrongClick(easel.ColorNumbered(3).Color));
  EXPECT_EQ(tints(), 1);
  player.Wait(0.5);
  EXPECT_EQ(boldDigits(), selected);
  // The checks fall at 0.5 and 1.2 seconds after the tap, on either side of the moment when the
  // number turns bold.
  player.Wait(0.7);
  EXPECT_EQ(boldDigits(), selected + 1);
}

TEST_F(PictureTest, PolygonsOutsideEveryAreaAreFilledAndEnterTheMask) {
  PictureFile file = GridPicture(4, 2);
  // The only area covers x from -10 to -2, so the polygons of the grid to its right belong to
  // none.
  file.Shapes.push_back(
      {.Name = "solid_1", .Vertices = {{-10, -10}, {-2, -10}, {-2, 10}, {-10, 10}}, .Triangles = {0, 1, 2, 0, 2, 3}});
  RuntimeGameConfig::SetAreasAvailable(true);
  AssetImage& picture = OpenGrid(file);

  const size_t givenUp = easel.Filled().size();
  EXPECT_GT(givenUp, 8u);
  // The grid has 4 by 4 cells, hence 32 polygons. Each one is either filled on opening or part of
  // the area, and none is lost or counted twice.
  EXPECT_EQ(givenUp + picture.Areas().Current()->GeneratePartSymbols.size(), 32u);
  EXPECT_EQ(picture.Progress().Record().Mask.size(), givenUp);
  EXPECT_THAT(TakeLog(Log::Level::Error), testing::Contains(testing::StartsWith("WrongLayerImage")).Times(givenUp));
  // The fills made on opening stand in the mask, but they do not count as work by the player.
  EXPECT_FALSE(state->IsImageWorkedOn(Pictures::kDownloaded));
}

TEST_F(PictureTest, APolygonJoinsTheAreaAtTheMiddleOfItsBoundsAndAtABorderTheOneOfItsNumber) {
  const auto rectangle = [](std::string name, float left, float right) {
    return PictureShape{.Name = std::move(name),
                        .Vertices = {{left, -10}, {right, -10}, {right, 10}, {left, 10}},
                        .Triangles = {0, 1, 2, 0, 2, 3}};
  };
  PictureFile file;
  file.Palette.push_back({.Key = "0", .Rgba = {200, 40, 40, 255}});
  // Mostly on the right, with its number there too, but the middle of its bounds lies on the left.
  file.Palette[0].Polygons.push_back(
      {.Vertices = {{-3, 0}, {1, -1}, {1, 1}}, .Triangles = {0, 1, 2}, .DigitCenter = {0.5f, 0}, .DigitSize = 0.3f});
  // The middle of its bounds lies on its own long edge, which runs across the border.
  file.Palette[0].Polygons.push_back({.Vertices = {{-2, -3}, {2, -3}, {2, -1}},
                                      .Triangles = {0, 1, 2},
                                      .DigitCenter = {1.2f, -2.4f},
                                      .DigitSize = 0.3f});
  file.Shapes = {rectangle("solid_left", -10, 0), rectangle("solid_right", 0, 10)};
  RuntimeGameConfig::SetAreasAvailable(true);
  AssetImage& picture = OpenGrid(file);

  const auto& areas = picture.Areas().All();
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_THAT(areas[0].GeneratePartSymbols, ElementsAre(&picture.GetImageElements()[0]));
  EXPECT_THAT(areas[1].GeneratePartSymbols, ElementsAre(&picture.GetImageElements()[1]));
  EXPECT_THAT(easel.Filled(), testing::IsEmpty());
}

TEST_F(PictureTest, AnInterstitialFollowsAnAreaOnlyOnceItsWaitIsOver) {
  SetRemote(RemoteConfigs::inter_start_time, "0");
  SetRemote(RemoteConfigs::areas_inter_wait_time, "60");
  RuntimeGameConfig::SetAreasAvailable(true);
  RuntimeGameConfig::SetAreasInterAvailable(true);
  const PictureAreas& areas = easel.Open(Pictures::kWindmill).Areas();
  // Clicks each polygon of the current area with its own colour. The current area is looked up
  // anew on every call, so the second call finishes the next one.
  const auto endsWithAnAd = [&] {
    for (LayerImageItem* item : areas.Current()->GeneratePartSymbols) {
      Inject<ViewerManager>().ClickAction(&item->Symbol(), item, item->GetCenter());
    }
    player.Wait(3);
    return player.Sees("AdCard");
  };

  EXPECT_FALSE(endsWithAnAd());
  player.Wait(60);
  EXPECT_TRUE(endsWithAnAd());
}

TEST_F(PictureTest, TheGreyPreviewShowsOnlyFromAfar) {
  SetRemote(RemoteConfigs::zoom_color, "1");
  const LayerImageItem& polygon = *Easel::Unfilled(*easel.Open(Pictures::kHeart).GetSymbols().back()).front();
  const auto paperAt = [&](float zoom) {
    Inject<ViewerCameraManager>().SetZoomCoef(zoom);
    const Bitmap screen = player.Screenshot(zoom == 1 ? "coloring-grey-preview" : "coloring-grey-preview-gone");
    const Vec2 point = Easel::PointOf(polygon);
    // The point counts y from the bottom and the bitmap from the top, so y is turned over. Taking
    // off 8 centres the patch of 16 pixels on the polygon.
    const Bitmap patch = screen.Cropped(IVec2(point.x - 8, screen.Height() - point.y - 8), IVec2(16));
    // The brightest red decides, so outlines or digits within the patch do not matter. Bare white
    // paper gives 255, and a lower value means that grey covers the whole patch.
    return std::ranges::max(patch.Pixels(), {}, &Color32::r).r;
  };

  EXPECT_LT(paperAt(1), 255);
  EXPECT_EQ(paperAt(0.69f), 255);
}

}  // namespace
}  // namespace Kavento::Faceton
