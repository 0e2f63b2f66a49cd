#pragma once

#include <string>

#include "engine/core/injected.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "library_ui/library/ui_category_tab_controller.h"

namespace Kavento {
class CanvasGroup;
}

namespace Kavento::Faceton {

class GameConfig;
class PopupChain;
class RuntimeGameConfig;
class SceneLoader;
class UIDailyTabPage;
class UIMainTabController;
class UIWorkHistoryTabPage;
struct ProgressImageUpdateSignal;

/// Conducts the main menu: fills its pages, takes the loading cover away, starts the popups, and keeps the lists up to
/// date while the scene lives. The scene's container runs its start hook.
class UIMainMenu : public Component, public IInitializable {
 public:
  /// The seconds in which the menu's lists lay out and fetch their first previews, behind the cover when there is one.
  static constexpr double kPauseBeforeFadeIn = 0.6;

  static inline Handle<UIMainMenu> Instance;

  /// Unlocks the picture that a link has revealed. Without a main menu it waits for the next one.
  static void TryCheckBonusImage();

  void Initialize() override;

  /// The menu has faded in, and no longer keeps taps away.
  bool IsShown() const { return !_blockClicks->ActiveSelf(); }
  const PopupChain& Popups() const { return *_popups; }

 private:
  friend UIMainMenu& BuildMainMenu();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void ForgetOutdatedScrollPositions();
  void AddBackAction();
  void CloseApplication();

  void OnProgressImageUpdate(const ProgressImageUpdateSignal& signal);
  void CreateLibrary(bool saveWorkHistoryScrollPos);
  void InitializeWorkHistory(bool saveScrollPos);
  void CreateCategoryTabPage(const std::string& categoryId, const std::string& nameKey, const ImageMap* pictures,
                             CategoryOptions options = {});
  void CreateGameEventPage(CategoryOptions options);
  void CreateRemoteCategories();
  void CreateBonusPage();
  void OnGameEventFinished();
  void CheckStartTab();
  void CheckFirstTileHint();

  void LogOpened() const;
  void RefreshStaleContent() const;
  Routine CoShowHint(Handle<UICategoryTabPageWithPool> page);
  Routine CoReveal();
  Routine CoReplanReminder();
  Routine CoCheckInternetConnection();

  Injected<GameConfig> _gameConfig;
  Injected<KeyValueStore> _store;
  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<SceneLoader> _sceneLoader;
  Injected<SignalBus> _signalBus;

  Handle<UIMainTabController> _mainTabController;
  Handle<UICategoryTabController> _categoryTabController;
  Handle<UIWorkHistoryTabPage> _workHistoryTabPage;
  Handle<UIDailyTabPage> _dailyTabPage;
  Handle<PopupChain> _popups;
  Handle<CanvasGroup> _canvasGroup;
  Handle<GameObject> _blockClicks;

  /// The player has not begun a picture yet, and is shown as little as possible.
  bool _firstStart = false;
  /// The menu opens for the achievements alone.
  bool _skipScreens = false;
};

UIMainMenu& BuildMainMenu();

}  // namespace Kavento::Faceton
