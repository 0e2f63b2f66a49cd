/*
 * Builds the tip card and the tip strip from one table of tips. A caller gets a number from
 * `NextTip`, which moves the caller's counter on, and passes it to a builder, which wraps it to a
 * row of the table. The card builder also fills the private handles of `UIAdCard`, which from then
 * on drives the buttons, the ring and the seconds laid out here.
 */
#include "app/overlays/ad_cards.h"
#include "app/overlays/facet_backdrop.h"
#include "engine/tween/transform_tweens.h"
#include "platform/desktop/overlay/overlay_texts.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

// The state may be missing. Saving then counts as off, and the tip about it is still shown.
bool IsSavingOn() {
  RuntimeGameConfig* const state = Injected<RuntimeGameConfig>();
  return state && state->Settings()->SyncEnableNew;
}

// One row of the table. The texts are keys that `TextOf` looks up when a card or strip is built,
// and the two backdrop colors are used by the card alone.
struct Tip {
  OverlayText Title;
  OverlayText Text;
  const char* Icon;
  Color Gem;
  Color BackdropFrom;
  Color BackdropTo;
  /// Whether the player already does what the tip asks.
  bool (*IsFollowed)() = nullptr;
};

// A row that leaves out the last field gets a null test and is never passed over; here only the
// cloud tip has one. The size comes from `kTipCount`, so that number must change with the rows:
// too many rows do not compile, and too few leave empty ones at the end.
constexpr std::array<Tip, kTipCount> kTips = {{
    {OverlayText::HintTitle, OverlayText::HintTip, "lightbulb-fill", Theme::kGemGold, Color::Hex(0x8A7BFF),
     Color::Hex(0x2F2785)},
    {OverlayText::WandTitle, OverlayText::WandTip, "magic", Theme::kGemViolet, Color::Hex(0xFFC266),
     Color::Hex(0xDB3D6E)},
    {OverlayText::ZoomTitle, OverlayText::ZoomTip, "zoom-in", Theme::kGemRose, Color::Hex(0x5ADBB8),
     Color::Hex(0x135F7E)},
    {OverlayText::DailyTitle, OverlayText::DailyTip, "calendar-heart-fill", Theme::kGemGreen, Color::Hex(0xFF93A8),
     Color::Hex(0x6135B8)},
    {OverlayText::CloudTitle, OverlayText::CloudTip, "cloud-check-fill", Theme::kGemBlue, Color::Hex(0xB79CFF),
     Color::Hex(0x3B2A94), &IsSavingOn},
}};

constexpr float kGemSize = 440;
constexpr float kBobHeight = 24;
constexpr float kBobSeconds = 1.4f;
constexpr Color kGlass = Theme::kInk.WithAlpha(0.28f);

