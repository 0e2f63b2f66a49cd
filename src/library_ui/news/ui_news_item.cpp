/*
 * Fills a news card from its model and marks the item as read once its link has been followed.
 * LoadImage requests the picture under its own name, and SetImage decodes the bytes with the
 * format and size that the config sets for news.
 */
#include "library_ui/news/ui_news_item.h"

#include "engine/core/signal_bus.h"
#include "services/analytics/analytics_manager.h"
#include "shell/config/game_config.h"
#include "shell/localization/ui_dynamic_localization.h"
#include "shell/network/internet_manager.h"
#include "shell/signals/main_menu_signals.h"
#include "state/files/file_manager.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {

void UINewsItem::SetItem(const std::string& listType, const Item& item) {
  UIImageLoadingItem::SetItem(listType, item);
  UIDynamicLocalizationManager::Create(Owner(), Model()->Localization);
  _newBadge->SetActive(!_runtimeGameConfig->UserData()->ReadNews.contains(GetItemId()));
  _moreLink->SetActive(!Model()->Link.empty());
}

bool UINewsItem::LoadImage() {
  const std::string& image = Model()->Image;
  // An item without a picture requests nothing and says so with false.
  if (image.empty()) return false;
  _fileManager->LoadCollectionPreviewTexture(image, GameEnums::ImageListMode::News, image, BytesAnswer(),
                                             TextureAnswer());
  return true;
}

void UINewsItem::SetImage(Bytes file) {
  Decode(std::move(file), _gameConfig->NewsImageFormat, _gameConfig->NewsImageSize);
}

void UINewsItem::OnClick() {
  // Without a link a tap does nothing, so the card keeps its badge.
  if (Model()->Link.empty()) return;
  InternetManager::OpenURL(Model()->Link);
  // Comes before the signal, so that its listeners already find the item among the read news.
  Read();
  _signalBus->Fire<ReadNewsSignal>();
  AnalyticsManager::LogNewsTapped(GetItemId());
}

void UINewsItem::Read() {
  // An entry that exists is left as it is: a second tap keeps the first reading time and saves
  // nothing.
  const bool isFirstTime = _runtimeGameConfig->UserData()->ReadNews.emplace(GetItemId(), DateTime::UtcNow()).second;
  if (isFirstTime) _runtimeGameConfig->SaveUserData();
  _newBadge->SetActive(false);
}

}  // namespace Kavento::Faceton
