#include "services/screen/safe_area.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/popups/ui_long_tap_hint.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

UILongTapHint& BuildLongTapHint() {
  constexpr int kSortingOrder = 210;
  // The tab bar may stand on an advertising banner.
  constexpr float kAboveTabBar = 2 * Theme::kTabBarHeight + Theme::kMargin;
  const Widget<UILongTapHint> hint = NewCanvas("LongTapHint", kSortingOrder).Add<UILongTapHint>();
  hint->_canvasGroup = hint.Ensure<CanvasGroup>();
  const Node bubble = AddShape(hint, "Bubble", Theme::kInk, Theme::kCardRadius, Theme::kCardShadow)
                          .Size(Theme::kDialogWidth, 160)
                          .Bottom(kAboveTabBar)
                          .Row({.Spacing = Theme::kGutter, .Padding = {Theme::kMargin, 16}})
                          .Mirrored();
  // The tab bar stands in the safe area, so the bottom inset lifts it.
  bubble.Add<SafeAreaOffset>(false);
  AddIcon(bubble, "Icon", "hand-index-thumb-fill", Theme::kCard).Size(64);
  Localized(Theme::Label(bubble, "Text", Theme::kBody.In(Theme::kCard)), "hint_remove_title").Flex();
  return *hint;
}

}  // namespace Kavento::Faceton
