/*
 * Checks the frame that dialogs share: opening, closing, the dim behind them, their entry for the
 * back key and their pages. Build puts together a dialog of two pages and Open shows it and waits
 * until it stands. Two lists record what went out meanwhile: `shown` the banner view signals,
 * `closed` the names of closed dialogs. The tests compare those lists with what the player can
 * still tap.
 */
#include "engine/render/display.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/input/back_button_manager.h"
#include "shell/signals/popup_signals.h"
#include "support/game/widget_test.h"
#include "toolkit/overlay/ui_blackout_image.h"
#include "toolkit/text/text_pic_new.h"
#include "toolkit/widgets/dots.h"
#include "toolkit/widgets/ui_loading.h"
#include "toolkit/widgets/ui_timer.h"

namespace Kavento::Faceton {
namespace {

using testing::ElementsAre;

class DialogShellTest : public WidgetTest {
 public:
  // The services are bound here, before any test builds a dialog or uses `blur`. The "Behind"
  // button lies under the dialogs and tells whether they block the screen.
  DialogShellTest() {
    Services().Bind<BackButtonManager>();
    Services().Bind<UIBlackoutImage>(BuildBlackoutImage).AtOnce();
    signals->Subscribe<ScrollBannerViewSignal>(&listener,
                                               [this](ScrollBannerViewSignal signal) { shown.push_back(signal.Show); });
    AddButton(screen, "Behind");
  }

  // The panel from BuildDialog is page 1 and "More" is page 2. Wake comes last, when the pages,
  // the button and the subscription are in place.
  UIScrollSnapBanner& Build(const std::string& name, const DialogOptions& options = {}) {
    auto [dialog, panel] = BuildDialog<UIScrollSnapBanner>(name, options);
    AddDialogTitle(panel, name);
    Theme::PrimaryButton(panel, "Ok", "OK")->OnClick.Subscribe(&dialog, &UIScrollSnapBanner::CloseBanner);
    Theme::Label(Theme::DialogPanel(AddDialogPage(dialog, "More"), "Panel"), "Text", Theme::kBody, "More");
    dialog.OnCloseBanner.Subscribe(&listener, [this, name] { closed.push_back(name); });
    dialog.Owner().Wake();
    return dialog;
  }

  // ASSERT_TRUE needs a function returning void, and a failure leaves only this helper, not the
  // test that called it.
  void Open(UIScrollSnapBanner& dialog) {
    dialog.OpenBanner();
    player.Wait(0.5);
    ASSERT_TRUE(dialog.IsOpen());
  }

