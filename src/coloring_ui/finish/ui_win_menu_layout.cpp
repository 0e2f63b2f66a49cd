/*
 * Builds the node tree of the finish screen and stores handles to the parts that the rest of the
 * class works with. Build makes the canvas, then stacks header, picture and sheet in one column
 * inside the safe area. The backdrop and the white foreground lie outside that column, one under
 * it and one over it. The sheet must come after the picture, because sharing is wired up at its
 * end and needs the watermark that the picture's frame holds.
 */
#include "ads/banner/ui_ads_banner.h"
#include "coloring_ui/finish/ui_win_menu.h"
#include "coloring_ui/finish/ui_win_menu_bottom_part.h"
#include "coloring_ui/finish/ui_win_picture.h"
#include "coloring_ui/sharing/picture_sharing.h"
#include "coloring_ui/sharing/ui_sharing_button.h"
#include "coloring_ui/sharing/ui_watermark_element.h"
#include "engagement/events/ui_game_event_win_progress.h"
#include "library_ui/tiles/ui_image_item_hint_anim.h"
#include "shell/config/game_config.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/layout/safe_area_e.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr int kSortingOrder = 50;
constexpr float kHeaderHeight = 184;
// A fraction of the backdrop's size, not a distance, so the source keeps its place relative to the
// screen at any size.
constexpr Vec2 kConfettiSource{0.5f, 0.74f};
constexpr float kCornerInset = 24;
/// The sheet goes on below the screen's edge, through any inset there.
constexpr float kSheetOverhang = 240;

/// A burst from behind the picture, sideways and down so that the title stays clear, that drifts for a few seconds.
void ShapeConfetti(ParticleSettings& settings) {
  settings.Burst = 130;
  settings.Rate = 14;
  settings.Duration = 3;
  settings.Area = {760, 480};
  // Angles in degrees, with 270 pointing down. A spread of 220 reaches 110 to either side, from
  // 160 round through 270 to 20, which leaves the 140 degrees around straight up free of
  // particles.
  settings.Direction = 270;
  settings.Spread = 220;
  settings.Speed = {250, 700};
  settings.Gravity = 60;
  settings.Lifetime = {3.5f, 5.5f};
}

// The pill hangs half its height below its parent's bottom edge. Under a parent of no height this
// centres it on the parent's line. The returned group lets the caller fade icon and label as one.
Widget<CanvasGroup> AddHashtagLabel(Node parent) {
  const Node pill = AddShape(parent, "Hashtag", Theme::kInk, Image::kRound, Theme::kCardShadow)
                        .Height(Theme::kChipHeight)
                        .FitWidth()
                        .Bottom(-Theme::kChipHeight / 2)
                        .Row({.Spacing = 16, .Padding = {36, 0}});
  AddIcon(pill, "Icon", "clipboard-check", Theme::kCard).Size(40);
  Localized(Theme::Label(pill, "Label", Theme::kCaption.In(Theme::kCard)), "share_text_with_hashtag",
            {.CheckConfig = true});
  return pill.Owner().AddComponent<CanvasGroup>();
}

}  // namespace

UIWinMenu& UIWinMenu::Build() {
  UIWinMenu& menu = *NewCanvas("WinMenu", kSortingOrder).Add<UIWinMenu>();
  // Children draw in the order they are added, so the backdrop and its confetti must come before
  // the column to stay behind the picture and the buttons.
  menu._backgroundImage = AddBox(menu, "Backdrop", Theme::kFinishBackdrop).Add<WindowSpan>().Part<Image>();
  menu._confetti = Theme::Confetti(menu._backgroundImage).Anchors(kConfettiSource, kConfettiSource);
  ShapeConfetti(menu._confetti->Effect.Settings);

  GameObject& column = AddColumn(AddSafeArea(menu), "Screen").Mirrored().Owner();
  menu.BuildHeader(column);
  menu.BuildPicture(column);
  menu.BuildSheet(column);

  // Added last so that it covers everything else on this canvas. It starts both transparent and
  // hidden.
  menu._whiteForeground =
      AddBox(menu, "WhiteForeground", Color::White().WithAlpha(0)).Hidden().Add<WindowSpan>().Part<Image>();
  return menu;
}

