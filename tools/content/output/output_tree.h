#pragma once

#include "content/output/ledger.h"
#include "content/output/workshop.h"

namespace Kavento::Faceton {

/// Collects the files of the output folder, and then writes those that changed.
class OutputTree {
 public:
  /// Puts a product's files among the assets, and on the server too when it is served.
  void Add(const StoredProduct& product, bool served);
  void Ship(const std::string& path, std::string content);
  void Serve(const std::string& path, std::string content);
  std::vector<std::string> ShippedPaths() const;

  /// Writes in the order of adding, so that a running server never names a file that it lacks. Removes what the
  /// ledger lists from earlier runs and is no longer wanted.
  void Write(const std::filesystem::path& folder, Ledger& ledger) const;

 private:
  struct Entry {
    std::string Path;
    std::string Stamp;
    /// The content is this text, or that of a file in the cache, or that of an earlier entry.
    std::string Text;
    std::filesystem::path Source;
    std::string Twin;
  };

  static void WriteEntry(const std::filesystem::path& folder, const Entry& entry);

  std::vector<Entry> _entries;
};

}  // namespace Kavento::Faceton
