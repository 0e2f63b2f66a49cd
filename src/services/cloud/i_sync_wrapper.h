#pragma once

#include <deque>
#include <optional>

#include "engine/core/service.h"
#include "services/cloud/cloud_records.h"

namespace Kavento::Faceton {

/// A cloud of named records, behind a queue that opens one of them at a time. Every request is answered once; one made
/// while signed out, or without a name, fails at once. Owned by `CloudHandler`.
class ISyncWrapper : public Service {
 public:
  struct SignInOptions {
    Action<> OnSignedIn;
    /// The player, or a failure that counts, has said no to cloud saving.
    Action<> OnRefused;
    /// The queue has drained.
    Action<> OnFinished;
    /// The player has just asked for this, and is told what goes wrong.
    bool CheckInternet = false;
    bool SwitchOffIfFalse = false;
  };

  virtual bool Authenticated() const = 0;
  virtual void Initialize(SignInOptions options) = 0;
  /// Answers nothing on failure.
  virtual void GetAllRecords(Action<std::optional<CloudListing>> callback) = 0;

  /// Takes the place of a save of that name that still waits, which then fails.
  void SaveRecord(const std::string& fileName, CloudRecord content, Action<bool> callback = {});
  /// These two fail when the same request is waiting already.
  void ReadRecord(const std::string& fileName, Action<std::optional<CloudRecord>> callback);
  void DeleteRecord(const std::string& fileName, Action<bool> callback = {});
  void DeleteAllRecords(Action<> completeCallback);
  /// Every request has been answered.
  bool IsIdle() const { return _unanswered == 0; }

  /// Holds back what has not started while the game is in the background.
  void TemporarySaveRequestList();
  void RestartRequestList();
  void ApplicationInBackground(bool isPause) { isPause ? TemporarySaveRequestList() : RestartRequestList(); }

 protected:
  enum class OpenPurpose { Read = 1, Save, Delete };

  struct RequestInfo {
    std::string FileName;
    OpenPurpose Purpose;
    CloudRecord Content;  ///< Of a save.
    /// Gets nothing on failure, what was read after a read, and an empty record otherwise.
    Action<std::optional<CloudRecord>> Callback;
  };

  /// Opens the record, calls `NextRequest` as soon as that is answered, and then does the rest.
  virtual void Run(RequestInfo request) = 0;
  void NextRequest();

  SignInOptions _options;

 private:
  using RequestList = std::deque<RequestInfo>;

  static void Enqueue(RequestList& list, RequestInfo request);
  void AddToRequestList(RequestInfo request);

  RequestList _requestsList;
  RequestList _lostRequests;
  bool _currentJobActive = false;
  int _unanswered = 0;
};

}  // namespace Kavento::Faceton
