#pragma once

#include "engagement/dialogs/ui_ok_banner.h"
#include "engine/ui/builder.h"
#include "shell/localization/ui_localization_text.h"

namespace Kavento::Faceton {

class Dots;

/// A dialog that explains something in a few pages, turned by a swipe, its arrows or its button.
class UITutorialBanner : public UIOkBanner {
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
