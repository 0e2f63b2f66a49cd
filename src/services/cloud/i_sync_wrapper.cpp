/*
 * Queues named requests and hands them from the front to Run, whose implementation calls
 * NextRequest to go on. AddToRequestList wraps the callbacks to keep count of open answers,
 * Enqueue merges requests of the same name and purpose, and a second list holds what waits during
 * a pause.
 */
#include "services/cloud/i_sync_wrapper.h"

namespace Kavento::Faceton {
namespace {

Action<std::optional<CloudRecord>> TellingSuccess(Action<bool> callback) {
  return [callback](const std::optional<CloudRecord>& result) {
    if (callback) callback(result.has_value());
  };
}

}  // namespace

void ISyncWrapper::SaveRecord(const std::string& fileName, CloudRecord content, Action<bool> callback) {
  AddToRequestList({fileName, OpenPurpose::Save, std::move(content), TellingSuccess(std::move(callback))});
}

void ISyncWrapper::ReadRecord(const std::string& fileName, Action<std::optional<CloudRecord>> callback) {
  AddToRequestList({fileName, OpenPurpose::Read, {}, std::move(callback)});
}

void ISyncWrapper::DeleteRecord(const std::string& fileName, Action<bool> callback) {
  AddToRequestList({fileName, OpenPurpose::Delete, {}, TellingSuccess(std::move(callback))});
}

void ISyncWrapper::DeleteAllRecords(Action<> completeCallback) {
  GetAllRecords(Guarded(this, [this, completeCallback](const std::optional<CloudListing>& listing) {
    // The extra one is released after the loop, so the end is not announced while deletions are
    // still being added, even if they fail at once. Two records start at 3; with no records or no
    // listing, the 1 falls to 0 right away.
    const auto left = std::make_shared<size_t>(listing ? listing->size() + 1 : 1);
    const auto countDown = [left, completeCallback](bool) {
      if (--*left == 0 && completeCallback) completeCallback();
    };
    for (const auto& [name, time] : listing.value_or(CloudListing())) DeleteRecord(name, countDown);
    countDown(true);
  }));
}

void ISyncWrapper::TemporarySaveRequestList() {
  for (RequestInfo& request : std::exchange(_requestsList, {})) Enqueue(_lostRequests, std::move(request));
}

void ISyncWrapper::RestartRequestList() {
  // What was asked for meanwhile is newer than what was held back.
  TemporarySaveRequestList();
  std::swap(_requestsList, _lostRequests);
  if (!_requestsList.empty()) NextRequest();
}

void ISyncWrapper::NextRequest() {
  // Already false when OnFinished runs, so a request made from there starts the queue again at
  // once.
  _currentJobActive = !_requestsList.empty();
  if (!_currentJobActive) {
    if (_options.OnFinished) _options.OnFinished();
    return;
  }
  RequestInfo request = std::move(_requestsList.front());
  _requestsList.pop_front();
  Run(std::move(request));
}

void ISyncWrapper::Enqueue(RequestList& list, RequestInfo request) {
  const auto twin = std::ranges::find_if(list, [&](const RequestInfo& waiting) {
    return waiting.FileName == request.FileName && waiting.Purpose == request.Purpose;
  });
  if (twin == list.end()) return list.push_back(std::move(request));
  // After the swap `request` is the older save, so the line below fails that one; for a read or a
  // deletion it fails the newcomer.
  if (request.Purpose == OpenPurpose::Save) std::swap(*twin, request);
  request.Callback(std::nullopt);
}

void ISyncWrapper::AddToRequestList(RequestInfo request) {
  if (!Authenticated() || request.FileName.empty()) return request.Callback(std::nullopt);
  // Counted before Enqueue, which may answer at once, and taken off before the callback runs, so a
  // callback that asks IsIdle finds its own request done.
  ++_unanswered;
  request.Callback = Guarded(this, [this, answer = std::move(request.Callback)](std::optional<CloudRecord> result) {
    --_unanswered;
    answer(std::move(result));
  });
  Enqueue(_requestsList, std::move(request));
  if (!_currentJobActive) NextRequest();
}

}  // namespace Kavento::Faceton
