#pragma once

#include <optional>

#include "engine/core/service.h"
#include "engine/storage/files.h"
#include "services/cloud/cloud_records.h"

namespace Kavento {
class SignalBus;
}

namespace Kavento::Faceton {

class FileManager;
class ISyncWrapper;
class RuntimeGameConfig;

/// The records that older versions kept for each picture, its progress and its small screenshot, which matter when
/// there is no user data to read. They are read or deleted, never written. Owned by `CloudHandler`.
class CloudPictureRecords : public Service {
 public:
  explicit CloudPictureRecords(Handle<ISyncWrapper> cloud) : _cloud(std::move(cloud)) {}

  /// Asks for what is newer than the device has, and deletes the records of completed pictures.
  void CheckImagesFiles(const CloudListing& items);

 private:
  void CheckSaveFiles(const CloudListing& items);
  void OnProgressRead(const std::string& name, const std::optional<CloudRecord>& record);

  void CheckScreenshots(const CloudListing& items);
  /// Without `canRead`, only a screenshot that the device has is replaced.
  void CheckScreenshot(const std::string& key, DateTime timestamp, bool canRead);
  void OnScreenshotRead(const std::string& name, std::optional<CloudRecord> record);
  void OnScreenshotSaved(const std::string& key, DateTime timestamp, const std::optional<Path>& file);

  bool IsSyncEnabled() const;

  Injected<RuntimeGameConfig> _runtimeGameConfig;
  Injected<FileManager> _fileManager;
  Injected<SignalBus> _signalBus;
  Handle<ISyncWrapper> _cloud;
  int _progressImageCount = 0;  ///< Reads that are not answered yet.
};

}  // namespace Kavento::Faceton
