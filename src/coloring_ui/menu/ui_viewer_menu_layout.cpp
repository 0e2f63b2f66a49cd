/*
 * Assembles the menu's node tree and fills the handles that the menu works with. The order of
 * building matters twice: it sets what lies above what within the screen, and some parts need
 * others to exist first. The input block and the white-out get canvases of their own, so their
 * sorting orders and not their place in the tree put them over the controls.
 */
#include "coloring_ui/boosters/ui_promo_hint_badge.h"
#include "coloring_ui/hints/ui_first_color_hint.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "coloring_ui/menu/ui_win_salute.h"
#include "coloring_ui/palette/ui_symbols_panel.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

/// Over the picture's dialogs and toasts, under the loading cover.
constexpr int kWhiteOutOrder = 900;
/// Over the controls of the screen, under its dialogs.
constexpr int kBlockZoneOrder = 50;
constexpr float kBarTop = 28;
/// Out of sight above any top inset.
constexpr float kBarHiddenTop = -300;

}  // namespace

UIViewerMenu& UIViewerMenu::Build(GameObject& screen) {
  UIViewerMenu& menu = screen.AddComponent<UIViewerMenu>();
  // The hint's tap zone lies lowest, so that the top bar and the strip still answer.
  UIFirstColorHint& hint = UIFirstColorHint::Build(screen);
  menu._firstColorHint = hint;
  menu.BuildTopBar(screen);
  // The hint hides the music button while its text is up, so this has to follow BuildTopBar, which
  // creates the button.
  hint.HideMeanwhile(menu._musicButton->Owner());
  menu._promoBadge = UIPromoHintBadge::Build(screen);
  menu.BuildBottom(screen);
  menu._salute = UIWinSalute::Build(screen);

  menu._blockZone = AddHitArea(NewCanvas("ViewerBlock", kBlockZoneOrder), "BlockZone").Add<WindowSpan>().Hidden();
  menu._whiteOutImage = NewCanvas("WhiteOut", kWhiteOutOrder);
  Theme::Page(menu._whiteOutImage, "Cover").Add<WindowSpan>();
  // The canvas has to start disabled, because SaveBeforeBack takes an enabled one as a sign that
  // the screen is being left and returns at once.
  menu._whiteOutImage->SetEnabled(false);
  return menu;
}

void UIViewerMenu::BuildTopBar(GameObject& parent) {
  const Node bar = AddRow(parent, "TopBar", {.Spacing = 24, .Padding = {Theme::kMargin, 0}})
                       .Height(Theme::kRoundButtonSize)
                       .Top(kBarHiddenTop);
  // The target is negative because y grows upwards: the bar comes to rest 28 below the top edge,
  // half a second after it starts from out of sight.
  _topTweener = bar.Add<UIRectTransformTweenPosition>(bar.Transform(), Vec2(0, -kBarTop), UITweenOptions{.Time = 0.5f});

  _backButton = Theme::RoundButton(bar, "Back", "chevron-left");
  const Node pill = Theme::Card(bar, "Progress", Image::kRound).Height(76).Flex();
  _progressSlider = Theme::ProgressBar(pill, "Bar").Sides(Theme::kGutter);
  const Widget<Button> zoom = Theme::RoundButton(bar, "Zoom", "zoom-in");
  _okButton = zoom;
  // The icon is kept apart from its button because OnChangeZoom swaps it as the zoom changes.
  _zoomButtonImage = zoom.Part<Image>("Icon");
  _musicButton = Theme::RoundButton(bar, "Music", "music-note-beamed");
}

void UIViewerMenu::BuildBottom(GameObject& parent) {
  // The outer node keeps the place at the bottom and the inner one moves within it, so a y of 0 is
  // the strip's resting position and kStripHiddenY lies below it.
  const Node strip = AddNode(AddNode(parent, "StripPlace").Height(UISymbolsPanel::kHeight).Bottom(), "Strip").Faded(1);
  _symbolsPanel = strip.Ensure<CanvasGroup>();
  _symbolPanel = UISymbolsPanel::Build(strip.Owner());
}

}  // namespace Kavento::Faceton
