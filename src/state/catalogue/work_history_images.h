#pragma once

#include <vector>

#include "state/models/image_model.h"

namespace Kavento::Faceton {

class RuntimeGameConfig;

/// The two lists of My Works, in progress and finished, with the latest work first. Pictures of game events are in
/// neither. RuntimeGameConfig owns it.
class WorkHistoryImages {
 public:
  explicit WorkHistoryImages(RuntimeGameConfig& runtimeGameConfig) : _state(runtimeGameConfig) {}

  /// The list that My Works is switched to.
  const std::vector<std::string>& Keys() const;
  /// The pictures of that list which the catalogue has.
  ImageMap Dict() const;
  int InProgressCount() const { return static_cast<int>(_inProgressKeys.size()); }

  /// Rebuilds both lists from the progress index.
  void UpdateKeys();
  void WorkOnKey(std::string key);
  void Finished(std::string key);
  void DeleteKey(const std::string& key);
  /// Lists as in progress the pictures whose progress is still coming from the cloud.
  void SetupFakeKeys(const std::vector<std::string>& fakeKeys);
  /// Once per installation, credits the pictures that were finished before there were achievements.
  void CheckAchievementsForOldUser();

 private:
  RuntimeGameConfig& _state;
  std::vector<std::string> _inProgressKeys;
  std::vector<std::string> _finishedKeys;
};

}  // namespace Kavento::Faceton
