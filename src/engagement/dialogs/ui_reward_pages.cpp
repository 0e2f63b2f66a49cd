/*
 * Fills a pager with a page for each kind of reward and turns it on a timer. BuildRewardPages()
 * makes the band, the pager and the dots; covers are added next, and Show() then puts the rewards'
 * pages behind them. Update() counts down and turns the page, and the pager's own event moves the
 * dots, whether the timer or a finger turned it.
 */
#include "engagement/dialogs/ui_reward_pages.h"

#include "coloring_ui/boosters/booster_look.h"
#include "engagement/dialogs/ui_achievement_konfetti_anim.h"
#include "engine/core/clock.h"
#include "engine/ui/scroll_snap.h"
#include "library_ui/dialogs/dialog_preview.h"
#include "shell/config/game_config.h"
#include "shell/localization/ui_localization_text.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/dots.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPageSeconds = 3;
constexpr float kHeight = 580;
constexpr float kPrizeSize = 360;

}  // namespace

// Call it before Show(). The count tells Show() how many pages at the front to keep, so a cover
// added behind rewards would be taken for one of them and removed.
Node UIRewardPages::AddCover() {
  ++_coverCount;
  return AddNode(_horizontalScrollSnap->Content, "Cover");
}

void UIRewardPages::Show(const Rewards& rewards) {
  // Pages go from the back until the covers are left: with 1 cover and 2 old rewards, two are
  // destroyed. They must be gone at once, as ChildCount() is read again by the loop and for the
  // dots.
  const GameObject& pages = _horizontalScrollSnap->Content->Owner();
  while (pages.ChildCount() > _coverCount) pages.Children().back()->DestroyImmediate();
  const bool isPictureFirst = _giver == RewardGiver::GameEvent;
  if (isPictureFirst) AddPicturePage(rewards.Pictures);
  AddBoosterPage(GameEnums::SymbolItems::Hint, rewards.HintCount);
  AddBoosterPage(GameEnums::SymbolItems::MagicWand, rewards.MagicWandCount);
  if (!isPictureFirst) AddPicturePage(rewards.Pictures);

  _horizontalScrollSnap->SetStartingPage(0);
  // Counts the covers too, and comes after all pages are added, since a reward without a count or
  // a known picture adds none.
  _dots->SetupDots(pages.ChildCount());
  _dots->SetCurrentDot(0);
  // Starts the timer, also after StopAutoScroll() had cleared it.
  _waitAutoScrollTime = kPageSeconds;
}

/// Returns the square for the prize, above its count and name.
Node UIRewardPages::AddPage(std::string name, const TextKey& caption, int count) {
  const Node page =
      AddColumn(_horizontalScrollSnap->Content, std::move(name), {.Spacing = 24, .Padding = {0, 56, 0, 0}});
  const Node prize = AddNode(page, "Prize").Size(kPrizeSize);
  const Node label = AddShape(page, "Label", Theme::kCard, Image::kRound, Theme::kCardShadow)
                         .Height(76)
                         .FitWidth()
                         .Row({.Spacing = 16, .Padding = {36, 0}});
  Localized(Theme::Label(label, "Name", Theme::kBody), caption);
  Theme::Label(label, "Count", Theme::kButton.In(Theme::kAccent), fmt::format("+{}", count)).NeverMirrored();
  return prize;
}

void UIRewardPages::AddBoosterPage(GameEnums::SymbolItems booster, int count) {
  // A kind that was not given gets no page, rather than one with +0.
  if (count <= 0) return;
  const BoosterLook look = BoosterLook::Of(booster);
  look.AddGem(AddPage(EnumName(booster), look.Name, count)).Size(kPrizeSize);
}

void UIRewardPages::AddPicturePage(const std::vector<std::string>& pictures) {
  const auto picture = pictures.empty() ? nullptr : _runtimeGameConfig->Images()->GetImage(pictures.front());
  if (!picture) return;
  // The count covers all the pictures, though the page previews the first: three pictures show one
  // preview and +3.
  const Node prize = AddPage("Picture", "we_bonus_picture", static_cast<int>(pictures.size()));
  const Widget<DialogPreview> preview = AddDialogPreview(prize, kPrizeSize);
  // An event's picture is in colour whatever bw_preview says, so it returns before that is read.
  if (_giver == RewardGiver::GameEvent) return preview->Load(*picture, GameEnums::DevicePower::MEDIUM);
  if (Inject<GameConfig>().GetRemoteConfigValue(GameEnums::RemoteConfigs::bw_preview) == "1") {
    preview->LoadGrayscale(*picture, GameEnums::DevicePower::LOW);
  } else {
    preview->Load(*picture, GameEnums::DevicePower::LOW);
  }
}

void UIRewardPages::Update() {
  // Empty before the first Show() and after StopAutoScroll(); the pages then turn by hand alone.
  if (!_waitAutoScrollTime) return;
  ScrollSnap& pager = *_horizontalScrollSnap;
  // A drag keeps the wait at its full length, so the page stays for 3 seconds after the finger
  // lets go.
  _waitAutoScrollTime = pager.IsDragging() ? kPageSeconds : *_waitAutoScrollTime - Time::Delta();
  if (_waitAutoScrollTime > 0) return;
  _waitAutoScrollTime = kPageSeconds;
  // The remainder leads from the last page back to the first: of 3 pages, page 2 is followed by 3
  // % 3 = 0. A single page stays where it is.
  if (pager.PageCount() > 1) pager.ChangePage((pager.CurrentPage() + 1) % pager.PageCount());
}

UIRewardPages& BuildRewardPages(Node panel, RewardGiver giver) {
  const Widget<UIRewardPages> pages = AddNode(AddCelebration(panel, kHeight), "Rewards").Add<UIRewardPages>();
  // Set before any Show(), which reads it for the order of the pages and the look of the picture.
  pages->_giver = giver;
  pages->_horizontalScrollSnap = AddPager(pages, "Prizes");
  pages->_dots = AddDots(pages).Bottom(22);
  pages->_horizontalScrollSnap->OnPageChanged.Subscribe(pages->_dots.Get(), &Dots::SetCurrentDot);
  return *pages;
}

}  // namespace Kavento::Faceton
