/*
 * Runs jobs through a cache in which each product has a folder named by the digest of its inputs.
 * RunJobs first looks up every job, then lets worker threads make what is missing. MakeOnce holds
 * a lock on the product's folder meanwhile, so that processes sharing the cache do not repeat or
 * disturb each other's work. A manifest marks a finished product, and its modification time
 * decides when the product is dropped.
 */
#include "content/output/workshop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;

/// Written last, so a product that has one is whole. Its time is that of the product's last use.
constexpr char kManifest[] = "manifest.json";
constexpr std::chrono::days kUnusedLifetime(14);
// The length of a DigestOf name. Folders with names of another length are never dropped.
constexpr size_t kKeyLength = 32;

/// Keeps other threads and processes from making the same product. It ends with its process, so it is never stale.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (_descriptor < 0) throw std::runtime_error(fmt::format("cannot open {}", folder.string()));
    // Waits until the lock is free. Each FolderLock opens the folder itself, and flock belongs to
    // that opening, so threads of one process exclude each other too.
    flock(_descriptor, LOCK_EX);
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(_descriptor); }

 private:
  int _descriptor;
};

std::optional<StoredProduct> Find(const fs::path& folder) {
  if (!fs::exists(folder / kManifest)) return std::nullopt;
  // With exceptions off, broken JSON yields a discarded value, which is not an object, so the
  // product counts as missing and is made again.
  const auto manifest = nlohmann::json::parse(ReadText(folder / kManifest), nullptr, false);
  if (!manifest.is_object()) return std::nullopt;
  StoredProduct stored{folder, manifest.at("paths"), manifest.at("facts")};
  if (!std::ranges::all_of(stored.Paths, [&](const auto& path) { return fs::exists(stored.FileOf(path)); }))
    return std::nullopt;
  // Marks the product as used now, which postpones its removal.
  fs::last_write_time(folder / kManifest, fs::file_time_type::clock::now());
  return stored;
}

StoredProduct Store(const fs::path& folder, const Product& product) {
  StoredProduct stored{.Folder = folder, .Facts = product.Facts};
  for (const auto& [path, bytes] : product.Files) {
    WriteBytes(stored.FileOf(path), bytes);
    stored.Paths.push_back(path);
  }
  WriteBytes(folder / kManifest, ToBytes(nlohmann::json{{"paths", stored.Paths}, {"facts", stored.Facts}}.dump()));
  return stored;
}

StoredProduct MakeOnce(const Job& job, const fs::path& folder) {
  fs::create_directories(folder);
  const FolderLock lock(folder);
  // Another process may have finished the product while this one waited for the lock, so the
  // look-up is repeated under it.
  if (std::optional<StoredProduct> madeMeanwhile = Find(folder)) return *madeMeanwhile;
  return Store(folder, job.Make());
}

void DropUnusedProducts(const fs::path& cache) {
  const auto oldest = fs::file_time_type::clock::now() - kUnusedLifetime;
  for (const fs::path& folder : fs::directory_iterator(cache)) {
    std::error_code error;
    const auto lastUse = fs::last_write_time(folder / kManifest, error);
    // A folder without a manifest sets the error and is left alone, as it may be in the making.
    if (!error && lastUse < oldest && folder.filename().string().size() == kKeyLength) fs::remove_all(folder, error);
  }
}

void OnAllCores(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency may return 0, hence at least 1. With a count of 0 no thread starts.
  std::vector<std::jthread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& thread : threads) {
    // The work must not throw, since an exception leaving a thread ends the program. The threads
    // join when the vector is destroyed, which happens before the counter they share goes away.
    thread = std::jthread([&] {
      for (size_t index; (index = next++) < count;) work(index);
    });
  }
}

}  // namespace

std::vector<StoredProduct> RunJobs(std::span<const Job> jobs, const fs::path& cache, std::ostream& progress) {
  std::vector<StoredProduct> products;
  std::vector<size_t> missing;
  for (const Job& job : jobs) {
    const fs::path folder = cache / DigestOf(job.Inputs);
    const std::optional<StoredProduct> found = Find(folder);
    // Taken before the push, the size equals this job's index in both jobs and products.
    if (!found) missing.push_back(products.size());
    products.push_back(found.value_or(StoredProduct{.Folder = folder}));
  }

  std::mutex reporting;
  std::set<std::string> errors;
  size_t done = 0;
  OnAllCores(missing.size(), [&](size_t index) {
    const Job& job = jobs[missing[index]];
    // No lock is needed here: each thread writes to its own element, and the vector no longer
    // grows.
    StoredProduct& product = products[missing[index]];
    try {
      product = MakeOnce(job, product.Folder);
      const std::scoped_lock lock(reporting);
      progress << fmt::format("[{}/{}] {}\n", ++done, missing.size(), job.Subject) << std::flush;
    } catch (const std::exception& error) {
      const std::scoped_lock lock(reporting);
      errors.insert(job.Subject + ": " + error.what());
    }
  });
  // Reached once all jobs have ended, so one failure does not stop the others, and their finished
  // products stay cached.
  if (!errors.empty()) throw std::runtime_error(fmt::to_string(fmt::join(errors, "\n")));
  if (!missing.empty()) DropUnusedProducts(cache);
  return products;
}

}  // namespace Kavento::Faceton
