/*
 * Builds two confetti cannons at opposite sides of the screen and a skip button that waits unseen
 * below its resting place. The two tweens attached to the button are stored for the salute, which
 * plays them forwards to show it and backwards to hide it.
 */
#include "coloring_ui/menu/ui_win_salute.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

// How far the button climbs while it fades in.
constexpr float kSkipRise = 80;

/// At one side of the screen, 0 or 1, aimed up and inwards.
Widget<ParticleGraphic> AddCannon(Node parent, float side) {
  const Widget<ParticleGraphic> cannon = Theme::Confetti(parent).Anchors({side, 0.25f}, {side, 0.25f});
  ParticleSettings& settings = cannon->Effect.Settings;
  // The two directions lie 24 degrees to either side of 90, which makes the cannons mirror each
  // other.
  settings.Direction = side == 0 ? 66 : 114;
  settings.Spread = 44;
  settings.Speed = {1200, 3400};
  settings.Rate = 24;
  settings.Duration = 2;
  return cannon;
}

}  // namespace

UIWinSalute& UIWinSalute::Build(GameObject& parent) {
  const Node root = AddNode(parent, "Salute");
  UIWinSalute& salute = *root.Add<UIWinSalute>();
  salute._salut = {AddCannon(root, 0), AddCannon(root, 1)};

  Widget<Button> skip = Theme::PillButton(root, "Skip", Theme::kCard, Theme::kInk, {}, "skip-forward-fill");
  // Hidden switches the button off until the salute activates it.
  Localized(skip, "skip_win_anim_button").FitWidth().Bottom(Theme::kMargin - kSkipRise).Faded(0).Hidden();
  skip.Part<Image>()->SetShadow(Theme::kCardShadow);
  salute._skipWinAnimationButton = skip;

  // This equals kSlideInTime, the pause after which the salute accepts taps, so the two have to
  // change together.
  const UITweenOptions timing{.Time = 0.5f};
  salute._skipWinAnimationButtonPosTweener =
      skip.Add<UIRectTransformTweenPosition>(skip.Transform(), Vec2(0, Theme::kMargin), timing);
  const Widget<UICanvasAlphaTween> fade = skip.Add<UICanvasAlphaTween>(skip.Ensure<CanvasGroup>(), 1, timing);
  fade->ManageRaycasts = true;
  salute._skipWinAnimationButtonAlphaTweener = fade;
  return salute;
}

}  // namespace Kavento::Faceton
