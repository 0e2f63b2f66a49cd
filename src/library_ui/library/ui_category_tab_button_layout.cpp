/*
 * Builds a category's chip: themed button, localized label, a dot at its corner, and the two
 * colour tweens that the button base plays when its status changes.
 */
#include "library_ui/library/ui_category_tab_button.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {

UICategoryTabButton& BuildCategoryTabButton(Node bar, const std::string& categoryId, const std::string& nameKey) {
  const Widget<Button> chip = Localized(Theme::Chip(bar, categoryId), nameKey);
  UICategoryTabButton& button = *chip.Add<UICategoryTabButton>();
  button._button = chip;
  // Floating, so the dot takes no room in the chip's row; hidden until ShowNotification(true).
  button._notification = Theme::Dot(chip, "Dot").Floating().Right(14).Top(12).Hidden();

  const UITweenOptions timing{.Time = Theme::kFadeTime};
  // Image and text change together because both tweens share one timing.
  button._activeTweeners = {chip.Add<UIImageColorTween>(*chip.Part<Image>(), Theme::kInk, timing),
                            chip.Add<UIImageColorTween>(*chip.Part<Text>(), Theme::kCard, timing)};
  return button;
}

}  // namespace Kavento::Faceton
