/*
 * Checks one picture tile, and one paged list, on a canvas laid over the main menu: what a tap
 * opens, which presses count as taps, how the preview and the lock return after sharing, and when
 * previews are loaded and released. The tile under test overrides the two methods that would leave
 * the menu and writes down a word in place of that, so decisions can be compared as text. Drag,
 * sharing and dialog signals are fired or answered by hand. One tile is given new pictures
 * throughout a test, as a recycled tile in a scrolling list is.
 */
#include "engine/core/signal_bus.h"
#include "library_ui/lists/ui_image_list.h"
#include "shell/signals/image_list_signals.h"
#include "shell/signals/sharing_signals.h"
#include "state/files/textures_manager.h"
#include "state/runtime_game_config.h"
#include "support/game/menu_steps.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::ImageColoringMode;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLockedPicture[] = "1767225611000";

/// Notes what it would open, and stays in the menu.
class NotingTile : public UIImageItem {
 public:
  std::vector<std::string> Opened;

 private:
  void LoadViewer(bool ads) override {
    // Reads the mode from the global at the moment of the call, so the base class must have set it
    // by then. Mode Coloring with ads true gives "Coloring with ads", with ads false just
    // "Coloring".
    Opened.push_back(EnumName(RuntimeGameConfig::ImageColoringMode) + (ads ? " with ads" : ""));
  }
  void OpenPaidBannerForStartColoringImage() override { Opened.push_back("unlock dialog"); }
};

/// A canvas over the main menu, whose own tiles are out of the way.
class TileTest : public GameTest {
 protected:
  TileTest() {
    LaunchToLibrary(*this);
    // The menu's own tiles load previews into the same textures manager, and ContainsTexture could
    // then be true because of them.
    Target("Categories/List").Matches().front()->SetActive(false);
    stage = Theme::Page(NewCanvas("Stage", 90), "Page");
    tile = Instantiate(BuildPictureTile<NotingTile>, stage, TileOptions{});
    Step();
  }

  // "Test" is the list name that the drag signals must carry to concern this tile, and the one
  // expected in CategoryItemKey.
  void Show(const std::string& key) { tile->SetItem("Test", {key, state->Images()->GetImage(key)}); }
  std::string PreviewOf(const std::string& key) { return state->Images()->GetImage(key)->MediumImage(); }
  // Crops the screenshot to the tile's rectangle, so that two looks can be compared pixel by pixel
  // without the rest of the screen.
  Bitmap Look() {
    const Rect place = tile->Transform().WorldRect();
    return player.Screenshot("tile").Cropped(place.min, place.Size());
  }
  void Begin(const std::string& key) { state->SaveProgressImage(key, {}); }
  // Hands over the notes and empties them: a call tells what was opened since the last one, and a
  // tap that opened twice would give two entries.
  std::vector<std::string> Opened() { return std::exchange(tile->Opened, {}); }

  Handle<GameObject> stage;
  Handle<NotingTile> tile;
  Injected<TexturesManager> textures;
};

TEST_F(TileTest, OneTapOpensThePictureOnceInTheModeThatFitsItsState) {
  const auto tap = [this](const std::string& key) {
    Show(key);
    player.Tap(tile);
    return Opened();
  };
  EXPECT_THAT(tap(kFoxPicture), ElementsAre("Coloring with ads"));
  EXPECT_THAT(tap(kLockedPicture), ElementsAre("unlock dialog"));
  EXPECT_EQ(RuntimeGameConfig::CategoryItemKey, "Test");

  // Goes on from the unlock dialog of the locked picture: the mode is the same as for a tap on a
  // free one, but without ads.
  tile->SelectImage(true);
  EXPECT_THAT(Opened(), ElementsAre("Coloring"));

  // Progress outranks the lock: once begun, the picture is continued and the unlock dialog no
  // longer comes.
  Begin(kLockedPicture);
  EXPECT_THAT(tap(kLockedPicture), ElementsAre("Continue with ads"));
  state->FinishImage(kFoxPicture, DateTime::UtcNow());
  EXPECT_THAT(tap(kFoxPicture), ElementsAre("GenerateScreen"));
  EXPECT_TRUE(player.Sees("Stage/Done"));
  // A player who turned back at the loading cover can tap again.
  player.Tap(tile);
  EXPECT_THAT(Opened(), ElementsAre("GenerateScreen"));
}

