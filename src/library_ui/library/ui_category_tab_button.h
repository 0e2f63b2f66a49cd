/*
 * Adds a notification dot to the main tab button; BuildCategoryTabButton sets the handle that
 * ShowNotification relies on.
 */
#pragma once

#include "library_ui/tabs/ui_main_tab_button.h"

namespace Kavento::Faceton {

/// The chip of one category in the library's bar.
class UICategoryTabButton : public UIMainTabButton {
 public:
  void ShowNotification(bool isShow) { _notification->SetActive(isShow); }

 private:
  friend UICategoryTabButton& BuildCategoryTabButton(Node bar, const std::string& categoryId,
                                                     const std::string& nameKey);

  // Set by the builder alone, so ShowNotification may be called only on a button made there.
  Handle<GameObject> _notification;
};

UICategoryTabButton& BuildCategoryTabButton(Node bar, const std::string& categoryId, const std::string& nameKey);

}  // namespace Kavento::Faceton
