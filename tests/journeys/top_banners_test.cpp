/*
 * Drives the carousel of banners above the library in a launched game and reads back what a player
 * would find there. UseBanners swaps the shipped models for plain ones and has the manager
 * rebuild, so it needs a launched game that still holds at least one banner. Current names the
 * banner the panel reports, and both Swipe and TapBanner rest on it. The later tests leave the
 * shipped set in place and follow a tap on a banner to the picture, category or program it leads
 * to.
 */
#include "engagement/events/game_events_manager.h"
#include "engine/ui/particle_graphic.h"
#include "library_ui/top_banners/banners_container.h"
#include "library_ui/top_banners/banners_panel.h"
#include "library_ui/top_banners/ui_top_banners_manager.h"
#include "state/runtime_game_config.h"
#include "support/game/easel.h"
#include "support/game/menu_steps.h"
#include "toolkit/widgets/dots.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::TopBannerType;
using testing::ElementsAre;

constexpr char kGiftPicture[] = "1767225600201";
constexpr char kLighthouse[] = "1767225605000";
constexpr Vec2 kForwards{-300, 0};

class TopBannersJourney : public GameTest {
 protected:
  // Set in the constructor, so that it already holds when a test launches the game.
  TopBannersJourney() { localSettings->AdFill = false; }

  std::string Current() { return player.WaitFor<BannersPanel>().Curr(); }
  UITopBannersManager& Manager() { return *Target("TopBanners").Matches(true)[0]->GetComponent<UITopBannersManager>(); }
  size_t LiveViews() { return Target::Of<IBannerBase>().Matches(true).size(); }

  void LaunchAsReturningPlayer() {
    MakeReturningPlayer(*this);
    LaunchToLibrary(*this);
  }

  std::string Swipe(Vec2 distance) {
    player.Drag("Carousel/Window", distance);
    player.Wait(1);
    return Current();
  }

  // Does not swipe: it waits for the carousel to come round to the banner by itself, which is why
  // the wait may last up to 60.
  void TapBanner(const std::string& name) {
    player.WaitUntil("the banner " + name, [&] { return Current() == name; }, 60);
    player.Tap(name + "/Card");
  }

  /// Plain banners that look like the first shipped one, in place of them all.
  void UseBanners(const std::vector<std::string>& names, const Action<IBannerBase::Model&>& change = {}) {
    auto& banners = state->TopBanners()->Banners;
    // Copied before clear() destroys the models. A second call in the same test finds a file here
    // because the first one left its own banners in the map.
    const std::string file = banners.begin()->second->File();
    banners.clear();
    for (const std::string& name : names) {
      banners[name] = std::make_shared<IBannerBase::Model>(
          IBannerBase::Model{.Key = name, .Name = name, .AndroidFile = file, .Type = TopBannerType::OPEN_BANNER});
      // The banner is already in the map when `change` runs, so a callback that calls the manager
      // makes it look at a half-filled set.
      if (change) change(*banners[name]);
    }
    Manager().CheckAvailableBanners();
    player.Wait(0.5);
  }
};

TEST_F(TopBannersJourney, ItTurnsByItselfAndByHandKeepingFourViewsAtMost) {
  LaunchToLibrary(*this);
  UseBanners({"a", "b", "c", "d", "e", "f"});
  // With the 0.5 waited in UseBanners this is 2.8 after the rebuild, still on "a"; one more second
  // makes 3.8, and the carousel has turned once.
  player.Wait(2.3);
  EXPECT_EQ(Current(), "a");
  player.Wait(1);
  EXPECT_EQ(Current(), "b");

  std::string seen;
  // From "b", six turns forwards give c, d, e, f, a, b, wrapping after "f"; three backwards give
  // a, f, e. The last, "e", has index 4, which is the dot expected below.
  for (int turn = 0; turn < 6; ++turn) seen += Swipe(kForwards);
  for (int turn = 0; turn < 3; ++turn) seen += Swipe(-kForwards);
  EXPECT_EQ(seen, "cdefabafe");
  EXPECT_EQ(player.WaitFor(Target::Of<Dots>().In("Carousel")).GetComponent<Dots>()->CurrentDot(), 4);
  EXPECT_EQ(LiveViews(), 4u);
}

TEST_F(TopBannersJourney, FewBannersTurnBothWaysOrStandStillOrFoldAway) {
  LaunchToLibrary(*this);
  state->TopBanners()->SwitchBannerAnimationDuration = 0.05f;
  UseBanners({"a", "b", "c"});
  EXPECT_EQ(Swipe(-kForwards), "c");
  UseBanners({"a", "b"});
  // With two banners the same one is the neighbour on both sides, so two swipes backwards go from
  // "a" to "b" and back to "a".
  EXPECT_EQ(Swipe(-kForwards), "b");
  EXPECT_EQ(Swipe(-kForwards), "a");
  UseBanners({"a"});
  // Longer than the 3.8 within which six banners turn by themselves, so a lone banner would have
  // moved by now.
  player.Wait(4);
  EXPECT_EQ(Swipe(kForwards), "a");
  EXPECT_FALSE(player.Sees("Carousel/Dots"));
  // No LinkTo is set, so this link banner has nowhere to lead; as the only one, it takes the whole
  // carousel with it. The next set must bring the carousel back.
  UseBanners({"a"}, [](auto& banner) { banner.Type = TopBannerType::OPEN_LINK; });
  EXPECT_FALSE(player.Sees("Carousel"));
  UseBanners({"Unlock_13"});
  EXPECT_TRUE(player.CanTap("Unlock_13/Card"));
}

