#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "platform/adjust_sdk.h"
#include "platform/max_sdk.h"
#include "platform/service_settings.h"

namespace Kavento {

/// What services.json tells the local services to answer. Bound in the process container, where tests may change it.
struct LocalSettings {
  std::map<std::string, std::string> Remote;
  bool AdFill = true;
  ConsentDialogState Consent = ConsentDialogState::DoesNotApply;
  AdjustAttribution Attribution{.Network = "Organic"};
  bool Notifications = true;
};

/// The whole of services.json (docs/services.md).
struct ServicesFile {
  static constexpr std::string_view kFileName = "services.json";

  /// Throws FormatError, naming the setting that is wrong.
  static ServicesFile Parse(std::string_view text);
  /// The defaults when the folder has no such file, and, after an error in the log, when the file is malformed. The
  /// settings that the game does not know are named in the log too, and the others are used.
  static ServicesFile Load(const Path& folder);

  ServiceSettings Services;
  LocalSettings Local;
  /// The paths of the settings that the file holds and the game does not know, such as "ads.max.sdk_kye".
  std::vector<std::string> Unknown;
};

}  // namespace Kavento
