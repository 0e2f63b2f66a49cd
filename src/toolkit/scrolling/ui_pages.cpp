/*
 * Lays pages side by side and shows one by sliding their parent the opposite way. Start has to
 * measure the width and place the pages first, because ChangePage multiplies the page number by
 * that width.
 */
#include "toolkit/scrolling/ui_pages.h"

#include "engine/ui/ui_tweens.h"

namespace Kavento::Faceton {
namespace {

constexpr float kFirstPagePause = 0.5f;
constexpr float kFirstPageFadeTime = 0.5f;

}  // namespace

void UIPages::ChangePage(int pageNum, Action<int> finishChangeCallback, bool immediately) {
  const float x = -static_cast<float>(pageNum) * _screenWidth;
  const auto report = [this, pageNum, callback = std::move(finishChangeCallback)] {
    if (callback) callback(pageNum);
    if (ChangePageListener) ChangePageListener(pageNum);
  };
  if (immediately) {
    _currentPage = pageNum;
    Transform().SetAnchoredPosition({x, 0});
    return report();
  }
  _switchTweener.Kill();
  _switchTweener = TweenAnchoredX(Transform(), x, _options.SwitchTime).SetEase(Ease::InOutQuad);
  _switchTweener.OnComplete(Guarded(this, [this, pageNum, report] {
    report();
    _currentPage = pageNum;
  }));
}

void UIPages::NextPage(Action<int> finishChangeCallback, bool immediately) {
  // On the last page nothing moves, and the callback is not called.
  if (_currentPage < _pageCount) ChangePage(_currentPage + 1, std::move(finishChangeCallback), immediately);
}

void UIPages::PreviousPage(Action<int> finishChangeCallback) {
  if (_currentPage > 1) ChangePage(_currentPage - 1, std::move(finishChangeCallback));
}

void UIPages::ShowFirstPageWithPause() {
  if (!_options.FirstPageCanvasGroup) return;
  TweenFade(*_options.FirstPageCanvasGroup, 1, kFirstPageFadeTime).SetDelay(kFirstPagePause).SetEase(Ease::InCirc);
}

void UIPages::Start() {
  _screenWidth = Transform().Size().x;
  for (const GameObject* child : Owner().Children()) {
    if (child->Name().find("Page_") == std::string::npos) continue;
    // The count rises before it is used, so page 1 lies one width to the right, not at 0. With a
    // width of 1,080, page 3 lies at 3,240, and ChangePage(3) brings it into view by moving the
    // object to -3,240.
    child->Transform().SetAnchoredPosition({static_cast<float>(++_pageCount) * _screenWidth, 0});
  }
  ChangePage(_options.StartPage, {}, true);
  if (_options.FirstPageCanvasGroup) _options.FirstPageCanvasGroup->SetAlpha(0);
}

}  // namespace Kavento::Faceton
