/*
 * Gives the banner views their behaviour. Initialize stores the model and the host, then runs
 * OnInitialize, which hooks up the button and fills in what the view shows. A tap goes through
 * OnClick, which picks the action from the banner's type; OpenImage is virtual, so a daily banner
 * opens its tile instead. The game event view picks its state anew when it is enabled.
 */
#include "library_ui/top_banners/ui_top_banner.h"

#include "engagement/events/game_events_manager.h"
#include "engine/core/signal_bus.h"
#include "library_ui/promos/makers_page_link.h"
#include "library_ui/tiles/ui_image_item.h"
#include "services/analytics/analytics_manager.h"
#include "shell/feedback/audio_manager.h"
#include "shell/localization/ui_dynamic_localization.h"
#include "shell/network/internet_manager.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals/main_menu_signals.h"
#include "state/files/textures_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"
#include "toolkit/widgets/ui_timer.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::ImageColoringMode;
using GameEnums::MainMenuTabs;

constexpr char kSource[] = "top_banner";

}  // namespace

void IBannerBase::Initialize(std::shared_ptr<Model> bannerItem, BannerHost host) {
  _bannerItem = std::move(bannerItem);
  _host = std::move(host);
  OnInitialize();
}

void UITopBanner::OnInitialize() {
  _button->OnClick.Subscribe(this, &UITopBanner::OnClick);
  UIDynamicLocalizationManager::Create(Owner(), _bannerItem->Localization);
}

// Gives back the texture reference that TopBannerLayout::Build took over. A view built without an
// image has no key and owes nothing.
void UITopBanner::OnDestroy() {
  if (!_textureKey.empty() && _texturesManager) _texturesManager->UnloadImageTexture(_textureKey, false);
}

void UITopBanner::OnClick() {
  AudioManager::PlayOneShot(GameEnums::Sounds::Button);
  if (!_bannerItem->EventId.empty()) AnalyticsManager::LogTopBannerClickEvent(Name());
  switch (_bannerItem->Type) {
    using enum GameEnums::TopBannerType;
    case OPEN_IMAGE:
    case DAILY:
      return OpenImage();
    case UNLOCK_IMAGE:
      return UnlockImage();
    case OPEN_LINK:
      return OpenLink();
    case OPEN_GAME_EVENT:
      return OpenGameEvent();
    default:
      return;
  }
}

void UITopBanner::OpenImage() {
  const std::string& key = _bannerItem->LinkTo;
  RuntimeGameConfig::CategoryItemKey = kSource;
  // Completion is tested first, so a picture that is both completed and worked on opens in
  // GenerateScreen.
  RuntimeGameConfig::ImageColoringMode = _runtimeGameConfig->IsImageInCompleted(key) ? ImageColoringMode::GenerateScreen
                                         : _runtimeGameConfig->IsImageWorkedOn(key)  ? ImageColoringMode::Continue
                                                                                     : ImageColoringMode::Coloring;
  _sceneLoader->LoadViewer(key, false, kSource);
}

void UITopBanner::UnlockImage() {
  if (_runtimeGameConfig->UnlockImage(_bannerItem->LinkTo, kSource, false, true)) {
    _signalBus->Fire<CheckUnlockedImageSignal>();
  }
  // This comes last: ReInit runs CheckAvailableBanners, which destroys the loaded views, this one
  // among them.
  _host.ReInit();
}

void UITopBanner::OpenGameEvent() {
  _signalBus->Fire(OpenMainTabPageSignal{MainMenuTabs::Library, EnumName(GameEnums::ImageListMode::GameEvent)});
}

void UITopBanner::OpenLink() {
  // A link with "facebook" anywhere in it goes to MakersPageLink, the others straight to OpenURL.
  if (_bannerItem->LinkTo.find("facebook") == std::string::npos) return InternetManager::OpenURL(_bannerItem->LinkTo);
  _makersPage->Open(_bannerItem->LinkTo);
}

void UITopBannerDailyImage::OnInitialize() {
  UITopBanner::OnInitialize();
  const auto picture = _runtimeGameConfig->Images()->GetImage(_bannerItem->LinkTo);
  _imageItem->Owner().SetActive(picture != nullptr);
  if (picture) _imageItem->SetItem(kSource, {_bannerItem->LinkTo, picture});
}

// Falls back to the Daily tab when the tile has no model or its picture is already completed.
void UITopBannerDailyImage::OpenImage() {
  if (!_imageItem->Model() || _runtimeGameConfig->IsImageInCompleted(_imageItem->GetItemId())) {
    return _signalBus->Fire(OpenMainTabPageSignal{.TabId = MainMenuTabs::Daily});
  }
  _imageItem->isBannerImage = true;
  _imageItem->SelectImage(true);
}

void UITopBannerGameEvent::OnInitialize() {
  UITopBanner::OnInitialize();
  _eventName->SetText(GameEventsManager::Instance->LocalizedEventName());
}

// An enable that comes before Initialize finds no model and is passed over.
void UITopBannerGameEvent::OnEnable() {
  if (_bannerItem) ShowState();
}

// Shows at most one of the three blocks; a finished event shows none. The start timer gets this
// same method as its callback, so the view can go from the countdown to the running state by
// itself.
void UITopBannerGameEvent::ShowState() {
  const GameEventsManager& event = *GameEventsManager::Instance;
  const bool isRunning = event.IsStarted() && !event.IsFinished();
  _comingSoonParent->SetActive(!event.IsStarted() && !event.IsFinished());
  _colorNowParent->SetActive(isRunning && !event.IsAllCompleted());
  _completedParent->SetActive(isRunning && event.IsAllCompleted());

  if (_comingSoonParent->ActiveSelf()) {
    _startEventTimer->StartTimer(event.GetEventStartTime(), Guarded(this, &UITopBannerGameEvent::ShowState));
  }
  if (_colorNowParent->ActiveSelf()) _endEventTimer->StartTimer(event.GetEventEndTime());
  if (_completedParent->ActiveSelf()) SaluteOnce();
}

// The flag is kept per event name, so an event named "spring" is saluted once, under
// "spring_completed_show_salut", even when the view is rebuilt.
void UITopBannerGameEvent::SaluteOnce() {
  const std::string key = GameEventsManager::Instance->EventName() + "_completed_show_salut";
  if (UserPrefsManager::GetInt(key) == 1) return;
  UserPrefsManager::SetInt(key, 1, true);
  _host.ShowSalut();
}

}  // namespace Kavento::Faceton
