#pragma once

#include "services/cloud/i_sync_wrapper.h"
#include "shell/localization/localization_key.h"

namespace Kavento {
class KeyValueStore;
class SavedGames;
}  // namespace Kavento

namespace Kavento::Faceton {

/// Keeps the records as saved games. A record's time is its played time, so a conflict, which the service settles for
/// the game played longest, keeps the latest write.
class GooglePlayWrapper : public ISyncWrapper {
 public:
  /// In the settings store: 1 once a sign-in has succeeded here, and 1 after one has failed twice.
  static constexpr char kWasAuthenticatedKey[] = "PlayGamesWasAuthentificated";
  static constexpr char kOfferAgainKey[] = "NeedShowDontLoseYourPicsAgain";

  bool Authenticated() const override;
  void Initialize(SignInOptions options) override;
  void GetAllRecords(Action<std::optional<CloudListing>> callback) override;

 private:
  enum class Attempt { Quiet, AskedFor, Retried };

  void Run(RequestInfo request) override { StartRoutine(CoRun(std::move(request))); }
  Routine CoRun(RequestInfo request);
  Routine CoGetAllRecords(Action<std::optional<CloudListing>> callback);

  void CheckInternet();
  Routine CoCheckInternetAgain();
  Routine CoAuthenticate(Attempt attempt);
  void OnAuthenticationFailed(Attempt attempt);
  void OfferRetry(LocalizationKey text, Action<> retry);

  Injected<SavedGames> _savedGames;
  Injected<KeyValueStore> _store;
};

}  // namespace Kavento::Faceton
