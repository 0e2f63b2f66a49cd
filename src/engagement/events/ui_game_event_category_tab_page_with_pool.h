#pragma once

#include "library_ui/library/ui_category_tab_page_with_pool.h"

namespace Kavento::Faceton {

class UIGameEventProgress;

/// The library's page of the event's pictures, under a header in the event's colours with its progress and countdown.
class UIGameEventCategoryTabPageWithPool : public UICategoryTabPageWithPool {
 public:
  void InitializeDict(const std::string& listType, const ImageMap& items) override;
  void OnLibraryOpened() override;

 private:
  friend UIGameEventCategoryTabPageWithPool& BuildGameEventCategoryPage(Node parent);

  void SetStatus(bool status) override;
  void OnInfoClick();

  Handle<UIGameEventProgress> _uiGameEventProgress;
  Handle<Image> _imageBackground;
  Handle<Text> _title;
  Handle<RawImage> _icon;
};

UIGameEventCategoryTabPageWithPool& BuildGameEventCategoryPage(Node parent);

}  // namespace Kavento::Faceton
