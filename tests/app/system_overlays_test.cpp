/*
 * Puts prompts, a share sheet, ad cards and a banner above a page and checks which taps and back
 * presses still reach what lies beneath. The fixture places a button on a page and a back key
 * reader under the overlays, and both write into one list of words. Callbacks handed to prompts
 * and ads write into the same list, so its order shows who answered and when. The tests act
 * through the simulated player and then compare that list, or the texts and sizes on screen.
 */
#include "app/overlays/system_overlays.h"

#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "platform/share_sheet.h"
#include "support/game/game_test.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The overlays above a page that would hear taps and the back key.
class SystemOverlaysTest : public GameTest {
 public:
  SystemOverlaysTest() {
    Services().Bind<SystemOverlays>();
    Theme::Page(NewCanvas("Game"), "Page").Add<Button>()->OnClick.Subscribe(&listener, Noting("page"));
    // The key is read in the Layout phase of each frame. For the tests to hold, a press that an
    // overlay has taken must no longer count as pressed by then.
    runtime->On(FramePhase::Layout).Subscribe(&listener, [this] {
      if (Inject<Input>().BackPressed()) heard.push_back("back");
    });
    Step();
  }

  // The action keeps its own copy of the word but points to the fixture, so it must not run after
  // the test has ended.
  Action<> Noting(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  // The half second is game time and counts towards any countdown or toast that is running.
  void Look(std::string_view name) {
    player.Wait(0.5);
    player.Screenshot(fmt::format("system-{}", name));
  }

  Object listener;
  std::vector<std::string> heard;
};

TEST_F(SystemOverlaysTest, AlertsTakeTurnsAndKeepTapsAndTheBackKeyFromTheGame) {
  // Each literal becomes a std::string here, which is what lets "left " + title join the two.
  for (const std::string title : {"No connection", "Second", "Third"}) {
    prompts->Show(Alert{title,
                        "Check that you are online, and then try again.",
                        {{"Retry", Noting("retry")}, {"No", Noting("no")}},
                        Noting("left " + title)});
  }
  Look("alert");
  player.Tap(Target::WithText("Retry"));
  player.WaitUntilGone(Target::WithText("No connection"));
  player.Back();
  player.WaitUntilGone(Target::WithText("Second"));
  player.TapAt({20, 20});
  // Waits for the whole prompt instead of a title, so the queue is empty before the last back
  // press, which the page must hear.
  player.WaitUntilGone("SystemPrompt");
  player.Back();

  EXPECT_THAT(heard, ElementsAre("retry", "left Second", "left Third", "back"));
}

// Delete is the second of three buttons and the sheet answers with a zero-based index, so the
// message reads "Sheet.On1".
TEST_F(SystemOverlaysTest, RatingOpensTheStoreAndAnActionSheetAnswersByIndex) {
  prompts->Show(RateDialog{"Enjoying Faceton?", "A rating helps others to find the game.", "Rate it", "No, thanks",
                           "Remind me later", "market://details?id=x", Noting("rated"), Noting("declined")});
  Look("rating");
  player.Tap(Target::WithText("Rate it"));
  EXPECT_THAT(launched, ElementsAre(ElementsAre("xdg-open", "market://details?id=x")));

  java->OnMessage.Subscribe(&listener, [this](const JavaMessage& message) {
    heard.push_back(message.Receiver + "." + message.Method + message.Argument);
  });
  java->CallStatic(JavaClasses::kDialogPlugin, "ShowActionSheet",
                   {"What about this picture?", 3, std::vector<std::string>{"Restart", "Delete", "No"}, "Sheet", "On"});
  Look("action-sheet");
  player.Tap(Target::WithText("Delete"));
  EXPECT_THAT(heard, ElementsAre("rated", "Sheet.On1"));
}

TEST_F(SystemOverlaysTest, TheShareSheetShowsThePictureAndWhereItIs) {
  adStage->Play({false, [] {}, [] {}});
  player.Wait(AdStage::kSecondsUntilClosable + 0.1);
  // The screenshot is taken while the ad card is still open, so the order of writing and closing
  // decides what the picture shows.
  Files::Write(folders->Data / "7.jpg", EncodeJpeg(Inject<Renderer>().Screenshot(), 90));
  adStage->Close();

  Inject<ShareSheet>().Share({"Look what I coloured!", "My picture", folders->Data / "7.jpg"});
  player.WaitFor(Target::WithText((folders->Pictures / "Faceton-7.jpg").string()));
  player.WaitFor("SystemPrompt/Picture");
  Look("share");
  player.Tap(Target::WithText("Copy the message"));
  EXPECT_EQ(session->Text(), "Look what I coloured!");

  // The phone says that it copied, and keeps no tap or back press from the game meanwhile.
  player.WaitFor(Target::WithText("Message copied"));
  Look("share-copied");
  player.TapAt({20, 20});
  player.Back();
  // Checked before the wait below, to prove that neither the tap nor the back press dismissed the
  // message.
  EXPECT_TRUE(player.Sees(Target::WithText("Message copied")));
  player.WaitUntilGone(Target::WithText("Message copied"), PromptQueue::kToastSeconds);
  EXPECT_THAT(heard, ElementsAre("page", "back"));
}

TEST_F(SystemOverlaysTest, AnInterstitialCanBeClosedWithinThreeSecondsAndARewardedCardCountsDownFive) {
  adStage->Play({false, [] {}, Noting("closed")});
  // Both inputs come before the close button exists. They must neither close the card nor reach
  // the page, so nothing is heard.
  player.Back();
  player.TapAt({20, 20});
  EXPECT_THAT(heard, IsEmpty());
  player.WaitFor("AdCard/Close", 3);
  Look("interstitial");
  player.Tap("AdCard/Close");
  player.WaitUntilGone("AdCard");

  adStage->Play({true, Noting("watched"), Noting("closed")});
  EXPECT_EQ(player.TextOf("AdCard/Seconds"), "5");
  player.Wait(2);
  Look("rewarded");
  EXPECT_THAT(heard, ElementsAre("closed"));
  player.WaitFor("AdCard/Continue");
  Look("rewarded-end");
  player.Tap("AdCard/Continue");
  // A rewarded card reports "watched" before "closed". The first "closed" is left from the
  // interstitial.
  EXPECT_THAT(heard, ElementsAre("closed", "watched", "closed"));
}

TEST_F(SystemOverlaysTest, TheBannerKeepsToItsHeightAndCardsSpeakTheSystemsLanguage) {
  for (const auto& [language, window] : {std::pair{"es", kPhone}, {"ar", kTablet}}) {
    SetLanguage(language);
    ReadingDirection::RightToLeft = window == kTablet;
    SetWindowSize(window);
    adStage->SetBannerVisible(true);
    Look(fmt::format("banner-{}", language));
    // The top edge of the strip equals its height only while the strip stands on y = 0, so this
    // checks position and size together, to half a pixel.
    EXPECT_NEAR(player.WaitFor("AdBanner/Strip").Transform().WorldRect().max.y,
                Inject<MaxSdk>().Banner().AdaptiveHeight() * DesktopDevice::Density(), 0.5);
    adStage->SetBannerVisible(false);

    adStage->Play({true, [] {}, [] {}});
    Look(fmt::format("rewarded-{}", language));
    EXPECT_EQ(player.TextOf("AdCard/Brand"), window == kPhone ? "Consejo" : "نصيحة");
    player.Tap("AdCard/Close");
    player.WaitUntilGone("AdCard");
  }
}

}  // namespace
}  // namespace Kavento::Faceton
