/*
 * Builds the theme's controls from boxes, shapes, icons and labels, styled with the theme's
 * constants. Larger builders stand on smaller ones: text goes through SetType, the pill buttons
 * share PillButton, and the buttons and the switch end in Pressable. A builder returns the widget
 * it made, for the caller to place and adjust further. Some parts are found again later by type or
 * by name, so a child that is added or renamed here can change what those lookups return.
 */
#include "toolkit/theme/widgets.h"

#include "engine/ui/ui_tweens.h"
#include "toolkit/theme/ornaments.h"

namespace Kavento::Faceton::Theme {
namespace {

constexpr float kRound = Image::kRound;
constexpr float kLeastTextShare = 0.6f;
constexpr float kDisabledOpacity = 0.4f;
constexpr float kIconSize = 48;
constexpr float kBadgeRim = 5;
constexpr Vec2 kSwitchSize{119, 72};
constexpr float kKnobInset = 8;
constexpr Color kQuietFill = Color::Hex(0xF0EFF7);
constexpr Shadow kSmallShadow{{0, -3}, 10, kInk.WithAlpha(0.12f)};

// A shadow in the button's own colour, so that it seems to shine on what lies below.
Shadow GlowOf(Color color) { return {{0, -10}, 26, color.WithAlpha(0.28f)}; }

// Centres the text whatever the type says. As it may not wrap, text that is too long shrinks, as
// SetType arranges, instead of taking a second line.
Widget<Text> OneLineLabel(Node parent, const Type& type, std::string_view text) {
  const Widget<Text> label = Label(parent, "Label", type.Center(), text);
  label->SetWrap(false);
  return label;
}

/// An icon that covers the middle of its parent, whatever size that is given.
void AddCenteredIcon(Node parent, std::string icon, Color color, float share) {
  // The share is split evenly around the middle: 0.46 puts the anchors at 0.27 and 0.73, which on
  // a disc of 112 makes an icon of about 51.5.
  AddIcon(parent, "Icon", std::move(icon), color).Anchors(Vec2((1 - share) / 2), Vec2((1 + share) / 2));
}

Widget<Button> DiscButton(Node parent, std::string name, Color fill, const Shadow& shadow, std::string icon) {
  const Node disc = AddBox(parent, std::move(name), fill, kRound, shadow).Size(kRoundButtonSize);
  AddCenteredIcon(disc, std::move(icon), kInk, 0.46f);
  return Pressable(disc);
}

/// The badge's own image is its fill, so that its colour can be changed; the rim lies over the fill's edge.
Widget<Image> Badge(Node parent, std::string name, const Brush& fill) {
  const Widget<Image> badge = AddShape(parent, std::move(name), fill, kRound, kSmallShadow);
  // The rim starts one unit outside the fill, so that no line of the fill's colour shows around
  // it. The stroke is one unit wider to make up for that: 6 in all, of which 5 lie over the fill.
  AddShape(badge, "Rim", kCard, kRound).Inset(-1).Floating()->SetStroke(kBadgeRim + 1);
  return badge;
}

template <class Ornament>
Widget<Graphic> AddOrnament(Node parent, std::string name, Color color) {
  Graphic& graphic = *AddNode(parent, std::move(name)).Add<Ornament>();
  graphic.SetColor(color);
  // An ornament is only decoration and must not catch taps meant for the control it lies on.
  graphic.RaycastTarget = false;
  return graphic;
}

/// Moves a switch's knob and colours its track as its toggle changes.
class SwitchMotion : public Component {
 public:
  // Only changes are followed, and the present value is not shown here. The track is built looking
  // switched off, which is the state that the first change starts from.
  SwitchMotion(Toggle& toggle, Image& track, RectTransform& knob) : _track(track), _knob(knob) {
    toggle.OnValueChanged.Subscribe(this, &SwitchMotion::Show);
  }

 private:
  void Show(bool isOn) {
    // Without this, a second tap during the motion would leave two tweens pulling at the same
    // colour and knob.
    _motion.Kill();
    // The two tweens run together. The knob rests at kKnobInset when off, and kSwitchTravel
    // further along when on.
    _motion = Sequence(this)
                  .Append(TweenColor(*_track, isOn ? kAccent : kSwitchOff, kFadeTime).SetEase(kEase))
                  .Join(TweenAnchoredX(*_knob, kKnobInset + (isOn ? kSwitchTravel : 0), kFadeTime).SetEase(kEase));
    // A switch that changes while hidden takes its final look at once, so it does not appear in
    // the old state.
    if (!IsActiveAndEnabled()) _motion.Complete();
  }

