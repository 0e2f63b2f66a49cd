/*
 * Shows a rating star as one of two icons and passes its clicks on together with the star itself,
 * so one handler can serve a whole row.
 */
#include "toolkit/widgets/ui_rate_us_star.h"

#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {

void UIRateUsStar::Initialize(Action<UIRateUsStar&> onClick) {
  _onClick = std::move(onClick);
  Deactivate();
}

void UIRateUsStar::Awake() {
  _button->OnClick.Subscribe(this, [this] {
    // Looked up at the click, so Initialize may run before or after Awake.
    if (_onClick) _onClick(*this);
  });
}

void UIRateUsStar::SetFilled(bool filled) {
  _fillImage->SetActive(filled);
  _emptyImage->SetActive(!filled);
}

Widget<UIRateUsStar> AddRateUsStar(Node parent, std::string name) {
  const Widget<Button> button = Theme::Pressable(AddNode(parent, std::move(name)).Size(Theme::kRoundButtonSize));
  const Node empty = AddIcon(button, "Empty", "star-fill", Theme::kTrack);
  // Hidden from the start, which matches the empty state before Initialize runs.
  const Node fill = AddIcon(button, "Fill", "star-fill", Theme::kReward).Hidden();
  return button.Add<UIRateUsStar>(*button, empty.Owner(), fill.Owner());
}

}  // namespace Kavento::Faceton
