/*
 * Keeps picture keys in two vectors, newest at the front, and looks the pictures up in the
 * catalogue only when Dict is called. UpdateKeys refills both from the saved progress, while
 * WorkOnKey and Finished move a single key to the front of its list. They delete the key first, so
 * that it stands in one list at most.
 */
#include "state/catalogue/work_history_images.h"

#include "engagement/achievements/achievement_manager.h"
#include "engagement/events/game_events_manager.h"
#include "state/catalogue/image_library.h"
#include "state/models/record_order.h"
#include "state/runtime_game_config.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {
namespace {

bool IsGameEventPicture(const std::string& key) {
  return GameEventsManager::Instance && GameEventsManager::Instance->IsGameEventPicture(key);
}

bool EraseFirst(std::vector<std::string>& keys, const std::string& key) {
  const auto found = std::ranges::find(keys, key);
  if (found == keys.end()) return false;
  keys.erase(found);
  return true;
}

}  // namespace

const std::vector<std::string>& WorkHistoryImages::Keys() const {
  return RuntimeGameConfig::MyWorksShowFinished ? _finishedKeys : _inProgressKeys;
}

ImageMap WorkHistoryImages::Dict() const {
  ImageMap images;
  for (const std::string& key : Keys()) {
    if (auto image = _state.Images()->GetImage(key)) images.try_emplace(key, std::move(image));
  }
  return images;
}

void WorkHistoryImages::UpdateKeys() {
  RecordMap<ProgressEntry> index = _state.ProgressImagesGlobal().Images;
  // An empty index leaves both lists as they were instead of clearing them.
  if (index.empty()) return;
  // Sorts the local copy, so the saved progress keeps its own order. Timestamps 5, 9 and 7 become
  // 9, 7, 5, and push_back carries that order into each list.
  SortRecords(index, &ProgressEntry::Timestamp, std::ranges::greater());

  _inProgressKeys.clear();
  _finishedKeys.clear();
  for (const auto& [key, entry] : index) {
    if (!IsGameEventPicture(key)) (_state.IsImageInCompleted(key) ? _finishedKeys : _inProgressKeys).push_back(key);
  }
}

// Takes the key by value because a caller may pass an element of these lists, and a reference to
// it would not survive DeleteKey.
void WorkHistoryImages::WorkOnKey(std::string key) {
  DeleteKey(key);
  if (!IsGameEventPicture(key)) _inProgressKeys.insert(_inProgressKeys.begin(), std::move(key));
}

void WorkHistoryImages::Finished(std::string key) {
  DeleteKey(key);
  _finishedKeys.insert(_finishedKeys.begin(), std::move(key));
}

void WorkHistoryImages::DeleteKey(const std::string& key) {
  if (!EraseFirst(_inProgressKeys, key)) EraseFirst(_finishedKeys, key);
}

void WorkHistoryImages::SetupFakeKeys(const std::vector<std::string>& fakeKeys) {
  for (const std::string& key : fakeKeys) {
    // A key that is already listed keeps its place; a new one goes to the back, behind the work
    // already known.
    if (std::ranges::count(_inProgressKeys, key) > 0 || std::ranges::count(_finishedKeys, key) > 0) continue;
    _state.ImageLibrary().SetInNewFalse(key);
    _inProgressKeys.push_back(key);
  }
}

void WorkHistoryImages::CheckAchievementsForOldUser() {
  constexpr auto kDone = GameEnums::UserPrefsKeys::is_add_achievements_for_old_user;
  if (UserPrefsManager::GetBoolean(kDone)) return;
  // Stored before the user check, so a new user is marked too and gets no credit in a later run.
  UserPrefsManager::SetBoolean(kDone, true, true);
  if (RuntimeGameConfig::IsNewUser || !RuntimeGameConfig::AchievementManager) return;

  const auto dailyCount =
      std::ranges::count_if(_finishedKeys, [&](const auto& key) { return _state.IsImageInDaily(key); });
  // With 10 finished pictures of which 3 are daily, 3 and 7 are credited.
  const auto normalCount = std::ssize(_finishedKeys) - dailyCount;
  RuntimeGameConfig::AchievementManager->SetProgressForOldUsers(static_cast<int>(dailyCount),
                                                                static_cast<int>(normalCount));
}

}  // namespace Kavento::Faceton
