/*
 * Turns taps into fills, according to the selected colour or booster. Each frame Tick takes the
 * waiting taps, drops those that Accepts refuses, and hands the rest to the selection's checker,
 * which decides whether CheckColliders runs. That looks for a fitting polygon near the tap;
 * ClickAction then fires the signals that fill it, or a wrong tap is answered. The selection and
 * its checker arrive together by SetSymbolSignal, and sharing and window signals suspend tapping.
 */
#include "coloring/viewer/viewer_manager.h"

#include "coloring/areas/picture_areas.h"
#include "coloring/camera/viewer_camera_manager.h"
#include "coloring/camera/viewer_gestures.h"
#include "coloring/fills/picture_fills.h"
#include "coloring/picture/asset_image.h"
#include "coloring/polygons/polygon_coordinator.h"
#include "coloring/tutorial/tutorial_manager.h"
#include "coloring_ui/menu/ui_viewer_menu.h"
#include "engine/core/clock.h"
#include "engine/core/signal_bus.h"
#include "engine/render/camera.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/feedback/audio_manager.h"
#include "shell/feedback/vibro_manager.h"
#include "shell/signals/sharing_signals.h"
#include "shell/signals/viewer_signals.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::RemoteConfigs;
using GameEnums::SymbolItems;
using GameEnums::TutorialAction;
using GameEnums::UserPrefsKeys;

/// How far from a tap a polygon may lie, in world units when fully zoomed out.
constexpr float kTouchSize = 0.6f;
constexpr float kTutorialTouchSize = 2;
// A long press reaches a third as far as a tap, so it fills only what lies close to the finger.
constexpr float kLongTapTouchSize = 0.2f;

constexpr float kTimeBetweenVibrations = 0.3f;
constexpr int kLongTapHintsPerInstallation = 2;
/// A long press that has made this many fills shows that the player knows the trick.
constexpr int kLongTapFillsOfUse = 2;

/// The palette numbers on which the tutorial lets the boosters be used.
constexpr int kTutorialWandNumber = 3;
// Compared with the TextureId of the tapped polygon's symbol.
constexpr int kTutorialAllInNumbers[] = {4, 5, 7};

bool IsColor(const LayerSymbolItem* symbol) { return symbol && symbol->ItemType == SymbolItems::Symbol; }

// The preference is stored inverted: true, the default, means that the first use has not been
// reported yet.
bool HasUsedLongTap() { return !UserPrefsManager::GetBoolean(UserPrefsKeys::can_send_long_tap_used, true); }

}  // namespace

void ViewerManager::Initialize() {
  _signalBus->Subscribe<SetSymbolSignal>(this, &ViewerManager::OnSetSymbol);
  _signalBus->Subscribe<OnSharingZoominSignal>(this, &ViewerManager::OnSharingZoomin);
  _signalBus->Subscribe<OnSharingZoomoutSignal>(this, &ViewerManager::OnSharingZoomout);
  _signalBus->Subscribe<OnWindowSignal>(this, &ViewerManager::OnWindow);
  _signalBus->Subscribe<ProgressImageItemsSignal>(
      this, [this](const ProgressImageItemsSignal& signal) { _globalProgressValue = signal.Progress; });
}

// The checker receives the fill as a continuation and may run it later or not at all.
// CheckColliders therefore looks up the picture and the selection again instead of relying on what
// Accepts saw.
void ViewerManager::Tick() {
  for (const PendingTap& tap : _gestures->TakeTaps()) {
    if (!Accepts(tap)) continue;
    // A copy, because a use can change the selection.
    const Action<Action<>> checker = _canUseChecker;
    checker(Guarded(this, [this, tap] { CheckColliders(tap); }));
  }
}

// A colour fills the one item, the wand fills every open polygon of the item's colour, and the
// all-in booster fills the whole picture and needs no item. The last signal reports the use of the
// selected symbol itself and is marked manual, unlike those that FillColor and FillAll send for
// the colours they fill.
void ViewerManager::ClickAction(LayerSymbolItem* symbolItem, LayerImageItem* item, Vec2 clickPosition) {
  if (!symbolItem || !AssetImage::Instance) return;
  AudioManager::PlayOneShot(GameEnums::Sounds::ColoringRight);
  _vibroManager->PlayVibroLite();
  _signalBus->Fire<OtherActionSignal>();
  if (item && IsColor(symbolItem)) _signalBus->Fire(ActionLayerImageSignal{clickPosition, item});
  if (item && symbolItem->ItemType == SymbolItems::MagicWand) FillColor(item->Symbol(), clickPosition);
  if (symbolItem->ItemType == SymbolItems::AllIn) FillAll(*AssetImage::Instance);
  _signalBus->Fire(UseSymbolSignal{.SymbolItem = symbolItem, .Manual = true});
}