TEST_F(TopBannersJourney, ABannerThatCannotLoadIsDroppedAndARebuildDuringLoadingStartsOver) {
  LaunchToLibrary(*this);
  // Only names longer than one letter get a bad file, so "a" and "b" remain. The check inside the
  // callback restarts the rebuild after each of the four banners, while earlier loading may still
  // be going on.
  UseBanners({"broken", "a", "lost", "b"}, [&](auto& banner) {
    if (banner.Name.size() > 1) banner.AndroidFile = banner.Name == "lost" ? "../outside" : "missing.file";
    Manager().CheckAvailableBanners();
  });
  player.Wait(1);
  EXPECT_EQ(Manager().BannersAmount(), 2);
  EXPECT_EQ(Current(), "a");
  EXPECT_EQ(Swipe(kForwards), "b");
  TakeExceptions();
}

TEST_F(TopBannersJourney, APictureOpenedFromABannerIsNotRecordedAsFinished) {
  LaunchToLibrary(*this);
  EXPECT_FALSE(Target("daily_picture").Matches(true).size()) << "A new player gets no daily banner";
  RuntimeGameConfig::ImageColoringMode = GameEnums::ImageColoringMode::GenerateScreen;
  TapBanner("lighthouse");
  Easel easel(*this);
  EXPECT_EQ(easel.WaitForPicture().Key(), kLighthouse);
  EXPECT_TRUE(easel.Filled().empty());
  easel.Leave();
  EXPECT_FALSE(state->IsImageInCompleted(kLighthouse));
}

TEST_F(TopBannersJourney, TheGiftIsUnlockedAnnouncedAndListedAndItsBannerGoes) {
  LaunchToLibrary(*this);
  // Counted before the tap, so the test holds for whatever number of banners is shipped.
  const int banners = Manager().BannersAmount();
  TapBanner("gift");
  player.Tap("HiddenImage/View");
  player.WaitFor(TileOf(kGiftPicture));
  EXPECT_TRUE(state->IsUnlockedImage(kGiftPicture));
  EXPECT_EQ(Manager().BannersAmount(), banners - 1);
}

TEST_F(TopBannersJourney, ATapWhileTheCarouselTurnsActsOnTheBannerUnderIt) {
  LaunchToLibrary(*this);
  state->TopBanners()->SwitchBannerAnimationDuration = 1;
  Manager().CheckAvailableBanners();
  const auto& container = *Target::Of<BannersContainer>().Matches(true)[0]->GetComponent<BannersContainer>();
  player.WaitUntil("the turn to the gift", [&] { return container.IsBusy() && Current() == "lighthouse"; }, 60);
  // Of a turn lasting 1, 0.6 has passed: the gift is well into view, yet the carousel is still
  // busy, as the assertion after it makes sure.
  player.Wait(0.6);
  ASSERT_TRUE(container.IsBusy());
  player.TapAt(player.CenterOf("gift/Card"));
  player.WaitFor("HiddenImage/View");
  EXPECT_TRUE(state->IsUnlockedImage(kGiftPicture));
}

TEST_F(TopBannersJourney, TheEventsBannerOpensItsCategoryAndTheDailyOneTodaysPicture) {
  LaunchAsReturningPlayer();
  const GameEventsManager& event = *GameEventsManager::Instance;
  OpenCategory(*this, "NewImages");
  TapBanner(event.EventName());
  player.WaitFor(TileOf(event.EventDict().begin()->first));
  TapBanner("daily_picture");
  EXPECT_EQ(Easel(*this).WaitForPicture().Model().DailyDate(), DateTime::Now().Date());
}

TEST_F(TopBannersJourney, ACompletedEventIsSalutedOnce) {
  LaunchAsReturningPlayer();
  GameEventsManager& event = *GameEventsManager::Instance;
  for (const auto& [key, picture] : event.EventDict()) event.FinishImage(key);
  // Kept as a reference, so both passes of the loop look at the same effect.
  const Particles& salute = Manager().Owner().GetComponentInChildren<ParticleGraphic>()->Effect;
  for (const bool isSaluted : {true, false}) {
    Manager().CheckAvailableBanners();
    player.WaitFor(event.EventName() + "/Completed", 60);
    EXPECT_EQ(salute.IsPlaying(), isSaluted);
    // Gives the first salute time to end, so that one playing in the second pass would be a new
    // one.
    player.Wait(4);
  }
}

TEST_F(TopBannersJourney, ALinkOpensAndASocialPageFallsBackToItsAddressOnce) {
  LaunchToLibrary(*this);
  for (const std::string link : {"https://a.example/", "https://facebook.example/faceton"}) {
    UseBanners({"link"}, [&](auto& banner) {
      banner.Type = TopBannerType::OPEN_LINK;
      banner.LinkTo = link;
    });
    const Vec2 banner = player.CenterOf("link/Card");
    player.TapAt(banner);
    // Two quick taps on the same spot must still launch the address once: the list below has
    // exactly one entry for each link.
    if (link.ends_with("faceton")) player.TapAt(banner);
    player.Wait(1.5);
  }
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "https://a.example/"),
                                    ElementsAre("xdg-open", "https://facebook.example/faceton")));
}

}  // namespace
}  // namespace Kavento::Faceton
