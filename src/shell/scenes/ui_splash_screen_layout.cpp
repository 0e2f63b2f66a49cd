/*
 * Builds the cover's canvas and its three screens: two alike with the logo, and one for opening a
 * picture. The roots start hidden, and SelectScreen later turns one on. Each screen gets a looping
 * bar, and the viewer screen also gets the two tweens that fade it in and out.
 */
#include "engine/core/application.h"
#include "shell/scenes/ui_splash_screen.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

constexpr float kBarWidth = 280;
constexpr float kRunnerWidth = 112;

/// A short bar with a runner that swings from end to end.
Handle<IUITweener> AddLoadingBar(Node parent, float y) {
  Node track =
      AddShape(parent, "Loading", Theme::kAccent.WithAlpha(0.14f), Image::kRound).Size(kBarWidth, 14).Shift(0, y);
  Node runner = AddShape(track, "Runner", Theme::kProgressGradient, Image::kRound).Width(kRunnerWidth).Left();
  // The runner travels 280 - 112 = 168, so its right edge just meets the bar's end. It gets there
  // at 0.7 s and is back at 1.4 s.
  const Curve swing(std::vector<Curve::Key>{{0, 0}, {0.5f, 1}, {1, 0}});
  return runner.Add<UIRectTransformTweenPosition>(runner, Vec2(kBarWidth - kRunnerWidth, 0),
                                                  UITweenOptions{.Time = 1.4f, .SpeedCurve = swing, .Loop = true});
}

Widget<Image> AddBackdrop(Node screen, const Brush& brush) {
  const Widget<Image> backdrop = AddBox(screen, "Backdrop", brush);
  backdrop.Add<WindowSpan>();
  return backdrop;
}

}  // namespace

UISplashScreen& UISplashScreen::Build() {
  Widget<UISplashScreen> cover = NewCanvas("UISplashScreen", kSortingOrder).Add<UISplashScreen>();
  // The cover has to outlive the scene it hides while the next one loads.
  cover.Owner().KeepAcrossScenes();
  cover->_initializeSplashScreen = BuildLogoScreen(cover.Owner(), "Initialize");
  cover->_defaultSplashScreen = BuildLogoScreen(cover.Owner(), "Default");
  cover->_viewerSplashScreen = BuildViewerScreen(cover.Owner());
  return *cover;
}

UISplashScreen::Screen UISplashScreen::BuildLogoScreen(GameObject& cover, std::string name) {
  Node root = AddNode(cover, std::move(name)).Hidden();
  AddBackdrop(root, Theme::kFinishBackdrop);
  Node logo = AddNode(root, "Logo");
  Theme::LogoGem(logo, "Gem").Size(360).Shift(0, 200);
  Theme::Label(logo, "ProductName", Theme::kCelebration.Sized(128).Center(), Application::kProductName)
      .Height(180)
      .Shift(0, -110);
  // The bar hangs under the logo, so a Show with IsShowLogo off hides both.
  return {.Root = root, .Logo = logo, .Tweeners = {AddLoadingBar(logo, -300)}};
}

UISplashScreen::ViewerScreen UISplashScreen::BuildViewerScreen(GameObject& cover) {
  // Starts at alpha 0, from where LoadingPositionTweener takes the whole screen to 1.
  Node root = AddNode(cover, "Viewer").Faded(0).Hidden();
  Widget<Image> backdrop = AddBackdrop(root, Theme::kPage);
  Theme::LogoGem(root, "Gem").Size(200).Shift(0, 80);

  // Logo stays unset, which Show checks for. The last three members are filled below, once the
  // root and backdrop they need exist.
  ViewerScreen screen{{.Root = root, .Tweeners = {AddLoadingBar(root, -100)}}, {}, {}, {}};
  const UITweenOptions fade{.Time = Theme::kFadeTime, .SpeedCurve = Ease::Linear};
  screen.LoadingPositionTweener = root.Add<UICanvasAlphaTween>(root.Ensure<CanvasGroup>(), 1, fade);
  // Fades to the same colour at alpha 0, so the backdrop thins out without changing its tint.
  screen.LoadingBackgroundTweener = root.Add<UIImageColorTween>(backdrop, Theme::kPage.WithAlpha(0), fade);
  screen.BackButton =
      Theme::RoundButton(AddNode(root, "Bar").Mirrored(), "CancelOpening", "chevron-left").Top(24).Left(Theme::kMargin);
  return screen;
}

}  // namespace Kavento::Faceton
