#include "platform/desktop/sdk/local_saved_games.h"

#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace Kavento {

void LocalSavedGames::SignIn(SdkCall call, Action<bool> callback) {
  _script->Answer(call, Guarded(this, [this, callback](bool succeeded) {
                    _isSignedIn = succeeded;
                    callback(succeeded);
                  }));
}

template <class Result, class Work>
void LocalSavedGames::Ask(SdkCall call, Work work, Action<std::optional<Result>> callback) {
  const auto result = std::make_shared<std::optional<Result>>();
  Enqueue({call, [result, work] { *result = work(); }, [result, callback](bool) { callback(*result); }});
}

void LocalSavedGames::FetchAll(Action<std::optional<std::vector<SavedGameMetadata>>> callback) {
  Ask(SdkCall::CloudList, [records = _records] { return records.List(); }, std::move(callback));
}

void LocalSavedGames::Open(const std::string& fileName, Action<std::optional<SavedGameMetadata>> callback) {
  Ask(SdkCall::CloudOpen, [records = _records, fileName] { return records.Open(fileName); }, std::move(callback));
}

void LocalSavedGames::Read(const SavedGameMetadata& record, Action<std::optional<Bytes>> callback) {
  Ask(SdkCall::CloudRead, [records = _records, record] { return records.Read(record.FileName); }, std::move(callback));
}

void LocalSavedGames::Commit(const SavedGameMetadata& record, Bytes content, Action<bool> callback) {
  auto write = [records = _records, record, content = std::move(content)] { records.Write(record, content); };
  Enqueue({SdkCall::CloudCommit, std::move(write), std::move(callback)});
}

void LocalSavedGames::Delete(const SavedGameMetadata& record) {
  Enqueue({SdkCall::CloudDelete, [records = _records, record] { records.Delete(record.FileName); }, [](bool) {}});
}

void LocalSavedGames::Enqueue(Request request) {
  _requests.push_back(std::move(request));
  if (!_serving) _serving = StartRoutine(CoServe());
}

Routine LocalSavedGames::CoServe() {
  for (; !_requests.empty(); _requests.pop_front()) {
    const Request request = _requests.front();
    SdkAnswer answer = _script->Take(request.Call);
    if (answer.Delay > 0) co_await RealSeconds(std::exchange(answer.Delay, 0));

    answer.Succeeds = answer.Succeeds && answer.Times > 0 && IsAuthenticated();
    try {
      if (answer.Succeeds) co_await RunOnWorker(request.Work);
    } catch (const FileError& error) {
      Log::Error(error.what());
      answer.Succeeds = false;
    }
    _script->Deliver(answer, request.Reply);
  }
}

}  // namespace Kavento