TEST_F(TileTest, OnlyAShortStillPressOnARestingListIsATap) {
  Show(kFoxPicture);
  const Vec2 center = player.CenterOf(tile);
  // Returns how many openings a press with a sideways move of `pixels` has caused.
  const auto pressAndMove = [&](float pixels) {
    player.Press(center);
    player.MoveTo(center + Vec2(pixels, 0), 0.05);
    player.Release();
    return Opened().size();
  };
  // The limit lies between these two: a move of 4 pixels is still a tap, one of 5 is not.
  EXPECT_EQ(pressAndMove(4), 1);
  EXPECT_EQ(pressAndMove(5), 0);

  // A drag of another list must not block this tile; the same signal with its own list's name
  // does.
  signals->Fire(OnUIImageListStartDragSignal{"Another"});
  EXPECT_EQ(pressAndMove(0), 1);
  signals->Fire(OnUIImageListStartDragSignal{"Test"});
  EXPECT_EQ(pressAndMove(0), 0);
  signals->Fire(OnUIImageListEndDragSignal{"Test"});
  // The end of a drag does not free the tile at once. A press right after it is still refused, and
  // one 0.2 seconds later is taken.
  EXPECT_EQ(pressAndMove(0), 0);
  player.Wait(0.2);
  EXPECT_EQ(pressAndMove(0), 1);

  Action<bool> answer;
  // Keeps the callback in place of answering, so that the test can act between the long press and
  // the player's choice.
  signals->Subscribe<ShowWorkDialog>(&*runtime, [&](const ShowWorkDialog& signal) { answer = signal.Callback; });
  player.LongTap(tile, 0.6);
  // Nobody has chosen the tile yet, so the signal must pass it by. After answer(true) the same
  // signal makes it restart the picture.
  signals->Fire(ContinueColoringImageSignal{false});
  EXPECT_THAT(Opened(), IsEmpty());
  ASSERT_TRUE(answer);
  answer(true);
  signals->Fire(ContinueColoringImageSignal{false});
  EXPECT_THAT(Opened(), ElementsAre("Restart with ads"));
}

TEST_F(TileTest, AGrownPreviewShrinksBackWhenTheSharePreviewClosesOnAChosenTile) {
  Show(kFoxPicture);
  player.Wait(0.2);
  auto* const tweener = tile->Owner().GetComponentInChildren<UIRectTransformTweenScale>();
  ASSERT_TRUE(tweener);
  UIRectTransformTweenScale& grow = *tweener;
  const RectTransform& preview = grow.Owner().Transform();
  // Taken before the tile grows, as the size to which it must return. `preview` is a reference, so
  // later calls of Size() read the current state.
  const float width = preview.Size().x;
  grow.Play(true);
  player.Wait(1);
  // 0.8 of 1080 is 864.
  EXPECT_EQ(preview.Size().x, 0.8f * 1080);
  signals->Fire<OnSharingZoomoutSignal>();
  player.Wait(1);
  EXPECT_EQ(preview.Size().x, 0.8f * 1080) << "a tile that nobody chose keeps its size";

  Action<bool> answer;
  signals->Subscribe<ShowWorkDialog>(&*runtime, [&](const ShowWorkDialog& signal) { answer = signal.Callback; });
  player.LongTap(tile, 0.6);
  ASSERT_TRUE(answer);
  answer(true);
  signals->Fire<OnSharingZoomoutSignal>();
  player.Wait(1);
  EXPECT_EQ(preview.Size().x, width);
}

