#include "engine/storage/json.h"
#include "engine/storage/nrbf.h"
#include "fuzz/fuzz_files.h"
#include "platform/desktop/sdk/record_folder.h"
#include "services/cloud/cloud_records.h"
#include "state/models/user_data_model.h"

using namespace Kavento;
using namespace Kavento::Faceton;

namespace {

FuzzFolder folder;
const DateTime kLocalWrite(2026, 6, 18, 10, 0, 0, DateTimeKind::Utc);

Bytes GoodUserData() {
  UserDataModel model;
  model.CompletedImages["1767225601000"] = kLocalWrite;
  return ToNrbf(model);
}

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

/// A copy that went was whole: it took the record's place, or gave way to a whole one played longer.
void CheckTaken(ByteView copy) {
  const auto headerEnd = std::ranges::find(copy, '\n');
  const std::string_view header(reinterpret_cast<const char*>(copy.data()), headerEnd - copy.begin());
  const Json fields = headerEnd == copy.end() ? Json() : Json::TryParse(header).value_or(Json());
  if (!fields.IsObject()) Fail("A copy whose header is damaged went");
  try {
    CloudRecords::CheckContent(fields["name"].AsString(), ByteView(headerEnd + 1, copy.end()));
  } catch (const FormatError& error) {
    Fail("A copy that does not decode went:", {error.what()});
  }
}

}  // namespace

/// The input is a copy that a file-sync tool left beside the game's own record of the user data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Path& root = folder.Empty();
  const RecordFolder records(root / "cloud", CloudRecords::CheckContent);
  static const Bytes good = GoodUserData();
  records.Write({CloudRecords::kUserData1, 1, "Saved at 06/18/2026 09:00:00"}, good);
  const Path copy = root / "cloud" / "NewUserData_1.save (conflicted copy).record";
  Files::Write(copy, ByteView(data, size));
  const std::vector<SavedGameMetadata> listed = records.List();
  Sync(listed);
  for (const SavedGameMetadata& record : listed) {
    try {
      WriteBack(records, record.FileName);
    } catch (const FileError&) {
      // A name that cannot be a file's is refused, and nothing is written for it.
    }
  }
  // Whatever the copy holds, the record of the user data still decodes, and a copy that was not taken is still there.
  const Bytes kept = records.Read(CloudRecords::kUserData1);
  try {
    CloudRecords::CheckContent(CloudRecords::kUserData1, kept);
  } catch (const FormatError& error) {
    Fail("A copy that does not decode took the record's place:", {error.what()});
  }
  if (!Files::Exists(copy)) CheckTaken(ByteView(data, size));
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    if (entry.path().filename() != "cloud") Fail("A file was written beside the records:", {entry.path().string()});
  }
  return 0;
}
