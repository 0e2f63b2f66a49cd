#pragma once

#include <string>

namespace Kavento::Faceton {

/// The version name and version code of a build for one store.
struct IPlatformBuildSettings {
  std::string BundleVersion;
  int BundleVersionCode = 0;
};

struct GPPlatformBuildSettings : IPlatformBuildSettings {};
struct IOSPlatformBuildSettings : IPlatformBuildSettings {};

}  // namespace Kavento::Faceton
