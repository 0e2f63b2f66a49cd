/*
 * Picks the two pictures to suggest after the current one, in stages: the configured starting
 * order, then the running event, the daily pictures and a random draw. Later stages fill only the
 * places still empty. A Chooser lives for one call; what lasts between calls is the list of
 * starting pictures already offered, in the key-value store, and the NextImagesDisable flag in the
 * user data.
 */
#include "coloring_ui/finish/next_pictures.h"

#include "engagement/events/game_events_manager.h"
#include "engine/core/random.h"
#include "engine/core/string_utils.h"
#include "engine/storage/key_value_store.h"
#include "shell/config/game_config.h"
#include "state/runtime_game_config.h"

namespace Kavento::Faceton {
namespace {

using Picture = std::shared_ptr<ImageModel>;

constexpr std::string_view kUsedNextImagesKey = "UsedNextImages";

/// Chooses what is to follow one picture.
class Chooser {
 public:
  Chooser(std::string currentKey, bool skipPremium) : _currentKey(std::move(currentKey)), _skipPremium(skipPremium) {}

  NextPictures Choose() const {
    NextPictures next;
    // During a running event the starting order is passed over without marking anything, so its
    // pictures remain to be offered later.
    if (!IsInRunningEvent() && _state->UserData()->NextImagesDisable == 0) next = TakeFromStartOrder();
    if (!next.Left) next.Left = FreePick(nullptr);
    // Given the left picture, so that the right one does not repeat it.
    if (!next.Right) next.Right = FreePick(next.Left);
    // If only one was found, it takes both places.
    return {next.Left ? next.Left : next.Right, next.Right ? next.Right : next.Left};
  }

 private:
  bool IsInRunningEvent() const {
    return !_events->IsFinished() && !_events->IsAllCompleted() && _events->IsGameEventPicture(_currentKey);
  }

  /// Finished pictures count as worked on: the game keeps their progress, also those finished on another device.
  bool IsFresh(const std::string& key) const { return key != _currentKey && !_state->IsImageWorkedOn(key); }

  std::vector<std::string> UnusedStartOrder() const {
    const std::string order = _config->GetRemoteConfigValue(GameEnums::RemoteConfigs::start_picture_order);
    std::vector<std::string> keys = Split(Trim(order), ',');
    if (const std::string used = _store->GetString(kUsedNextImagesKey); !used.empty()) {
      for (const std::string& key : Split(used, ',')) std::erase(keys, key);
    }
    return keys;
  }

  void MarkUsed(const std::string& key) const {
    const std::string used = _store->GetString(kUsedNextImagesKey);
    _store->SetString(kUsedNextImagesKey, used.empty() ? key : used + ',' + key);
  }

  NextPictures TakeFromStartOrder() const {
    const std::vector<std::string> candidates = UnusedStartOrder();
    NextPictures next;
    for (const std::string& key : candidates) {
      const Picture picture = _state->Images()->GetImage(key);
      if (!picture || !IsFresh(key)) continue;
      // Marked as soon as it is suggested, whether or not the player opens it. Keys skipped above
      // stay unmarked.
      MarkUsed(key);
      (next.Left ? next.Right : next.Left) = picture;
      if (next.Right) break;
    }
    // Reached with unused keys of which none could be offered, for instance because all have been
    // worked on. The flag then spares later calls the search.
    if (!candidates.empty() && !next.Left) _state->UserData()->NextImagesDisable = 1;
    return next;
  }

  Picture FreePick(const Picture& left) const {
    // Event pictures are looked up with the event manager, all others in the catalogue.
    const Picture current = _events->IsGameEventPicture(_currentKey) ? _events->GetImageModel(_currentKey)
                                                                     : _state->Images()->GetImage(_currentKey);
    if (!current) return nullptr;
    const std::string leftKey = left ? left->Key : "";
    if (IsInRunningEvent()) {
      if (Picture picture = _events->GetImageModel(_events->GetNotCompletedImage(_currentKey, leftKey))) return picture;
    }
    if (current->Daily()) {
      for (const auto& [key, picture] : _state->DailyImages()) {
        if (IsFresh(key) && !picture->Premium && key != leftKey) return picture;
      }
    }
    // After a premium left picture, the right one is drawn as if premium pictures were unwanted.
    return DrawFromCatalogue(leftKey, !_skipPremium && !RuntimeGameConfig::IsPremium(left));
  }

  /// Without `canPremium`, a premium picture is the last resort.
  Picture DrawFromCatalogue(const std::string& leftKey, bool canPremium) const {
    std::vector<Picture> pool;
    for (const auto& [key, picture] : _state->Images()->Images) {
      if (IsFresh(key) && key != leftKey && _state->IsUnlockedImage(key)) pool.push_back(picture);
    }
    // With one free and two premium pictures, only the free one stays. With premium ones alone,
    // all stay, since removing them would leave nothing to suggest.
    if (!canPremium && !std::ranges::all_of(pool, RuntimeGameConfig::IsPremium)) {
      std::erase_if(pool, RuntimeGameConfig::IsPremium);
    }
    // Relies on Range leaving out its upper bound, as the size itself is no valid index.
    return pool.empty() ? nullptr : pool[Random::Range(0, static_cast<int>(pool.size()))];
  }

  Injected<GameConfig> _config;
  Injected<GameEventsManager> _events;
  Injected<KeyValueStore> _store;
  Injected<RuntimeGameConfig> _state;
  std::string _currentKey;
  bool _skipPremium;
};

}  // namespace

NextPictures ChooseNextPictures(const std::string& currentKey, bool skipPremium) {
  return Chooser(currentKey, skipPremium).Choose();
}

}  // namespace Kavento::Faceton
