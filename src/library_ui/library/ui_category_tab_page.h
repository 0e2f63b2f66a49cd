#pragma once

#include "library_ui/lists/ui_image_list.h"

namespace Kavento::Faceton {

/// A category's page without a pool: its tiles are created a page at a time, and stay. With an occlusion grid on its
/// own object, those out of view are switched off.
class UICategoryTabPage : public UIImageList {
 public:
  using UIImageList::UIImageList;

  /// `scrollRect` is the view that the page lies in.
  bool Initialize(const std::string& listType, const std::vector<std::string>& keys, ScrollRect& scrollRect);

  void Activate() { SetStatus(true); }
  void Deactivate() { SetStatus(false); }

 private:
  using UIImageList::Initialize;

  void SetStatus(bool status);
};

}  // namespace Kavento::Faceton
