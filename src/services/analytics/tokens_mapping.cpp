/*
 * Reads the event tokens from a JSON file among the game's assets and looks up the Android one by
 * event name. A file that cannot be read and JSON that cannot be parsed both end as an empty
 * table, in which every lookup gives an empty text.
 */
#include "services/analytics/tokens_mapping.h"

#include "engine/core/injected.h"
#include "engine/storage/folders.h"
#include "engine/storage/json_record.h"

namespace Kavento::Faceton {

TokensMapping TokensMapping::Parse(std::string_view json) {
  return ParseJson<TokensMapping>(json, JsonMode::Lenient).value_or(TokensMapping());
}

TokensMapping TokensMapping::Load() {
  try {
    return Parse(Files::ReadText(Inject<Folders>().Assets / "Settings" / "adjust_tokens.json"));
  } catch (const FileError&) {
    return {};
  }
}

std::string TokensMapping::operator[](const std::string& eventName) const {
  const auto row = Tokens.find(eventName);
  return row == Tokens.end() ? "" : row->second.AndroidToken;
}

}  // namespace Kavento::Faceton
