#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/storage/record.h"

namespace Kavento::Faceton {

struct TokensMappingRow {
  std::string EventName;
  std::string IosToken;
  std::string AndroidToken;
  std::string HuaweiToken;

  RECORD(TokensMappingRow, (), EventName, IosToken, AndroidToken, HuaweiToken)
};

/// The attribution service's token for each event that it knows, as shipped with the game.
struct TokensMapping {
  /// Both give an empty table for what cannot be read.
  static TokensMapping Parse(std::string_view json);
  static TokensMapping Load();

  /// Empty for an event that has none.
  std::string operator[](const std::string& eventName) const;

  OrderedMap<std::string, TokensMappingRow> Tokens;

  RECORD(TokensMapping, (), Tokens)
};

}  // namespace Kavento::Faceton
