#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/builder.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

class IUITweener;

struct TabButtonOptions {
  GameEnums::MainMenuTabs Tab{};
  /// The key of its caption.
  std::string Caption;
  std::string Icon;
  std::string SelectedIcon;
};

/// A button with a selected look: a tab of the main menu, or a category of the library.
class UIMainTabButton : public Component {
 public:
  GameEnums::MainMenuTabs GetTabId() const { return _tabId; }
  bool IsActive() const { return _isActive; }

  /// A tap plays the button sound and then calls `action`.
  void SetAction(Action<> action);
  void SetStatus(bool status);

 protected:
  /// Called at every SetStatus.
  virtual void OnStatusChanged(bool /*status*/) {}

  Handle<Button> _button;
  /// Played forward for the selected look.
  std::vector<Handle<IUITweener>> _activeTweeners;

 private:
  friend void LayOutTabButton(UIMainTabButton& button, const TabButtonOptions& options);

  GameEnums::MainMenuTabs _tabId = GameEnums::MainMenuTabs::None;
  bool _isActive = false;
};

void LayOutTabButton(UIMainTabButton& button, const TabButtonOptions& options);

/// A button of the tab bar, named after its tab and "Tab". Its two looks are the icons "Pill/Idle" and "Pill/Selected",
/// which fade with all that is added to them.
template <class TabButton>
Widget<TabButton> AddTabButton(Node bar, const TabButtonOptions& options) {
  const Widget<TabButton> button = AddNode(bar, "Tab").Add<TabButton>();
  LayOutTabButton(*button, options);
  return button;
}

/// These two sit at the corner of a tab button's icon, are named "Badge", and start hidden.
Widget<Image> AddTabDot(Node button);
Widget<Image> AddTabCount(Node button);

}  // namespace Kavento::Faceton
