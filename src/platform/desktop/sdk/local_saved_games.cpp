/*
 * Turns each cloud request into a queued job that one coroutine serves in order: it takes the
 * scripted answer, waits out its delay, runs the file work on a worker and delivers the reply.
 * Jobs hold copies of the record folder, whose findings come back through a list under a mutex,
 * emptied after each job. Sign-in bypasses the queue, but without it no work runs.
 */
#include "platform/desktop/sdk/local_saved_games.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "platform/desktop/overlay/overlay_texts.h"
#include "platform/native_dialogs.h"

namespace Kavento {

LocalSavedGames::LocalSavedGames(Path folder) : _folder(std::move(folder)), _records(_folder) { CheckContentWith({}); }

// The report holds the shared list and not `this`, so a folder copy on a worker does not depend on
// the service to report. Requests copy `_records` when they are made, so a check set later does
// not reach those already queued.
void LocalSavedGames::CheckContentWith(RecordFolder::ContentCheck check) {
  _records = RecordFolder(_folder, std::move(check), [findings = _findings](RecordFolder::Finding finding) {
    const std::scoped_lock lock(findings->Mutex);
    findings->Found.push_back(std::move(finding));
  });
}

void LocalSavedGames::SignIn(SdkCall call, Action<bool> callback) {
  _script->Answer(call, Guarded(this, [this, callback](bool succeeded) {
                    try {
                      // A folder that cannot keep records turns a favourable answer into a failed
                      // sign-in.
                      if (succeeded) _records.CheckUsable();
                    } catch (const FileError& error) {
                      Tell({error.what(), error.File()});
                      succeeded = false;
                    }
                    _isSignedIn = succeeded;
                    callback(succeeded);
                  }));
}

// The result stays empty when the work throws or is never run, which is how the callback learns of
// a failure; the flag is ignored.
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
  // A failed delete shows only through `Tell`, and one refused for want of a sign-in not at all.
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
    // Zeroed, or `Deliver` would wait a second time.
    if (answer.Delay > 0) co_await RealSeconds(std::exchange(answer.Delay, 0));

    // Checked after the delay, so a sign-in completed meanwhile counts. With `Times` at 0 the work
    // is skipped and no reply comes; at 2 it runs once and the reply comes twice.
    answer.Succeeds = answer.Succeeds && answer.Times > 0 && IsAuthenticated();
    try {
      if (answer.Succeeds) co_await RunOnWorker(request.Work);
    } catch (const FileError& error) {
      Tell({error.what(), error.File()});
      answer.Succeeds = false;
    }
    // Needed after a failure too, since work can report findings before it throws.
    TellFindings();
    _script->Deliver(answer, request.Reply);
  }
}

void LocalSavedGames::TellFindings() {
  std::vector<RecordFolder::Finding> found;
  {
    const std::scoped_lock lock(_findings->Mutex);
    found.swap(_findings->Found);
  }
  for (const RecordFolder::Finding& finding : found) Tell(finding);
}

/// A folder or a file that stays as it is would otherwise be told at every sync: the log names each reason once, and
/// the window each file.
void LocalSavedGames::Tell(const RecordFolder::Finding& finding) {
  if (!_logged.insert(finding.Line).second) return;
  Log::Error(finding.Line);
  const bool isUnreadable = !finding.Unreadable.empty();
  const Path& file = isUnreadable ? finding.Unreadable : finding.DamagedCopy;
  // One set serves both kinds, so a file already shown as damaged opens no second window when it
  // later cannot be read.
  if (file.empty() || !_shown.insert(file).second) return;
  // A damaged copy keeps nothing from the cloud save, which goes on with its record; a file that cannot be read does.
  const auto [title, message] = isUnreadable ? std::pair(OverlayText::CloudTroubleTitle, OverlayText::CloudTrouble)
                                             : std::pair(OverlayText::DamagedCopyTitle, OverlayText::DamagedCopy);
  Inject<NativeDialogs>().Show(Alert{.Title = TextOf(title),
                                     .Message = fmt::format(fmt::runtime(TextOf(message)), finding.Line),
                                     .Buttons = {{TextOf(OverlayText::Done)}}});
}

}  // namespace Kavento
