/*
 * Lays out a fixed illustration band with a pager that slides across it, and a text slot below.
 * LayOutPages creates the pager, arrows, dots and button that the dialog's behaviour needs, so it
 * has to run before AddPage, which hangs each page on the pager's content.
 */
#include "engagement/dialogs/ui_tutorial_banner.h"
#include "engine/ui/scroll_snap.h"
#include "library_ui/dialogs/dialog_layout.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/widgets/dots.h"

namespace Kavento::Faceton {
namespace {

constexpr float kIllustrationHeight = 420;
constexpr float kTextHeight = 240;
// Negative, so that an inset by it reaches out over the padding to the panel's edge.
constexpr float kOut = -Theme::kDialogPadding;

/// From the edge of the slot, which lies within the panel's padding.
constexpr float kArrowFromSlot = UITutorialBanner::kArrowInset - Theme::kDialogPadding;

Widget<Button> AddArrow(Node slot, std::string name, std::string icon) {
  constexpr float kSize = UITutorialBanner::kArrowSize;
  return Theme::RoundButton(slot, std::move(name), std::move(icon))
      .Size(kSize)
      .Top(kOut + (kIllustrationHeight - kSize) / 2);
}

}  // namespace

void UITutorialBanner::LayOutPages(Node panel) {
  AddDialogIllustration(panel, Theme::kAccentBackdrop, kIllustrationHeight);
  // The pages slide over the band too, which stays.
  const float aboveSlot = kIllustrationHeight + Theme::kGutter;
  const Node slot = AddNode(panel, "Slot").Height(kTextHeight);
  // The pager's own top inset adds kOut again and cancels this one, so the pages start exactly
  // aboveSlot over the slot, while the arrows count from the area itself.
  const Node area = AddNode(slot, "Area").Top(-aboveSlot - kOut);
  _horizontalScrollSnap = AddPager(area, "Topics").Inset({kOut, kOut, kOut, 0});
  _previousButton = AddArrow(area, "Previous", "chevron-left").Left(kArrowFromSlot);
  _nextButton = AddArrow(area, "Next", "chevron-right").Right(kArrowFromSlot);
  _dots = AddDots(panel);
  _okButton = Theme::PrimaryButton(panel, "Ok");
}

Node UITutorialBanner::AddPage(const TextKey& title, const TextKey& text) {
  const Node page = AddNode(_horizontalScrollSnap->Content, "Topic");
  const Node words =
      AddColumn(page, "Words", {.Spacing = 16, .Padding = {0, 8}})
          .Inset({Theme::kDialogPadding, kIllustrationHeight + Theme::kGutter, Theme::kDialogPadding, 0});
  Localized(AddDialogTitle(words), title).Height(90);
  Localized(AddDialogText(words), text);
  return AddNode(page, "Illustration").Height(kIllustrationHeight).Top();
}

}  // namespace Kavento::Faceton
