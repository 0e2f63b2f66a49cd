#pragma once

#include <deque>
#include <mutex>
#include <set>

#include "engine/core/service.h"
#include "platform/desktop/sdk/record_folder.h"
#include "platform/desktop/sdk_script.h"

namespace Kavento {

/// Saved games in the cloud folder, for a player who is always welcome while the folder can keep records. One request
/// at a time runs on a worker. What the folder cannot do, or a file in it that cannot be read, is told once in the
/// window.
class LocalSavedGames : public Service, public SavedGames {
 public:
  explicit LocalSavedGames(Path folder);
  /// Set by the game, which knows what each record holds, before its first request.
  void CheckContentWith(RecordFolder::ContentCheck check);

  void Activate() override { _isActive = true; }
  void EnableDebugLog() override {}
  bool IsAuthenticated() const override { return _isActive && _isSignedIn; }
  void SignInSilently(Action<bool> callback) override { SignIn(SdkCall::SilentSignIn, std::move(callback)); }
  void SignInManually(Action<bool> callback) override { SignIn(SdkCall::ManualSignIn, std::move(callback)); }

  void FetchAll(Action<std::optional<std::vector<SavedGameMetadata>>> callback) override;
  void Open(const std::string& fileName, Action<std::optional<SavedGameMetadata>> callback) override;
  void Commit(const SavedGameMetadata& record, Bytes content, Action<bool> callback) override;
  void Read(const SavedGameMetadata& record, Action<std::optional<Bytes>> callback) override;
  void Delete(const SavedGameMetadata& record) override;

  bool IsBusy() const { return _serving.IsRunning(); }

 private:
  struct Request {
    SdkCall Call;
    Action<> Work;  ///< Runs on a worker, and throws when it fails.
    Action<bool> Reply;
  };

  void SignIn(SdkCall call, Action<bool> callback);
  template <class Result, class Work>
  void Ask(SdkCall call, Work work, Action<std::optional<Result>> callback);
  void Enqueue(Request request);
  Routine CoServe();
  /// In the window too, when a file is left because it cannot be read.
  void Tell(const RecordFolder::Finding& finding);
  void TellFindings();

  /// Filled on the workers.
  struct Findings {
    std::mutex Mutex;
    std::vector<RecordFolder::Finding> Found;
  };

  Injected<SdkScript> _script;
  Path _folder;
  std::shared_ptr<Findings> _findings = std::make_shared<Findings>();
  RecordFolder _records;
  std::set<std::string> _logged;
  std::set<Path> _shown;
  std::deque<Request> _requests;
  RoutineHandle _serving;
  bool _isActive = false;
  bool _isSignedIn = false;
};

}  // namespace Kavento
