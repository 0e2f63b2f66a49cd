#pragma once

#include "state/game_enums.h"
#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// The remote values last received, kept for the starts at which none arrive.
struct RemoteConfigModel : DataModel {
  static constexpr std::string_view kFileName = "RemoteConfig.save";

  OrderedMap<GameEnums::RemoteConfigs, std::string> Configs;

  RECORD(RemoteConfigModel, (), Configs)
};

}  // namespace Kavento::Faceton
