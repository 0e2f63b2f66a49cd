/*
 * Switches My Works between the pictures in progress and the finished ones. The choice lives in
 * RuntimeGameConfig::MyWorksShowFinished and not in the panel: a tap writes it, starts the motion
 * of thumb and captions, and then fires a signal. Awake reads the same flag, so a newly built
 * panel opens on the half chosen before.
 */
#include "library_ui/my_works/ui_work_history_top_panel.h"

#include "engine/core/signal_bus.h"
#include "engine/ui/ui_tweens.h"
#include "shell/localization/ui_localization_text.h"
#include "shell/signals/image_list_signals.h"
#include "state/runtime_game_config.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

constexpr float kWidth = Canvas::kReferenceSize.x - 2 * Theme::kMargin;
constexpr float kThumbInset = 10;
// Leaves the inset at the outer end alone, so the thumb reaches the middle from either side. On a
// track of 1000 it is 490 wide and spans 10 to 500, or 500 to 990.
constexpr float kThumbWidth = kWidth / 2 - kThumbInset;

Widget<Button> AddHalf(Node track, std::string name, const char* caption) {
  const Widget<Button> half = Theme::Pressable(AddHitArea(track, std::move(name)).Width(kWidth / 2));
  Localized(Theme::Label(half, "Label", Theme::kRow.Sized(38).Center()), caption).Sides(Theme::kGutter);
  return half;
}

Tween TweenCaption(const Button& half, bool selected) {
  return TweenColor(*Node(half).Part<Text>(), selected ? Theme::kAccent : Theme::kSecondary, Theme::kFadeTime);
}

}  // namespace

void UIWorkHistoryTopPanel::Awake() {
  _btnInProgress->OnClick.Subscribe(this, [this] { Select(false); });
  _btnFinished->OnClick.Subscribe(this, [this] { Select(true); });
  ShowSelection();
  // Jumps to the end of the motion just started, so the switch opens in place instead of sliding
  // there.
  _motion.Complete();
}

void UIWorkHistoryTopPanel::Select(bool finished) {
  // Set first, because both ShowSelection and whoever hears the signal read the choice from here.
  RuntimeGameConfig::MyWorksShowFinished = finished;
  ShowSelection();
  _signalBus->Fire<MyWorksChangeShowFinished>();
}

void UIWorkHistoryTopPanel::ShowSelection() {
  const bool finished = RuntimeGameConfig::MyWorksShowFinished;
  // A quick second tap would otherwise leave two motions pulling at the same thumb.
  _motion.Kill();
  _motion =
      Sequence(this)
          .Append(TweenAnchoredX(*_thumb, finished ? kWidth / 2 : kThumbInset, Theme::kPageTime).SetEase(Theme::kEase))
          .Join(TweenCaption(*_btnInProgress, !finished))
          .Join(TweenCaption(*_btnFinished, finished));
}

UIWorkHistoryTopPanel& BuildWorkHistoryTopPanel(Node parent) {
  const Node track =
      AddShape(parent, "Switch", Theme::kTrack, Image::kRound).Size(kWidth, UIWorkHistoryTopPanel::kHeight);
  UIWorkHistoryTopPanel& panel = *track.Add<UIWorkHistoryTopPanel>();
  panel._thumb = AddShape(track, "Thumb", Theme::kCard, Image::kRound, Theme::kCardShadow)
                     .Inset(kThumbInset)
                     .Width(kThumbWidth)
                     .Left(kThumbInset);
  panel._btnInProgress = AddHalf(track, "InProgress", "myworks_in_progress").Left();
  panel._btnFinished = AddHalf(track, "Finished", "myworks_finished").Right();
  return panel;
}

}  // namespace Kavento::Faceton
