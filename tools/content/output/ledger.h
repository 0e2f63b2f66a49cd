#pragma once

#include <chrono>
#include <map>

#include "content/output/files.h"

namespace Kavento::Faceton {

/// What an output folder remembers from one run to the next.
struct Ledger {
  struct Table {
    std::string Digest;
    int64_t Version = 0;
  };

  /// Starts a new ledger where there is none.
  static Ledger Load(const std::filesystem::path& file, std::chrono::sys_days today);
  void Save(const std::filesystem::path& file) const;

  /// The table's version, which rises when its content is not what it was.
  int64_t VersionOf(const std::string& table, std::string_view content);

  /// The earliest and the latest day on which the tool ran, today included.
  std::chrono::sys_days FirstRun;
  std::chrono::sys_days LastRun;
  std::map<std::string, Table> Tables;
  /// For every file written, a stamp of its content.
  std::map<std::string, std::string> Files;
};

}  // namespace Kavento::Faceton
