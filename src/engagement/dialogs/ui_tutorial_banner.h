#pragma once

#include "engagement/dialogs/ui_ok_banner.h"
#include "engine/ui/builder.h"
#include "shell/localization/ui_localization_text.h"
#include "toolkit/theme/theme.h"

namespace Kavento::Faceton {

class Dots;

/// A dialog that explains something in a few pages, turned by a swipe, its arrows or its button.
class UITutorialBanner : public UIOkBanner {
 public:
  /// The page arrows stand a gutter out of the panel's padding, over the pages' illustrations.
  static constexpr float kArrowSize = 88;
  static constexpr float kArrowInset = Theme::kDialogPadding - Theme::kGutter;
  /// The widest illustration that keeps a gutter from the arrows on either side.
  static constexpr float kClearWidth = Theme::kDialogWidth - 2 * (kArrowInset + kArrowSize + Theme::kGutter);

 protected:
  void ShowTutorial(Action<> closeCallback);
  void Awake() override;

  /// These two are for layout functions. The second returns the room for the page's illustration.
  void LayOutPages(Node panel);
  Node AddPage(const TextKey& title, const TextKey& text);

 private:
  void OnOkButtonClick() override;
  void OnPageChange(int page);
  bool IsLast(int page) const;

  Handle<Kavento::ScrollSnap> _horizontalScrollSnap;
  Handle<Dots> _dots;
  Handle<Button> _previousButton;
  Handle<Button> _nextButton;
};

}  // namespace Kavento::Faceton
