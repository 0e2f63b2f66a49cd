/*
 * Lays out the add panel on its own canvas: two dialogs of the same shape in one sliding content
 * node, which starts hidden. BuildOffer makes each dialog and returns handles to the parts that
 * the panel's logic fills in or listens to. The double offer gets a text button and a celebration
 * on top, so these are added after it is built.
 */
#include "coloring_ui/boosters/ui_buster_add_menu.h"
#include "coloring_ui/palette/result_animator.h"
#include "engine/tween/transform_tweens.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSortingOrder = 130;
/// Room in the pager for the button's glow, which its mask would cut off.
constexpr float kGlowRoom = 40;

// The outer node is the page and the inner one holds the content. Its side padding makes up for
// the pager being wider than the dialog's text area.
Node AddPage(ScrollSnap& pager, std::string name) {
  return AddNode(AddNode(pager.Content, std::move(name)), "Inside")
      .Height(Theme::kButtonHeight)
      .Sides(Theme::kDialogPadding);
}

ResultAnimator& AddCelebration(RectTransform& gem) {
  const Widget<Animator> animator = Node(gem).Add<Animator>();
  animator->AddState(ResultAnimator::kTriggerName, [&gem] {
    // Set at once because the tween starts only after its delay; until then the gem would stand
    // there at full size.
    gem.SetLocalScale(0);
    return TweenScale(gem, 1, Theme::kArriveTime).SetEase(Theme::kArriveEase).SetDelay(Theme::kPageTime);
  });
  // Hung beside the gem, not under it, so the confetti is not shrunk with it.
  const Widget<ParticleGraphic> confetti = Theme::Confetti(*gem.Parent());
  confetti->Effect.Settings.Spread = 360;
  confetti->Effect.Settings.Speed = {300, 900};
  confetti->Effect.Settings.Gravity = 200;
  return *animator.Add<ResultAnimator>(animator, confetti);
}

}  // namespace

UIBusterAddMenu::Offer UIBusterAddMenu::BuildOffer(GameObject& content, std::string name, const char* textKey) {
  Offer offer;
  const Node panel = Theme::DialogPanel(content, std::move(name));
  offer.Panel = panel;
  const Widget<Graphic> gem = Theme::Gem(AddDialogIllustration(panel), "Gem", Theme::kGemGold, "magic").Size(300);
  offer.Gem = gem;
  offer.Icon = gem.Part<Image>("Icon");
  offer.Name = AddDialogTitle(panel);
  Localized(AddDialogText(panel), textKey, {.CheckConfig = true});

  const Widget<ScrollSnap> pager = AddPager(AddNode(panel, "Video").Height(Theme::kButtonHeight), "Pager")
                                       .Inset({-Theme::kDialogPadding, -kGlowRoom});
  // Pages change only through ChangePage, so the player cannot drag the message into view.
  pager->Draggable = false;
  pager.Part<Graphic>()->RaycastTarget = false;
  offer.Pager = pager;
  // The order of the two AddPage calls gives the page numbers: the button is page 0 and the
  // message page 1, as kVideoPage and kNoVideoPage expect.
  offer.VideoButton = Localized(Theme::RewardButton(AddPage(*pager, "Ready"), "Watch", {}, "play-btn-fill"),
                                LocalizationKey::popup_booster_button);
  Localized(Theme::Label(AddPage(*pager, "NoVideo"), "Text", Theme::kBody.In(Theme::kAlert).Center()),
            LocalizationKey::reward_video_not_found);
  offer.CloseButton = AddDialogCloseButton(panel);
  return offer;
}

UIBusterAddMenu& UIBusterAddMenu::Build() {
  const Node canvas = NewCanvas("AddBooster", kSortingOrder).Mirrored();
  UIBusterAddMenu& menu = *canvas.Add<UIBusterAddMenu>();
  const Node content = AddNode(canvas, "Content").Faded(1).Hidden();
  menu._content = content;
  menu._addOffer = BuildOffer(content.Owner(), "Offer", "popup_booster_text");
  menu._doubleOffer = BuildOffer(content.Owner(), "DoubleOffer", "booster_double_text");
  // Closes the panel just like the close button, leaving the first reward as it was.
  menu._doubleClaimButton = Localized(Theme::TextButton(menu._doubleOffer.Panel, "Claim"), LocalizationKey::no_thanks);
  menu._doubleCelebration = AddCelebration(menu._doubleOffer.Gem->Transform());
  return menu;
}

}  // namespace Kavento::Faceton
