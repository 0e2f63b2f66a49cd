#pragma once

#include <optional>
#include <unordered_map>

#include "engine/core/injected.h"
#include "state/models/image_model.h"

namespace Kavento::Faceton {

class GameConfig;
class RuntimeGameConfig;

/// The catalogue of pictures and the lists that the library shows of it. RuntimeGameConfig owns it.
///
/// The lists are empty until both the catalogue and the remote values are in. They change with every sync and every
/// completed picture, so a screen that keeps one copies it.
class ImageLibrary {
 public:
  explicit ImageLibrary(RuntimeGameConfig& runtimeGameConfig) : _state(runtimeGameConfig) {}

  const std::shared_ptr<ImagesModel>& Images() const { return _images; }
  bool HasImages() const { return !_images->Images.empty(); }

  // Newest first, and without the completed pictures when the player hides those.
  const ImageMap& NewImagesDict() const { return Shown(_new); }
  const ImageMap& PopularImagesDict() const { return Shown(_popular); }
  const ImageMap& BonusImagesDict() const { return Shown(_bonus); }
  /// Null for a category that has no picture.
  const ImageMap* GetCategoryImagesDict(const std::string& categoryId) const;
  /// One picture a day, latest first. It begins with tomorrow's, locked, except on the last day of a month.
  const ImageMap& DailyImages();

  /// Adds one page to the catalogue. The lists follow with ImagesLoaded().
  void AddImages(const ImagePage& images, int page);
  /// Makes `images` the catalogue, if it is valid, and rebuilds every list.
  void SetImages(std::shared_ptr<ImagesModel> images);
  void ImagesLoaded(bool needUpdateHotImages);
  void RemoteConfigLoaded();
  void FirebaseInitialized();

  void CompleteImage(const std::string& key);
  /// Gives the picture back to the lists that leave out completed ones.
  void DeleteProgressImage(const std::string& key);
  void UpdateBonuses();
  /// Takes the "new" mark off a picture, and the picture off the count of new ones.
  void SetInNewFalse(const std::string& key);
  /// Lists an unlocked reward as the newest picture. Of several, only the last needs `sort`.
  void AddAchievementRewardImage(const std::string& key, bool sort) { AddRewardImage(key, sort); }
  void AddGameEventRewardImage(const std::string& key, bool sort) { AddRewardImage(key, sort); }

  bool IsLoadImages = false;
  bool IsLoadRemoteConfig = false;

 private:
  struct ListPair {
    ImageMap Uncompleted;
    ImageMap All;
  };

  const ImageMap& Shown(const ListPair& lists) const;

  void SetPreloadedImages();
  void SetBonusAwards(ImagesModel& images);
  void ProcessNewPremiumImages(ImagesModel& images);
  /// Whether the easy pictures are shown.
  bool ApplyEasyPictureVariant();
  void FixConflictBonusImages(ImagesModel& images);
  void ProcessImages();
  void Place(ListPair& lists, const std::shared_ptr<ImageModel>& image);
  void SortDailyImages();
  void LockIfTomorrows(const std::shared_ptr<ImageModel>& image);
  void CalcNewImagesCount();
  void FindAndSetHotImages();
  void AddRewardImage(const std::string& key, bool sort);
  void Relist(const std::shared_ptr<ImageModel>& image, bool sort);
  void SendAbTestLogs();

  RuntimeGameConfig& _state;
  Injected<GameConfig> _gameConfig;
  std::shared_ptr<ImagesModel> _images = std::make_shared<ImagesModel>();

  ListPair _new;
  ListPair _popular;
  ListPair _bonus;
  std::unordered_map<std::string, ListPair> _categories;
  ImageMap _dailyImages;
  std::optional<DateTime> _dailyImagesListDate;
  /// Locked for being tomorrow's, and so only until midnight.
  std::shared_ptr<ImageModel> _lockedDailyImage;

  bool _needUpdateHotImages = false;
  bool _needSendSupereasyUserProperty = false;
  bool _firebaseInitialized = false;
  bool _imagesFromServerLoaded = false;
  bool _isUserPropertySended = false;
};

}  // namespace Kavento::Faceton
