#pragma once

#include <limits>

#include "engine/core/routine.h"
#include "engine/storage/json_record.h"
#include "state/game_enums.h"

namespace Kavento::Faceton {

/// Asks for one JSON document of the content servers.
struct DocumentRequest {
  GameEnums::GameConfigs Document{};
  std::string Suffix{};
  JsonMode Mode = JsonMode::Lenient;
  /// Seconds for each server, but not beyond Deadline, which is in game time.
  int Timeout = 0;
  double Deadline = std::numeric_limits<double>::infinity();
  /// Seconds that the first server gets whatever the other two say.
  int LeastTimeout = 0;
};

/// Asks one server after another until `accept` takes an answer. What that throws is logged, and counts as a refusal.
Routine GetTextCoroutine(DocumentRequest request, std::function<bool(const std::string&)> accept);

/// Leaves `document` null when no server gives one that parses.
template <class Document>
Routine GetDataCoroutine(DocumentRequest request, std::shared_ptr<Document>& document) {
  const JsonMode mode = request.Mode;
  return GetTextCoroutine(std::move(request), [mode, &document](const std::string& text) {
    auto parsed = ParseJson<Document>(text, mode);
    if (parsed) document = std::make_shared<Document>(std::move(*parsed));
    return parsed.has_value();
  });
}

}  // namespace Kavento::Faceton
