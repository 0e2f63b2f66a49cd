/*
 * Decides which top banners can show, loads their views on request and counts their users.
 * CheckAvailableBanners rebuilds the list and restarts the panel, which then asks for views by
 * name through LoadBanner and returns them through CanBeUnloaded. A name is in _loadingBanners
 * while its view loads and in _banners afterwards. One that fails to load is left out when the
 * list is next built.
 */
#include "library_ui/top_banners/ui_top_banners_manager.h"

#include "engagement/events/game_events_manager.h"
#include "engine/core/reply.h"
#include "engine/storage/json.h"
#include "engine/ui/particle_graphic.h"
#include "library_ui/top_banners/banner_look.h"
#include "library_ui/top_banners/banners_panel.h"
#include "shell/config/game_config.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

/// The library's first tiles load before the banners do.
constexpr double kStartDelaySeconds = 0.5;

}  // namespace

void UITopBannersManager::Awake() { _coroutineManager->StartRoutine(CoStart()); }

Routine UITopBannersManager::CoStart() {
  co_await Seconds(kStartDelaySeconds);
  GameEventsManager::Instance->OnFinishEventSignal.Subscribe(this, &UITopBannersManager::CheckAvailableBanners);
  GameEventsManager::Instance->OnStartShowBannerSignal.Subscribe(this, &UITopBannersManager::CheckAvailableBanners);
  CheckAvailableBanners();
}

void UITopBannersManager::CheckAvailableBanners() {
  if (!_config) _config = _runtimeGameConfig->TopBanners();
  _availableBanners.clear();
  for (const auto& [key, banner] : _config->Banners) {
    // The key must equal the banner's own Name, since requests come by the key and the views are
    // stored by the name.
    if (!key.empty() && banner && banner->Name == key && IsAvailable(*banner)) _availableBanners.push_back(key);
  }
  Owner().SetActive(!_availableBanners.empty());
  _bannersPanel->Initialize(*this);
}

// A game event banner that passes the first test is judged by its event alone. A daily one needs
// both the saved flag and the config's check.
bool UITopBannersManager::IsAvailable(IBannerBase::Model& banner) const {
  using enum GameEnums::TopBannerType;
  if (_failedBanners.contains(banner.Name) || (banner.Type == OPEN_LINK && banner.LinkTo.empty())) return false;
  if (banner.Type == OPEN_GAME_EVENT) return !GameEventsManager::Instance->IsEventExpired(banner.Key);
  if (banner.Type == DAILY && !UserPrefsManager::GetBoolean(GameEnums::UserPrefsKeys::first_new_image_started)) {
    return false;
  }
  return _runtimeGameConfig->CheckTopBannerAvailable(banner);
}

// Wraps round at both ends: with 4 banners, index 0 and step -1 give (0 - 1 + 4) % 4 = 3. The list
// must not be empty. The reference dies when the list is rebuilt, so BannersPanel::CoFill takes
// the name by value.
const std::string& UITopBannersManager::BannerBeside(const std::string& name, int step) const {
  const auto index = std::ranges::find(_availableBanners, name) - _availableBanners.begin();
  return _availableBanners[(index + step + BannersAmount()) % BannersAmount()];
}

void UITopBannersManager::LoadBanner(const std::string& name, ViewCallback callback) {
  if (const auto loaded = _banners.find(name); loaded != _banners.end()) {
    // The view is in use again, so it must no longer count as the spare that KeepUnused destroys.
    if (name == _inactiveBanner) _inactiveBanner.clear();
    ++loaded->second.Links;
    return callback(loaded->second.Prefab);
  }
  const std::shared_ptr<IBannerBase::Model> banner = _config->GetItem(name);
  if (!banner) return;
  // This is read before the next line creates the entry. A second request for the same name only
  // joins the queue.
  const bool isUnderWay = _loadingBanners.contains(name);
  _loadingBanners[name].push_back(std::move(callback));
  if (!isUnderWay) _coroutineManager->StartRoutine(CoLoadBanner(banner));
}

// The model is taken by value so that it lives through the waits.
Routine UITopBannersManager::CoLoadBanner(std::shared_ptr<IBannerBase::Model> banner) {
  std::optional<BannerLook> look = BannerLook::BuiltIn(banner->Name);
  if (!look) {
    Reply<std::shared_ptr<const Json>> reply;
    _fileManager->LoadTopBannersAsset(banner->File(), reply.Callback());
    if (const auto file = co_await reply) look = BannerLook::Read(*file);
  }

  std::shared_ptr<Texture> image;
  if (look && !look->Image.empty()) {
    Reply<std::shared_ptr<Texture>> reply;
    _fileManager->LoadTexture(look->Image, {_gameConfig->GetTopBannersBundlePath(), look->Image, true},
                              TextureFormat::RGBA32, look->ImageSize, reply.Callback());
    image = co_await reply;
    if (!image) look.reset();
  }
  if (look) co_return OnBannerLoaded(banner, TopBannerLayout::Build(*this, *look, image));

  // The carousel that asked must have taken up waiting before it can be made to start over.
  co_await NextFrame();
  Drop(banner->Name);
}

void UITopBannersManager::OnBannerLoaded(std::shared_ptr<IBannerBase::Model> banner, IBannerBase& view) {
  view.Owner().SetName(banner->Name);
  view.Initialize(banner, {.ReInit = Guarded(this, &UITopBannersManager::CheckAvailableBanners),
                           .ShowSalut = Guarded(this, &UITopBannersManager::OnShowSalut)});
  const std::vector<ViewCallback> waiting = std::move(_loadingBanners.extract(banner->Name).mapped());
  _banners[banner->Name] = {view, static_cast<int>(waiting.size())};
  // Nobody waits when UnloadAll ran during the load; the view then has 0 links and becomes the
  // spare.
  if (waiting.empty()) KeepUnused(banner->Name);
  for (const ViewCallback& callback : waiting) callback(view);
}

// The waiting callbacks go uncalled; restarting the panel stops the routine that awaited them.
void UITopBannersManager::Drop(const std::string& name) {
  DebugManager::LogWarningFormat("The top banner {} cannot be loaded", name);
  _loadingBanners.erase(name);
  _failedBanners.insert(name);
  CheckAvailableBanners();
}

// Undoes one LoadBanner. The last user's call hides the view but keeps it, so that turning back
// needs no new load.
void UITopBannersManager::CanBeUnloaded(const std::string& name) {
  const auto loaded = _banners.find(name);
  if (loaded == _banners.end() || loaded->second.Links == 0) return;
  if (--loaded->second.Links > 0) return;
  loaded->second.Prefab->Owner().SetActive(false);
  KeepUnused(name);
}

// Keeps one unused view at a time: if A is the spare when B falls free, A is destroyed. The name
// must not be the spare already, or its own view would go; the test for 0 links in CanBeUnloaded
// prevents that.
void UITopBannersManager::KeepUnused(const std::string& name) {
  if (const auto older = _banners.extract(std::exchange(_inactiveBanner, name)))
    older.mapped().Prefab->Owner().Destroy();
}

void UITopBannersManager::UnloadAll() {
  for (const auto& [name, banner] : std::exchange(_banners, {})) banner.Prefab->Owner().Destroy();
  _inactiveBanner.clear();
  // The entries stay, so that a new request joins the load under way; only the old callbacks go.
  for (auto& [name, waiting] : _loadingBanners) waiting.clear();
}

void UITopBannersManager::OnShowSalut() { _salut->Effect.Play(); }

}  // namespace Kavento::Faceton
