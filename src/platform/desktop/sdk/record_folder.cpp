#include "platform/desktop/sdk/record_folder.h"

#include <fmt/format.h>

#include <cerrno>
#include <fstream>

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

}  // namespace

std::vector<SavedGameMetadata> RecordFolder::List() const {
  std::vector<SavedGameMetadata> records;
  std::set<std::string> names;
  for (const Copy& copy : Copies()) {
    if (copy.IsDamaged) {
      Log::Error(fmt::format("The file {} is damaged: its first line is no record's header", copy.File.string()));
    }
    if (names.insert(copy.Metadata.FileName).second) records.push_back(copy.Metadata);
  }
  NameWhatIsNoRecord();
  std::ranges::sort(records, {}, &SavedGameMetadata::FileName);
  return records;
}

SavedGameMetadata RecordFolder::Open(const std::string& name) const {
  const Path file = FileOf(name);
  std::vector<Copy> copies = Copies();
  std::erase_if(copies, [&](const Copy& copy) { return copy.Metadata.FileName != name; });
  if (copies.empty()) {
    Write({.FileName = name}, {});
    return {.FileName = name};
  }

  if (copies.front().File != file) Files::Move(copies.front().File, file);
  for (const Copy& copy : copies) {
    if (copy.File != file) Files::Delete(copy.File);
  }
  return copies.front().Metadata;
}

Bytes RecordFolder::Read(const std::string& name) const {
  const Bytes file = Files::Read(FileOf(name));
  const auto headerEnd = std::ranges::find(file, '\n');
  return headerEnd == file.end() ? Bytes() : Bytes(headerEnd + 1, file.end());
}

void RecordFolder::Write(const SavedGameMetadata& record, ByteView content) const {
  const Json header = Json::Object{
      {"name", record.FileName}, {"played_ticks", record.PlayedTicks}, {"description", record.Description}};
  std::string file = header.Text() + '\n';
  file.append(content.begin(), content.end());
  Files::Write(FileOf(record.FileName), file);
}

void RecordFolder::Delete(const std::string& name) const { Files::Delete(FileOf(name)); }

Path RecordFolder::FileOf(const std::string& name) const {
  const std::optional<Path> path = PathInFolder(_folder, name);
  if (!path) throw FileError("name a record in", _folder, EINVAL);
  return Path(*path).concat(kEnding);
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

std::vector<RecordFolder::Copy> RecordFolder::Copies() const {
  // A folder that cannot be looked into must not pass for an empty one.
  std::error_code error;
  const std::filesystem::directory_iterator probe(_folder, error);
  if (error && error != std::errc::no_such_file_or_directory) throw FileError("list", _folder, error.value());

  std::vector<Copy> copies;
  for (const Path& file : Files::List(_folder, kEnding)) {
    Copy& copy = copies.emplace_back(Copy{.File = file});
    copy.Metadata = ReadHeader(file, copy.IsDamaged);
  }
  std::ranges::stable_sort(copies, std::greater(), [](const Copy& copy) { return copy.Metadata.PlayedTicks; });
  return copies;
}

}  // namespace Kavento
