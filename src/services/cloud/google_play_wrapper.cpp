/*
 * Signs the player in to saved games and carries out the requests that the base class queues.
 * Signing in runs from Initialize to CoAuthenticate, which ends in OnSignedIn or in
 * OnAuthenticationFailed, where the kind of attempt decides between a popup, a refusal and
 * silence. CoRun opens one record and then reads, writes or deletes it, while listing the records
 * goes past the queue. A record's timestamp is written as played time on commit and read back from
 * the metadata.
 */
#include "services/cloud/google_play_wrapper.h"

#include "engine/core/reply.h"
#include "engine/storage/key_value_store.h"
#include "platform/saved_games.h"
#include "shell/debug/debug_mode_manager.h"
#include "shell/feedback/native_popup_manager.h"
#include "shell/network/internet_manager.h"

namespace Kavento::Faceton {
namespace {

/// An answer that takes longer counts as a failure, so that the queue moves on.
constexpr double kPatienceSeconds = 30;

DateTime TimestampOf(const SavedGameMetadata& game) { return DateTime(game.PlayedTicks, DateTimeKind::Utc); }

}  // namespace

bool GooglePlayWrapper::Authenticated() const { return _savedGames->IsAuthenticated(); }

void GooglePlayWrapper::Initialize(SignInOptions options) {
  _options = std::move(options);
  // A player who has signed in here before gets the quiet attempt even with `CheckInternet` set,
  // without the connection check and the retry popups.
  if (Authenticated()) {
    _options.OnSignedIn();
  } else if (_options.CheckInternet && _store->GetInt(kWasAuthenticatedKey) != 1) {
    CheckInternet();
  } else {
    StartRoutine(CoAuthenticate(Attempt::Quiet));
  }
}

void GooglePlayWrapper::GetAllRecords(Action<std::optional<CloudListing>> callback) {
  StartRoutine(CoGetAllRecords(std::move(callback)));
}

Routine GooglePlayWrapper::CoGetAllRecords(Action<std::optional<CloudListing>> callback) {
  std::optional<CloudListing> listing;
  if (Authenticated()) {
    Reply<std::optional<std::vector<SavedGameMetadata>>> fetched(kPatienceSeconds);
    _savedGames->FetchAll(fetched.Callback());
    if (const auto games = co_await fetched) {
      // Made before it is filled, so a signed-in player without records gets an empty listing;
      // nothing at all means a failure or no sign-in.
      listing.emplace();
      for (const SavedGameMetadata& game : *games) listing->emplace(game.FileName, TimestampOf(game));
    }
  }
  callback(std::move(listing));
}

Routine GooglePlayWrapper::CoRun(RequestInfo request) {
  Reply<std::optional<SavedGameMetadata>> opened(kPatienceSeconds);
  _savedGames->Open(request.FileName, opened.Callback());
  const std::optional<SavedGameMetadata> game = co_await opened;
  // From here the next record may be opened while this one is still being read or written. If
  // nothing waits, OnFinished fires before this request is answered.
  NextRequest();

  std::optional<CloudRecord> result;
  if (game && request.Purpose == OpenPurpose::Read) {
    Reply<std::optional<Bytes>> read(kPatienceSeconds);
    _savedGames->Read(*game, read.Callback());
    if (std::optional<Bytes> data = co_await read) result = {TimestampOf(*game), std::move(*data)};
  } else if (game && request.Purpose == OpenPurpose::Save) {
    Reply<bool> committed(kPatienceSeconds);
    const std::string description = "Saved at " + DateTime::UtcNow().ToString();
    _savedGames->Commit({game->FileName, request.Content.Timestamp.Ticks(), description},
                        std::move(request.Content.Data), committed.Callback());
    if (co_await committed) result.emplace();
  } else if (game) {
    // No reply is awaited from the deletion, so success here means that the record could be
    // opened.
    _savedGames->Delete(*game);
    result.emplace();
  }
  request.Callback(std::move(result));
}

void GooglePlayWrapper::CheckInternet() {
  if (InternetManager::CheckInternetConnection()) {
    StartRoutine(CoAuthenticate(Attempt::AskedFor));
  } else {
    OfferRetry(LocalizationKey::check_internet_text, [this] { StartRoutine(CoCheckInternetAgain()); });
  }
}

Routine GooglePlayWrapper::CoCheckInternetAgain() {
  co_await Seconds(1);
  CheckInternet();
}

Routine GooglePlayWrapper::CoAuthenticate(Attempt attempt) {
  _savedGames->Activate();
  if (DebugModeManager::isDebugBuild()) _savedGames->EnableDebugLog();

  Reply<bool> silently;
  _savedGames->SignInSilently(silently.Callback());
  if (!co_await silently) {
    // The manual sign-in follows a failed silent one for each kind of attempt, the quiet one too.
    Reply<bool> manually;
    _savedGames->SignInManually(manually.Callback());
    if (!co_await manually) co_return OnAuthenticationFailed(attempt);
  }
  _store->SetInt(kWasAuthenticatedKey, 1);
  _store->Save();
  _options.OnSignedIn();
}

void GooglePlayWrapper::OnAuthenticationFailed(Attempt attempt) {
  if (attempt == Attempt::AskedFor) {
    return OfferRetry(LocalizationKey::sync_failed_desc, [this] { StartRoutine(CoAuthenticate(Attempt::Retried)); });
  }
  if (attempt == Attempt::Retried) {
    _store->SetInt(kOfferAgainKey, 1);
    _store->Save();
  }
  // The exchange clears the flag, so quiet failures refuse at most once per Initialize; without
  // the flag a quiet failure calls nothing. It stands first in the condition and so clears the
  // flag after a failed retry as well.
  if (std::exchange(_options.SwitchOffIfFalse, false) || attempt == Attempt::Retried) _options.OnRefused();
}

void GooglePlayWrapper::OfferRetry(LocalizationKey text, Action<> retry) {
  // Declining calls OnRefused directly and leaves kOfferAgainKey alone, which is set only after a
  // failed retry.
  Inject<NativePopupManager>().ShowPopup(LocalizationKey::check_internet_title, text,
                                         {{LocalizationKey::button_retry, Guarded(this, std::move(retry))},
                                          {LocalizationKey::no_button, _options.OnRefused}});
}

}  // namespace Kavento::Faceton
