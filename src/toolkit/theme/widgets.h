#pragma once

#include "engine/ui/builder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/particle_graphic.h"
#include "engine/ui/slider.h"
#include "toolkit/theme/theme.h"

// The pieces that all screens share, for layout functions:
//
//   Node panel = Theme::DialogPanel(page, "Panel");
//   Theme::Label(panel, "Title", Theme::kTitle.Center(), "Daily reward");
//   Node row = Theme::Card(panel, "Hint").Height(160).Row({.Spacing = 32, .Padding = {32, 0}});
//   Theme::Gem(row, "Gem", Theme::kGemGold, "lightbulb-fill").Size(112);
//   dialog._count = Theme::Label(row, "Count", Theme::kRow).Flex();
//   dialog._get = Theme::PrimaryButton(panel, "Get", "Get");
//
// A piece's label is its Part<Text>(), and its icon its Part<Image>("Icon").

namespace Kavento::Faceton::Theme {

/// The page colour over the whole parent.
Widget<Image> Page(Node parent, std::string name);
Widget<Image> Card(Node parent, std::string name, float radius = kCardRadius);
/// A white panel with round top corners that rises from the bottom edge. Give it a height.
Widget<Image> Sheet(Node parent, std::string name, float radius = kSheetRadius);
/// A white, padded, mirrored column in the middle of its parent, as high as its content.
Widget<Image> DialogPanel(Node parent, std::string name, float width = kDialogWidth);
/// A thin line across a column.
Widget<Image> Divider(Node parent);

/// A label in the vertical middle of its rectangle. It wraps, and shrinks where it would not fit otherwise.
Widget<Text> Label(Node parent, std::string name, const Type& type, std::string_view text = {});
/// Sets any label in the same way.
void SetType(Text& label, const Type& type);

/// Gives a control press feedback, a dimmed disabled look and the least tap area.
void MakePressable(Selectable& control);

/// Makes a widget, such as a card or a tile, a button with that feedback.
template <class Control = Button>
Widget<Control> Pressable(Node node) {
  const Widget<Control> control = node.Add<Control>();
  MakePressable(*control);
  return control;
}

/// Pills of the standard height with a label and, if one is named, an icon before it. They fill a column's width and
/// fit their label in a row.
Widget<Button> PillButton(Node parent, std::string name, const Brush& fill, Color ink, std::string_view text,
                          std::string icon = {});
Widget<Button> PrimaryButton(Node parent, std::string name, std::string_view text = {}, std::string icon = {});
Widget<Button> TintButton(Node parent, std::string name, std::string_view text = {}, std::string icon = {});
Widget<Button> RewardButton(Node parent, std::string name, std::string_view text = {}, std::string icon = {});
/// A label alone, for the quiet way out of a dialog.
Widget<Button> TextButton(Node parent, std::string name, std::string_view text = {});

/// A white disc with a shadow, for pages.
Widget<Button> RoundButton(Node parent, std::string name, std::string icon);
/// A flat grey disc with a cross, for dialogs.
Widget<Button> CloseButton(Node parent, std::string name = "Close");

/// A white pill that fits its label. Selected, its Part<Image>() is ink and its label white.
Widget<Button> Chip(Node parent, std::string name, std::string_view text = {});
void ShowChipSelected(Node chip, bool selected);

/// A switch that follows its toggle. Its track is its Part<Image>(), and its knob the child "Knob".
Widget<Toggle> Switch(Node parent, std::string name);
/// The same track and knob, drawn off, for a component that moves them itself: the knob by kSwitchTravel.
Widget<Image> SwitchTrack(Node parent, std::string name);
inline constexpr float kSwitchTravel = 47;

/// Badges have a white rim and take no hits: a disc with an icon, and a pill that fits a word or a count.
Widget<Image> IconBadge(Node parent, std::string name, const Brush& fill, std::string icon, Color ink = kCard);
Widget<Image> TextBadge(Node parent, std::string name, const Brush& fill, std::string_view text = {},
                        Color ink = kCard);
/// The mark of something unseen.
Widget<Image> Dot(Node parent, std::string name, Color color = kAlert);

/// These two show a value from 0 to 1 and take no hits. The coloured part is Part<Image>("Fill").
Widget<Slider> ProgressBar(Node parent, std::string name, const Brush& fill = kProgressGradient);
Widget<Slider> Ring(Node parent, std::string name, float thickness, Color color = kAccent);

/// A faceted hexagon in the graphic's colour, lit from the top left, with a white icon if one is named.
Widget<Graphic> Gem(Node parent, std::string name, Color color, std::string icon = {});
Widget<Graphic> LogoGem(Node parent, std::string name = "Logo");
/// Pale rays that spread from the middle over the whole rectangle, to go behind a reward. Put them in a clipped parent.
Widget<Graphic> Rays(Node parent, std::string name = "Rays");
/// Triangles in the gems' colours, thrown at `->Effect.Play()`.
Widget<ParticleGraphic> Confetti(Node parent, std::string name = "Confetti");

Widget<InputField> TextField(Node parent, std::string name, std::string_view placeholder = {});

/// A scroll view whose content is a column, or a row, that is filled through `list->Content`.
Widget<ScrollRect> ScrollList(Node parent, std::string name,
                              const LineOptions& options = {.Spacing = kGutter, .Padding = kMargin},
                              Axis axis = kVertical);

}  // namespace Kavento::Faceton::Theme
