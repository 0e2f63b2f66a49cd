#include "fuzz/fuzz_files.h"
#include "platform/desktop/sdk/record_folder.h"
#include "services/cloud/cloud_records.h"

using namespace Kavento;
using namespace Kavento::Faceton;

namespace {

FuzzFolder folder;
const DateTime kLocalWrite(2026, 6, 18, 10, 0, 0, DateTimeKind::Utc);

/// What the sync makes of a listing: the times of the records, and which copy of the user data it reads and replaces.
void Sync(const std::vector<SavedGameMetadata>& records) {
  CloudListing listing;
  for (const SavedGameMetadata& record : records) {
    const DateTime time(record.PlayedTicks, DateTimeKind::Utc);
    time.ToString();
    CloudRecords::CanReadFile(kLocalWrite, time);
    CloudRecords::CanSaveFile(kLocalWrite, time);
    listing.emplace(record.FileName, time);
  }
  CloudRecords::UserDataReadOrder(listing);
  CloudRecords::UserDataUploadName(listing);
}

/// A record that is opened, read and written back as it was lists and reads as before.
void WriteBack(const RecordFolder& records, const std::string& name) {
  const SavedGameMetadata opened = records.Open(name);
  const Bytes content = records.Read(name);
  records.Write(opened, content);
  const std::vector<SavedGameMetadata> listed = records.List();
  const auto again = std::ranges::find(listed, name, &SavedGameMetadata::FileName);
  if (again == listed.end()) Fail("A record that was written back is not listed:", {name});
  if (again->PlayedTicks != opened.PlayedTicks || again->Description != opened.Description)
    Fail("A record that was written back lists otherwise:", {name, again->Description, opened.Description});
  if (records.Read(name) != content) Fail("A record that was written back reads otherwise:", {name});
}

}  // namespace

/// The input is a copy that a file-sync tool left beside the game's own record of the user data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Path& root = folder.Empty();
  const RecordFolder records(root / "cloud");
  records.Write({CloudRecords::kUserData1, 1, "Saved at 06/18/2026 09:00:00"}, Bytes{1, 2, 3});
  Files::Write(root / "cloud" / "NewUserData_1.save (conflicted copy).record", ByteView(data, size));
  const std::vector<SavedGameMetadata> listed = records.List();
  Sync(listed);
  for (const SavedGameMetadata& record : listed) {
    try {
      WriteBack(records, record.FileName);
    } catch (const FileError&) {
      // A name that cannot be a file's is refused, and nothing is written for it.
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    if (entry.path().filename() != "cloud") Fail("A file was written beside the records:", {entry.path().string()});
  }
  return 0;
}