int ViewerManager::GetProgress() const { return AssetImage::Instance ? AssetImage::Instance->GetProgress() : 0; }

// Rounds to the nearest whole percent, so 0.667 gives 67.
int ViewerManager::GetGlobalProgress() const { return static_cast<int>(std::nearbyint(_globalProgressValue * 100)); }

void ViewerManager::OnSetSymbol(const SetSymbolSignal& signal) {
  // Runs before the selection changes, because the hint is offered only when something was
  // selected already.
  OfferLongTapHint(signal.SymbolItem);
  if (!signal.SymbolItem) {
    // The checker stays when the selection is cleared, and OnSharingZoomout relies on that to send
    // it again.
    _currentSymbol = nullptr;
  } else if (signal.SymbolItem->AutoSelect || signal.SymbolItem == _currentSymbol) {
    // A symbol that is neither selected automatically nor the current one changes nothing here.
    // The current one coming again renews its checker.
    _currentSymbol = signal.SymbolItem;
    _canUseChecker = signal.CanUseChecker;
  }
  _signalBus->Fire<OtherActionSignal>();
}

void ViewerManager::OfferLongTapHint(const LayerSymbolItem* selected) {
  if (!_canShownLongTapHint || !_currentSymbol || !IsColor(selected) || UIViewerMenu::ShowTutor) return;
  if (!_gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::longtap_show_tutor)) return;
  if (!_gestures->CanLongTap() || HasUsedLongTap() || TutorialManager::Activate()) return;
  // Cleared before the stored count is read, so this object looks at that count at most once.
  // Stored counts of 0 and 1 still show the hint, 2 does not.
  _canShownLongTapHint = false;
  const int shown = UserPrefsManager::GetInt(UserPrefsKeys::show_long_tap_hint_count);
  if (shown >= kLongTapHintsPerInstallation) return;
  UserPrefsManager::SetInt(UserPrefsKeys::show_long_tap_hint_count, shown + 1, true);
  _signalBus->Fire<ShowLongTapHintSignal>();
}

void ViewerManager::OnSharingZoomin() {
  _saveCurrentSymbol = _currentSymbol;
  if (_saveCurrentSymbol) _signalBus->Fire<SetSymbolSignal>();
}

void ViewerManager::OnSharingZoomout() {
  if (_saveCurrentSymbol) _signalBus->Fire(SetSymbolSignal{_saveCurrentSymbol, _canUseChecker});
}

// Windows can overlap, so they are counted. The floor of zero keeps a close without an open from
// cancelling out the next window.
void ViewerManager::OnWindow(const OnWindowSignal& signal) {
  _openWindows = std::max(_openWindows + (signal.Status ? 1 : -1), 0);
}

bool ViewerManager::Accepts(const PendingTap& tap) const {
  if (IsWindowOpen()) return false;
  const AssetImage* const picture = AssetImage::Instance;
  // After the last fill, a spent wand would open its offer over the win animation.
  if (!picture || picture->Fills().IsComplete() || !_currentSymbol || !_canUseChecker) return false;
  // Long presses work only with a colour and outside the tutorial, so they cannot spend a booster
  // or a tutorial step.
  return !tap.IsLongTap || (IsColor(_currentSymbol) && !TutorialManager::Activate());
}

// Collects the unfilled polygons within reach and uses the first that accepts the selection. If
// none does, the tap counts as wrong only when it is near an unfilled polygon and not on a filled
// one, so tapping finished parts or empty space brings no error.
void ViewerManager::CheckColliders(const PendingTap& tap) {
  AssetImage* const picture = AssetImage::Instance;
  const Vec2 point = _pinchZoom->GetCamera().ScreenToWorldPoint(tap.Position);
  if (!picture || !_currentSymbol || picture->Areas().TakesTap(point)) return;

  const PolygonLayers& layers = picture->Coordinator().Layers();
  // A filled polygon no longer takes taps; one outside the chosen area still does, and refuses them.
  std::vector<LayerImageItem*> candidates;
  bool isOnFill = false;
  // The reach shrinks with the zoom coefficient to stay about the same size on screen: 0.6 at a
  // coefficient of 0.5 is 0.3 world units.
  for (const int index : layers.Overlap(point, TouchSizeValue(tap) * _pinchZoom->ZoomCoef())) {
    LayerImageItem& item = picture->GetImageElements()[index];
    if (!item.IsComplete()) candidates.push_back(&item);
    if (item.IsComplete() && layers.Contains(index, point)) isOnFill = true;
  }
  for (LayerImageItem* item : candidates) {
    // ClickChecked comes last because its success may use up a tutorial step; the loop ends right
    // after it.
    if (!item->CanShow() || !ClickChecked(*item)) continue;
    if (tap.IsLongTap) CountLongTapFill();
    return ClickAction(_currentSymbol, item, point);
  }
  if (!isOnFill && !candidates.empty()) AnswerWrongTap(tap, candidates);
}

