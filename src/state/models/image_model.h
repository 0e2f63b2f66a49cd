#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "state/game_enums.h"
#include "state/models/data_model.h"

namespace Kavento::Faceton {

/// One picture of the catalogue or of a game event, shared by every list and tile that shows it.
struct ImageModel {
  /// Takes two pictures for the same when they are the daily picture of one date.
  struct DailyComparer {
    bool operator()(const ImageModel& a, const ImageModel& b) const { return a.DailyDate() == b.DailyDate(); }
  };

  bool Daily() const { return daily && !dailyDate.empty(); }
  /// The smallest date when there is none.
  DateTime DailyDate() const;
  /// The time by which the catalogue is ordered. Where Timestamp is not set, it is set from the key.
  std::int64_t UpdateDate();
  bool Hard() const { return false; }
  bool IsEasyGame() const;

  std::string Image() const { return FileName(".preview.file"); }
  std::string MiniImage() const { return FileName(".mini.file"); }
  std::string MediumImage() const { return FileName(".medium.file"); }
  std::string MiniCompletedImage() const { return FileName(".minicompleted.file"); }
  std::string MediumCompletedImage() const { return FileName(".mediumcompleted.file"); }
  std::string OutlinedImage() const { return FileName(".outlined.file"); }
  std::string MiniOutlinedImage() const { return FileName(".minioutlined.file"); }
  std::string MediumOutlinedImage() const { return FileName(".mediumoutlined.file"); }
  std::string Ios() const { return FileName(".ios.file"); }
  std::string Android() const { return FileName(".android.file"); }
  /// The picture file.
  std::string Asset() const { return Android(); }

  /// The preview that fits a device. The player's own screenshot of the picture has the same name, in another folder.
  std::string GetScreenshot(GameEnums::DevicePower power) const;
  std::string GetOutlinedScreenshot(GameEnums::DevicePower power) const;
  std::string GetCompletedScreenshot(GameEnums::DevicePower power) const;
  bool ContainsScreenshot(GameEnums::DevicePower power) const { return !GetScreenshot(power).empty(); }

  /// The picture's creation time in Unix milliseconds, in decimal.
  std::string Key;
  bool Popular = false;
  /// Locked until a rewarded video is watched.
  bool Premium = false;
  /// Where in its game event the picture belongs.
  int Stage = 0;
  int Goal = 0;
  /// Unix milliseconds.
  std::int64_t Timestamp = 0;
  bool daily = false;
  std::string dailyDate;
  /// The picture has a variant with areas.
  bool IsOutlined = false;
  int PolygonsCount = 0;
  int ColorsCount = 0;
  /// The catalogue sets these two while the game runs.
  bool IsNew = false;
  bool IsHot = false;
  Array<std::string> Collections;
  Array<std::string> Categories;
  /// A bonus picture, shown only once it is unlocked.
  bool Hidden = false;

  RECORD(ImageModel, (), Key, Popular, Premium, Stage, Goal, Timestamp, daily, dailyDate, IsOutlined, PolygonsCount,
         ColorsCount, IsNew, IsHot, Collections, Categories, Hidden)

 private:
  std::string FileName(std::string_view suffix) const;
};

/// Pictures by key, in the order in which they are shown.
using ImageMap = RecordMap<ImageModel>;
/// One page of the catalogue, as it is served and saved.
using ImagePage = std::vector<std::shared_ptr<ImageModel>>;

/// The whole catalogue. It lives in memory only, and is saved page by page.
struct ImagesModel : DBModel {
  bool CheckValid() const override { return !Images.empty(); }
  std::shared_ptr<ImageModel> GetImage(const std::string& key) const { return FindRecord(Images, key); }

  ImageMap Images;

  RECORD(ImagesModel, (DBModel), Images)
};

}  // namespace Kavento::Faceton
