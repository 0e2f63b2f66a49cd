#include "support/game/save_moments.h"

#include "state/saves/save_files.h"

namespace Kavento::Faceton {
namespace {

constexpr std::string_view kRecords = "Data";

bool IsBatch(const Path& file) { return file.filename().native().starts_with(SaveFiles::kBatchRecord); }

}  // namespace

SaveMoments::SaveMoments(Path data) : _data(std::move(data)) {
  _disk.emplace().Watch([this](const Path& file) {
    if (file.parent_path() != _data / kRecords && !(file.parent_path() == _data && IsBatch(file))) return;
    const Path copy = _copies / std::to_string(_count++);
    std::filesystem::create_directories(copy / kRecords);
    if (std::filesystem::is_directory(_data / kRecords)) CopyFolder(_data / kRecords, copy / kRecords);
    for (const auto& entry : std::filesystem::directory_iterator(_data)) {
      if (entry.is_regular_file() && IsBatch(entry.path())) copy_file(entry, copy / entry.path().filename());
    }
  });
}

int SaveMoments::Stop() {
  _disk.reset();
  return _count;
}

Path SaveMoments::Finished(int moment) {
  Stop();
  const Path copy = _copies / std::to_string(moment);
  Files::FinishBatch(copy / SaveFiles::kBatchRecord);
  return copy;
}

}  // namespace Kavento::Faceton
