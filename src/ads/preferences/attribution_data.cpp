/*
 * Converts the attribution record to JSON text and back, turning a format error into an empty
 * result instead of an exception.
 */
#include "ads/preferences/attribution_data.h"

#include "engine/storage/json_record.h"

namespace Kavento::Faceton {

std::optional<AttributionData> AttributionData::Parse(std::string_view json) {
  try {
    return ParseJson<AttributionData>(json);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string AttributionData::ToString() const { return ToJson(*this).Text(); }

}  // namespace Kavento::Faceton