void AddEmblem(Node parent, const Tip& tip) {
  // Leaves room for the larger halo: 720 high around a circle of 700.
  const Node stage = AddNode(parent, "Emblem").Height(kGemSize + 280);
  AddShape(stage, "OuterHalo", Theme::kCard.WithAlpha(0.1f), Image::kRound).Size(kGemSize + 260);
  AddShape(stage, "InnerHalo", Theme::kCard.WithAlpha(0.16f), Image::kRound).Size(kGemSize + 120);
  // The gem starts at -12 and the tween takes it to 12, so it swings evenly about the middle by
  // the full bob height of 24, taking 1.4 seconds each way.
  const Node gem = Theme::Gem(stage, "Gem", tip.Gem, tip.Icon).Size(kGemSize).Shift(0, -kBobHeight / 2);
  TweenAnchoredY(*gem, kBobHeight / 2, kBobSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AddBrand(Node parent) {
  const Node brand = AddShape(parent, "Brand", kGlass, Image::kRound)
                         .Height(Theme::kChipHeight)
                         .FitWidth()
                         .Left(Theme::kMargin)
                         .Top(Theme::kMargin + 12)
                         .Row({.Spacing = 16, .Padding = {20, 0, 36, 0}});
  Theme::LogoGem(brand).Size(56);
  // The pill takes its width from its content, so the label has to stay on one line.
  Theme::Label(brand, "Label", Theme::kRow.In(Theme::kCard), TextOf(OverlayText::Tip))->SetWrap(false);
}

}  // namespace

// With the counter at 4 and saving on, the cloud tip is passed over: the counter moves to 5, which
// wraps to row 0 and has no test, so 5 is returned and 6 is kept for the next call.
int NextTip(int& tipsShown) {
  // Looks at each row once at most, so the search ends even if every tip were followed. The
  // counter would then be back at the row it started from, and that tip is shown after all.
  for (int tried = 0; tried < kTipCount; ++tried) {
    // The counter must not be negative, because `at` throws on a negative remainder.
    const Tip& tip = kTips.at(tipsShown % kTipCount);
    if (!tip.IsFollowed || !tip.IsFollowed()) break;
    ++tipsShown;
  }
  return tipsShown++;
}

UIAdCard& BuildAdCard(Node layer, int tipNumber, bool isRewarded) {
  const Tip& tip = kTips.at(tipNumber % kTipCount);
  Widget<UIAdCard> card =
      AddNode(layer, "Card").Add<FacetBackdrop>(tip.BackdropFrom, tip.BackdropTo, 220).Mirrored().Add<UIAdCard>();
  card.Add<WindowSpan>();
  AddBrand(card);
  // `UIAdCard::Update` uses the handles without a check while an ad plays, so all five must be set
  // before this function returns.
  card->_close = Theme::RoundButton(card, "Close", "x-lg").Right(Theme::kMargin).Top(Theme::kMargin);

  const Node column = AddColumn(card, "Column", {.Spacing = 72}).Width(Theme::kDialogWidth).FitHeight();
  AddEmblem(column, tip);
  const Node panel = Theme::DialogPanel(column, "Panel");
  Theme::Label(panel, "Title", Theme::kTitle.Sized(60).Center(), TextOf(tip.Title));
  Theme::Label(panel, "Text", Theme::kRow.With(FontWeight::SemiBold).In(Theme::kSecondary).Center(), TextOf(tip.Text));

  // The continue button and the countdown share the bottom of this footer. `UIAdCard::Update`
  // shows the countdown while seconds are left and the button at zero, and the fixed height keeps
  // the panel from jumping at the change.
  const Node footer = AddNode(panel, "Footer").Height(Theme::kButtonHeight + 16);
  card->_continue = (isRewarded ? Theme::RewardButton(footer, "Continue", TextOf(OverlayText::Collect), "gift-fill")
                                : Theme::PrimaryButton(footer, "Continue", TextOf(OverlayText::Continue)))
                        .Bottom();
  const Node countdown =
      AddShape(footer, "Countdown", isRewarded ? Theme::kRewardTint : Theme::kAccentTint, Image::kRound)
          .Height(Theme::kButtonHeight)
          .Bottom()
          .Row({.Spacing = 24, .Along = Align::Center});
  card->_countdown = countdown;
  card->_ring = Theme::Ring(countdown, "Ring", 9, isRewarded ? Theme::kHot : Theme::kAccent).Size(88);
  card->_seconds = Theme::Label(card->_ring, "Seconds", Theme::kButton.Center());
  if (isRewarded) Theme::Label(countdown, "Label", Theme::kRow, TextOf(OverlayText::RewardComing))->SetWrap(false);
  return *card;
}

UIAdStrip& BuildAdStrip(Node layer, int tipNumber) {
  const Tip& tip = kTips.at(tipNumber % kTipCount);
  // Starts without a height; `UIAdStrip` sets the real one. The card inside is placed by insets
  // from the strip's edges, so it follows that height.
  const Node strip = AddHitArea(layer, "Strip").Height(0).Bottom().Mirrored();
  Node row = AddBox(strip, "Card", Theme::kAccentTint, 32)
                 .Inset({Theme::kMargin, 8, Theme::kMargin, 16})
                 .Row({.Spacing = 24, .Padding = {24, 0, 32, 0}});
  Theme::Gem(row, "Gem", tip.Gem, tip.Icon).Size(96);
  const Node words = AddColumn(row, "Words", {.Along = Align::Center}).Flex();
  Theme::Label(words, "Title", Theme::kBody.With(FontWeight::ExtraBold), TextOf(tip.Title)).Height(50);
  Theme::Label(words, "Text", Theme::kTab, TextOf(tip.Text)).Height(40);
  return *strip.Add<UIAdStrip>();
}

}  // namespace Kavento::Faceton
