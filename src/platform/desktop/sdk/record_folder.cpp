#include "platform/desktop/sdk/record_folder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <ranges>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/format_error.h"
#include "engine/storage/json.h"

namespace Kavento {
namespace {

constexpr std::string_view kEnding = ".record";
constexpr size_t kLongestHeader = 4096;

/// A file whose first line is damaged counts as never played, under the name of the file.
SavedGameMetadata ReadHeader(const Path& file, bool& isDamaged) {
  std::string start(kLongestHeader, '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.read(start.data(), kLongestHeader);
  if (!stream.is_open() || stream.bad()) throw FileError("read", file, errno);

  start.resize(stream.gcount());
  const size_t end = start.find('\n');
  const Json header = end == start.npos ? Json() : Json::TryParse(start.substr(0, end)).value_or(Json());
  isDamaged = !header.IsObject();
  return {header["name"].AsString(file.stem().string()), header["played_ticks"].AsInteger(),
          header["description"].AsString()};
}

ByteView ContentOf(ByteView file) {
  const auto headerEnd = std::ranges::find(file, '\n');
  return headerEnd == file.end() ? ByteView() : ByteView(headerEnd + 1, file.end());
}

/// A file that is there and cannot be opened holds what its owner may still recover, so nothing replaces it.
void CheckReplaceable(const Path& file) {
  if (!std::filesystem::exists(file) || std::ifstream(file, std::ios::binary).is_open()) return;
  throw FileError("replace", file, errno);
}

}  // namespace

std::vector<SavedGameMetadata> RecordFolder::List() const {
  std::vector<Copy> copies = Copies();
  for (const Copy& copy : copies) {
    if (copy.IsDamaged && !copy.IsUnreadable) {
      Log::Error(fmt::format("The file {} is damaged: its first line is no record's header", copy.File.string()));
    }
  }
  std::vector<SavedGameMetadata> records;
  std::set<std::string> names;
  for (const Copy& copy : copies) {
    if (!names.insert(copy.Metadata.FileName).second) continue;
    // A name that no record can have is listed as it is, and fails when it is opened.
    if (!PathInFolder(_folder, copy.Metadata.FileName)) {
      records.push_back(copy.Metadata);
      continue;
    }
    const std::vector<Copy> preferred = CopiesOf(copy.Metadata.FileName, copies, false);
    if (!preferred.empty()) records.push_back(preferred.front().Metadata);
  }
  NameWhatIsNoRecord();
  std::ranges::sort(records, {}, &SavedGameMetadata::FileName);
  return records;
}

SavedGameMetadata RecordFolder::Open(const std::string& name) const {
  const Path file = FileOf(name);
  const std::vector<Copy> copies = CopiesOf(name, Copies(), true);
  if (copies.empty()) {
    Write({.FileName = name}, {});
    return {.FileName = name};
  }

  const Copy& chosen = copies.front();
  if (chosen.File != file) Files::Move(chosen.File, file);
  for (const Copy& copy : copies | std::views::drop(1)) {
    if (copy.File != file && !copy.IsDamaged) Files::Delete(copy.File);
  }
  return chosen.Metadata;
}

Bytes RecordFolder::Read(const std::string& name) const {
  const Bytes file = Files::Read(FileOf(name));
  const ByteView content = ContentOf(file);
  return Bytes(content.begin(), content.end());
}

void RecordFolder::Write(const SavedGameMetadata& record, ByteView content) const {
  const Json header = Json::Object{
      {"name", record.FileName}, {"played_ticks", record.PlayedTicks}, {"description", record.Description}};
  std::string file = header.Text() + '\n';
  file.append(content.begin(), content.end());
  CheckReplaceable(FileOf(record.FileName));
  Files::Write(FileOf(record.FileName), file);
}

void RecordFolder::Delete(const std::string& name) const {
  CheckReplaceable(FileOf(name));
  Files::Delete(FileOf(name));
}

Path RecordFolder::FileOf(const std::string& name) const {
  const std::optional<Path> path = PathInFolder(_folder, name);
  if (!path) throw FileError("name a record in", _folder, EINVAL);
  return Path(*path).concat(kEnding);
}

void RecordFolder::CheckUsable() const {
  // A folder that is not there yet is made by the first write, inside the nearest one that is.
  std::error_code error;
  Path nearest = _folder;
  while (!std::filesystem::exists(nearest, error) && nearest.has_relative_path()) nearest = nearest.parent_path();
  if (!std::filesystem::is_directory(nearest, error)) throw FileError("keep records in", _folder, ENOTDIR);
  const int rights = nearest == _folder ? R_OK | W_OK | X_OK : W_OK | X_OK;
  if (access(nearest.c_str(), rights) != 0) throw FileError("keep records in", _folder, errno);
}

/// A folder, say, under a record's name: it is listed as no record, and no write can take its place.
void RecordFolder::NameWhatIsNoRecord() const {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!entry->path().native().ends_with(kEnding)) continue;
    try {
      Files::Found(entry->path());
    } catch (const std::runtime_error& reason) {
      Log::Error(fmt::format("The file {} is damaged: {}", entry->path().string(), reason.what()));
    }
  }
}

