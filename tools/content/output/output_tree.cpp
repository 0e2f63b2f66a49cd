/*
 * Gathers entries in memory and brings the output folder in line with them. Each entry carries a
 * stamp, which Write compares with the ledger's to decide whether the file must be written again.
 * A served product appears twice, and its server copy is hard-linked to the shipped one where
 * possible.
 */
#include "content/output/output_tree.h"

namespace Kavento::Faceton {
namespace {

namespace fs = std::filesystem;

const std::string kAssets = "assets/", kServer = "server/db/";

bool TryLink(const fs::path& existing, const fs::path& file) {
  const std::string draft = file.string() + ".new";
  std::error_code error;
  fs::create_directories(file.parent_path());
  // A draft left by an interrupted run would make the link fail.
  fs::remove(draft);
  fs::create_hard_link(existing, draft, error);
  if (!error) fs::rename(draft, file);
  return !error;
}

}  // namespace

void OutputTree::Add(const StoredProduct& product, bool served) {
  for (const std::string& path : product.Paths) {
    // The cache folder's name is a digest of the product's inputs, so a change shows without
    // reading the file.
    const Entry shipped{.Path = kAssets + path, .Stamp = product.Folder.filename(), .Source = product.FileOf(path)};
    _entries.push_back(shipped);
    if (!served) continue;
    // The twin was added just before, so Write has already dealt with it when it reaches this
    // entry.
    _entries.push_back({.Path = kServer + shipped.Source.filename().string(),
                        .Stamp = shipped.Stamp,
                        .Source = shipped.Source,
                        .Twin = shipped.Path});
  }
}

void OutputTree::Ship(const std::string& path, std::string content) {
  _entries.push_back({.Path = kAssets + path, .Stamp = DigestOf(content), .Text = std::move(content)});
}

void OutputTree::Serve(const std::string& path, std::string content) {
  _entries.push_back({.Path = kServer + path, .Stamp = DigestOf(content), .Text = std::move(content)});
}

std::vector<std::string> OutputTree::ShippedPaths() const {
  std::vector<std::string> paths;
  for (const Entry& entry : _entries) {
    if (entry.Path.starts_with(kAssets)) paths.push_back(entry.Path.substr(kAssets.size()));
  }
  std::ranges::sort(paths);
  return paths;
}

void OutputTree::Write(const fs::path& folder, Ledger& ledger) const {
  std::map<std::string, std::string> stamps;
  for (const Entry& entry : _entries) {
    // Extracting takes the path out of the old list, so whatever remains after the loop is no
    // longer wanted.
    const auto written = ledger.Files.extract(entry.Path);
    if (!written || written.mapped() != entry.Stamp || !fs::exists(folder / entry.Path)) WriteEntry(folder, entry);
    stamps[entry.Path] = entry.Stamp;
  }
  for (const auto& [path, stamp] : std::exchange(ledger.Files, std::move(stamps))) fs::remove(folder / path);
}

void OutputTree::WriteEntry(const fs::path& folder, const Entry& entry) {
  // If no link can be made, for instance across filesystems, the content is written as a separate
  // file.
  if (!entry.Twin.empty() && TryLink(folder / entry.Twin, folder / entry.Path)) return;
  WriteBytes(folder / entry.Path, ToBytes(entry.Source.empty() ? entry.Text : ReadText(entry.Source)));
}

}  // namespace Kavento::Faceton