float ViewerManager::TouchSizeValue(const PendingTap& tap) const {
  if (tap.IsLongTap) return kLongTapTouchSize;
  return TutorialManager::Activate() ? kTutorialTouchSize : kTouchSize;
}

// The key or number is compared before CheckAction is asked, since asking consumes the expected
// step and a tap on the wrong polygon must not do that. Outside the tutorial the boosters accept
// any candidate.
bool ViewerManager::ClickChecked(const LayerImageItem& item) {
  const bool isFree = !TutorialManager::Activate();
  const int number = item.Symbol().TextureId;
  switch (_currentSymbol->ItemType) {
    case SymbolItems::Symbol:
      return item.Key() == _currentSymbol->Key && _tutorialManager->CheckAction(TutorialAction::SymbolAction);
    case SymbolItems::MagicWand:
      return isFree ||
             (number == kTutorialWandNumber && _tutorialManager->CheckAction(TutorialAction::MagicWardAction));
    case SymbolItems::AllIn:
      return isFree || (std::ranges::count(kTutorialAllInNumbers, number) > 0 &&
                        _tutorialManager->CheckAction(TutorialAction::AllInAction));
    default:
      return false;
  }
}

void ViewerManager::CountLongTapFill() {
  // The fill is counted first in every case. From the second fill of a press on, the use is
  // reported, once per stored preference.
  if (_gestures->CountLongTapFill() < kLongTapFillsOfUse || HasUsedLongTap()) return;
  UserPrefsManager::SetBoolean(UserPrefsKeys::can_send_long_tap_used, false, true);
  AnalyticsManager::LogLongTapUsedFirst();
}

void ViewerManager::AnswerWrongTap(const PendingTap& tap, const std::vector<LayerImageItem*>& candidates) {
  // The sound goes with the vibration, so quick wrong taps within 0.3 seconds stay silent too.
  if (!tap.IgnoreVibro && TryVibrate()) AudioManager::PlayOneShot(GameEnums::Sounds::ColoringWrong);
  if (!IsColor(_currentSymbol) || !_gameConfig->GetRemoteConfigBooleanValue(RemoteConfigs::app_color_error)) return;
  for (LayerImageItem* item : candidates) {
    // Only the first candidate that can show the wrong colour does so. Its vibration is swallowed
    // by the time limit if the one above has just played.
    if (!item->CanShow() || !item->CheckCanWrongClick(_currentSymbol->Color)) continue;
    item->WrongClickToItem(_currentSymbol->Color);
    TryVibrate();
    return;
  }
}

// Returns whether it vibrated. A refused call leaves the time as it was, so constant tapping
// cannot put off the next vibration.
bool ViewerManager::TryVibrate() {
  if (Time::Now() <= _lastPlayedVibroTime + kTimeBetweenVibrations) return false;
  _lastPlayedVibroTime = Time::Now();
  _vibroManager->PlayVibroHeavy();
  return true;
}

/// The reveals spread from the tap outwards, within a second.
void ViewerManager::FillColor(LayerSymbolItem& symbol, Vec2 clickPosition) {
  // Filtering and sorting work on a local list, which leaves the symbol's own order alone.
  std::vector<LayerImageItem*> items = symbol.GetImageItems();
  std::erase_if(items, [](const LayerImageItem* item) { return !item->CanBeFilled(); });
  std::ranges::stable_sort(items, {},
                           [&](const LayerImageItem* item) { return glm::distance(item->GetCenter(), clickPosition); });
  // The delay is the item's rank divided by the number of items: four items start at 0, 0.25, 0.5
  // and 0.75 seconds.
  for (size_t i = 0; i < items.size(); ++i) {
    _signalBus->Fire(ActionLayerImageSignal{items[i]->GetCenter(), items[i], static_cast<float>(i) / items.size()});
  }
  _signalBus->Fire(UseSymbolSignal{&symbol});
}

/// The reveals run through the palette, within a second.
void ViewerManager::FillAll(AssetImage& picture) {
  for (LayerImageItem& item : picture.GetImageElements()) {
    // The index counts through all polygons, filled ones included, so polygon 50 of 200 starts
    // after 0.25 seconds whatever is already done.
    const float delay = static_cast<float>(item.Index()) / picture.PolygonCount();
    if (!item.IsComplete()) _signalBus->Fire(ActionLayerImageSignal{item.GetCenter(), &item, delay});
  }
  // Sent for every colour of the picture, even one that had nothing left to fill.
  for (LayerSymbolItem* symbol : picture.GetSymbols()) _signalBus->Fire(UseSymbolSignal{symbol});
}

}  // namespace Kavento::Faceton
