/*
 * Lays out a music row from left to right as cover, name and control, and fills the handles that
 * UIMusicItem later switches on and off. Build creates everything once, with no track in it;
 * SetItem supplies the content.
 */
#include "coloring_ui/music/ui_music_item.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {
namespace {

constexpr float kPadding = 20;
// Leaves 20 units above and below in a row 168 high, the same as kPadding at the sides.
constexpr float kCoverSize = 128;
constexpr float kCoverRadius = 28;
constexpr float kControlSize = 104;

Widget<Button> AddControl(Node parent, std::string name, const Brush& fill, std::string icon, Color ink) {
  const Node disc = AddBox(parent, std::move(name), fill, Image::kRound);
  AddIcon(disc, "Icon", std::move(icon), ink).Size(56);
  return Theme::Pressable(disc);
}

}  // namespace

UIMusicItem& UIMusicItem::Build(GameObject& list) {
  const Widget<Image> row = AddShape(list, "Track", Theme::kAccentTint, Theme::kCardRadius)
                                .Height(kHeight)
                                .Row({.Spacing = Theme::kGutter, .Padding = {kPadding, 0}});
  UIMusicItem& item = *row.Add<UIMusicItem>();
  // The row's own tint is the playing mark. ShowStatus disables only this graphic, so the row's
  // children stay visible.
  item._background = row;
  // Floating keeps the divider out of the row's layout. At -8 it lies in the middle of the 16
  // units between two rows.
  item._lineRenderer = Theme::Divider(row).Floating().Top(-kSpacing / 2).Sides(kPadding);

  const Node cover = AddShape(row, "Cover", Theme::kTrack, kCoverRadius).Size(kCoverSize);
  item._iconImage = AddPicture(cover, "Image", kCoverRadius);
  const Node veil = AddShape(cover, "Lock", Theme::kTrack.WithAlpha(0.85f), kCoverRadius).Inset(-1);
  AddIcon(veil, "Icon", "lock-fill", Theme::kSecondary).Size(52);
  item._lockIcon = veil;

  item._nameText = Theme::Label(row, "Name", Theme::kRow).Flex();

  // Play, pause and spinner share one square, and ShowStatus shows at most one of them. Mirroring
  // is off so that the play triangle keeps its direction in right-to-left layouts.
  const Node controls = AddNode(row, "Controls").Size(kControlSize).NeverMirrored();
  item._playButton = AddControl(controls, "Play", Theme::kAccentTint, "play-fill", Theme::kOnAccentTint);
  item._pauseButton = AddControl(controls, "Pause", Theme::kPrimaryGradient, "pause-fill", Theme::kCard);
  item._loadingTweener = AddSpinner(controls, "Spinner").Size(72);
  return item;
}

}  // namespace Kavento::Faceton
