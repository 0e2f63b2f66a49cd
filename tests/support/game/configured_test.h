#pragma once

#include "shell/config/game_config.h"
#include "support/platform_test.h"

namespace Kavento::Faceton {

/// The desktop platform with the shipped configuration, in English whatever the machine's language.
class ConfiguredTest : public PlatformTest {
 public:
  ConfiguredTest() {
    Services().Bind<GameConfig>(GameConfig::Load);
    config->SetApplicationSystemLanguage("en");
  }

  Injected<GameConfig> config;
};

}  // namespace Kavento::Faceton
