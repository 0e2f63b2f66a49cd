/*
 * Builds the tutorial overlay: a canvas with a safe area that holds a back button, a card of step
 * texts and the gesture hand. UITutorialMenu::Build calls UITutorialItem::Build, which builds the
 * hand and then, for each configured step, adds a text and an animator state under the step's
 * number. NextAction later selects that state by the same number, which makes the hand play the
 * step.
 */
#include "coloring_ui/hints/pointing_hand.h"
#include "coloring_ui/tutorial/ui_tutorial_hand.h"
#include "coloring_ui/tutorial/ui_tutorial_item.h"
#include "coloring_ui/tutorial/ui_tutorial_menu.h"
#include "engine/ui/animator.h"
#include "shell/config/game_config.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSortingOrder = 20;
constexpr float kTop = 28;
constexpr float kCardHeight = 190;

Widget<Image> AddTouch(Node parent, std::string name) {
  const Widget<Image> touch = AddShape(parent, std::move(name), Theme::kAccent, Image::kRound).Size(104);
  touch->SetStroke(14);
  return touch;
}

Node AddStepText(Node window, const std::string& heading, const char* textKey) {
  const Node page = AddColumn(window, "Step", {.Spacing = 2, .Padding = {Theme::kMargin, 0}, .Along = Align::Center});
  Theme::Label(page, "Number", Theme::kTab.With(FontWeight::ExtraBold).In(Theme::kAccent), heading);
  Localized(Theme::Label(page, "Text", Theme::kRow), textKey);
  return page;
}

}  // namespace

UITutorialHand& UITutorialHand::Build(GameObject& parent) {
  // With a size of zero the root is a bare point, so the touch offsets are measured from the place
  // itself. It starts transparent, until LateUpdate finds a place.
  const Node root = AddNode(parent, "Gesture").Size(0).NeverMirrored().Faded(0);
  UITutorialHand& hand = *root.Add<UITutorialHand>();
  hand._group = root.Ensure<CanvasGroup>();
  hand._touch = AddTouch(root, "Touch");
  hand._secondTouch = AddTouch(root, "SecondTouch");
  hand._hand = AddPointingHand(root);
  return hand;
}

UITutorialItem& UITutorialItem::Build(GameObject& parent) {
  UITutorialItem& item = *AddNode(parent, "Steps").Add<UITutorialItem>();
  const Node content = AddNode(item, "Content").Hidden();
  item._content = content;

  Node card = Theme::Card(content, "Card").Height(kCardHeight).Top(kTop);
  // The left inset clears the round back button, which sits at the same top.
  item._textParent = card.Left(Theme::kMargin + Theme::kRoundButtonSize + 24).Right(Theme::kMargin);
  const Node window = AddNode(card, "Texts").Clipped();
  // A child of the content, not of the card, so hiding the card after the last text does not hide
  // the hand with it.
  UITutorialHand& hand = UITutorialHand::Build(content.Owner());
  item._fingersAnimator = Node(hand).Add<Animator>();

  for (const TutorialStep& step : TutorialStepsFor(Inject<GameConfig>().TutorialActions)) {
    // The text count before the push numbers the headings from 1.
    const std::string heading = LocalizationManager::Format(LocalizationKey::tutorial_step, item._texts.size() + 1);
    item._texts.push_back(AddStepText(window, heading, step.TextKey));
    // The step is copied because the state outlives the loop.
    item._fingersAnimator->AddState(kTriggerName, step.Number, [&hand, step] { return hand.Play(step); });
  }
  // The closing text gets no animator state; reaching it is what makes NextAction answer true.
  item._texts.push_back(AddStepText(window, {}, "tutorial_done"));
  return item;
}

UITutorialMenu& UITutorialMenu::Build() {
  const Node canvas = NewCanvas("UITutorialMenu", kSortingOrder).Mirrored();
  UITutorialMenu& menu = *canvas.Add<UITutorialMenu>();
  const Node screen = AddSafeArea(AddNode(canvas, "Window").Add<WindowSpan>());
  menu._backButton = Theme::RoundButton(screen, "Back", "chevron-left").Top(kTop).Left(Theme::kMargin);
  menu._tutorialItem = UITutorialItem::Build(screen.Owner());
  return menu;
}

}  // namespace Kavento::Faceton
