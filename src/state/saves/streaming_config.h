#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/types.h"
#include "engine/storage/record.h"

namespace Kavento::Faceton {

/// The list of the files that are shipped with the game, which the content tool writes.
class StreamingConfig {
 public:
  /// Empty, and logged, when the list cannot be read.
  static StreamingConfig Load();

  /// `filePath` is relative to the shipped assets.
  bool IsFileExits(const std::filesystem::path& filePath) const {
    return _embeddedPathDictionary.contains(filePath.generic_string());
  }

 private:
  OrderedMap<std::string, std::uint8_t> _embeddedPathDictionary;

  RECORD(StreamingConfig, (), _embeddedPathDictionary)
};

}  // namespace Kavento::Faceton