void UIWinMenu::BuildHeader(GameObject& column) {
  _header = AddNode(column, "Header").Height(kHeaderHeight).Add<CanvasGroup>();
  _closeButton = Theme::RoundButton(_header, "Back", "chevron-left").Left(Theme::kMargin).Top(Theme::kGutter);
  // The button takes one margin and its own width at the left, and a second margin keeps the text
  // off it. The same inset on the right keeps the title centred on the screen rather than in the
  // space beside the button.
  _titleText = Theme::Label(_header, "Title", Theme::kCelebration.Center())
                   .Sides(2 * Theme::kMargin + Theme::kRoundButtonSize)
                   .Top(16);
}

void UIWinMenu::BuildPicture(GameObject& column) {
  // The stage flexes, so the picture gets whatever height the header and the sheet leave. A taller
  // sheet therefore means a smaller picture.
  const Node stage = AddNode(column, "Stage").Flex();
  _picture = UIWinPicture::Build(AddNode(stage, "Place").Inset({Theme::kMargin, 0, Theme::kMargin, 56}).Owner());
  // The button sits on the picture itself, so a tap anywhere on it counts, and the disc below is
  // only a sign.
  _replayButton = Node(_picture).Add<Button>();
  const Node frame = _picture->Frame();
  _watermark = UIWatermarkElement::Build(frame.Owner());
  _premiumImage =
      Theme::IconBadge(frame, "Premium", Theme::kRewardGradient, "star-fill").Left(kCornerInset).Top(kCornerInset);
  const Node disc = AddShape(frame, "Replay", Theme::kCard, Image::kRound, Theme::kCardShadow)
                        .Size(Theme::kRoundButtonSize)
                        .Left(kCornerInset)
                        .Bottom(kCornerInset)
                        .NeverMirrored();
  // A triangle centred by its box looks too far left, and the small shift evens that out.
  AddIcon(disc, "Icon", "play-fill", Theme::kInk).Size(56).Shift(3, 0);
  _replayIcon = disc;
}

void UIWinMenu::BuildSheet(GameObject& column) {
  // The slot holds the sheet's place in the column while the sheet itself slides.
  const Node slot = AddColumn(column, "Bottom");
  Node sheet = AddColumn(slot, "Sheet", {.Spacing = 28, .Padding = {Theme::kMargin, 48, Theme::kMargin, 32}});
  _content = sheet.Pivot(0.5f, 1).Add<CanvasGroup>();
  // The paper is floating, so it lies behind the sheet's rows without taking a place among them.
  // The negative inset stretches it past the sheet's lower end.
  Theme::Sheet(sheet, "Paper").Inset({0, 0, 0, -kSheetOverhang}).Floating().Add<WindowSpan>();

  _gameEventProgressPanel = BuildGameEventWinProgress(sheet);

  const Node actions = AddRow(sheet, "Actions", {.Spacing = Theme::kGutter}).Height(Theme::kButtonHeight);
  _restartButton = Localized(Theme::TintButton(actions, "Restart", {}, "arrow-counterclockwise"), "start_over").Flex();
  const Widget<UISharingButton> share = Widget(UISharingButton::Build(actions.Owner())).Flex();

  _bottomPart = UIWinMenuBottomPart::Build(sheet.Owner());
  _goToLibraryButton = Localized(Theme::PrimaryButton(sheet, "MorePictures", {}, "grid-fill"), "more_pictures");
  _goToLibraryHintAnim = Widget(BuildHintOverlay(_goToLibraryButton, Theme::kButtonHeight / 2)).Floating();
  // The banner is a row of the sheet, so it is built only when the remote setting asks for it and
  // otherwise takes no room.
  if (_gameConfig->GetRemoteConfigBooleanValue(GameEnums::RemoteConfigs::banner_all_screens)) BuildAdsBanner(sheet);

  // A floating line without height, 20 above the sheet's top edge, on which the pill is centred.
  // It starts faded out.
  const Widget<CanvasGroup> hashtag = AddHashtagLabel(AddNode(sheet, "Edge").Floating().Height(0).Top(-20)).Faded(0);
  // The watermark was made in BuildPicture, and it is dereferenced here, so that method must have
  // run.
  _sharing = Node(*this).Add<PictureSharing>(*share, *_watermark, *hashtag);
}

}  // namespace Kavento::Faceton
