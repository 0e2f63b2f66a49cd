#pragma once

#include <map>
#include <set>

#include "library_ui/top_banners/ui_top_banner.h"

namespace Kavento {
class ParticleGraphic;
}

namespace Kavento::Faceton {

class BannersPanel;
class CoroutineManager;
class FileManager;
class GameConfig;

/// Decides which top banners may show, and loads and keeps their views for the carousel. The library page owns it.
class UITopBannersManager : public Component {
 public:
  using ViewCallback = Action<Handle<IBannerBase>>;

  /// Rebuilds the carousel, or deactivates its own object when no banner may show.
  void CheckAvailableBanners();
  int BannersAmount() const { return static_cast<int>(_availableBanners.size()); }
  float ChangeAnimationDuration() const { return _config->SwitchBannerAnimationDuration; }

  /// These two need an available banner. `step` is 1 for the next one and -1 for the previous one, going round.
  const std::string& FirstBanner() const { return _availableBanners.front(); }
  const std::string& BannerBeside(const std::string& name, int step) const;

  /// Each answer is one use of the view. A banner that cannot load gets none: the carousel is rebuilt without it.
  void LoadBanner(const std::string& name, ViewCallback callback);
  /// Ends one use. The view that was released last is kept for a while.
  void CanBeUnloaded(const std::string& name);
  /// Destroys every view, and forgets who waits for one.
  void UnloadAll();

  void OnShowSalut();

 private:
  friend UITopBannersManager& BuildTopBanners(Node slot);

  struct Banner {
    Handle<IBannerBase> Prefab;
    int Links = 0;
  };

  void Awake() override;
  Routine CoStart();
  bool IsAvailable(IBannerBase::Model& banner) const;
  Routine CoLoadBanner(std::shared_ptr<IBannerBase::Model> banner);
  void OnBannerLoaded(std::shared_ptr<IBannerBase::Model> banner, IBannerBase& view);
  void Drop(const std::string& name);
  void KeepUnused(const std::string& name);

  Injected<CoroutineManager> _coroutineManager;
  Injected<FileManager> _fileManager;
  Injected<GameConfig> _gameConfig;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Handle<BannersPanel> _bannersPanel;
  Handle<ParticleGraphic> _salut;

  std::shared_ptr<TopBannersModel> _config;
  /// Names, in the order of the configuration.
  std::vector<std::string> _availableBanners;
  std::set<std::string> _failedBanners;
  std::map<std::string, Banner> _banners;
  /// The one view that is kept though nobody uses it.
  std::string _inactiveBanner;
  std::map<std::string, std::vector<ViewCallback>> _loadingBanners;
};

/// The carousel with its dots. It fills `slot`, which is as wide as the canvas and 450 high.
UITopBannersManager& BuildTopBanners(Node slot);

}  // namespace Kavento::Faceton
