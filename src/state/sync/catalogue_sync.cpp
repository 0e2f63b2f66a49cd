/*
 * Brings the image pages into the library in up to two rounds. With an index from the servers, a
 * page is compared with its stored entry and then read from its file or downloaded; without one,
 * the stored pages are read as they are. File reads run side by side in _loads, while downloads
 * are awaited one at a time. A read that finds no current copy puts its page in _lostPages, which
 * the second round downloads.
 */
#include "state/sync/catalogue_sync.h"

#include "engine/core/string_utils.h"
#include "state/catalogue/image_library.h"
#include "state/runtime_game_config.h"
#include "state/sync/content_servers.h"
#include "state/sync/document_request.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::GameConfigs;

/// What a page that the device lacks is given even when the budget is spent, until a download that was sent fails.
constexpr int kMissingPageTimeout = 2;

}  // namespace

SaveFile CatalogueSync::PageFile(int page) {
  return {fmt::format("images_{}.save", page), GameConfigs::data_path, "Images"};
}

Routine CatalogueSync::Run() {
  std::shared_ptr<PageMap> index;
  if (_budget.Seconds > 0 && ContentServers::AreReachable()) {
    co_await GetDataCoroutine({GameConfigs::db_pages, {}, JsonMode::Strict, _budget.Seconds, _budget.Deadline}, index);
  }
  _budget.Recompute();

  if (index && !index->empty()) {
    co_await CoFollowIndex(std::move(*index));
  } else {
    for (const auto& [key, stored] : _state.Pages()->Pages) {
      if (const auto page = ParseNumber<int>(key)) _loads.Start(LoadPageImages(*page));
    }
  }
  // Failed downloads may have started reads of older files after the wait in CoFollowIndex, so
  // this wait is needed too.
  co_await _loads.AllEnded();
}

Routine CatalogueSync::CoFollowIndex(PageMap index) {
  co_await _state.Saves().LoadShipped(PagesModel::kFileName, _shippedIndex);
  // Page numbers are taken to run from 0 to size - 1: with three entries the loop looks up "2",
  // "1" and "0". A number that the index lacks is still read from the device if it is stored
  // there.
  for (int page = static_cast<int>(index.size()) - 1; page >= 0; --page) {
    const auto stored = _state.Pages()->GetPage(std::to_string(page));
    const auto served = FindRecord(index, std::to_string(page));
    if (!served) {
      if (stored) _loads.Start(LoadPageImages(page));
    } else if (stored && !stored->IsModified(*served)) {
      _loads.Start(CoLoadUnchangedPage(page, *served));
    } else {
      co_await CoReadImagePageFromDatabse(page, *served, stored != nullptr);
    }
  }

  // _lostPages is complete only when these reads have ended. Walking it earlier would miss pages,
  // and a read could append to it during the loop.
  co_await _loads.AllEnded();
  for (const auto& [page, served] : _lostPages) co_await CoReadImagePageFromDatabse(page, served, false);
  if (_hasModifiedPage) SaveFiles::SaveObject(PagesModel::kFileName, _state.Pages()->Pages);
}

Routine CatalogueSync::CoLoadUnchangedPage(int page, PageModel served) {
  Loaded<ImagePage> loaded;
  co_await _state.Saves().LoadAsync(PageFile(page), loaded);

  // A backup, or the shipped copy of a page that has changed since, is older than the index says.
  if (loaded.Source == SaveSource::Saved || (loaded.Source == SaveSource::Shipped && IsAsShipped(page, served))) {
    _state.ImageLibrary().AddImages(*loaded.Value, page);
  } else {
    _lostPages.emplace_back(page, std::move(served));
  }
}

// Compares the served entry with the shipped index rather than the stored one, which may describe
// a later download whose file is gone.
bool CatalogueSync::IsAsShipped(int page, const PageModel& served) const {
  const auto shipped = _shippedIndex.Value ? FindRecord(*_shippedIndex.Value, std::to_string(page)) : nullptr;
  return shipped && !shipped->IsModified(served);
}

Routine CatalogueSync::CoReadImagePageFromDatabse(int page, PageModel served, bool isOnDevice) {
  std::shared_ptr<ImagePage> images;
  bool isSent = false;
  if (ContentServers::AreReachable()) {
    // With the budget at 0, a missing page still gets a request of 2 seconds. After a sent one has
    // failed this is 0, so nothing more is sent and isSent stays false.
    const int leastTimeout = isOnDevice || _hasFailedDownload ? 0 : kMissingPageTimeout;
    co_await GetDataCoroutine({GameConfigs::db_page, fmt::format("/{}", page), JsonMode::Lenient, _budget.Seconds,
                               _budget.Deadline, leastTimeout},
                              images, &isSent);
    _budget.Recompute();
  }

  const std::string key = std::to_string(page);
  if (!images) {
    _hasFailedDownload = _hasFailedDownload || isSent;
    // An older copy is better than none, even one that CoLoadUnchangedPage has turned down.
    if (_state.Pages()->GetPage(key)) _loads.Start(LoadPageImages(page));
    co_return;
  }

  // The index may only call a page current whose file was written.
  if (SaveFiles::SaveObject(PageFile(page), *images)) _state.Pages()->Pages[key] = std::make_shared<PageModel>(served);
  _state.ImageLibrary().AddImages(*images, page);
  _hasModifiedPage = true;
}

Routine CatalogueSync::LoadPageImages(int page) {
  Loaded<ImagePage> loaded;
  co_await _state.Saves().LoadAsync(PageFile(page), loaded);
  if (loaded.Value) _state.ImageLibrary().AddImages(*loaded.Value, page);
}

}  // namespace Kavento::Faceton
