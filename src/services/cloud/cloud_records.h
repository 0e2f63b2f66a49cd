#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/types.h"

namespace Kavento::Faceton {

/// The names of the records in the cloud, each with the UTC time of its last write.
using CloudListing = OrderedMap<std::string, DateTime>;

/// The content of one record, with the time that its writer gave it.
struct CloudRecord {
  DateTime Timestamp;
  Bytes Data;
};

namespace CloudRecords {

inline constexpr char kUserData1[] = "NewUserData_1.save";
inline constexpr char kUserData2[] = "NewUserData_2.save";
/// From before there were two copies; only ever read.
inline constexpr char kOldUserData[] = "UserData.save";
inline constexpr char kSettings[] = "Settings.save";

inline constexpr char kSaveEnding[] = ".save";
inline constexpr char kScreenshotEnding[] = ".file";

/// Whether the record holds the progress of one picture.
bool IsProgress(std::string_view name);
/// The key of the picture that a record is about: the first run of digits in its name.
std::string GetImageId(std::string_view name);
/// The earliest date for a record that is not listed.
DateTime TimestampOf(const CloudListing& listing, const std::string& name);
/// Whether the cloud's time is ahead of, or behind, the local one by more than the millisecond that storing it may
/// cost.
bool CanReadFile(DateTime local, DateTime cloud);
bool CanSaveFile(DateTime local, DateTime cloud);
/// Whether the two differ in their milliseconds.
bool CanSyncFile(DateTime local, DateTime cloud);

/// Throws FormatError for content that does not decode as what a record of that name holds. A record that holds
/// nothing yet, and a screenshot, which is kept as it is, always pass.
void CheckContent(const std::string& name, ByteView content);

/// The listed copies of the user data, the newest first.
std::vector<std::string> UserDataReadOrder(const CloudListing& listing);
/// The copy that is missing, or else the older one.
std::string UserDataUploadName(const CloudListing& listing);

}  // namespace CloudRecords
}  // namespace Kavento::Faceton
