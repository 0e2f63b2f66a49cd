/*
 * At each disk step it is told of, copies the records, the batch files and the settings into a
 * numbered folder, and later finishes the batch in a chosen copy as a start would. Recording runs
 * from construction until Stop() drops the disk. Finished() stops it first, so the first moment
 * that is read ends the recording.
 */
#include "support/game/save_moments.h"

#include "engine/core/string_utils.h"
#include "state/saves/save_files.h"

namespace Kavento::Faceton {
namespace {

bool IsBatch(const Path& file) { return file.filename().native().starts_with(SaveFiles::kBatchRecord); }

void CopyFiles(const Path& from, const Path& to, const std::function<bool(const Path&)>& isKept) {
  std::filesystem::create_directories(to);
  for (const Path& file : Files::List(from)) {
    if (isKept(file)) copy_file(file, to / file.filename());
  }
}

}  // namespace

SaveMoments::SaveMoments(const Folders& folders) : _data(folders.Data), _config(folders.Config) {
  _disk.emplace().Watch([this](const Path& file) {
    const Path folder = file.parent_path();
    if (folder != _data / kRecords && folder != _config && !(folder == _data && IsBatch(file))) return;
    // Moments are numbered from 0, so those that can be read run up to one less than what Stop()
    // answers.
    const Path copy = _copies / std::to_string(_count++);
    CopyFiles(_data / kRecords, copy / kRecords, [](const Path&) { return true; });
    CopyFiles(_data, copy, IsBatch);
    // The batch may name files of the other folders, which are not kept: it finishes without them.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(_data, missing)) {
      if (entry.is_directory()) std::filesystem::create_directories(copy / entry.path().filename());
    }
    CopyFiles(_config, copy / kSettings,
              [](const Path& file) { return Files::MainFileOf(file).filename() == KeyValueStore::kFileName; });
  });
}

int SaveMoments::Stop() {
  _disk.reset();
  return _count;
}

/// The record names the settings by their whole path, which is here the copy's.
Path SaveMoments::Finished(int moment) {
  Stop();
  const Path copy = _copies / std::to_string(moment);
  const Path record = copy / SaveFiles::kBatchRecord;
  if (Files::Exists(record)) {
    // Without this, finishing the batch would reach for the live settings instead of the copy's.
    // Appending an empty name ends each path in a separator, so a folder whose name merely begins
    // the same does not match.
    Files::Write(record,
                 ReplaceAll(Files::ReadText(record), (_config / "").native(), (copy / kSettings / "").native()));
  }
  const Path settings = copy / kSettings;
  Files::FinishBatch(record, std::span(&settings, 1));
  return copy;
}

}  // namespace Kavento::Faceton
