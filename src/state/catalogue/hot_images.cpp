/*
 * Fills two places with pictures by setting their hot flag and moving their time to now, which
 * brings them forward when the lists are sorted. The choice is remembered in the user preferences,
 * so a later rebuild marks the same pictures without counting them as shown again. A new choice
 * draws at random from the popular pictures first and falls back on the full list.
 */
#include "state/catalogue/hot_images.h"

#include "engine/core/random.h"
#include "state/runtime_game_config.h"
#include "toolkit/helpers/date_time_extensions.h"
#include "toolkit/helpers/my_linq.h"
#include "toolkit/prefs/user_prefs_manager.h"

namespace Kavento::Faceton {

using GameEnums::UserPrefsKeys;

struct HotImages::Place {
  void SetHotImage(ImageModel& image) const {
    image.IsHot = true;
    // If both places are marked in the same millisecond, say 5000, the first gets 5001 and the
    // second 5000, so the first sorts ahead.
    image.Timestamp = DateTimeExtensions::Timestamp(DateTime::UtcNow()) + MillisecondsAhead;
  }

  // The places are built from positional values, so the order of these fields matters.
  UserPrefsKeys Remembered;
  int MillisecondsAhead;
  bool IsOfMasteredSize;
};

bool HotImages::Mark(bool chooseAnew) {
  constexpr Place kFirst{UserPrefsKeys::first_hot_image_key, 1, true};
  constexpr Place kSecond{UserPrefsKeys::second_hot_image_key, 0, false};
  if (!UserPrefsManager::GetBoolean(UserPrefsKeys::first_new_image_started)) return false;

  bool isMarked = false;
  // Both places must be remembered; with just one, both are chosen anew. A remembered picture that
  // has left the list, for example by being completed, leaves its place empty.
  if (!chooseAnew && UserPrefsManager::HasKey(kFirst.Remembered) && UserPrefsManager::HasKey(kSecond.Remembered)) {
    for (const Place& place : {kFirst, kSecond}) isMarked |= MarkRemembered(place);
    return isMarked;
  }

  const std::vector<ImageModel*> popular = Candidates(_popular);
  if (popular.empty()) return false;
  for (const Place& place : {kFirst, kSecond}) {
    // The two places cannot get the same picture, since one takes the mastered size and the other
    // refuses it. The full list is searched only when no popular picture fits.
    isMarked |= FindAndSetHotImage(place, popular) || FindAndSetHotImage(place, Candidates(_all));
  }
  return isMarked;
}

bool HotImages::MarkRemembered(const Place& place) {
  const auto image = FindRecord(_all, UserPrefsManager::GetString(place.Remembered));
  if (image) place.SetHotImage(*image);
  return image != nullptr;
}

bool HotImages::FindAndSetHotImage(const Place& place, const std::vector<ImageModel*>& candidates) {
  const int mastered = _state.GetMaxCompletedImageSize();
  const std::vector<ImageModel*> fitting = MyLinq::MyWhere(candidates, [&](const auto& image) {
    return (GameEnums::GetImageSize(image->PolygonsCount) == mastered) == place.IsOfMasteredSize;
  });
  if (fitting.empty()) return false;

  // The upper bound is excluded, and the check above guarantees at least one element.
  ImageModel& image = *fitting[Random::Range(0, static_cast<int>(fitting.size()))];
  place.SetHotImage(image);
  CountShowing(image.Key);
  UserPrefsManager::SetString(place.Remembered, image.Key, true);
  return true;
}

std::vector<ImageModel*> HotImages::Candidates(const ImageMap& list) const {
  const std::unordered_set<std::string> spent(_state.ShowedTwiceHotImages().begin(),
                                              _state.ShowedTwiceHotImages().end());
  std::vector<ImageModel*> candidates;
  for (const auto& [key, image] : list) {
    if (!spent.contains(key)) candidates.push_back(image.get());
  }
  return candidates;
}

void HotImages::CountShowing(const std::string& key) {
  // The first choice of a picture puts its key into the once list, the second moves it to the
  // twice list, and from then on Candidates leaves it out.
  const bool wasShownOnce = std::erase(_state.ShowedOnseHotImages(), key) > 0;
  (wasShownOnce ? _state.ShowedTwiceHotImages() : _state.ShowedOnseHotImages()).push_back(key);
}

}  // namespace Kavento::Faceton
