/*
 * Runs a sync in a fixed order: server list, versions, images, then the tables. The versions come
 * before the tables because their stamps decide which tables are downloaded. One SyncBudget is
 * handed down by value, so a step that recomputes it changes only its own copy. A table that needs
 * no waiting is left to the global coroutine manager and may arrive after the sync has ended. A
 * document that fails to arrive leaves the stored table in place.
 */
#include "state/sync/database_manager.h"

#include "engagement/events/game_events_manager.h"
#include "engine/net/url.h"
#include "engine/scene/runtime.h"
#include "shell/debug/debug_manager.h"
#include "shell/lifecycle/coroutine_manager.h"
#include "shell/localization/localization_wrapper.h"
#include "shell/network/network_manager.h"
#include "state/catalogue/image_library.h"
#include "state/models/musics_model.h"
#include "state/models/news_model.h"
#include "state/models/servers_model.h"
#include "state/runtime_game_config.h"
#include "state/sync/catalogue_sync.h"
#include "state/sync/content_servers.h"
#include "state/sync/document_request.h"
#include "toolkit/helpers/advanced_methods.h"

namespace Kavento::Faceton {
namespace {

using GameEnums::GameConfigs;

constexpr int kBudgetSeconds = 10;
constexpr int kDebugTableSeconds = 9;
constexpr int kVersionsTimeout = 2;
constexpr int kLeastEventsTimeout = 3;

/// Where one table is on the servers and in the game's state.
template <class Model>
struct Table {
  GameConfigs Document;
  JsonMode Mode;
  // Picks this table's stamp out of the versions document, so that CoReadTable can serve every
  // kind of table.
  std::int64_t VersionsModel::VersionsNodeModel::* Version;
  const std::shared_ptr<Model>& (RuntimeGameConfig::*Stored)();
  void (RuntimeGameConfig::*Store)(std::shared_ptr<Model>);
  int LeastTimeout = 0;
};

using Stamps = VersionsModel::VersionsNodeModel;
using State = RuntimeGameConfig;

constexpr Table<ServersModel> kServers{GameConfigs::db_servers, JsonMode::Lenient, &Stamps::Servers, &State::Servers,
                                       &State::SetServers};
constexpr Table<TopBannersModel> kTopBanners{GameConfigs::db_top_banners, JsonMode::Strict, &Stamps::TopBanners,
                                             &State::TopBanners, &State::SetTopBanners};
constexpr Table<GameEventsModel> kGameEvents{GameConfigs::db_game_events, JsonMode::Lenient,     &Stamps::GameEvents,
                                             &State::GameEvents,          &State::SetGameEvents, kLeastEventsTimeout};
constexpr Table<MusicsModel> kMusics{GameConfigs::db_musics, JsonMode::Strict, &Stamps::Musics, &State::Musics,
                                     &State::SetMusics};
constexpr Table<NewsModel> kNews{GameConfigs::db_news, JsonMode::Strict, &Stamps::News, &State::News, &State::SetNews};

bool ShouldDownload(DBModel& stored, std::int64_t version, const SyncBudget& budget) {
  return budget.Seconds > 0 && ContentServers::AreReachable() && stored.NeedUpdate(version);
}

// Takes its arguments by value, apart from the state, because it may go on running after
// CoReadTable has returned.
template <class Model>
Routine CoDownloadTable(State& state, Table<Model> table, DocumentRequest request, std::int64_t version) {
  std::shared_ptr<Model> model;
  co_await GetDataCoroutine(std::move(request), model);
  if (!model) co_return;
  // The stamp comes from the versions document and must be set before storing, since NeedUpdate()
  // compares against it in the next sync.
  model->SetTimestamp(version);
  (state.*table.Store)(std::move(model));
}

template <class Model>
Routine CoReadTable(State& state, Table<Model> table, SyncBudget budget) {
  const std::int64_t version = state.Versions()->GetVersions().*table.Version;
  // Holds its own reference, because the download may replace the state's model while this routine
  // still asks the old one about waiting.
  const std::shared_ptr<Model> stored = (state.*table.Stored)();
  if (!ShouldDownload(*stored, version, budget)) co_return;

  DocumentRequest request{table.Document, {}, table.Mode, budget.Seconds};
  request.LeastTimeout = table.LeastTimeout;
  // Only a download that the sync waits for is bound by the sync's deadline. A background one
  // keeps the infinite default and is limited by the time-out for each server.
  if (stored->NeedWaiting()) request.Deadline = budget.Deadline;
  const RoutineHandle download =
      Inject<GlobalCoroutineManager>().StartRoutine(CoDownloadTable(state, table, request, version));
  if (stored->NeedWaiting()) co_await download;
}

void NoteOffline() {
  DatabaseManager::IsHaveInternetWhileUpdated = false;
  NetworkManager::IsHaveNetworkError = true;
}

/// Each game syncs anew.
[[maybe_unused]] const bool kUnsyncedInEachNewGame = (Runtime::AddFreshStart([] {
                                                        DatabaseManager::Status =
                                                            GameEnums::DatabaseStatus::Connectivity;
                                                        DatabaseManager::IsHaveInternetWhileUpdated = false;
                                                      }),
                                                      true);

}  // namespace

void DatabaseManager::ReadConfigs(Action<> callback) {
  _globalCoroutineManager->StartRoutine(ReadConfigsCoroutine(std::move(callback)));
}

Routine DatabaseManager::CoReadServers(int timeout) {
  SyncBudget budget{timeout};
  // The default deadline would be half a second short of the time-out and shared by all servers:
  // with 3 seconds, 2.5 for all of them together. Without it, each server gets the full time-out.
  budget.Deadline = std::numeric_limits<double>::infinity();
  co_await CoReadTable(*_runtimeGameConfig, kServers, budget);
}

Routine DatabaseManager::ReadConfigsCoroutine(Action<> callback) {
  // The start-up waits for the callback without a time-out, so nothing may keep it from coming.
  try {
    co_await CoSync();
    EndSync();
  } catch (const std::exception& error) {
    DebugManager::LogException(error);
  }
  // Set before the callback, which may read it, and also after an exception, though EndSync() is
  // skipped then.
  Status = GameEnums::DatabaseStatus::Connected;
  AdvancedMethods::SafeInvoke(callback);
}

Routine DatabaseManager::CoSync() {
  // Sets the deadline to 9.5 seconds from now, the 10 of the budget less the reserve.
  SyncBudget budget{kBudgetSeconds};
  const bool isOnline = ContentServers::AreReachable();
  NetworkManager::IsHaveNetworkError = !isOnline;
  if (isOnline) co_await CoReadServersAndVersions(budget);

  budget.Recompute();
  // ForStep() restarts the clock for the images. If the servers took 3 seconds, 7 are left; with
  // the old start, the first Recompute() in the catalogue would take the same 3 off again and
  // leave 4.
  co_await CoReadImages(budget.ForStep());

  if (DebugModeManager::isDebugBuild()) budget.Seconds = kDebugTableSeconds;
  // Asked again, since the connection may have gone while the images were loading.
  if (ContentServers::AreReachable()) {
    co_await CoReadTables(budget);
  } else {
    NoteOffline();
  }
}

// The server list comes first, so that the request for the versions can already go to the new
// servers.
Routine DatabaseManager::CoReadServersAndVersions(SyncBudget budget) {
  std::shared_ptr<ServersModel> servers;
  co_await GetDataCoroutine({GameConfigs::db_servers, {}, JsonMode::Lenient, kVersionsTimeout, budget.Deadline},
                            servers);
  _runtimeGameConfig->SetServers(servers);

  std::shared_ptr<VersionsModel> versions;
  co_await GetDataCoroutine({GameConfigs::db_versions, {}, JsonMode::Lenient, kVersionsTimeout, budget.Deadline},
                            versions);
  _runtimeGameConfig->SetVersions(versions);
}

Routine DatabaseManager::CoReadImages(SyncBudget budget) {
  CatalogueSync catalogue(*_runtimeGameConfig, budget);
  co_await catalogue.Run();

  // Cleared only after Run() has returned, so a sync that throws there leaves the next one to
  // count as the first.
  const bool isFirstTime = std::exchange(_isFirstTimeImageLoaded, false);
  if (isFirstTime) {
    co_await NextFrame();
    _runtimeGameConfig->DeleteUnusedAssets();
  }
  // A later sync that downloaded no page does not announce the images again.
  if (isFirstTime || catalogue.HasModifiedPage()) {
    _runtimeGameConfig->ImageLibrary().ImagesLoaded(catalogue.HasModifiedPage());
  }
}

// Each Recompute() takes off the whole time since the start. If 9 seconds come in, the sync is 2
// seconds old and the tables take no time, the steps get 7, 5, 3, 1 and -1, so the news is
// skipped. The order of the tables is therefore their priority.
Routine DatabaseManager::CoReadTables(SyncBudget budget) {
  State& state = *_runtimeGameConfig;
  budget.Recompute();
  co_await CoReadTable(state, kTopBanners, budget);
  budget.Recompute();
  co_await CoReadTable(state, kGameEvents, budget);
  if (!State::IsStartNewSession) {
    budget.Recompute();
    co_await CoReadLocalization(budget);
    budget.Recompute();
    co_await CoReadTable(state, kMusics, budget);
  }
  budget.Recompute();
  co_await CoReadTable(state, kNews, budget);
  // Says that the tables were gone through while online, not that any of them arrived.
  IsHaveInternetWhileUpdated = true;
}

Routine DatabaseManager::CoReadLocalization(SyncBudget budget) {
  // Read once, before the request, so that the texts are filed under the language they were asked
  // for even if the player switches meanwhile.
  const std::string language = ILocalizationWrapper::GetLocalizationKey();
  const std::int64_t version = _runtimeGameConfig->Versions()->GetVersions().Localization;
  if (!ShouldDownload(*_runtimeGameConfig->Localization(), version, budget)) co_return;

  std::shared_ptr<TextTable> texts;
  const std::string suffix = "/localization/" + EscapeUrl(language);
  co_await GetDataCoroutine({GameConfigs::db_localization, suffix, JsonMode::Lenient, budget.Seconds, budget.Deadline},
                            texts);
  if (!texts) co_return;

  // The new model holds only the language just fetched.
  const auto localization = std::make_shared<LocalizationModel>();
  localization->Localization[language] = std::move(*texts);
  localization->SetTimestamp(version);
  _runtimeGameConfig->SetLocalization(localization);
}

// Also runs after an offline sync, so the events are then initialized from the stored table.
void DatabaseManager::EndSync() {
  _runtimeGameConfig->IsInitGameEvents = true;
  State::TimeLastUpdateDataBase = DateTime::UtcNow();
  if (DebugManager::InitializedAnalytics() && GameEventsManager::Instance) {
    GameEventsManager::Instance->Initialize(_runtimeGameConfig->GameEvents());
  }
}

}  // namespace Kavento::Faceton