void RecordFolder::Report(Finding finding) const {
  if (_report) {
    _report(std::move(finding));
  } else {
    Log::Error(finding.Line);
  }
}

std::vector<RecordFolder::Copy> RecordFolder::Copies() const {
  // A folder that cannot be looked into must not pass for an empty one.
  std::error_code error;
  const std::filesystem::directory_iterator probe(_folder, error);
  if (error && error != std::errc::no_such_file_or_directory) throw FileError("list", _folder, error.value());

  std::vector<Copy> copies;
  for (const Path& file : Files::List(_folder, kEnding)) {
    Copy& copy = copies.emplace_back(Copy{.File = file});
    try {
      copy.Metadata = ReadHeader(file, copy.IsDamaged);
    } catch (const FileError& unreadable) {
      // Listed, it never passes for a missing one, and neither a write nor a delete can take it away.
      Report({unreadable.what(), unreadable.File()});
      copy = {.File = file, .Metadata = {.FileName = file.stem().string()}, .IsDamaged = true, .IsUnreadable = true};
    }
  }
  std::ranges::stable_sort(copies, std::greater(), [](const Copy& copy) { return copy.Metadata.PlayedTicks; });
  return copies;
}

std::vector<RecordFolder::Copy> RecordFolder::CopiesOf(const std::string& name, std::vector<Copy> copies,
                                                       bool isOpening) const {
  const Path file = FileOf(name);
  std::erase_if(copies, [&](const Copy& copy) { return copy.Metadata.FileName != name; });
  // A record that cannot be read would be destroyed by whatever took its place.
  if (isOpening) CheckReplaceable(file);
  // Alone in its place, the record is what its reader gets, whatever it holds.
  if (copies.size() == 1 && copies.front().File == file) return copies;
  for (Copy& copy : copies) copy.IsDamaged = copy.IsDamaged || !IsWhole(copy, isOpening && copy.File != file);
  std::ranges::stable_partition(copies, [](const Copy& copy) { return !copy.IsDamaged; });
  // Without a whole copy the record stays as it is, for its reader to find what it holds.
  std::erase_if(copies, [&](const Copy& copy) { return copy.IsDamaged && copy.File != file; });
  return copies;
}

bool RecordFolder::IsWhole(const Copy& copy, bool isLogged) const {
  if (copy.IsDamaged) return false;
  Bytes file;
  try {
    file = Files::Read(copy.File);
  } catch (const FileError& unreadable) {
    Report({unreadable.what(), unreadable.File()});
    return false;
  }
  try {
    if (_checkContent) _checkContent(copy.Metadata.FileName, ContentOf(file));
    return true;
  } catch (const FormatError& damage) {
    if (isLogged) {
      Report({.Line = fmt::format("The file {} is damaged: {}", copy.File.string(), damage.what()),
              .DamagedCopy = copy.File});
    }
    return false;
  }
}

}  // namespace Kavento
