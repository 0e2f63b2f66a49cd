/*
 * Declares the news tab, which pairs a list of news cards with a notice for when there are none.
 * BuildNewsTabPage is a friend because it sets the private handles, and the methods use these
 * without checking them.
 */
#pragma once

#include "library_ui/lists/ui_image_loading_list.h"
#include "library_ui/news/ui_news_item.h"
#include "library_ui/tabs/ui_main_tab_page.h"

namespace Kavento::Faceton {

using UINewsList = UIImageLoadingList<UINewsItem, NewsModel::NewsItemModel>;

/// The news, as it was stored when the main menu opened.
class UINewsTabPage : public UIMainTabPage {
 public:
  void Activate() override;
  void ScrollUp() override { ScrollToTop(*_scrollView); }

 private:
  friend UINewsTabPage& BuildNewsTabPage(Node pages);

  void Awake() override;
  void OnStatusChanged(bool status) override;
  void FitStatusBarBack();

  Injected<RuntimeGameConfig> _runtimeGameConfig;

  Handle<UINewsList> _newsList;
  // Sits on the same node as the list; ScrollUp moves it.
  Handle<ScrollRect> _scrollView;
  Handle<GameObject> _noNews;
  Handle<GameObject> _statusBarBack;
};

UINewsTabPage& BuildNewsTabPage(Node pages);

}  // namespace Kavento::Faceton
