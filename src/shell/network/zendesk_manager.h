#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Kavento::Faceton {

class GameConfig;

/// Opens a mail to the support, filled in beforehand. One lives for the whole process.
class ZendeskManager : public Component, public IInitializable {
 public:
  static inline Handle<ZendeskManager> Instance;

  /// "WiFi", "Mobile" or "Not Reachable".
  static std::string HelperConnection();
  /// The game's own id for the player, made at first use and kept in the settings store.
  static std::string GetUserId();

  void Initialize() override;

  void ContactUs(std::string_view /*buildNumber*/ = {}) const { SendEmail(); }
  void OpenHelp(std::string_view /*buildNumber*/ = {}) const { SendEmail(); }
  void SendEmail() const;

 private:
  Injected<GameConfig> _gameConfig;
};

}  // namespace Kavento::Faceton
