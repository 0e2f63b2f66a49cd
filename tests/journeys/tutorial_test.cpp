/*
 * Plays the tutorial from its entry in the settings to its end, going by what the card says and
 * where the hand points. OpenTutorial comes first; ExpectStep then lets each step settle before
 * the test acts, and Fingertip gives the point to tap, so no test needs to know which polygon is
 * wanted. ExpectRefusesAllBut checks that input outside the current step changes nothing. The
 * parameterized tests repeat the zoom steps in three window sizes, and the last two tests cover a
 * new player and leaving early.
 */
#include "ads/ads_manager.h"
#include "engine/render/batches.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "support/game/finish_steps.h"
#include "support/game/menu_steps.h"
#include "support/game/viewer_test.h"

namespace Kavento::Faceton {
namespace {

class TutorialJourney : public ViewerTest {
 protected:
  void OpenTutorial() {
    LaunchToLibrary(*this);
    player.Tap("LibraryPage/SettingsButton");
    player.Tap("Settings/Tutorial");
    easel.WaitForPicture();
  }

  static Vec2 Middle() { return Vec2(Display::Size()) / 2.0f; }
  static Vec2 Fingertip() { return Target("Gesture").Matches().at(0)->Transform().Position(); }

  // The card must begin with the step's number and contain `words`. An empty `words` is found in
  // every text, so it leaves only the number to check.
  void ExpectStep(int number, const std::string& words) {
    player.Wait(2.2);
    EXPECT_THAT(player.TextOf("UITutorialMenu/Card"),
                testing::AllOf(testing::StartsWith("Step " + std::to_string(number)), testing::HasSubstr(words)));
    player.Screenshot("tutorial-" + std::to_string(number));
  }

  /// Tries everything but `expected`, none of which may change anything.
  void ExpectRefusesAllBut(const Target& expected) {
    // std::tuple stores copies of these values, so they stay as they were while the taps below try
    // to change them.
    const auto before =
        std::tuple(easel.Selected(), easel.Filled(), view->ZoomCoef(), player.TextOf("UITutorialMenu/Card"));
    for (const Target& item : {Swatch(1), Swatch(2), Swatch(3), Target("Palette/Hint"), Target("Palette/Wand")}) {
      // Targets are compared by the objects they match, not by how they are written. "Nothing"
      // matches no object, so with it every item in sight is tapped.
      if (player.Sees(item) && item.Matches() != expected.Matches()) player.Tap(item);
    }
    player.TapAt(Easel::PointOf(*Easel::Unfilled(easel.ColorNumbered(6)).front()));
    player.Wheel(Middle(), -2);
    player.Wait(1);
    EXPECT_EQ(std::tuple(easel.Selected(), easel.Filled(), view->ZoomCoef(), player.TextOf("UITutorialMenu/Card")),
              before);
    EXPECT_FALSE(player.Sees("AddBooster/Content"));
  }

  void WheelUntilTheStepEnds(float notches) {
    // Far more than the three notches that end a zoom step, and without pauses. The callers then
    // expect the very next step, so the surplus must not carry the tutorial any further.
    for (int turn = 0; turn < 30; ++turn) player.Wheel(Middle(), notches);
  }

  /// One notch at a time, as a hand turns it.
  void TurnTheWheel(int notches, float way) {
    for (int notch = 0; notch < notches; ++notch) {
      player.Wheel(Middle(), way);
      player.Wait(0.3);
    }
  }

  /// The unfilled polygons of the colours that the tutorial never selects, ascending; with `shown`, only those whose
  /// numbers show.
  std::vector<int> UnselectedPolygons(bool shown) const {
    const auto batches = World::Current().FindAll<NumberBatch>();
    const auto digits =
        std::ranges::find(batches, "Digits", [](const NumberBatch* batch) { return batch->Owner().Name(); });
    std::vector<int> polygons;
    for (int number = 3; number <= easel.Picture().ColorCount(); ++number) {
      for (const LayerImageItem* polygon : Easel::Unfilled(easel.ColorNumbered(number))) {
        // `digits` is dereferenced only when `shown` is true, since the test before it
        // short-circuits.
        if (!shown || (*digits)->IsVisible(polygon->Index())) polygons.push_back(polygon->Index());
      }
    }
    // The polygons were gathered colour by colour, so their indices are in no order yet;
    // std::ranges::set_intersection in the zoom-out test needs both its inputs ascending.
    std::ranges::sort(polygons);
    return polygons;
  }

