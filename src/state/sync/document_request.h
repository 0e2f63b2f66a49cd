#pragma once

#include <limits>

#include "engine/core/routine.h"
#include "engine/storage/format_error.h"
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
  /// Seconds that every server gets whatever the other two say. The first one gets them even past the deadline.
  int LeastTimeout = 0;
};

/// Asks one server after another until `accept` takes an answer. What that throws is logged, and counts as a refusal.
/// `isSent`, when given, is set once a server has been asked.
Routine GetTextCoroutine(DocumentRequest request, std::function<bool(const std::string&)> accept,
                         bool* isSent = nullptr);

/// Leaves `document` null when no server gives one that parses. Read leniently or not, a text that is no JSON, or
/// JSON that is no Document at all, is damaged.
template <class Document>
Routine GetDataCoroutine(DocumentRequest request, std::shared_ptr<Document>& document, bool* isSent = nullptr) {
  const JsonMode mode = request.Mode;
  const auto accept = [mode, &document](const std::string& text) {
    const Json json = ParseJsonDocument(text, JsonMode::Strict);

    auto parsed = FromJson<Document>(json, mode);
    if (!parsed && !json.IsNull()) throw FormatError("it is not what belongs there");
    if (parsed) document = std::make_shared<Document>(std::move(*parsed));
    return parsed.has_value();
  };
  return GetTextCoroutine(std::move(request), accept, isSent);
}

}  // namespace Kavento::Faceton
