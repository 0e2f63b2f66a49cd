#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Kavento::Faceton {

/// Handles the link that opened the game and those that arrive later: an "id" reveals a hidden picture. A surviving
/// service; bind it after `AnalyticsManager`, so that the launch link is reported with its session.
class DeepLinksManager : public Service, public IInitializable {
 public:
  /// A link of the form scheme://host?name=value&...; all empty for any other text. Nothing is unescaped.
  struct DeepLinkData {
    static DeepLinkData Parse(std::string_view uri);

    std::string Scheme;
    std::string Host;
    OrderedMap<std::string, std::string> Parameters;
  };

  /// Raised when the id of a picture was stored under `unhide_bonus_image`, for an open main menu to unlock it.
  static inline Event<> OnBonusImageWaiting;

  void Initialize() override;

  void OnReceiveDynamiLink(const std::string& link);
  static void UnhideBonusImage(const std::string& imageId);

 private:
  bool _isListening = false;
};

}  // namespace Kavento::Faceton
