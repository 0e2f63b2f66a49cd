#pragma once

#include <vector>

#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// The base addresses of the content servers, in the order in which they are tried.
struct ServersModel : DBModel {
  static constexpr std::string_view kFileName = "Servers.save";

  bool CheckValid() const override { return !Servers.empty(); }

  std::vector<std::string> Servers;

  RECORD(ServersModel, (DBModel), Servers)
};

}  // namespace Kavento::Faceton