  Handle<Image> _track;
  Handle<RectTransform> _knob;
  Tween _motion;
};

}  // namespace

Widget<Image> Page(Node parent, std::string name) { return AddBox(parent, std::move(name), kPage); }

Widget<Image> Card(Node parent, std::string name, float radius) {
  return AddBox(parent, std::move(name), kCard, radius, kCardShadow);
}

Widget<Image> Sheet(Node parent, std::string name, float radius) {
  const Widget<Image> sheet = AddBox(parent, std::move(name), kCard, radius, kBottomBarShadow).Height(0).Bottom();
  // Only the upper corners stay round, since the sheet stands on the bottom edge. This has to
  // follow AddBox, which rounds all four.
  sheet->SetRadius(radius, Corners::Top);
  return sheet;
}

// The width is fixed and the height follows the content. A panel 880 wide leaves 768 for its
// children, after 56 of padding on either side.
Widget<Image> DialogPanel(Node parent, std::string name, float width) {
  return AddBox(parent, std::move(name), kCard, kDialogRadius, kDialogShadow)
      .Width(width)
      .FitHeight()
      .Column({.Spacing = kGutter, .Padding = kDialogPadding})
      .Mirrored();
}

Widget<Image> Divider(Node parent) { return AddShape(parent, "Divider", kTrack).Height(2); }

// Replaces the whole style, so fields not named here go back to their defaults. Call it before
// making changes of one's own to a label's style.
void SetType(Text& label, const Type& type) {
  label.SetStyle({.Weight = type.Weight,
                  .Size = type.Size,
                  .Alignment = type.Centered ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft});
  label.SetColor(type.Ink);
  // Comes after SetStyle, because the style holds the fitting fields too. A button's text of 42
  // may shrink to 25.2.
  label.ShrinkToFit(type.Size * kLeastTextShare);
}

Widget<Text> Label(Node parent, std::string name, const Type& type, std::string_view text) {
  const Widget<Text> label = AddText(parent, std::move(name), text, {}, type.Ink);
  SetType(*label, type);
  return label;
}

void MakePressable(Selectable& control) {
  control.PressedScale = kPressScale;
  control.FadeDuration = kPressTime;
  control.DisabledOpacity = kDisabledOpacity;
  // A control without a graphic would have nothing to hit, so one is added if it is missing.
  Graphic& area = Node(control).Ensure<Graphic>();
  area.RaycastTarget = true;
  area.MinHitSize = Vec2(kMinTapSize);
}

Widget<Button> PillButton(Node parent, std::string name, const Brush& fill, Color ink, std::string_view text,
                          std::string icon) {
  const Node pill = AddBox(parent, std::move(name), fill, kRound)
                        .Height(kButtonHeight)
                        .Row({.Spacing = 20, .Padding = {48, 0}, .Along = Align::Center});
  // The row places its children in the order they are made, so the icon has to be added before the
  // label to stand in front of it. With an empty name there is no icon, and the label is alone in
  // the middle.
  if (!icon.empty()) AddIcon(pill, "Icon", std::move(icon), ink).Size(kIconSize);
  OneLineLabel(pill, kButton.In(ink), text);
  return Pressable(pill);
}

Widget<Button> PrimaryButton(Node parent, std::string name, std::string_view text, std::string icon) {
  const Widget<Button> button = PillButton(parent, std::move(name), kPrimaryGradient, kCard, text, std::move(icon));
  // PillButton makes its box without a shadow, so the glow is set on the pill's own image
  // afterwards. A tint button stays flat.
  button.Part<Image>()->SetShadow(GlowOf(kAccent));
  return button;
}

Widget<Button> TintButton(Node parent, std::string name, std::string_view text, std::string icon) {
  return PillButton(parent, std::move(name), kAccentTint, kOnAccentTint, text, std::move(icon));
}

Widget<Button> RewardButton(Node parent, std::string name, std::string_view text, std::string icon) {
  const Widget<Button> button = PillButton(parent, std::move(name), kRewardGradient, kInk, text, std::move(icon));
  button.Part<Image>()->SetShadow(GlowOf(kReward));
  return button;
}

Widget<Button> TextButton(Node parent, std::string name, std::string_view text) {
  const Node area =
      AddHitArea(parent, std::move(name)).Height(kChipHeight).Row({.Padding = {24, 0}, .Along = Align::Center});
  OneLineLabel(area, kRow.In(kSecondary), text);
  return Pressable(area);
}

Widget<Button> RoundButton(Node parent, std::string name, std::string icon) {
  return DiscButton(parent, std::move(name), kCard, kCardShadow, std::move(icon));
}

Widget<Button> CloseButton(Node parent, std::string name) {
  return DiscButton(parent, std::move(name), kQuietFill, {}, "x-lg");
}

Widget<Button> Chip(Node parent, std::string name, std::string_view text) {
  const Node chip =
      AddBox(parent, std::move(name), kCard, kRound).Height(kChipHeight).FitWidth().Row({.Padding = {40, 0}});
  // The chip starts with the fill and ink that ShowChipSelected gives an unselected one; change
  // both places together.
  OneLineLabel(chip, kBody.With(FontWeight::Bold).In(kSecondary), text);
  return Pressable(chip);
}

// Swaps dark and light between fill and words. Both are found by their type, so the node needs an
// image and a text, as Chip makes them.
void ShowChipSelected(Node chip, bool selected) {
  chip.Part<Image>()->SetColor(selected ? kInk : kCard);
  chip.Part<Text>()->SetColor(selected ? kCard : kSecondary);
}

Widget<Toggle> Switch(Node parent, std::string name) {
  const Widget<Image> track = SwitchTrack(parent, std::move(name));
  const Widget<Toggle> toggle = Pressable<Toggle>(track);
  // The knob is looked up by the name that SwitchTrack gives it, so the two names have to agree.
  toggle.Add<SwitchMotion>(*toggle, *track, track.Part<RectTransform>("Knob").Transform());
  return toggle;
}

Widget<Image> SwitchTrack(Node parent, std::string name) {
  const Widget<Image> track = AddBox(parent, std::move(name), kSwitchOff, kRound).Size(kSwitchSize.x, kSwitchSize.y);
  // The knob is as high as the track less the inset above and below, 72 - 2 * 8 = 56, and starts
  // at the left, the off side.
  AddShape(track, "Knob", kCard, kRound, kSmallShadow).Size(kSwitchSize.y - 2 * kKnobInset).Left(kKnobInset);
  return track;
}

Widget<Image> IconBadge(Node parent, std::string name, const Brush& fill, std::string icon, Color ink) {
  const Widget<Image> badge = Badge(parent, std::move(name), fill).Size(kBadgeSize);
  // On a badge of 72 the icon comes to about 39, which leaves room for the rim.
  AddCenteredIcon(badge, std::move(icon), ink, 0.54f);
  return badge;
}

Widget<Image> TextBadge(Node parent, std::string name, const Brush& fill, std::string_view text, Color ink) {
  // The width follows the text, with 21 on either side: words 30 wide make a badge of 72 by 60.
  const Widget<Image> badge = Badge(parent, std::move(name), fill).Height(60).FitWidth().Row({.Padding = {21, 0}});
  OneLineLabel(badge, kTab.With(FontWeight::ExtraBold).In(ink), text);
  return badge;
}

Widget<Image> Dot(Node parent, std::string name, Color color) {
  return AddShape(parent, std::move(name), color, kRound).Size(22);
}

Widget<Slider> ProgressBar(Node parent, std::string name, const Brush& fill) {
  const Widget<Slider> bar = AddShape(parent, std::move(name), kTrack, kRound).Height(20).Add<Slider>();
  // The slider sits on the track and drives the fill, which is its child and so is drawn over it.
  bar->FillRect = AddShape(bar, "Fill", fill, kRound);
  return bar;
}

Widget<Slider> Ring(Node parent, std::string name, float thickness, Color color) {
  const Widget<Image> track = AddShape(parent, std::move(name), kTrack);
  const Widget<Slider> ring = track.Add<Slider>();
  ring->FillImage = AddShape(ring, "Fill", color);
  // Track and fill need the same thickness, or the filled part would not cover the track exactly.
  track->SetRing(thickness);
  ring->FillImage->SetRing(thickness);
  return ring;
}

Widget<Graphic> Gem(Node parent, std::string name, Color color, std::string icon) {
  const Widget<Graphic> gem = AddOrnament<GemGraphic>(parent, std::move(name), color).Size(148);
  // The icon, about 56 on a gem of 148, fits within the gem's flat face: its corners lie about 40
  // from the middle, and the face's sides about 45.
  if (!icon.empty()) AddCenteredIcon(gem, std::move(icon), kCard, 0.38f);
  return gem;
}

Widget<Graphic> LogoGem(Node parent, std::string name) {
  // The logo multiplies its own colours by this one, so anything but white would tint them.
  return AddOrnament<LogoGraphic>(parent, std::move(name), Color::White()).Size(76);
}

Widget<Graphic> Rays(Node parent, std::string name) {
  return AddOrnament<RaysGraphic>(parent, std::move(name), kCard.WithAlpha(0.4f));
}

Widget<ParticleGraphic> Confetti(Node parent, std::string name) {
  const Widget<ParticleGraphic> confetti = AddNode(parent, std::move(name)).Size(0).Add<ParticleGraphic>();
  // Replaces the effect's colours with those of the gems, so that confetti matches them.
  confetti->Effect.Settings.Colors = {kGemGold, kGemGreen, kGemRose, kGemViolet, kGemBlue};
  return confetti;
}

Widget<InputField> TextField(Node parent, std::string name, std::string_view placeholder) {
  const Widget<InputField> field =
      AddBox(parent, std::move(name), kQuietFill, 28).Height(kMinTapSize).Add<InputField>();
  // Text and placeholder get the same type size and side margins, so that the first letter typed
  // appears where the hint began.
  field->Label = Label(field, "Label", kBody).Sides(kGutter);
  field->Placeholder = Label(field, "Placeholder", kBody.In(kDisabled), placeholder).Sides(kGutter);
  return field;
}

Widget<ScrollRect> ScrollList(Node parent, std::string name, const LineOptions& options, Axis axis) {
  const Widget<ScrollRect> list = AddScrollView(parent, std::move(name), axis);
  // The layout goes on the content, not on the list, because it is the content that holds the
  // items and moves within the view.
  if (axis == kVertical) {
    Node(list->Content).Column(options);
  } else {
    Node(list->Content).Row(options);
  }
  return list;
}

}  // namespace Kavento::Faceton::Theme
