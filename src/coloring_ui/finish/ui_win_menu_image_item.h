#pragma once

#include "library_ui/tiles/ui_image_item.h"

namespace Kavento::Faceton {

/// A picture that the finish screen suggests.
class UIWinMenuImageItem : public UIImageItem {
 public:
  /// It fills a place in the row, whose size the row's owner gives, and crops a preview of another shape than that.
  static UIWinMenuImageItem& Build(Node row, bool isLeftPicture);

  bool IsLeftPicture = false;

 private:
  void LoadViewer(bool ads) override;
  void OpenPaidBannerForStartColoringImage() override;
};

}  // namespace Kavento::Faceton
