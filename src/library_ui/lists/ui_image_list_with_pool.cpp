/*
 * Hands the whole map of pictures to the pooled scroll view in a single call.
 */
#include "library_ui/lists/ui_image_list_with_pool.h"

#include "library_ui/lists/scroll_view_with_pool.h"

namespace Kavento::Faceton {

void UIImageListWithPool::InitializeDict(const std::string& listType, const ImageMap& items) {
  _scrollViewPool->SetItems(listType, items);
}

}  // namespace Kavento::Faceton
