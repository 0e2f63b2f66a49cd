#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/core/types.h"

namespace Kavento {

/// Names with their values, in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  static constexpr size_t kDefaultSizeLimit = 64 << 20;

  /// http or https.
  std::string Url;
  /// Makes it a POST of these fields, URL-encoded.
  std::optional<HttpFields> Form;
  HttpFields Headers;
  /// For the whole transfer, in seconds of the engine's unscaled clock; none when 0.
  float Timeout = 0;
  /// Of the body, once decompressed.
  size_t SizeLimit = kDefaultSizeLimit;
};

/// A time-out and an abort are connection errors; a status of 400 or more is a protocol error; a body over its limit
/// is a data-processing error.
NAMED_ENUM(HttpResult, uint8_t, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

struct HttpResponse {
  HttpResult Result = HttpResult::InProgress;
  /// 0 when no answer arrived.
  int Status = 0;
  /// Those of the last answer, after any redirects. A failure has neither headers nor a body.
  HttpFields Headers;
  Bytes Body;
  /// Why it failed, for the log.
  std::string Error;
  /// The server's certificate was refused: nobody that the game trusts vouches for it.
  bool IsUntrusted = false;

  bool Succeeded() const { return Result == HttpResult::Success; }
  std::string Text() const { return {Body.begin(), Body.end()}; }
  /// Finds the name in any case.
  std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace Kavento
