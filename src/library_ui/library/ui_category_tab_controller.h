#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/injected.h"
#include "engine/ui/widget.h"
#include "state/models/image_model.h"

namespace Kavento {
class KeyValueStore;
class ScrollRect;
class SignalBus;
}  // namespace Kavento

namespace Kavento::Faceton {

class SimpleScrollRectEnsureVisible;
class UICategoryScrollRect;
class UICategoryTabButton;
class UICategoryTabPageWithPool;

struct CategoryOptions {
  /// Its button goes before the others.
  bool SetFirst = false;
  /// Otherwise its page is created when it is first selected.
  bool CreateImediately = true;
};

/// The library's categories: a bar of buttons over one scroll view, which shows the page of the selected one.
class UICategoryTabController : public Component {
 public:
  /// Selects the category that the last picture was opened from, or else the first.
  void Initialize();

  /// For a category that it has already, only replaces the pictures.
  void AddCategory(const std::string& categoryId, const std::string& nameKey, const ImageMap& items,
                   CategoryOptions options = {});
  void RemoveCategory(const std::string& categoryId);
  bool HasCategory(const std::string& categoryId) const { return _pages.contains(categoryId); }
  /// Null until it has been created.
  UICategoryTabPageWithPool* PageOf(const std::string& categoryId) const;

  /// Going back to the category before keeps its position; any other opens at the top.
  void SelectPage(const std::string& categoryId, bool toListEnd);
  const std::string& GetCurrentCategory() const { return _currentCategory; }

  ScrollRect& ScrollView() const { return *_scrollView; }
  /// 1 at the top.
  float GetCurrentScrollViewPos() const;
  /// For the next main menu.
  void SaveScrollPosition();
  void ScrollUp();
  void ScrollDown();
  /// The library's tab has opened.
  void ChangeMainPage();

  Event<> OnChangePage;
  Event<> OnScrollPositionSave;
  Event<> OnScrollPositionRestore;
  Event<> OnScrollPositiontoEnd;

 private:
  friend UICategoryTabController& BuildCategoryTabs(Node parent);

  struct Page {
    /// Held until the page is created.
    ImageMap Items;
    Handle<UICategoryTabButton> Button;
    Handle<UICategoryTabPageWithPool> CreatedPage;
  };

  void Awake() override;
  void OnDestroy() override { SaveScrollPosition(); }
  /// A tablet's bar stands closer to the top.
  void FitBarToScreen();

  std::string FirstCategory() const;
  UICategoryTabButton& CreateButton(const std::string& categoryId, const std::string& nameKey);
  bool DecideBonusDot();
  void CreatePage(const std::string& categoryId, Page& page);
  void SwitchTo(const std::string& categoryId);
  void RestoreScrollPosition();
  Routine CoScrollDown();

  Injected<KeyValueStore> _store;
  Injected<SignalBus> _signalBus;

  Handle<ScrollRect> _scrollView;
  Handle<UICategoryScrollRect> _categoryScrollRect;
  Handle<ScrollRect> _buttonsBar;
  Handle<RectTransform> _buttonsRoot;
  Handle<SimpleScrollRectEnsureVisible> _buttonsEnsure;

  OrderedMap<std::string, Page> _pages;
  std::string _currentCategory;
  std::string _lastCategoryId;
  float _lastPosition = 1;
  RoutineHandle _scroll;
};

/// It fills its parent.
UICategoryTabController& BuildCategoryTabs(Node parent);

}  // namespace Kavento::Faceton
