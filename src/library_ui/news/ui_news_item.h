#pragma once

#include "engine/ui/builder.h"
#include "library_ui/tiles/ui_image_loading_item.h"
#include "state/models/news_model.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;

/// One piece of news: a picture and its own texts, marked as new until the player has followed its link.
class UINewsItem : public UIImageLoadingItem<NewsModel::NewsItemModel> {
 public:
  using UIImageLoadingItem::SetItem;
  void SetItem(const std::string& listType, const Item& item) override;

 private:
  friend UINewsItem& BuildNewsItem(Node parent);

  bool LoadImage() override;
  std::string GetTextureId() const override { return Model()->Image; }
  void SetImage(Bytes file) override;

  void OnClick();
  void Read();

  Injected<RuntimeGameConfig> _runtimeGameConfig;

  Handle<GameObject> _newBadge;
  Handle<GameObject> _moreLink;
};

UINewsItem& BuildNewsItem(Node parent);

}  // namespace Kavento::Faceton
