#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace Kavento::Faceton {

struct UIPagesOptions {
  int StartPage = 1;
  /// Starts transparent, for ShowFirstPageWithPause().
  Handle<CanvasGroup> FirstPageCanvasGroup;
  float SwitchTime = 0.2f;
};

/// Lines up those children of its object whose names contain "Page_", and slides the object from one to another.
/// Pages count from 1.
class UIPages : public Component {
 public:
  explicit UIPages(UIPagesOptions options = {}) : _options(std::move(options)) {}

  /// During a slide it is still the old page.
  int CurrentPage() const { return _currentPage; }
  /// Replaces a running slide, whose callbacks are then dropped.
  void ChangePage(int pageNum, Action<int> finishChangeCallback = {}, bool immediately = false);
  void NextPage(Action<int> finishChangeCallback = {}, bool immediately = false);
  void PreviousPage(Action<int> finishChangeCallback = {});
  void ShowFirstPageWithPause();

  Action<int> ChangePageListener;

 private:
  void Start() override;

  UIPagesOptions _options;
  int _pageCount = 0;
  int _currentPage = 0;
  Tween _switchTweener;
  float _screenWidth = 0;
};

}  // namespace Kavento::Faceton