  /// The state that the analytics gave for each start and end of a picture.
  static std::vector<std::string> StartStates() {
    std::vector<std::string> states;
    for (const Json& event : ReadAnalytics()) {
      const std::string name = event["event"].AsString();
      if (name == "app_game_started" || name == "app_game_ended") {
        states.push_back(name + " " + event["parameters"]["state"].AsString());
      }
    }
    return states;
  }
};

TEST_F(TutorialJourney, FollowingTheHandLeadsFromTheFirstStepToTheLast) {
  OpenTutorial();
  EXPECT_EQ(RuntimeGameConfig::ImageColoringMode, GameEnums::ImageColoringMode::Coloring);
  const int completions = state->UserData()->TutorialComplete;
  // A copy taken before the hint, the wand and the splash are used; at the end the counts must
  // equal it, so the tutorial's boosters cost the player nothing.
  const BoosterMap boosters = state->Boosters();
  EXPECT_FALSE(player.Sees("TopBar"));

  ExpectStep(1, "zoom in");
  ExpectRefusesAllBut("Nothing");
  WheelUntilTheStepEnds(1);
  ExpectStep(2, "zoom out");
  WheelUntilTheStepEnds(-1);

  // Each row holds words from the card and the item the hand should point at. "Nothing" stands for
  // a tap on the picture, where no item is exempt. The ten rows are steps 3 to 12.
  const std::pair<const char*, Target> taps[] = {{"first colour", Swatch(1)},        {"highlighted polygon", "Nothing"},
                                                 {"second colour", Swatch(2)},       {"highlighted polygon", "Nothing"},
                                                 {"A hint", "Palette/Hint"},         {"highlighted polygon", "Nothing"},
                                                 {"magic wand", "Palette/Wand"},     {"any 3", "Nothing"},
                                                 {"colour splash", "Palette/AllIn"}, {"any 4", "Nothing"}};
  int step = 3;
  for (const auto& [words, item] : taps) {
    ExpectStep(step++, words);
    // Skipped for the rows with "Nothing": only the steps that ask for a palette item are tried
    // with wrong input here.
    if (!item.Matches().empty()) ExpectRefusesAllBut(item);
    player.TapAt(Fingertip());
  }

  player.Wait(0.5);
  EXPECT_EQ(std::ssize(easel.Filled()), easel.Picture().PolygonCount());
  for (const char* part : {"UITutorialMenu/Card", "UITutorialMenu/Back", "Gesture/Hand"})
    EXPECT_FALSE(player.Sees(part));
  EXPECT_EQ(state->UserData()->TutorialComplete, completions + 1);
  EXPECT_EQ(state->Boosters(), boosters);
  WaitForFinishScreen(*this);
  // ElementsAre fixes the whole list, so one start and one end are reported and no more.
  EXPECT_THAT(StartStates(), testing::ElementsAre("app_game_started restart", "app_game_ended restart"));
  player.Back();
  WaitForScene(GameEnums::Scenes::ProjectList);
}

// A class of its own keeps the parameter away from TutorialJourney, whose TEST_F tests run once
// and have none.
class TutorialWindowJourney : public TutorialJourney, public testing::WithParamInterface<IVec2> {};

// The generator names the runs by size, such as 1600x900; GoogleTest wants these names unique and
// free of punctuation.
INSTANTIATE_TEST_SUITE_P(In, TutorialWindowJourney,
                         testing::Values(GameTest::kPhone, GameTest::kTablet, IVec2(1600, 900)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(TutorialWindowJourney, ThreeNotchesOfTheWheelEndEachZoomStep) {
  // Comes before OpenTutorial, so that the picture is fitted to this size as it opens.
  SetWindowSize(GetParam());
  OpenTutorial();
  ExpectStep(1, "zoom in");
  TurnTheWheel(3, 1);
  ExpectStep(2, "zoom out");
  TurnTheWheel(3, -1);
  ExpectStep(3, "first colour");
}

TEST_P(TutorialWindowJourney, TheZoomOutAfterTheHintsPolygonEndsWhereThePictureOpenedWithItsNumbers) {
  SetWindowSize(GetParam());
  OpenTutorial();
  ExpectStep(1, "zoom in");
  // Taken after the first step has settled and before any wheel turn, so it is the view that the
  // later zoom-out must come back to.
  const auto opened = std::pair(view->ZoomCoef(), view->Position());
  const std::vector<int> numbers = UnselectedPolygons(true);
  ASSERT_FALSE(numbers.empty());
  WheelUntilTheStepEnds(1);
  ExpectStep(2, "zoom out");
  WheelUntilTheStepEnds(-1);
  // Steps 3 to 8 are two colours and the hint, each followed by its polygon. After the last of
  // them the camera goes back, which is what the checks at step 9 look at.
  for (int step = 3; step <= 8; ++step) {
    ExpectStep(step, "");
    player.TapAt(Fingertip());
  }

  ExpectStep(9, "magic wand");
  player.Screenshot(fmt::format("tutorial-zoomed-out-{}x{}", GetParam().x, GetParam().y));
  EXPECT_NEAR(view->ZoomCoef(), opened.first, 1e-4);
  EXPECT_LT(glm::distance(view->Position(), opened.second), 1e-3f);
  std::vector<int> unfilled;
  std::ranges::set_intersection(numbers, UnselectedPolygons(false), std::back_inserter(unfilled));
  // Without this, two empty lists would satisfy the comparison that follows.
  EXPECT_FALSE(unfilled.empty());
  EXPECT_EQ(UnselectedPolygons(true), unfilled) << "the numbers that showed as it opened, and no others";
}

// Its own hand points at what it asks for, and nothing it leaves unstored is offered for a video.
TEST_F(TutorialJourney, ANewPlayerSeesOnlyTheTutorialsHandAndNoPromoBadge) {
  SetRemote(GameEnums::RemoteConfigs::badge_start_delay, "2");
  RunState::TutorShowed = false;
  OpenTutorial();
  ExpectStep(1, "zoom in");
  WheelUntilTheStepEnds(1);
  ExpectStep(2, "zoom out");
  WheelUntilTheStepEnds(-1);
  ExpectStep(3, "first colour");
  player.TapAt(Fingertip());
  // Thirty looks 0.1 apart cover three seconds, so a hand that showed only for a moment is caught
  // too, and the first sighting ends the test.
  for (int look = 0; look < 30; ++look) {
    player.Wait(0.1);
    ASSERT_FALSE(player.Sees("FirstColorHint/Hand/Picture"));
  }
  player.TapAt(Fingertip());
  // The badge waits for a video to offer, and would show by now with one ready.
  player.WaitUntil("a video is ready", AdsManager::IsRewardedReady);
  player.Wait(8);
  EXPECT_FALSE(player.Sees("PromoBadge/Offer"));
}

TEST_F(TutorialJourney, ItsBackButtonLeavesWithoutAnAd) {
  SetLanguage("ar");
  SetWindowSize(kTablet);
  // With this value an interstitial is due at once, as in the viewer's back key test, so its
  // absence here is down to the tutorial.
  SetRemote(GameEnums::RemoteConfigs::inter_start_time, "0");
  OpenTutorial();
  player.Wait(1);
  player.Screenshot("tutorial-arabic-tablet");
  player.Tap("UITutorialMenu/Back");
  // The scene has to change within 3 and nobody dismisses an ad card, so an ad waiting for its
  // Continue button would fail this.
  WaitForScene(GameEnums::Scenes::ProjectList, 3);
}

}  // namespace
}  // namespace Kavento::Faceton
