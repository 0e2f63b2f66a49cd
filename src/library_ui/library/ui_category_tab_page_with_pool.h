#pragma once

#include "engine/ui/builder.h"
#include "library_ui/lists/ui_image_list_with_pool.h"

namespace Kavento::Faceton {

/// The pictures of one category of the library. All such pages share one scroll view, and one of them is active.
class UICategoryTabPageWithPool : public UIImageListWithPool {
 public:
  void Activate();
  void Deactivate() { SetStatus(false); }
  /// The library's tab was opened while this is its page.
  virtual void OnLibraryOpened() {}

  void ShowHintAtFirstItem();

 protected:
  virtual void SetStatus(bool status);
  /// The room to leave below the last row.
  virtual float EndMargin() const;

 private:
  friend void LayOutCategoryPage(UICategoryTabPageWithPool& page, ScrollViewWithPool* pool);
};

/// Makes the page's object an inactive column that ends in its pool, a plain one unless one is given. A header is a
/// child that was added to that object before.
void LayOutCategoryPage(UICategoryTabPageWithPool& page, ScrollViewWithPool* pool = nullptr);

/// The page for a category: the plain one, or that of the bonuses or of the game event.
UICategoryTabPageWithPool& BuildCategoryPage(Node parent, const std::string& categoryId);

}  // namespace Kavento::Faceton
