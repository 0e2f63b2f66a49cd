/*
 * Runs a paged dialog from a single page index. The arrows and the main button only ask the scroll
 * snap to move; its page event then leads to one handler that redraws dots, arrows and caption
 * together.
 */
#include "engagement/dialogs/ui_tutorial_banner.h"

#include "engine/ui/scroll_snap.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "toolkit/widgets/dots.h"

namespace Kavento::Faceton {

void UITutorialBanner::ShowTutorial(Action<> closeCallback) {
  _dots->SetupDots(_horizontalScrollSnap->PageCount());
  _horizontalScrollSnap->SetStartingPage(0);
  // Draws the first page's state directly, without relying on the snap to report its starting
  // page.
  OnPageChange(0);
  Open(std::move(closeCallback));
}

void UITutorialBanner::Awake() {
  UIOkBanner::Awake();
  _horizontalScrollSnap->OnPageChanged.Subscribe(this, &UITutorialBanner::OnPageChange);
  _previousButton->OnClick.Subscribe(_horizontalScrollSnap.Get(), &Kavento::ScrollSnap::PreviousPage);
  _nextButton->OnClick.Subscribe(_horizontalScrollSnap.Get(), &Kavento::ScrollSnap::NextPage);
}

void UITutorialBanner::OnOkButtonClick() {
  // With three pages the button closes the dialog at index 2 and acts as the next arrow at 0 and
  // 1.
  if (IsLast(_horizontalScrollSnap->CurrentPage())) return CloseBanner();
  _horizontalScrollSnap->NextPage();
}

void UITutorialBanner::OnPageChange(int page) {
  _dots->SetCurrentDot(page);
  _previousButton->Owner().SetActive(page > 0);
  _nextButton->Owner().SetActive(!IsLast(page));
  const LocalizationKey caption = IsLast(page) ? LocalizationKey::ok : LocalizationKey::continue_text;
  Node(_okButton).Part<Text>()->SetText(LocalizationManager::GetValue(caption));
}

bool UITutorialBanner::IsLast(int page) const { return page == _horizontalScrollSnap->PageCount() - 1; }

}  // namespace Kavento::Faceton
