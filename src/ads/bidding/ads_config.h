#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace Kavento::Faceton {

/// One ad unit that is worth loading.
struct AdConfig {
  static constexpr char kAdmobNetwork[] = "admob";
  static constexpr char kAdmobStaticNetwork[] = "admob_static";

  /// The name of the platform that loads it; empty for a network that the game does not carry.
  std::string AdPlatformName() const;

  int Id = 0;  ///< Placements are tried and shown in ascending order of this.
  std::string Network;
  std::string PlacementId;  ///< The ad unit.
  double Revenue = 0;       ///< Expected, in micro-units.
  std::string Name;

  static constexpr JsonName kJsonNames[] = {
      {"Id", "id"}, {"Network", "net"}, {"PlacementId", "placement_id"}, {"Revenue", "rev"}, {"Name", "name"}};
  RECORD(AdConfig, (), Id, Network, PlacementId, Revenue, Name)
};

/// A value that the bidding server wants to see again.
struct AdsParamConfig {
  std::string Name;
  std::string Value;
  bool A = false;   ///< It goes into the record of each impression.
  bool Sb = false;  ///< It is sent back with the next request.

  static constexpr JsonName kJsonNames[] = {{"Name", "name"}, {"Value", "value"}, {"A", "a"}, {"Sb", "sb"}};
  RECORD(AdsParamConfig, (), Name, Value, A, Sb)
};

/// The bidding server's reply.
struct AdsConfig {
  /// Empty for a text that is no reply. The placements come sorted by id.
  static AdsConfig Parse(std::string_view json);

  std::vector<AdConfig> Placements;
  std::vector<AdsParamConfig> Params;

  static constexpr JsonName kJsonNames[] = {{"Placements", "placements"}, {"Params", "params"}};
  RECORD(AdsConfig, (), Placements, Params)
};

/// For each tier of the static waterfall, the chance that its ad beats a mediation SDK's.
struct AdmobMultiplierConfig {
  std::string ToString() const;

  float High = 0;
  float Mid = 0;
  float Low = 0;

  static constexpr JsonName kJsonNames[] = {{"High", "high"}, {"Mid", "mid"}, {"Low", "low"}};
  RECORD(AdmobMultiplierConfig, (), High, Mid, Low)
};

}  // namespace Kavento::Faceton
