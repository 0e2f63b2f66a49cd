#pragma once

#include "engine/storage/files.h"

namespace Kavento {

/// Where the game's files are. Bound in the process container; a folder comes to exist when it is first written to.
struct Folders {
  /// In Data: the record of a batch of files that is landing, which may change the settings store in Config too.
  static constexpr std::string_view kBatchRecord = "saves.batch";

  /// The user's folders, by the XDG variables, each with a subfolder of the application's name.
  explicit Folders(std::string_view applicationName);

  /// Puts every folder but Assets below one root, for tests and for a second profile.
  void PlaceUnder(const Path& root);

  /// The persistent data folder: saves, caches, screenshots.
  Path Data;
  /// Saved-game records, apart from Data so that a file-sync tool can be pointed at them.
  Path Cloud;
  /// The key-value store and the settings that people edit.
  Path Config;
  /// Logs.
  Path State;
  /// The user's own pictures folder.
  Path Pictures;
  /// What is shipped with the game; read only. Found from the executable, whatever the working directory.
  Path Assets;
};

}  // namespace Kavento
