#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/injected.h"
#include "engine/ui/widget.h"
#include "state/game_enums.h"

namespace Kavento {
class ScrollSnap;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class IUITweener;
class UIAchievementsTabButton;
class UILibraryTabPage;
class UIMainTabButton;
class UIMainTabPage;
struct OpenMainTabPageSignal;

/// Pairs the main menu's pages with their tab buttons, and opens a tab on OpenMainTabPageSignal.
class UIMainTabController : public Component {
 public:
  /// The tab that the next main menu opens on.
  static inline GameEnums::MainMenuTabs LastPage = GameEnums::MainMenuTabs::Library;

  /// None until the first has opened.
  GameEnums::MainMenuTabs CurrentPage() const { return _currentPage; }
  void UpdateAchievementBadge();

  /// The player tapped the library's tab while another was open.
  Event<> OnOpenLibraryPage;

 private:
  friend UIMainTabController& BuildMainTabs(Node parent);

  struct Tab {
    Handle<UIMainTabPage> Page;
    Handle<UIMainTabButton> Button;
  };

  void Awake() override;
  void Start() override;

  /// In the order of the pager's pages. `onOpened` follows a tap that opens the tab.
  void AddPage(UIMainTabPage& page, UIMainTabButton& button, Action<> onOpened);
  std::optional<int> IndexOf(GameEnums::MainMenuTabs tab) const;
  void OnOpenMainTabPage(const OpenMainTabPageSignal& signal);
  void OpenPage(GameEnums::MainMenuTabs tab);
  void OpenLibraryPage();

  Injected<SignalBus> _signalBus;

  Handle<ScrollSnap> _scrollSnap;
  Handle<UILibraryTabPage> _libraryPage;
  Handle<UIAchievementsTabButton> _achievementsButton;
  Handle<IUITweener> _bottomButtonsTweener;
  std::vector<Tab> _tabs;
  GameEnums::MainMenuTabs _currentPage = GameEnums::MainMenuTabs::None;
};

/// The five pages above the tab bar.
UIMainTabController& BuildMainTabs(Node parent);

}  // namespace Kavento::Faceton
