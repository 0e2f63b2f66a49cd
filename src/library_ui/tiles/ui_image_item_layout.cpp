/*
 * Builds the objects of a picture tile and stores handles to them in the tile's fields, through
 * which UIImageItem later fills, shows and hides them. The card holds the spinner, the preview and
 * two rows of badges, and also takes the taps. The badges are created hidden, and UpdateItem
 * decides which of them appear.
 */
#include "library_ui/tiles/button_pointer.h"
#include "library_ui/tiles/ui_image_item.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/widgets.h"
#include "toolkit/tweens/ui_tweeners.h"
#include "toolkit/widgets/ui_loading.h"

namespace Kavento::Faceton {
namespace {

constexpr float kBadgeInset = 20;
constexpr float kBadgeGap = 10;
/// Badges shrink with a tile below this size.
constexpr float kFullBadgeTile = 420;

Node AddBadgeRow(Node card, std::string name) {
  return AddRow(card, std::move(name), {.Spacing = kBadgeGap}).Height(Theme::kBadgeSize).FitWidth();
}

Node AddLockBadge(Node row) {
  // The first icon spans 26 to 62 of the width of 144, and the second 72 to 118, which leaves 10
  // between them.
  Node badge = Theme::IconBadge(row, "Locked", Theme::kRewardGradient, "lock-fill", Theme::kInk).Width(144);
  badge.Part<Image>("Icon").Anchors({0, 0}, {1, 1}).Size(36).Left(26);
  AddIcon(badge, "Video", "play-btn-fill", Theme::kInk).Size(46).Right(26);
  return badge.Hidden();
}

Node AddDiscBadge(Node row, std::string name, const Brush& fill, std::string icon) {
  return Theme::IconBadge(row, std::move(name), fill, std::move(icon)).Hidden();
}

}  // namespace

void LayOutPictureTile(UIImageItem& tile, const TileOptions& options) {
  const Node card = Theme::Card(Node(tile).Size(options.Size), "Card");
  tile._container = card;
  // The flag is the option reversed: false means that the first LoadImage still has a picture to
  // download.
  tile._caching = !options.CachesPicture;
  tile._loadingTweeen = AddSpinner(card, "Spinner", {.AutoPlayOnEnable = true}, Theme::kDisabled).Hidden();
  tile._image = AddPicture(card, "Preview", Theme::kCardRadius);
  // How far the preview grows depends on the canvas, so CoAnnounceFirstShow sets the finish value
  // later.
  tile._imageScaleTweener =
      Node(tile._image)
          .Add<UIRectTransformTweenScale>(tile._image->Transform(), Vec2(0),
                                          UITweenOptions{.Time = Theme::kPageTime, .SpeedCurve = Theme::kEase});
  // In other builds the handle stays empty, which is why UpdateItem tests it.
  if (DebugModeManager::isDebugBuild()) tile._idText = Theme::Label(card, "Id", Theme::kCaption.Center()).Height(60);

  // A tile of 210 gets badges at half size, 10 from the edges; one of 484 is capped at full size,
  // 20 from them.
  const float badgeScale = std::min(options.Size / kFullBadgeTile, 1.0f);
  // The row's scale does not reach its own distance from the card's edges, so the insets are
  // multiplied here.
  const Node top = AddBadgeRow(card, "TopBadges").Left(kBadgeInset * badgeScale).Top(kBadgeInset * badgeScale);
  top->SetLocalScale(badgeScale);
  tile._topBadges = top;
  tile._newBadgeImage = Localized(Theme::TextBadge(top, "New", Theme::kAlert), "new_badge").Hidden();
  tile._hotBadgeImage = AddDiscBadge(top, "Hot", Theme::kHot, "fire");
  tile._bonusImage = AddDiscBadge(top, "Bonus", Theme::kAccent, "gift-fill");
  tile._achievementImageBadge = AddDiscBadge(top, "AchievementReward", Theme::kRewardGradient, "trophy-fill");
  tile._gameEventImageBadge = AddDiscBadge(top, "EventReward", Theme::kGemRose, "star-fill");
  tile._specialBadgeImage = AddDiscBadge(top, "Areas", Theme::kGemBlue, "puzzle-fill");

  const Node bottom =
      AddBadgeRow(card, "BottomBadges").Right(kBadgeInset * badgeScale).Bottom(kBadgeInset * badgeScale);
  bottom->SetLocalScale(badgeScale);
  tile._bottomBadges = bottom;
  tile._videoImage = AddLockBadge(bottom);
  tile._doneImage = AddDiscBadge(bottom, "Done", Theme::kDone, "check-lg");

  Theme::Pressable<Selectable>(card);
  tile._buttonPointer = card.Add<ButtonPointer>();
  // Guarded ties both handlers to the tile, which the pointer calls from the card below it.
  tile._buttonPointer->InitTap(Guarded(&tile, &UIImageItem::OnClick));
  tile._buttonPointer->InitLongTap(Guarded(&tile, &UIImageItem::OnLongClick));
}

}  // namespace Kavento::Faceton