  Injected<UIBlackoutImage> blur;
  std::vector<bool> shown;
  std::vector<std::string> closed;
};

TEST_F(DialogShellTest, EveryWayOfClosingTakesTheDimAndTheBackEntryAwayOnce) {
  UIScrollSnapBanner& dialog = Build("Dialog");
  const std::pair<const char*, Action<>> ways[] = {
      {"cross", [&] { player.Tap("Close"); }},
      {"button", [&] { player.Tap("Ok"); }},
      {"back key", [&] { player.Back(); }},
      {"swipe", [&] { player.Fling("Title", {400, 0}); }},
      {"code, twice", [&] { dialog.CloseBanner(), dialog.OnCloseClick(); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    int backs = 0;
    // Added before the dialog opens, so it lies beneath the dialog's own entry. If closing left
    // that entry behind, the Back at the end of the pass would go to it and `backs` would stay 0.
    Inject<BackButtonManager>().AddAction([&] { ++backs; }, &listener);
    // Opened here and again in Open, yet the signals below must show a single opening.
    dialog.OpenBanner();
    Open(dialog);
    EXPECT_TRUE(blur->IsShown());
    EXPECT_FALSE(player.CanTap("Behind"));

    close();
    player.Wait(0.5);
    // std::exchange empties the list as it reads it, so every way of closing starts from nothing.
    EXPECT_THAT(std::exchange(closed, {}), ElementsAre("Dialog"));
    EXPECT_THAT(std::exchange(shown, {}), ElementsAre(true, false));
    EXPECT_FALSE(blur->IsShown());
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    EXPECT_TRUE(player.CanTap("Behind"));
    player.Back();
    EXPECT_EQ(backs, 1);
  }
}

TEST_F(DialogShellTest, ALeavingDialogTakesNoSecondTapAndCanBeOpenedAgain) {
  UIScrollSnapBanner& dialog = Build("Dialog");
  Open(dialog);
  player.Tap("Ok");
  // Makes sure the dialog is still on its way out, so that the refused tap and the reopening both
  // happen in mid-glide.
  ASSERT_TRUE(dialog.ScrollSnap().IsGliding());
  EXPECT_FALSE(player.CanTap("Ok"));
  Open(dialog);
  EXPECT_TRUE(player.CanTap("Ok"));
  EXPECT_TRUE(blur->IsShown());
}

TEST_F(DialogShellTest, StackedDialogsCloseInAnyOrder) {
  UIScrollSnapBanner& lower = Build("Lower");
  // The upper dialog sends no signals, so the single true and false in `shown` belong to the lower
  // one.
  UIScrollSnapBanner& upper = Build("Upper", {.SortingOrder = 130, .SendOpenCloseSignal = false});
  Open(lower);
  Open(upper);
  // The lower one goes first: the dim has to stay for the upper, and the next Back has to reach
  // the upper.
  lower.CloseBanner();
  player.Wait(0.5);
  EXPECT_TRUE(blur->IsShown());
  player.Back();
  player.Wait(0.5);
  EXPECT_THAT(closed, ElementsAre("Lower", "Upper"));
  EXPECT_THAT(shown, ElementsAre(true, false));
  EXPECT_FALSE(blur->IsShown());
}

TEST_F(DialogShellTest, OnlyCodeReachesAndLeavesTheLaterPages) {
  UIScrollSnapBanner& dialog = Build("Dialog");
  Open(dialog);
  player.Fling("Title", {-400, 0});
  EXPECT_EQ(dialog.ScrollSnap().CurrentPage(), 1);
  dialog.ScrollSnap().ChangePage(2);
  player.Fling("More/Text", {400, 0});
  EXPECT_EQ(dialog.ScrollSnap().CurrentPage(), 2);
  // Back on page 2 closes the whole dialog and does not return to page 1.
  player.Back();
  EXPECT_THAT(closed, ElementsAre("Dialog"));
}

TEST_F(DialogShellTest, ItsOwnDimCoversAWideWindowAndItMirrors) {
  // The direction and the metrics are set before the dialog is built, so that it is laid out with
  // them.
  ReadingDirection::RightToLeft = true;
  Display::SetMetrics({.Size = {900, 1200}});
  auto [dialog, panel] = BuildDialog<UIScrollSnapBanner>("Dialog", {.Dim = DialogDim::Own});
  Theme::Gem(AddDialogIllustration(panel), "Gem", Theme::kGemRose, "gift-fill").Size(300);
  AddDialogTitle(panel, "Daily reward");
  AddDialogText(panel, "A little help for today's picture");
  AddLinkText(panel, "Link", Theme::kBody.Center(), "Questions? <a href=help>Write to us</a>");
  AddTimer(panel, "Timer")->StartTimer(DateTime::Now() + TimeSpan::FromHours(86));
  AddSpinner(panel, "Spinner");
  const Widget<Dots> dots = AddDots(panel);
  dots->SetupDots(3);
  dots->SetCurrentDot(0);
  Theme::PrimaryButton(panel, "Get", "Get");
  dialog.Owner().Wake();
  Open(dialog);

  // A point at the left edge, halfway down the 1200 high window; a green value under 140 means the
  // dim reaches that far out.
  EXPECT_LT(player.Screenshot("dialog-shell-tablet").At(2, 600).g, 140);
  EXPECT_LT(player.CenterOf("Close").x, 450);
  // Mirrored, the swipe that closes goes left, the direction that does nothing in the
  // left-to-right test above.
  player.Fling("Title", {-400, 0});
  EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace
}  // namespace Kavento::Faceton
