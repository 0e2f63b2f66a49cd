#pragma once

#include <optional>
#include <string>

#include "engine/storage/record.h"

namespace Kavento::Faceton {

/// Where this installation came from, as the attribution service reported it.
struct AttributionData {
  /// Nothing for a text that is no such record.
  static std::optional<AttributionData> Parse(std::string_view json);
  std::string ToString() const;

  std::optional<std::string> Network;
  std::optional<std::string> Campaign;
  std::optional<std::string> CreativeId;

  RECORD(AttributionData, (), Network, Campaign, CreativeId)
};

}  // namespace Kavento::Faceton
