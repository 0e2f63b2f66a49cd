#pragma once

#include "services/cloud/cloud_records.h"
#include "state/models/progress_images_model.h"

namespace Kavento::Faceton {

struct UserDataModel;

/// Brings what another installation has done into the player's state. For each picture the latest deed wins: its
/// completion, its deletion, or work on it.
namespace CloudMerge {

/// Saves the result. Returns the listed progress records that the completions have made obsolete.
std::vector<std::string> MergeUserData(const UserDataModel& cloud, DateTime timestamp, const CloudListing& listing);

/// Takes a picture's progress when it is newer than that here.
void OnReadProgress(const std::string& key, const ProgressRecord& record);

/// When the picture was last worked on, or deleted, here; the earliest date for never.
DateTime LocalProgressTime(const std::string& key);
DateTime LocalDeletionTime(const std::string& key);

/// What the cloud brought is announced only to the main menu, whose screens alone show it.
bool IsMainMenuActive();

}  // namespace CloudMerge
}  // namespace Kavento::Faceton