TEST_F(TileTest, TheSharePreviewClosingGivesAChosenLockedTileItsLockBack) {
  // Answers yes at once, so in this test a long tap alone makes the tile a chosen one.
  signals->Subscribe<ShowWorkDialog>(&*runtime, [](const ShowWorkDialog& signal) { signal.Callback(true); });
  struct Case {
    const char* picture;
    bool chosen;
    bool lockShows;
  };
  for (const Case& test :
       {Case{kLockedPicture, true, true}, Case{kLockedPicture, false, false}, Case{kFoxPicture, true, false}}) {
    Show(test.picture);
    Step();
    GameObject& lock = *Target("Stage/Locked").Matches(true).front();
    // Hidden by hand, so that a lock seen at the end must have been switched on by the closing
    // signal. Only a locked picture on a chosen tile may get it back.
    lock.SetActive(false);
    if (test.chosen) player.LongTap(tile, 0.6);
    signals->Fire<OnSharingZoomoutSignal>();
    Step();
    EXPECT_EQ(lock.ActiveSelf(), test.lockShows) << test.picture << (test.chosen ? " chosen" : "");
  }
}

TEST_F(TileTest, ARecycledTileNeverShowsOrKeepsThePreviousPreview) {
  Show(kBalloonPicture);
  WaitForPreviews(*this);
  const Bitmap balloon = Look();

  // Whichever stage the first load has reached when the tile moves on.
  for (int frames = 0; frames < 8; ++frames) {
    Show(kFoxPicture);
    // From 0 to 7 frames pass before the tile moves on, so the load is met before it starts, on
    // its way and when done.
    Step(frames);
    Show(kBalloonPicture);
    // Having no texture yet is allowed; having one with another picture's name is not.
    EXPECT_FALSE(tile->GetTexture() && tile->GetTexture()->Name != PreviewOf(kBalloonPicture));
    player.Wait(0.3);
    EXPECT_TRUE(Look() == balloon) << frames;
    // Looks are not enough: the abandoned preview must also leave the manager, even if its load
    // finished after the tile had moved on.
    EXPECT_FALSE(textures->ContainsTexture(PreviewOf(kFoxPicture))) << frames;
  }
}

TEST_F(TileTest, ADisabledTileHoldsNoPreviewAndLoadsItAgain) {
  for (int frames = 0; frames < 8; ++frames) {
    Show(kFoxPicture);
    Step(frames);
    tile->Owner().SetActive(false);
    player.Wait(0.3);
    EXPECT_FALSE(textures->ContainsTexture(PreviewOf(kFoxPicture))) << frames;
    // Enabling the tile must start the load again by itself, with no new call of Show.
    tile->Owner().SetActive(true);
    WaitForPreviews(*this);
    EXPECT_FALSE(player.Sees("Stage/Spinner"));
  }
}

TEST_F(TileTest, APagedListGrowsAsItsEndShowsAndSkipsUnknownPictures) {
  std::vector<std::string> keys{"unknown"};
  // Makes 15 keys, of which 14 are known pictures.
  for (int index = 0; index < 14; ++index) keys.push_back(state->Images()->Images.nth(index)->first);
  Node grid = AddNode(stage, "Grid").Grid({.Columns = 3, .CellSize = Vec2(200), .Spacing = Vec2(20)}).Hidden();
  UIImageList& list = *grid.Add<UIImageList>(
      grid, [](Node parent) -> UIImageItem& { return BuildPictureTile(parent, {.Size = 200}); }, 6);

  // Initialize accepts the keys while the grid is hidden, but builds no tile until it is active.
  EXPECT_TRUE(list.Initialize("Test", keys));
  EXPECT_THAT(list.Items(), IsEmpty());
  grid.Owner().SetActive(true);
  std::set<size_t> sizes;
  // The set keeps the distinct sizes seen over 20 frames. Pages of 6 give 6, 12 and then 14, as
  // the unknown key takes no place.
  for (int frame = 0; frame < 20; ++frame, Step()) sizes.insert(list.Items().size());
  EXPECT_THAT(sizes, ElementsAre(6, 12, 14));
  EXPECT_EQ(list.Items().nth(3)->second->Container().AnchoredPosition().y, 0);
  // With three columns, item 3 stands in the first and item 4 in the middle one. 110 is half of a
  // 200 cell plus 20 spacing, so the middle column hangs half a row lower.
  EXPECT_EQ(list.Items().nth(4)->second->Container().AnchoredPosition().y, -110);
}

}  // namespace
}  // namespace Kavento::Faceton
