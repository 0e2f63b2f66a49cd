#pragma once

#include "library_ui/lists/ui_image_list_with_pool.h"
#include "library_ui/tabs/ui_main_tab_page.h"

namespace Kavento {
class KeyValueStore;
}

namespace Kavento::Faceton {

class RuntimeGameConfig;
class UICategoryScrollRect;

/// The pictures of My Works, in a scroll view of their own. Holding one offers to restart or delete it.
class UIWorkHistoryListWithPool : public UIImageListWithPool {
 public:
  void InitializeDict(const std::string& listType, const ImageMap& items) override;
  ScrollRect& ScrollView() const { return *_scroll; }
  /// Moves the whole list sideways.
  void SetScrollOffset(float offset);

 private:
  friend UIWorkHistoryListWithPool& BuildWorkHistoryList(Node parent);

  Handle<ScrollRect> _scroll;
  Handle<UICategoryScrollRect> _categoryScrollRect;
};

UIWorkHistoryListWithPool& BuildWorkHistoryList(Node parent);

/// My Works: the pictures that the player is working on, or has finished.
class UIWorkHistoryTabPage : public UIMainTabPage {
 public:
  /// Shows these pictures: where the list last stood with `saveScrollPos`, and otherwise from the top.
  void Initialize(const ImageMap& items, bool saveScrollPos);

  void Activate() override;
  void ScrollUp() override { ScrollToTop(_workHistoryWithPool->ScrollView()); }

 private:
  friend UIWorkHistoryTabPage& BuildWorkHistoryTabPage(Node pages);

  void OnDestroy() override;
  void OnStatusChanged(bool status) override;
  void ApplyPendingPosition();
  void CheckLongTapHint();

  Injected<KeyValueStore> _store;
  Injected<RuntimeGameConfig> _runtimeGameConfig;

  Handle<UIWorkHistoryListWithPool> _workHistoryWithPool;
  Handle<GameObject> _noWorks;
  Handle<GameObject> _noFinishedWorks;
  /// A hidden list is not laid out, so its position waits here until it shows.
  std::optional<float> _pendingPosition;
};

UIWorkHistoryTabPage& BuildWorkHistoryTabPage(Node pages);

}  // namespace Kavento::Faceton
