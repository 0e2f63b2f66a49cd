/*
 * Lays out a tab button as a pill with a tint and two icons above a caption, and makes the tweens
 * between its idle and selected looks. LayOutTabButton gathers the tweens in _activeTweeners,
 * which SetStatus plays together. The badge functions find the pill by its name, so the button
 * must have been laid out before they are called.
 */
#include "library_ui/tabs/ui_main_tab_button.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"

namespace Kavento::Faceton {
namespace {

constexpr Vec2 kPillSize{136, 80};
constexpr float kIconSize = 54;
constexpr float kCountSize = 56;

Node PillOf(Node button) { return button.Part<RectTransform>("Pill"); }

// The node starts at idleAlpha and fades to the opposite: 0 goes to 1 for the tint and the
// selected icon, 1 goes to 0 for the idle icon. Played in the same direction, they crossfade.
Handle<IUITweener> AddFade(Node node, float idleAlpha) {
  return node.Add<UICanvasAlphaTween>(node.Faded(idleAlpha).Ensure<CanvasGroup>(), 1 - idleAlpha,
                                      UITweenOptions{.Time = Theme::kFadeTime});
}

}  // namespace

void LayOutTabButton(UIMainTabButton& button, const TabButtonOptions& options) {
  const Node root = Node(button).Flex();
  root.Owner().SetName(EnumName(options.Tab) + "Tab");
  button._tabId = options.Tab;
  button._button = Theme::Pressable(root);

  const Node pill = AddNode(root, "Pill").Size(kPillSize.x, kPillSize.y).Top(20);
  const Node tint = AddShape(pill, "Tint", Theme::kAccentTint, Image::kRound);
  const Node idle = AddIcon(pill, "Idle", options.Icon, Theme::kSecondary).Size(kIconSize);
  const Node selected = AddIcon(pill, "Selected", options.SelectedIcon, Theme::kAccent).Size(kIconSize);

  Widget<Text> caption = Localized(Theme::Label(root, "Caption", Theme::kTab.Center()), options.Caption);
  caption.Sides(4).Height(48).Top(104)->SetWrap(false);

  const UITweenOptions timing{.Time = Theme::kFadeTime};
  button._activeTweeners = {AddFade(tint, 0), AddFade(idle, 1), AddFade(selected, 0),
                            caption.Add<UIImageColorTween>(*caption, Theme::kAccent, timing),
                            caption.Add<UIChangeFontTween>(*caption, FontWeight::ExtraBold, timing)};
}

// The badge hangs on the pill itself and not on one of the icons, so it does not fade with either
// look.
Widget<Image> AddTabDot(Node button) { return Theme::Dot(PillOf(button), "Badge").Right(18).Top(4).Hidden(); }

Widget<Image> AddTabCount(Node button) {
  Widget<Image> badge = Theme::TextBadge(PillOf(button), "Badge", Theme::kAlert);
  badge.Part<HorizontalLayoutGroup>()->SetPadding({19, 0});
  // The negative offsets let the count stick out of the pill's corner, by 22 at the right and 12
  // at the top.
  return badge.Height(kCountSize).Right(-22).Top(-12).Hidden();
}

}  // namespace Kavento::Faceton
