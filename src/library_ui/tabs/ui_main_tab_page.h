#pragma once

#include <string>
#include <vector>

#include "engine/core/injected.h"
#include "engine/ui/builder.h"
#include "state/game_enums.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class IUITweener;
struct TextKey;

/// One page of the main menu. It fades in when its tab opens, and out when another does.
class UIMainTabPage : public Component {
 public:
  GameEnums::MainMenuTabs GetTabId() const { return _tabId; }

  virtual void Activate();
  virtual void Deactivate() { SetStatus(false); }
  /// Its tab was tapped while it was open.
  virtual void ScrollUp() {}

 protected:
  virtual void SetStatus(bool status);
  /// The fade has ended.
  virtual void OnStatusChanged(bool status);
  /// Scrolls to the top, in place of any such scroll that still runs.
  void ScrollToTop(ScrollRect& list);

  Injected<SignalBus> _signalBus;

  /// Optional: the list, which is active only while the page shows, so that hidden tiles hold no previews.
  Handle<GameObject> _gridContent;

 private:
  friend void LayOutTabPage(UIMainTabPage& page, GameEnums::MainMenuTabs tab);

  GameEnums::MainMenuTabs _tabId = GameEnums::MainMenuTabs::None;
  Handle<IUITweener> _canvasTweener;
  RoutineHandle _scrollUp;
};

void LayOutTabPage(UIMainTabPage& page, GameEnums::MainMenuTabs tab);

/// An empty page of the pager, named after its tab and "Page". It is mirrored, and ends above the tab bar.
template <class Page>
Widget<Page> AddTabPage(Node pages, GameEnums::MainMenuTabs tab) {
  const Widget<Page> page = AddNode(pages, "Page").Add<Page>();
  LayOutTabPage(*page, tab);
  return page;
}

/// Where a page's content begins, below its header.
inline constexpr float kPageHeaderBottom = 164;

/// The row at the top of a page, with its title. What is added to it goes to the far end.
Node AddPageHeader(Node page, const TextKey& title);
/// The round button of a header that opens the settings.
Node AddSettingsButton(Node header);

/// What a page shows in place of an empty list: a column of a gem, a title and a hint, to which a button may be added.
Node AddEmptyState(Node parent, std::string name, std::string icon, const TextKey& title, const TextKey& hint);

}  // namespace Kavento::Faceton
