/*
 * Ties a page to the scroll view around it and switches its content on and off together with the
 * optional occlusion.
 */
#include "library_ui/library/ui_category_tab_page.h"

#include "toolkit/scrolling/ui_scroll_rect_occlusion.h"

namespace Kavento::Faceton {

bool UICategoryTabPage::Initialize(const std::string& listType, const std::vector<std::string>& keys,
                                   ScrollRect& scrollRect) {
  _scrollViewOcclusion = Owner().GetComponent<UI_ScrollRectOcclusion>();
  // The occlusion gets its view before the list is initialized below.
  if (_scrollViewOcclusion) _scrollViewOcclusion->SetScrollRect(scrollRect, *_content);
  return Initialize(listType, keys);
}

void UICategoryTabPage::SetStatus(bool status) {
  // The content is switched, not the page's own object.
  _content->Owner().SetActive(status);
  if (_scrollViewOcclusion) _scrollViewOcclusion->SetEnabled(status);
}

}  // namespace Kavento::Faceton
