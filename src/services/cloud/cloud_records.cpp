/*
 * Holds the rules for the cloud's records: what a name means, whether content decodes, which of
 * two times is ahead, and which copy of the user data to read or overwrite. The read and save
 * checks work on whole milliseconds, the choice of copies on exact times. Reading and uploading
 * fit together: the copy that is read first is not the one to be overwritten next.
 */
#include "services/cloud/cloud_records.h"

#include "engine/storage/nrbf.h"
#include "state/models/progress_images_model.h"
#include "state/models/settings_model.h"
#include "state/models/user_data_model.h"

namespace Kavento::Faceton::CloudRecords {
namespace {

std::int64_t Milliseconds(DateTime time) { return time.Ticks() / TimeSpan::kTicksPerMillisecond; }

}  // namespace

bool IsProgress(std::string_view name) {
  return name.ends_with(kSaveEnding) && name != kUserData1 && name != kUserData2 && name != kOldUserData &&
         name != kSettings;
}

void CheckContent(const std::string& name, ByteView content) {
  if (content.empty()) return;
  if (name == kUserData1 || name == kUserData2 || name == kOldUserData) {
    FromNrbf<UserDataModel>(content);
  } else if (name == kSettings) {
    FromNrbf<SettingsModel>(content);
  } else if (IsProgress(name)) {
    FromNrbf<ProgressRecord>(content);
  }
}

std::string GetImageId(std::string_view name) {
  constexpr std::string_view kDigits = "0123456789";
  // Without a digit the whole name is cut away and the key is empty. "pic_0458_2.file" gives
  // "0458", leading zero included.
  name.remove_prefix(std::min(name.find_first_of(kDigits), name.size()));
  return std::string(name.substr(0, name.find_first_not_of(kDigits)));
}

DateTime TimestampOf(const CloudListing& listing, const std::string& name) {
  return listing.contains(name) ? listing.at(name) : DateTime();
}

// With the local time at 1000 ms, a cloud time of 1002 is worth reading and one of 998 is worth
// saving over; from 999 to 1001 neither holds.
bool CanReadFile(DateTime local, DateTime cloud) { return Milliseconds(cloud) > Milliseconds(local) + 1; }

bool CanSaveFile(DateTime local, DateTime cloud) { return Milliseconds(cloud) < Milliseconds(local) - 1; }

bool CanSyncFile(DateTime local, DateTime cloud) { return Milliseconds(cloud) != Milliseconds(local); }

std::vector<std::string> UserDataReadOrder(const CloudListing& listing) {
  std::vector<std::string> names = {kUserData2, kUserData1, kOldUserData};
  // On equal times the second copy stays in front. The old record comes last whatever its time.
  if (TimestampOf(listing, kUserData1) > TimestampOf(listing, kUserData2)) std::swap(names[0], names[1]);
  std::erase_if(names, [&](const std::string& name) { return !listing.contains(name); });
  return names;
}

std::string UserDataUploadName(const CloudListing& listing) {
  if (!listing.contains(kUserData1)) return kUserData1;
  // A tie falls on the first copy, which is the one read second.
  return !listing.contains(kUserData2) || listing.at(kUserData1) > listing.at(kUserData2) ? kUserData2 : kUserData1;
}

}  // namespace Kavento::Faceton::CloudRecords
