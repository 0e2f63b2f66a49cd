#pragma once

#include <map>
#include <ostream>

#include "content/output/files.h"

namespace Kavento::Faceton {

/// What a job makes: files under their paths in the assets, and any figures about them.
struct Product {
  std::map<std::string, Bytes> Files;
  std::map<std::string, std::string> Facts;
};

/// A piece of work whose product depends on its inputs alone.
struct Job {
  /// Named in progress lines and errors.
  std::string Subject;
  /// Everything that Make reads, the code included, or digests of it.
  std::string Inputs;
  std::function<Product()> Make;
};

/// A product as it lies in the cache. Its folder's name changes whenever its inputs do.
struct StoredProduct {
  std::filesystem::path Folder;
  std::vector<std::string> Paths;
  std::map<std::string, std::string> Facts;

  std::filesystem::path FileOf(const std::string& path) const {
    return Folder / std::filesystem::path(path).filename();
  }
};

/// Runs jobs on all cores, skipping those whose products are in the cache folder. Any number of processes may
/// share that folder. Throws the errors of all failed jobs as one.
std::vector<StoredProduct> RunJobs(std::span<const Job> jobs, const std::filesystem::path& cache,
                                   std::ostream& progress);

}  // namespace Kavento::Faceton
